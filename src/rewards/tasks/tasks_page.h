#pragma once

#include <span>

#include "engine/ui/widget.h"
#include "shell/player_data.h"

namespace tembarol {
class Scene;
}

namespace tembarol::rewards {

/// One daily task: a count and a done flag of the player file.
struct Task {
    int PlayerData::*count;
    int PlayerData::*done;
    int nameLine;                           ///< Of the language file.
    int goal = 0;                           ///< Shown beside the count in the first two rows only.
    int PlayerData::*unlockedBy = nullptr;  ///< The flag of the task before it in its chain.
};
/// The 29 tasks, in the order of the page.
std::span<const Task> tasks();

/// A row's mark: done, locked, or the count so far, as rich text that ends with a line break.
std::string progressMark(const Task& task, const PlayerData& player);

/// The daily tasks with the player's progress, and the events of the day.
class TaskProgressAndEventsScreen : public Behaviour {
public:
    ui::Widget goster, geriDonBtn, t1;            ///< Events; back; title.
    ui::Widget tekliste, gorevlistesi, sonuclar;  ///< Names in rich text; names in the plain font; the marks.
    std::string dil;

    void onStart() override;
    /// Holding the back key leads home.
    void update() override;
    void geriDon();

private:
    Sequence diller();
    Sequence soruartir();
    Sequence duyuru();
};

void buildTasksPage(Scene& scene);

}  // namespace tembarol::rewards

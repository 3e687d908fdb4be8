#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/widget.h"
#include "shell/text/lines.h"

namespace tembarol {

class DontDestroy;

/// The friends' best-score overlay, which the kept object `DontDestroy` carries over every screen. A game asks for
/// it by writing its overlay key to `aktifoyun` and 1 to `skorcek`; the overlay fetches the scores and opens, and
/// stays open, on whatever screen is showing, while `skorgoster` is 1.
class FriendsScores : public Behaviour {
public:
    ui::Widget yuksekskor;      ///< The whole overlay.
    ui::Widget oyuncular;       ///< Friends' names, one a line.
    ui::Widget puanlar;         ///< Their scores, in the same order.
    ui::Widget baslik;          ///< Title.
    ui::Widget note;            ///< Says why there is no list.
    std::string gelenDegisken;  ///< The user id of the last fetch.
    std::string oyun;           ///< Display name of the game in the title.

    void onCreate() override;
    /// The per-frame check of the two settings.
    void update() override;
    void onDestroy() override;

    /// The close button.
    void kapat();

private:
    /// "Fetch data".
    Sequence VeriCek();
    void showLists(std::string names, std::string scores);
    /// Says why there is no list, in two lines.
    void showNote(Line first, Line second);

    ui::Widget list_;
    /// The overlay key of the game whose lists are shown.
    std::string listsOf_;
};

/// Gives the kept object its overlay; the kept objects call it when they make `DontDestroy`.
void carryFriendsScores(DontDestroy& keeper);

}  // namespace tembarol

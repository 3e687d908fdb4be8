#include "app/scene_tour.h"

#include <algorithm>

#include "app/scenes.h"
#include "core/log.h"

namespace tembarol {
namespace {

constexpr std::string_view mainMenu = "AnaProfil";
// The logout page deletes the player file as it opens, after which the screens that read it log its absence.
constexpr std::string_view lastScene = "outPage";
// Frames between the back key going down and coming up, and after it before the next scene.
constexpr int keyFrames = 2;
constexpr int settleFrames = 20;

}  // namespace

SceneTour::SceneTour(std::vector<std::string> scenes, int framesPerScene)
    : scenes_(std::move(scenes)), framesPerScene_(framesPerScene) {}

void SceneTour::afterFrame(Engine& engine) {
    if (framesLeft_ > 0 && --framesLeft_ > 0) return;
    switch (phase_) {
        case Phase::WaitingForTheMenu:
            if (engine.scene().name() != mainMenu) return;
            phase_ = Phase::Leaving;
            framesLeft_ = settleFrames;
            return;
        case Phase::Showing:
            log::info("The tour leaves '{}' by the back key.", engine.scene().name());
            engine.input.post(Input::KeyChange{KeyCode::Escape, true});
            engine.input.post(Input::KeyChange{KeyCode::Escape, false});
            phase_ = Phase::Leaving;
            framesLeft_ = keyFrames + settleFrames;
            return;
        case Phase::Leaving:
            if (next_ == scenes_.size()) {
                log::info("The tour has visited {} scenes.", scenes_.size());
                engine.quit();
                return;
            }
            log::info("The tour opens '{}'.", scenes_[next_]);
            engine.scene().load(scenes_[next_++]);
            phase_ = Phase::Showing;
            framesLeft_ = framesPerScene_;
            return;
    }
}

std::vector<std::string> tourOfEveryScene() {
    std::vector<std::string> names;
    const SceneTable table = sceneTable();
    for (std::size_t i = 1; i < table.size(); ++i) names.push_back(table[i].names.front());
    std::ranges::stable_partition(names, [](const std::string& name) { return name != lastScene; });
    return names;
}

}  // namespace tembarol

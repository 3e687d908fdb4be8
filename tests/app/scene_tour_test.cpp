#include <set>

#include "app/scene_names.h"
#include "engine/ui/controls.h"
#include "shell/keys.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using testing::IsEmpty;

// Scenes that are left only by a choice made on them.
const std::set<std::string> noWayBack = {
    "AnaProfil",  // the main menu, where every way back leads
    "dil",        // the language picker, which forgets the stored language as it opens
};

// The names that screens give their round back button.
constexpr std::string_view backButtons[] = {"geri", "geriTusu", "geriDon", "anamenuDon"};

constexpr std::string_view unknownScene = "There is no scene named '";

class SceneTour : public AppTest, public testing::WithParamInterface<std::string> {
protected:
    // The scene is left when another is loaded, or when this one is loaded anew from the start.
    bool leaves(const std::function<void()>& action) {
        const int loads = loadCount_;
        action();
        return stepUntil([&] { return loadCount_ != loads; }, 3);
    }

    void SetUp() override {
        signIn();
        scene().building.add([this](Scene&) { ++loadCount_; });
    }

    std::vector<std::string> visibleButtons() {
        std::vector<std::string> paths;
        for (Object* object : shownObjects())
            if (object->get<ui::Button>()) paths.push_back(object->path());
        return paths;
    }

    int loadCount_ = 0;
};

// Each scene opens from the main menu, runs for a while without an error, fits its text, finds its pictures
// and can be left by the back key or its back button.
TEST_P(SceneTour, OpensRunsAndLeaves) {
    const std::string& name = GetParam();
    const int loads = loadCount_;
    load(name);
    ASSERT_GT(loadCount_, loads) << name << " did not load";
    stepSeconds(3);
    if (scene().name() != name) return;  // it moved on by itself, as loading screens and one-frame menus do

    EXPECT_THAT(clippedLabels(), IsEmpty()) << name;
    if (noWayBack.contains(name)) return;
    bool left = leaves([&] { key(KeyCode::Escape); });
    for (std::string_view back : backButtons)
        if (!left && visible(back)) left = leaves([&] { tap(back); });
    EXPECT_TRUE(left) << name << " offers no way back";
    if (left) stepSeconds(1);
}

// The English texts, which run longer than the Turkish ones in places, fit as well.
TEST_P(SceneTour, FitsItsTextInEnglish) {
    const std::string& name = GetParam();
    settings().set(key::dil, "us");
    load(name);
    stepSeconds(2);
    if (scene().name() != name) return;
    EXPECT_THAT(clippedLabels(), IsEmpty()) << name;
}

// Every button of every scene leads only to scenes that exist.
TEST_P(SceneTour, ButtonsLeadToExistingScenes) {
    const std::string& name = GetParam();
    load(name);
    step(10);
    const std::vector<std::string> buttons = visibleButtons();
    std::set<std::string> missing;
    for (const std::string& button : buttons) {
        load(name);
        step(10);
        if (!visible(button)) continue;
        try {
            tap(button);
        } catch (const std::runtime_error&) {
            continue;  // hidden by an earlier frame's dialog, or off the screen
        }
        step(10);
        std::vector<std::string> errors = logged.errors();
        logged.clear();
        for (const std::string& line : errors) {
            if (line.starts_with(unknownScene)) {
                const std::string asked =
                    line.substr(unknownScene.size(), line.find('\'', unknownScene.size()) - unknownScene.size());
                missing.insert(asked + " (from " + button + ")");
            } else {
                ADD_FAILURE() << name << ", after tapping " << button << ": " << line;
            }
        }
    }
    EXPECT_THAT(missing, IsEmpty()) << name;
}

INSTANTIATE_TEST_SUITE_P(App, SceneTour, testing::ValuesIn(everySceneName()), readableSceneName);

}  // namespace
}  // namespace tembarol

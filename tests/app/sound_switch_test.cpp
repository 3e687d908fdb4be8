#include "engine/audio/audio.h"
#include "shell/kept_objects.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

/// A round of a game, and a clip that the round plays.
struct Round {
    const char* scene;
    const char* clip;
    std::function<void(TestApp&)> play;
    bool followsMenuSwitch = true;  ///< Or plays whatever the main menu's sound switch says.
};

const Round rounds[] = {
    {"Tistis", "snake/crash",
     [](TestApp& app) { ASSERT_TRUE(app.stepUntil([&] { return app.visible("Result"); }, 40)); }},
    {"2048", "swap",
     [](TestApp& app) {
         app.key(KeyCode::Left);
         app.stepSeconds(0.3f);
         app.key(KeyCode::Right);
     }},
    {"SayiTuttum", "click", [](TestApp& app) { app.tap("Canvas/a1"); }},
    {"UcBardak", "whoosh", [](TestApp& app) { app.stepSeconds(2); }},
    {"SayiTuttumBitti", "fanfare", [](TestApp& app) { app.step(2); }},
    // The visual memory sounds its fanfare whatever the switch.
    {"GorselHafizaBitti", "fanfare", [](TestApp& app) { app.step(2); }, false},
    {"GokKule", "StackTower/tick",
     [](TestApp& app) {
         app.tap("startButton");
         app.stepSeconds(1);
         app.tap(Vec2{540, 1100});
     }},
    {"carkAndroid", "whoosh", [](TestApp& app) { app.tap("uiSpinButton"); }},
    // Arcade games: one that takes no notice of the menu's switch, and one with a sound switch of its own.
    {"ColorBlocks", "ColorBlocks/click", [](TestApp& app) { app.tap("Canvas/mainMenu/Card/playButton"); }, false},
    {"ShiftTheShape", "ShiftTheShape/button", [](TestApp& app) { app.tap("Canvas/mainMenu/Card/More/settingsButton"); },
     false},
};

class SoundSwitchTest : public AppTest {
protected:
    void switchOnTheMenu(const char* button) {
        behaviour<DontDestroy>().kayitsayisi = 0;  // No registration prompt over the menu.
        load("AnaProfil");
        step(3);
        tap(button);
        step();
    }
    /// How often the round's clip was heard.
    int heard(const Round& round) {
        const Audio& audio = engine().service<Audio>();
        const int before = audio.timesPlayed(round.clip);
        load(round.scene);
        step(3);
        round.play(*this);
        step(2);
        return audio.timesPlayed(round.clip) - before;
    }
};

TEST_F(SoundSwitchTest, TheMenusSwitchSilencesTheScreensThatFollowIt) {
    signIn();
    settings().put("yardim", std::string("1"));  // No welcome over the menu.
    for (const Round& round : rounds) {
        switchOnTheMenu("ses");
        ASSERT_EQ(behaviour<DontDestroy>().seskontrol, 0);
        const int whenOff = heard(round);
        switchOnTheMenu("seskapat");
        ASSERT_EQ(behaviour<DontDestroy>().seskontrol, 1);
        const int whenOn = heard(round);
        EXPECT_GT(whenOn, 0) << round.scene;
        EXPECT_EQ(whenOff, round.followsMenuSwitch ? 0 : whenOn) << round.scene;
    }
}

}  // namespace
}  // namespace tembarol

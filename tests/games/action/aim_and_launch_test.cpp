/*
 * Plays whole rounds through the app's own menus and taps, then checks the panels shown, the saved
 * player data and the settings. The helpers read the arrow and the target frame by frame and tap
 * when the two agree, so a round is really played and not set up. Seven hits make a win, but the
 * round goes on until a launch misses.
 */
#include "games/action/AimAndLaunch/game.h"
#include "shell/keys.h"
#include "support/app_test.h"

namespace tembarol::aim_and_launch {
namespace {

using Constants::DATA::SETTINGS_SOUND;
using testing::Eq;

constexpr Vec2 field{540, 1000};

class AimAndLaunchTest : public AppTest {
protected:
    // Looked up at each call, because a replay builds the scene anew and a kept reference would
    // point to the old one.
    GameManager11& game() { return behaviour<GameManager11>(); }
    Player5* ball() { return scene().find<Player5>(); }

    // A failed ASSERT here returns from this helper only; the calling test runs on.
    void openGame(std::string_view entry) {
        open(entry);
        ASSERT_TRUE(stepUntil([&] { return scene().name() == "Firlayiver"; }, 1));
    }

    /// Degrees from the ball to the target that has come to rest, if there is one.
    std::optional<float> aimAtTarget() {
        for (Obstacle4* target : scene().findAll<Obstacle4>())
            if (target->arrived() && !target->object().destroyed())
                return angleOf(Vec2(target->object().position - ball()->object().position));
        return std::nullopt;
    }

    /// Launches whenever the arrow points at the resting target, until the score is reached.
    void hitUntil(int score, float seconds = 60) {
        // Also stops when the round ends or time runs out, so callers must check the score or
        // ended afterwards. The round's end is tested first, before the ball is used.
        for (int frames = 0; !game().ended && game().score < score && frames < 60 * seconds; ++frames) {
            const std::optional<float> aim = ball()->canShoot ? aimAtTarget() : std::nullopt;
            // The arrow must be caught within 5 degrees in all, so it may not swing further than
            // that in one frame.
            if (aim && std::abs(ball()->launchAngle() - *aim) < 2.5f) {
                tap(field);
            } else {
                step();
            }
        }
    }
};

TEST_F(AimAndLaunchTest, SevenHitsWin) {
    openGame("firlatMenu");
    // Until the first launch the arrow stands still, pointing straight up.
    stepSeconds(1);
    EXPECT_THAT(ball()->launchAngle(), Eq(90.f));
    // One hit past the seven needed, which shows that winning does not end the round.
    hitUntil(8);
    ASSERT_FALSE(game().ended) << "missed at " << game().score;
    EXPECT_TRUE(visible("kazanildi"));
    EXPECT_THAT(settings().get(key::ciftlikReklam), Eq(1)) << "every hit holds the adverts back";
    // A launch straight into the wall ends the game.
    ASSERT_TRUE(stepUntil([&] { return ball()->canShoot && ball()->launchAngle() > 140; }, 5));
    tap(field);
    ASSERT_TRUE(stepUntil([&] { return game().ended; }, 3));
    EXPECT_TRUE(visible("EndPanel"));
    EXPECT_THAT(text("Points"), Eq(std::to_string(game().score)));

    // The local variable hides the method of the same name even in its own initialiser, hence
    // this->.
    const PlayerData player = this->player();
    EXPECT_THAT(player.firlati, Eq(1));
    // A won round raises firlatk and a lost one firlaty, while firlati counts this round either
    // way.
    EXPECT_THAT(player.firlatk, Eq(1));
    EXPECT_THAT(player.firlaty, Eq(0));
    EXPECT_THAT(player.firlatskor, Eq(game().score));
    EXPECT_THAT(player.firlat40, Eq(1));
    EXPECT_THAT(settings().get(key::gunlukGorev), Eq(1));
    // The end of the round sets back what the hits had set to 1.
    EXPECT_THAT(settings().get(key::ciftlikReklam), Eq(0));
    tap("tekraroyna");
    EXPECT_THAT(scene().name(), Eq("Firlayiver"));
    EXPECT_THAT(game().score, Eq(0));
}

TEST_F(AimAndLaunchTest, SixHitsAreALossAndTheSoundSwitchKeepsItsState) {
    openGame("FirlayiverMenu");
    EXPECT_THAT(settings().get(SETTINGS_SOUND), Eq(1)) << "a missing setting counts as on";
    hitUntil(6);
    // One short of a win. The launch below 40 degrees then goes into the wall on the other side.
    ASSERT_THAT(game().score, Eq(6));
    ASSERT_TRUE(stepUntil([&] { return ball()->canShoot && ball()->launchAngle() < 40; }, 5));
    tap(field);
    ASSERT_TRUE(stepUntil([&] { return game().ended; }, 3));
    EXPECT_FALSE(visible("kazanildi"));
    EXPECT_THAT(player().firlaty, Eq(1));
    EXPECT_THAT(player().firlatk, Eq(0));

    tap("sound");
    EXPECT_THAT(settings().get(SETTINGS_SOUND), Eq(0));
    tap("sound");
    EXPECT_THAT(settings().get(SETTINGS_SOUND), Eq(1));
}

TEST_F(AimAndLaunchTest, AButtonGetsItsClickOnceHoweverOftenTheScreensStart) {
    openGame("firlatMenu");
    // Goes back and enters again by the other menu entry, so the screens start more than once
    // before anything is counted.
    tap("geri");
    openGame("FirlayiverMenu");
    const auto behavioursOfButtons = [&] {
        std::size_t count = 0;
        // Adds up the behaviours on the objects that hold a button; a click sound attached twice
        // would raise the sum.
        for (ui::Button* button : scene().findAll<ui::Button>()) count += button->object().behaviours().size();
        return count;
    };
    const std::size_t before = behavioursOfButtons();
    AudioManager* audio = AudioManager::Instance(scene());
    ASSERT_TRUE(audio);
    // Two more calls on buttons that already have their sound must attach nothing new.
    audio->AddButtonSound();
    audio->AddButtonSound();
    EXPECT_THAT(behavioursOfButtons(), Eq(before));
    EXPECT_THAT(scene().findAll<AudioManager>().size(), Eq(1u)) << "one sound player for the whole run";
}

}  // namespace
}  // namespace tembarol::aim_and_launch

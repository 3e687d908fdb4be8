/*
 * Plays the bridge game by holding the pointer for a computed number of frames, so that a stick
 * ends at a chosen spot on or off the next pillar. drop() performs one whole turn, from the state
 * that accepts input to the next such state or to the result panel. The tests chain such turns
 * into a win, a fall short, an overshoot and a replay, then compare the score with the player
 * record and the settings. start() has to come first, as it opens the scene and leaves the start
 * panel.
 */
#include "games/grid/StickBridge/stick_bridge.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace stick_bridge;

constexpr IntKey gunlukGorev{"gunlukGorev"};
constexpr Vec2 sky{540, 1100};

class StickBridgeTest : public AppTest {
protected:
    GameManager12& game() { return behaviour<GameManager12>(); }

    void start() {
        open("UzayanSopa");
        step();
        tap("baslat");
        // Fails early if the round did not begin, since drop() depends on this state.
        ASSERT_EQ(game().currentState, GameState::INPUT);
    }

    /// Holds for as long as the stick needs to reach `share` of the way across the next pillar (0.5 is its middle),
    /// lets go, and waits until the hero has crossed or fallen.
    void drop(float share = 0.5f) {
        ASSERT_TRUE(stepUntil([&] { return game().currentState == GameState::INPUT; }));
        const Object& next = *game().nextPillar;
        // Distance from the stick's foot to the wanted point. A share of 3 lies 2.5 widths right
        // of the middle, so 2 widths past the far edge; -2 lies 2 widths before the near edge.
        const float target = next.position.x + (share - 0.5f) * next.scale.x - game().currentStick->position.x;
        const float perFrame = GameManager12::Tuning{}.stickIncreaseSpeed * frameSeconds;
        // The target can be negative for a share such as -2, yet the pointer must be down for at
        // least one frame.
        const int frames = std::max(1, static_cast<int>(std::lround(target / perFrame)));
        press(sky);
        // One frame fewer, because press() takes a frame of its own.
        step(frames - 1);
        release();
        // INPUT here means the crossing is over, so the game must have left that state by the time
        // the pointer is up.
        stepUntil([&] { return game().currentState == GameState::INPUT || visible("Result"); });
    }
};

TEST_F(StickBridgeTest, TwentyFiveCrossingsWinWhenTheRoundEnds) {
    start();
    for (int crossing = 1; crossing <= 25; ++crossing) {
        drop();
        // Stops at the first missed crossing instead of dropping sticks in a lost round.
        ASSERT_EQ(game().score, crossing);
    }
    EXPECT_TRUE(visible("kazanildi"));
    EXPECT_EQ(player().kopruk, 0) << "the round is judged at its end";
    EXPECT_LT(scene().findTagged("Platform").size(), 10u) << "pillars far behind are cleared away";

    drop(-2);  // Far short of the next pillar.
    EXPECT_TRUE(visible("Result"));
    EXPECT_EQ(text("Points"), "25");
    const PlayerData player = this->player();
    EXPECT_EQ(player.koprui, 1);
    EXPECT_EQ(player.kopruk, 1);
    EXPECT_EQ(player.kopruy, 0);
    EXPECT_EQ(player.kopruskor, 25);
    EXPECT_EQ(player.kopru40, 1);
    EXPECT_EQ(player.bespuanSkor, 20);
    EXPECT_EQ(settings().get(gunlukGorev), 1);
    EXPECT_EQ(settings().get(HighScore), 25);
    EXPECT_GT(settings().get(Diamonds), 0) << "diamonds hang over the gaps on the way";
    EXPECT_EQ(settings().get(Diamonds), game().diamonds);
}

TEST_F(StickBridgeTest, AShortStickDropsTheHeroAndLoses) {
    start();
    stepSeconds(20);
    EXPECT_EQ(game().currentState, GameState::INPUT) << "waiting costs nothing and wins nothing";
    drop();
    drop();
    drop(-2);
    EXPECT_TRUE(visible("Result"));
    EXPECT_FALSE(visible("kazanildi"));
    const PlayerData player = this->player();
    EXPECT_EQ(player.kopruy, 1);
    EXPECT_EQ(player.kopruk, 0);
    // Two crossings, then a fall: a lost round still records its score.
    EXPECT_EQ(player.kopruskor, 2);
    EXPECT_EQ(settings().get(HighScore), 2);
}

TEST_F(StickBridgeTest, AStickThatOvershootsTheNextPillarLoses) {
    start();
    drop(3);
    EXPECT_TRUE(visible("Result"));
    EXPECT_EQ(game().score, 0);
}

TEST_F(StickBridgeTest, ReplayStartsAtOnceUntilTheMenuButtonClearsIt) {
    start();
    drop(-2);
    tap("tekraroyna");
    step(2);
    EXPECT_EQ(game().currentState, GameState::INPUT);
    EXPECT_FALSE(visible("startPanel"));
    // The replay counts as a second play although the start panel was skipped.
    EXPECT_EQ(player().koprui, 2);

    drop(-2);
    tap("anamenu");
    step(2);
    EXPECT_EQ(scene().name(), "AnaProfil");
    open("kopru");
    step();
    // Back at START: the wish to replay did not outlast the menu button, even in the game's other
    // scene.
    EXPECT_EQ(game().currentState, GameState::START);
    EXPECT_TRUE(visible("startPanel"));
}

TEST_F(StickBridgeTest, TheMainMenuOpensTheSameGame) {
    open("kopru");
    step();
    EXPECT_EQ(scene().name(), "kopru");
    EXPECT_NE(scene().find<GameManager12>(), nullptr);
}

}  // namespace
}  // namespace tembarol

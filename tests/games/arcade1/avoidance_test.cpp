/*
 * Plays the avoidance game by touch and checks what a run leaves behind. The fixture opens the
 * scene and lets one frame pass; a small autopilot then reads the hazards and the gem from the
 * live scene, picks a point and moves a held finger there. The tests compare score, texts, stored
 * settings and the player's counters after a win, a loss, a pause and an exit. The marker is
 * looked up again at each use, because it disappears when a run is lost and a replay reloads the
 * scene.
 */
#include "games/arcade1/Avoidance/avoidance.h"
#include "engine/render/camera.h"
#include "shell/keys.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace avoidance;

constexpr IntKey ciftlikReklam{"ciftlikReklam"}, gunlukGorev{"gunlukGorev"};

class AvoidanceTest : public AppTest {
protected:
    void SetUp() override {
        open("duvar");
        step();
    }

    // Null once the hazards have finished the run, so code that may outlive the run has to check
    // it.
    Object* marker() { return scene().findNamed("Player"); }
    int score() { return behaviour<Score>().currentScore(); }
    Vec2 screenOf(Vec2 world) { return activeCamera(scene())->worldToScreen({world, 0}); }

    /// Every hazard in play, as rectangles in the world, a little grown.
    std::vector<Rect> hazards() {
        // Whatever is shown with a collider counts as harmful unless it is the player or the gem;
        // a new harmless collider has to be excluded here, or the autopilot will shy away from it.
        std::vector<Rect> found;
        for (Object* object : shownObjects()) {
            auto* collider = object->get<Collider2D>();
            if (!collider || object->name == "Player" || object->name == "Gem") continue;
            found.push_back(collider->bounds().grown(0.45f));
        }
        return found;
    }

    /// Picks, a few times a second, the point nearest the gem that keeps clear of everything harmful.
    void dodgeAndCollect(const std::function<bool()>& done, float seconds = 240) {
        press(screenOf({0, -2}));
        // The time limit is counted in frames: 240 seconds give 14400 steps. Running out is not
        // reported here, so the caller has to check the result.
        for (int frame = 0; frame < seconds * 60 && !done(); ++frame) {
            if (frame % 4 == 0 && marker()) {
                // With no gem visible the marker heads for the centre.
                Vec2 gem{0, 0};
                for (Object* object : scene().findTagged("Gem"))
                    if (object->visible()) gem = Vec2(object->worldPosition());
                const Vec2 at = Vec2(marker()->worldPosition());
                const std::vector<Rect> danger = hazards();
                Vec2 best = at;
                float bestCost = 1e9f;
                for (float x = -2.4f; x <= 2.4f; x += 0.3f)
                    for (float y = -4.4f; y <= 4.4f; y += 0.3f) {
                        const Vec2 p{x, y};
                        // The gem's distance dominates; the smaller share for the marker's own
                        // travel favours the shorter move between similar points.
                        float cost = glm::distance(p, gem) + 0.3f * glm::distance(p, at);
                        for (const Rect& rect : danger) {
                            // Clamping the point into the rectangle yields the rectangle's nearest
                            // point, and a gap of 0 when the point lies inside. A gap of 0.4 adds
                            // (0.9 - 0.4) * 40 = 20, far more than any detour on this grid costs.
                            const Vec2 nearest = glm::clamp(p, rect.min(), rect.max());
                            const float gap = glm::distance(p, nearest);
                            if (gap < 0.9f) cost += (0.9f - gap) * 40;
                            // The marker travels in a straight line: the way there must be clear too.
                            for (float t = 0.1f; t < 1; t += 0.1f)
                                if (rect.contains(glm::mix(at, p, t))) cost += 30;
                        }
                        if (cost < bestCost) bestCost = cost, best = p;
                    }
                moveTo(screenOf(best));
            }
            step();
        }
        release();
    }
};

TEST_F(AvoidanceTest, CollectingFifteenGemsWinsTheRun) {
    EXPECT_EQ(player().duvari, 1);
    EXPECT_EQ(settings().get(ciftlikReklam), 1);
    dodgeAndCollect([&] { return score() >= winningScore; });
    ASSERT_GE(score(), winningScore);
    EXPECT_TRUE(visible("Canvas/kazanildi")) << "the badge shows during play";
    EXPECT_EQ(text("Canvas/inGameUI/ScoreText"), d2(score()));
    EXPECT_EQ(player().duvark, 0) << "the win is counted at the end";

    // Stand still and let the hazards finish the run.
    ASSERT_TRUE(stepUntil([&] { return visible("Canvas/gameOverMenu"); }, 240));
    // Gems may still be collected between the win and the end, so the stored values are compared
    // with this score and not with winningScore.
    const int final = score();
    EXPECT_EQ(engine().time.scale, 0);
    EXPECT_EQ(player().duvark, 1);
    EXPECT_EQ(player().duvary, 0);
    EXPECT_EQ(player().duvarskor, final);
    EXPECT_EQ(settings().get(highscore_avoid), final);
    EXPECT_EQ(settings().get(gunlukGorev), 1);
    EXPECT_EQ(settings().get(ciftlikReklam), 0);
    EXPECT_EQ(text("Canvas/gameOverMenu/Card/Score"), d2(final));

    // Replay reloads the scene, which counts the play and starts at once.
    tap("Canvas/gameOverMenu/Card/replay");
    step(2);
    EXPECT_EQ(player().duvari, 2);
    EXPECT_EQ(engine().time.scale, 1);
    EXPECT_EQ(score(), 0);
    EXPECT_FALSE(visible("Canvas/kazanildi"));
    EXPECT_EQ(behaviour<Score>().highScore(), final);
}

TEST_F(AvoidanceTest, IdlingIsALossAfterTenHits) {
    auto& health = behaviour<PlayerHealth>();
    // The threshold lies below 0.9 so that rounding in the summed damage cannot delay the match;
    // at 0.9 the marker's scale is 1 - 0.4 * 0.9 = 0.64.
    ASSERT_TRUE(stepUntil([&] { return health.damage() >= 0.85f; }, 300)) << "nine hits";
    EXPECT_NEAR(marker()->scale.x, 1 - 0.4f * 0.9f, 0.01f);
    ASSERT_TRUE(stepUntil([&] { return visible("Canvas/gameOverMenu"); }, 120));
    EXPECT_EQ(marker(), nullptr);
    EXPECT_EQ(player().duvary, 1);
    EXPECT_EQ(player().duvark, 0);
    EXPECT_EQ(settings().get(gunlukGorev), 0);
    EXPECT_FALSE(visible("Canvas/kazanildi"));
    EXPECT_LT(score(), winningScore);
    EXPECT_LE(scene().findTagged("Enemy").size(), 3u) << "an enemy that hits goes back to the pool and comes again";
}

TEST_F(AvoidanceTest, PauseHoldsTheRunAndTheExitUnfreezesTime) {
    stepSeconds(3);
    tap("Canvas/inGameUI/pause");
    EXPECT_EQ(engine().time.scale, 0);
    EXPECT_TRUE(visible("Canvas/pauseMenu"));
    const auto spawned = scene().findTagged("Enemy").size();
    stepSeconds(5);
    EXPECT_EQ(scene().findTagged("Enemy").size(), spawned);
    tap("Canvas/pauseMenu/Card/resume");
    EXPECT_EQ(engine().time.scale, 1);

    // The game's own menu offers the exit, which leaves a paused game with time running.
    behaviour<GameStateController>().OnMainMenu();
    step();
    // The run was resumed above, so time is stopped by hand to prove that the exit itself sets the
    // scale back to 1.
    engine().time.scale = 0;
    tap("Canvas/playUI/Card/exit");
    step(3);
    EXPECT_EQ(engine().time.scale, 1);
    EXPECT_NE(scene().name(), "duvar");
}

TEST_F(AvoidanceTest, TheGameListOpensTheSameGameAndHomeLeaves) {
    open("EngeldenKac");
    step();
    EXPECT_NE(scene().find<GameStateController>(), nullptr);
    tap("Canvas/inGameUI/geri");
    step(3);
    EXPECT_EQ(scene().name(), "AnaProfil");
}

}  // namespace
}  // namespace tembarol

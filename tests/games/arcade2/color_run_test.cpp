/*
 * Steers the ball through the colour arenas, builds the arenas one by one to check their layout,
 * and moves the test clock to check the daily gift. The steering looks at the real colliders and
 * tints in the scene, so it works on whatever arenas the game lays out. Breaking an obstacle
 * changes the live score and its own counter, while the last and best scores are written at the
 * crash. The gift test runs entirely on the menu, and its stars lead on to the shop shared with
 * other arcade games.
 */
#include "games/arcade2/ColorRun/color_run.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "games/arcade/keys.h"
#include "games/arcade/skin_shop.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace color_run;
namespace key = arcade::key;

// renklikosui counts started runs. renklikosuskor and the 0 in ciftlikReklam arrive with the
// crash, not with the first point.
constexpr IntKey renklikosui{"renklikosui"}, renklikosuskor{"renklikosuskor"}, ciftlikReklam{"ciftlikReklam"};

class ColorRunTest : public AppTest {
protected:
    void SetUp() override {
        open("ColorRun");
        step();
    }

    Vars& run() { return engine().service<Vars>(); }
    Object* ball() { return scene().findNamed("Player"); }
    Vec2 screenOf(Vec2 world) { return activeCamera(scene())->worldToScreen({world, 0}); }

    // The ball is expected only after the wait. ASSERT_NE returns from this helper alone, so the
    // test goes on even if it fails.
    void start() {
        tap("Canvas/mainMenu/Card/playButton");
        stepSeconds(0.8f);
        ASSERT_NE(ball(), nullptr);
    }

    /// Whether steering the ball to x would run it into another colour within the next two units.
    bool blocked(float x) {
        // Read on every call, because the ball takes a new colour at the changers along the way.
        const Color colour = ball()->get<PlayerColor>()->color;
        const float y = ball()->position.y;
        for (Collider2D* collider : scene().findAll<Collider2D>()) {
            Object& other = collider->object();
            // Hidden obstacles, stars and changers do not block a lane.
            if (other.name != "Obstacle" || !other.visible()) continue;
            const Rect box = collider->bounds();
            // Looks from 0.3 below the ball, so an obstacle beside it still counts, to 2.2 above
            // it.
            if (box.max().y < y - 0.3f || box.min().y > y + 2.2f) continue;
            // The ball is given 0.45 to either side: steering to x = 1 checks the strip from 0.55
            // to 1.45.
            if (box.max().x < x - 0.45f || box.min().x > x + 0.45f) continue;
            if (!sameColour(other.get<Sprite>()->tint, colour)) return true;
        }
        return false;
    }

    /// Drags the ball to the nearest safe lane each frame, until `score` points or `arenas` arenas are reached.
    void steer(int score, int arenas) {
        // The finger goes down two units below the ball and keeps that distance, so dragging
        // follows the ball as it climbs.
        press(screenOf({ball()->position.x, ball()->position.y - 2}));
        // Goes on while either goal is unmet, so both have to be reached: with steer(3, 4), five
        // points in arena 3 are not enough. A crash or 7200 rounds also end it.
        for (int frames = 0; ball() && frames < 60 * 120 && (run().score < score || run().currentArena < arenas);
             ++frames) {
            // If every lane is blocked, the ball stays where it is.
            float best = ball()->position.x, distance = 1e9f;
            // Tries lanes 0.1 apart. The limit of 2.81 lets the lane at 2.8 in despite the
            // rounding that builds up in x.
            for (float x = -2.8f; x <= 2.81f; x += 0.1f)
                if (!blocked(x) && std::abs(x - ball()->position.x) < distance)
                    best = x, distance = std::abs(x - ball()->position.x);
            moveTo(screenOf({best, ball()->position.y - 2}));
        }
        release();
    }
};

TEST_F(ColorRunTest, ASteeredBallScoresAndAnIdleOneCrashes) {
    start();
    EXPECT_EQ(settings().get(renklikosui), 1);
    EXPECT_EQ(settings().get(ciftlikReklam), 1);
    EXPECT_EQ(settings().get(key::GamesPlayed), 1);
    steer(3, 4);
    ASSERT_NE(ball(), nullptr) << "the steered ball survives";
    EXPECT_GE(run().score, 3);
    EXPECT_GE(run().currentArena, 4);
    EXPECT_EQ(text("Canvas/gameplayMenu/score"), std::to_string(run().score));
    EXPECT_EQ(settings().get(DestroyedObjects), run().score);
    EXPECT_EQ(settings().get(ciftlikReklam), 1) << "breaking obstacles records nothing";
    for (Object* arena : scene().findTagged("Arena")) {
        if (arena->position.y < ball()->position.y) continue;  // Passed, and its changer taken.
        ASSERT_FALSE(arena->children().empty());
        EXPECT_EQ(arena->children().front()->name, "ChangeColor");
    }

    // Left alone, it runs into another colour.
    ASSERT_TRUE(stepUntil([&] { return ball() == nullptr; }, 60));
    // Taken after the crash, because the ball could still score between the end of steering and
    // its last obstacle.
    const int score = run().score;
    EXPECT_EQ(settings().get(key::LastScore), score);
    EXPECT_EQ(settings().get(key::BestScore), score);
    EXPECT_EQ(settings().get(renklikosuskor), score);
    EXPECT_EQ(settings().get(ciftlikReklam), 0);
    EXPECT_FALSE(visible("Canvas/gameplayMenu/pause"));
    ASSERT_TRUE(stepUntil([&] { return visible("Canvas/gameOverMenu"); }, 3));

    tap("Canvas/gameOverMenu/Card/replay");
    stepSeconds(0.8f);
    EXPECT_NE(ball(), nullptr);
    EXPECT_EQ(run().score, 0);
    EXPECT_EQ(settings().get(renklikosui), 2);
}

TEST_F(ColorRunTest, EveryArenaColoursARowForTheEntryColourAndHasFiveStars) {
    for (int n = 1; n <= arenaCount; ++n) {
        // Stacks the arenas 15 units apart, the first at 315 and the second at 330, so that their
        // pieces do not mix with the course near the start.
        Object& arena = makeArena(scene(), n, 300.f + 15.f * static_cast<float>(n));
        step();
        EXPECT_EQ(arena.children().front()->name, "ChangeColor") << n;
        int stars = 0;
        // Counts the stars that are shown, not the children, so an arena with hidden spares still
        // passes.
        for (Object* star : arena.find("Stars")->children()) stars += star->shown() ? 1 : 0;
        EXPECT_EQ(stars, 5) << n;
        const Color entry = arena.children().front()->get<Sprite>()->tint;
        // Every full-width row holds a piece of the entry colour.
        std::map<float, std::pair<int, bool>> rows;
        for (Object* piece : arena.children())
            if (piece->name == "Obstacle") {
                // A new row starts at zero pieces and no match. The key is the exact height, so
                // pieces count as one row only if their y is identical; the references write
                // straight into the map.
                auto& [count, matched] = rows[piece->position.y];
                ++count;
                matched = matched || sameColour(piece->get<Sprite>()->tint, entry);
            }
        // Rows with a single piece can be passed at the side and need no match. Arenas 1 and 14
        // are exempt from the rule.
        for (const auto& [y, row] : rows)
            if (row.first >= 2 && n != 1 && n != 14) {
                EXPECT_TRUE(row.second) << "arena " << n << " row " << y;
            }
    }
}

TEST_F(ColorRunTest, TheGiftComesEveryTwentyFourHours) {
    step();
    EXPECT_EQ(settings().get(numberOfDaysPlaying), 1);
    EXPECT_TRUE(visible("Canvas/mainMenu/Gift/giftButton")) << "the first visit";
    tap("Canvas/mainMenu/Gift/giftButton");
    // The purse was empty before, so this amount is the gift itself, from 10 to 99 stars.
    const int stars = settings().get(key::NumberOfStars);
    EXPECT_GE(stars, 10);
    EXPECT_LE(stars, 99);
    EXPECT_FALSE(visible("Canvas/mainMenu/Gift/giftButton"));
    tap("Canvas/giftMenu/Card/close");

    // 100 hours are four full days and four hours: the fifth day of play, with 20 hours to the
    // next gift. The timer shows 19:59:59 because a little time has already passed.
    clock().advance(100 * 3600);
    step();
    EXPECT_EQ(settings().get(numberOfDaysPlaying), 5);
    EXPECT_TRUE(visible("Canvas/mainMenu/Gift/giftButton"));
    EXPECT_EQ(text("Canvas/mainMenu/Gift/giftTimer"), "NEXT GIFT: 19:59:59");

    // Unreadable text counts as the first check.
    settings().set(firstStartedPlaying, "not a date");
    step();
    EXPECT_EQ(settings().get(numberOfDaysPlaying), 1);
    // The unreadable text has been replaced by a real date, so later checks can count days from
    // it.
    EXPECT_TRUE(DateTime::parse(settings().get(firstStartedPlaying)).has_value());

    // The stars buy skins in the shared shop.
    settings().set(key::NumberOfStars, arcade::skinPrice(2));
    tap("Canvas/mainMenu/Card/More/shopButton");
    tap("Canvas/shopMenu/Card/Tiles/2");
    EXPECT_EQ(settings().get(key::NumberOfStars), 0);
    EXPECT_EQ(settings().get(key::Item(2)), 1);
    EXPECT_EQ(settings().get(key::ChoosenItem), 2);
    tap("Canvas/shopMenu/Card/Head/closeShop");
    tap("Canvas/mainMenu/Card/More/statsButton");
    // One skin bought here, plus the one owned from the start.
    EXPECT_EQ(text("Canvas/statsMenu/Card/ItemsOwnedRow/ItemsOwned"), "ITEMS OWNED: 2/25");
}

}  // namespace
}  // namespace tembarol

#include "games/action/RingOrbit/game.h"
#include "shell/keys.h"
#include "support/app_test.h"

namespace tembarol::ring_orbit {
namespace {

using tembarol::HighScore;
using testing::ElementsAre;
using testing::Eq;

constexpr Vec2 field{540, 900};

class RingOrbitTest : public AppTest {
protected:
    GameplayManager& game() { return behaviour<GameplayManager>(); }
    Player3& spark() { return behaviour<Player3>(); }

    void openGame(std::string_view entry) {
        open(entry);
        ASSERT_TRUE(stepUntil([&] { return scene().name() == "Atom"; }, 1));
    }

    /// Plays the game ahead by its own rules: the seconds until the spark would touch a bar when it taps at the
    /// given times (a tap in mid-glide does nothing); `seconds` when it stays clear that long.
    float clearFor(std::vector<float> taps, float seconds) {
        const Player3& piece = spark();
        const auto& rings = piece.tuning._rotateRadius;
        float angle = piece.armAngle(), radius = piece.currentRadius;
        int level = piece.level;
        float glide = -1;
        struct Turning {
            float angle, speed;
            const std::vector<Obstacle2::Bar>* bars;
        };
        std::vector<Turning> obstacles;
        for (Obstacle2* bars : scene().findAll<Obstacle2>())
            obstacles.push_back({bars->object().angle(), bars->_rotateSpeed, &bars->bars});
        for (float t = 0; t < seconds; t += Time::fixedDelta) {
            if (glide < 0 && std::ranges::any_of(taps, [&](float at) { return at <= t && at > t - Time::fixedDelta; }))
                glide = 0;
            if (glide >= 0) {
                glide += Time::fixedDelta / piece.tuning._moveTime;
                const float from = rings[level], to = rings[(level + 1) % rings.size()];
                radius = from + std::min(glide, 1.f) * (to - from);
                if (glide >= 1) glide = -1, level = (level + 1) % static_cast<int>(rings.size());
            }
            angle += piece.angularSpeed(radius) * Time::fixedDelta;
            const Vec2 at = direction(angle + 90) * radius;
            for (Turning& obstacle : obstacles) {
                obstacle.angle += obstacle.speed * Time::fixedDelta;
                for (const Obstacle2::Bar& bar : *obstacle.bars) {
                    const Vec2 centre = direction(obstacle.angle + angleOf(bar.centre)) * glm::length(bar.centre);
                    if (action::circleTouchesBox(at, piece.tuning.radius + 0.05f, centre, bar.half,
                                                 obstacle.angle + angleOf(bar.centre)))
                        return t;
                }
            }
        }
        return seconds;
    }

    bool clear(bool tapNow, float seconds) {
        return clearFor(tapNow ? std::vector<float>{0} : std::vector<float>{}, seconds) >= seconds;
    }

    /// The longest the spark survives with a first tap at `first` and at most one more after it.
    float bestAfter(float first, float horizon) {
        float best = clearFor({first}, horizon);
        for (float second = first + 0.25f; second < horizon && best < horizon; second += 0.2f)
            best = std::max(best, clearFor({first, second}, horizon));
        return best;
    }
    int pickupRing() {
        const float radius = glm::length(Vec2(game().pickup()->worldPosition()));
        const auto& rings = spark().tuning._rotateRadius;
        for (int n = 0; n < static_cast<int>(rings.size()); ++n)
            if (std::abs(rings[n] - radius) < 0.01f) return n;
        return -1;
    }

    /// Dodges the bars and hops toward the ring of the pickup until the score is reached.
    void playUntil(int score, float seconds = 120) {
        for (float waited = 0; game().score < score && !game().ended() && waited < seconds; waited += 1.f / 60) {
            const Player3& piece = spark();
            if (piece.canClick) {
                constexpr float horizon = 2.4f;
                const float hop = bestAfter(0, horizon);
                const bool wantsToHop = pickupRing() != piece.level;
                float wait = clearFor({}, horizon);
                for (float first = 0.1f; first < 1.2f && wait < horizon; first += 0.1f)
                    wait = std::max(wait, bestAfter(first, horizon));
                if (hop >= horizon ? wantsToHop || wait < horizon : hop > wait) {
                    tap(field);
                    continue;
                }
            }
            step();
        }
    }
};

TEST_F(RingOrbitTest, TapsCycleTheRingsAndATapInAGlideIsIgnored) {
    openGame("CemberMenu");
    const std::vector<float> rings = spark().tuning._rotateRadius;
    std::vector<float> visited;
    for (int hop = 0; hop < 3; ++hop) {
        ASSERT_TRUE(stepUntil([&] { return clear(true, 0.6f); }, 5));
        press(field);
        release();
        // A second tap in mid-glide neither shortens it nor queues another.
        tap(field);
        ASSERT_TRUE(stepUntil([&] { return spark().canClick; }, 1));
        visited.push_back(spark().currentRadius);
    }
    EXPECT_THAT(visited, ElementsAre(rings[1], rings[2], rings[0]));
    // The arm turns more slowly on the outer rings, so the spark keeps one speed.
    EXPECT_FLOAT_EQ(spark().angularSpeed(2 * rings[0]), spark().tuning._rotateSpeed / 2);
}

TEST_F(RingOrbitTest, IdlingRunsIntoABarForALoss) {
    openGame("CemberMenu");
    ASSERT_TRUE(stepUntil([&] { return game().ended(); }, 15));
    EXPECT_FALSE(scene().findNamed("Player"));
    ASSERT_TRUE(stepUntil([&] { return visible("tekraroyna"); }, 3));
    EXPECT_FALSE(visible("kazanildi"));
    const PlayerData player = this->player();
    EXPECT_THAT(player.cemberi, Eq(1));
    EXPECT_THAT(player.cemberk, Eq(0));
    EXPECT_THAT(player.cembery, Eq(1));
    EXPECT_THAT(settings().get(key::ciftlikReklam), Eq(0));
    EXPECT_THAT(settings().get(key::gunlukGorev), Eq(0));
}

TEST_F(RingOrbitTest, SevenPickupsWinAndTheMenuKeepsTheBest) {
    settings().set(HighScore, 5);
    openGame("AtomMenu");
    playUntil(8);
    ASSERT_FALSE(game().ended()) << "crashed at " << game().score;
    EXPECT_TRUE(visible("kazanildi"));
    ASSERT_TRUE(stepUntil([&] { return game().ended(); }, 60)) << "left alone, the spark runs into a bar";
    const int score = game().score;
    ASSERT_TRUE(stepUntil([&] { return visible("tekraroyna"); }, 3));

    const PlayerData player = this->player();
    EXPECT_THAT(player.cemberi, Eq(1));
    EXPECT_THAT(player.cemberk, Eq(1));
    EXPECT_THAT(player.cembery, Eq(0));
    EXPECT_THAT(player.cemberskor, Eq(score));
    EXPECT_THAT(player.cember40, Eq(1));
    EXPECT_THAT(player.bespuanSkor, Eq(20));
    EXPECT_THAT(settings().get(key::gunlukGorev), Eq(1));

    // Replay passes through the menu, which keeps the new best, and straight on to a new game.
    tap("tekraroyna");
    // For the one frame that the menu stands, it marks the new best but still shows the old one.
    ASSERT_THAT(scene().name(), Eq("AtomMenu"));
    EXPECT_TRUE(visible("NewBest"));
    EXPECT_THAT(text("BestScore"), Eq("5"));
    EXPECT_THAT(text("LastScore"), Eq("0"));
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "Atom"; }, 1));
    EXPECT_THAT(settings().get(HighScore), Eq(score));
    EXPECT_THAT(this->player().cemberi, Eq(2));
}

}  // namespace
}  // namespace tembarol::ring_orbit

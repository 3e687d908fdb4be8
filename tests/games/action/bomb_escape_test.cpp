#include "games/action/BombEscape/game.h"
#include "shell/keys.h"
#include "support/app_test.h"

namespace tembarol::bomb_escape {
namespace {

using tembarol::HighScore;
using testing::Eq;

class BombEscapeTest : public AppTest {
protected:
    GameplayManager4& game() { return behaviour<GameplayManager4>(); }
    Player7* rocket() { return scene().find<Player7>(); }

    void openGame(std::string_view entry) {
        open(entry);
        ASSERT_TRUE(stepUntil([&] { return scene().name() == "BombadanKac"; }, 1));
    }

    Vec2 screenOf(Vec2 world) { return activeCamera(scene())->worldToScreen(Vec3{world, 0}); }

    /// Where to steer: away from the bombs as they will be in a moment, and from the borders.
    Vec2 heading() {
        const Vec2 at{rocket()->object().position};
        const Vec2 field = game().field;
        Vec2 push{0};
        for (Obstacle5* bomb : scene().findAll<Obstacle5>()) {
            const Vec2 ahead = Vec2(bomb->object().position) + bomb->moveDirection * bomb->_moveSpeed * 0.3f;
            const Vec2 away = at - ahead;
            const float gap = std::max(glm::length(away) - bomb->radius - rocket()->radius, 0.05f);
            if (gap < 3) push += glm::normalize(away) / (gap * gap);
        }
        const auto wall = [](float gap) { return 1.5f / (std::max(gap, 0.05f) * std::max(gap, 0.05f)); };
        push.x += wall(at.x + field.x) - wall(field.x - at.x);
        push.y += wall(at.y + field.y) - wall(field.y - at.y);
        push -= at * 0.04f;
        return glm::length(push) > 0.0001f ? glm::normalize(push) : Vec2{0, 1};
    }

    /// Holds the finger ahead of the rocket on a safe heading until the score is reached.
    void escapeUntil(int score, float seconds = 60) {
        press(screenOf(Vec2(rocket()->object().position) + Vec2{0, 2}));
        for (float waited = 0; !game().hasGameFinished && game().score < static_cast<float>(score) && waited < seconds;
             waited += 1.f / 60)
            moveTo(screenOf(Vec2(rocket()->object().position) + heading() * 2.f));
        release();
    }
};

TEST_F(BombEscapeTest, SurvivingToTwoHundredWins) {
    openGame("KacisMenu");
    escapeUntil(200);
    ASSERT_FALSE(game().hasGameFinished) << "caught at " << game().score;
    step();
    EXPECT_TRUE(visible("kazanildi"));
    EXPECT_THAT(game().currentLevel, Eq(3));
    // Let go, the rocket flies on into a border.
    ASSERT_TRUE(stepUntil([&] { return game().hasGameFinished; }, 20));
    const int score = static_cast<int>(game().score);
    EXPECT_FALSE(rocket());
    ASSERT_TRUE(stepUntil([&] { return visible("tekraroyna"); }, 2));

    const PlayerData player = this->player();
    EXPECT_THAT(player.kacisi, Eq(1));
    EXPECT_THAT(player.kacisk, Eq(1));
    EXPECT_THAT(player.kacisy, Eq(0));
    EXPECT_THAT(player.kacisskor, Eq(score));
    EXPECT_THAT(player.kacis40, Eq(1));
    EXPECT_THAT(settings().get(key::gunlukGorev), Eq(1));

    // The timed bombs keep coming after the end, ten in all.
    stepSeconds(40);
    EXPECT_THAT(game().obstacleCount, Eq(10));

    // Replay goes through the menu, which keeps the best without a label, and plays again at once.
    tap("tekraroyna");
    ASSERT_THAT(scene().name(), Eq("BombadanKacMenu"));
    EXPECT_FALSE(visible("NewBest"));
    EXPECT_THAT(text("BestScore"), Eq(std::to_string(score)));
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "BombadanKac"; }, 1));
    EXPECT_THAT(settings().get(HighScore), Eq(score));
}

TEST_F(BombEscapeTest, FlyingStraightOnHitsTheTopForALoss) {
    openGame("BombadanKacMenu");
    ASSERT_TRUE(stepUntil([&] { return game().hasGameFinished; }, 10));
    ASSERT_TRUE(stepUntil([&] { return visible("tekraroyna"); }, 2));
    EXPECT_FALSE(visible("kazanildi"));
    const PlayerData player = this->player();
    EXPECT_THAT(player.kacisi, Eq(1));
    EXPECT_THAT(player.kacisk, Eq(0));
    EXPECT_THAT(player.kacisy, Eq(1));
    EXPECT_THAT(settings().get(key::ciftlikReklam), Eq(0));
}

TEST_F(BombEscapeTest, PlacingABombGivesUpWhenNoPlaceIsFree) {
    openGame("BombadanKacMenu");
    // Bomb after bomb until the field is full: placement stops, it does not hang.
    int placed = 0;
    while (game().SpawnObstacle() && placed < 500) ++placed;
    EXPECT_THAT(placed, testing::AllOf(testing::Gt(5), testing::Lt(500)));
}

}  // namespace
}  // namespace tembarol::bomb_escape

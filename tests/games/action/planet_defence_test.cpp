#include "games/action/PlanetDefence/pieces.h"
#include "shell/keys.h"
#include "support/app_test.h"

namespace tembarol::planet_defence {
namespace {

using testing::Eq;

class PlanetDefenceTest : public AppTest {
protected:
    Game_planet& game() { return behaviour<Game_planet>(); }
    Rocket& ship() { return behaviour<Rocket>(); }

    void openGame(std::string_view entry) {
        open(entry);
        // The camera glides in; the clock starts again from 0 when it is there.
        ASSERT_TRUE(stepUntil([&] { return activeCamera(scene())->size >= 14; }, 5));
        step(2);
    }

    static float wrapped(float degrees) { return std::remainder(degrees, 360.f); }

    /// Turns the ship with the arrow keys toward the nearest enemy, or else the pickup.
    void defendFor(float seconds) {
        bool left = false, right = false;
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && game().gameActive; ++frame) {
            std::optional<Vec2> aim;
            float nearest = 1e9f;
            for (Enemy* enemy : scene().findAll<Enemy>()) {
                const Vec2 at{enemy->object().worldPosition()};
                if (!enemy->dead() && glm::length(at) < nearest) nearest = glm::length(at), aim = at;
            }
            if (const auto pickups = scene().findAll<Pickup>(); !pickups.empty() && nearest > 9)
                aim = Vec2(pickups.front()->object().position);
            const float heading = angleOf(Vec2(ship().rocketSprite->worldPosition()));
            const float turn = aim ? wrapped(angleOf(*aim) - heading) : 0;
            const bool wantLeft = turn > 4, wantRight = turn < -4;
            if (wantLeft != left) setKey(KeyCode::Left, left = wantLeft);
            if (wantRight != right) setKey(KeyCode::Right, right = wantRight);
            step();
        }
        setKey(KeyCode::Left, false);
        setKey(KeyCode::Right, false);
    }
};

TEST_F(PlanetDefenceTest, ThirtySecondsOfDefenceWinAndTheGameGoesOn) {
    openGame("dunya");
    EXPECT_THAT(game().gameTime, testing::Lt(0.1f));
    defendFor(29.5f);
    ASSERT_TRUE(game().gameActive) << "the planet fell at " << game().gameTime;
    EXPECT_THAT(player().dunyak, Eq(0));
    defendFor(1);
    ASSERT_TRUE(game().gameActive);
    EXPECT_THAT(game().kontrol, Eq(1));
    EXPECT_THAT(player().dunyak, Eq(1));
    EXPECT_THAT(settings().get(key::gunlukGorev), Eq(1));
    EXPECT_THAT(player().dunya40, Eq(1));
    EXPECT_GT(scene().findAll<Bullet>().size(), 0u);

    // Left alone, the planet falls in the end; the win is not counted again, nor a loss.
    ASSERT_TRUE(stepUntil([&] { return !game().gameActive; }, 120));
    EXPECT_FALSE(scene().findNamed("Planet")->visible());
    EXPECT_TRUE(visible("tekraroyna"));
    EXPECT_TRUE(visible("anamenu"));
    const PlayerData player = this->player();
    EXPECT_THAT(player.dunyai, Eq(1));
    EXPECT_THAT(player.dunyak, Eq(1));
    EXPECT_THAT(player.dunyay, Eq(0));
    EXPECT_THAT(player.dunyaskor, Eq(static_cast<int>(std::round(game().gameTime))));
    EXPECT_THAT(settings().get(key::ciftlikReklam), Eq(0));
    // After the end nothing moves on.
    ASSERT_FALSE(scene().findAll<Enemy>().empty());
    const Vec3 before = scene().findAll<Enemy>().front()->object().position;
    stepSeconds(1);
    EXPECT_THAT(scene().findAll<Enemy>().front()->object().position, Eq(before));
    tap("tekraroyna");
    EXPECT_THAT(scene().name(), Eq("UzaySavasi"));
}

TEST_F(PlanetDefenceTest, LeftAloneThePlanetFallsBeforeThirtySeconds) {
    openGame("UzaySavasi");
    ASSERT_TRUE(stepUntil([&] { return !game().gameActive; }, 30));
    EXPECT_THAT(game().kontrol, Eq(0));
    EXPECT_THAT(scene().find<Planet>()->health, testing::Gt(0)) << "the fatal hit leaves the last health";
    EXPECT_THAT(behaviour<UI2>().barValue, Eq(0)) << "but the bar of a fallen planet is empty";
    const PlayerData player = this->player();
    EXPECT_THAT(player.dunyai, Eq(1));
    EXPECT_THAT(player.dunyak, Eq(0));
    EXPECT_THAT(player.dunyay, Eq(1));
    // A second end does nothing.
    game().EndGame();
    EXPECT_THAT(this->player().dunyay, Eq(1));
}

TEST_F(PlanetDefenceTest, PickupsEnemiesAndShieldsActOnce) {
    openGame("dunya");
    Game_planet& controller = game();
    // A shield pickup of three hit points: two hits make it bigger, the third gives the shield.
    Object& box = scene().add("Pickup").tagged("Pickup").at(0, 9);
    box.attach<Sprite>("games/PlanetDefence/pickup_shield", Vec2{1}, 4).tint = Color{0.9f, 0.9f, 0.9f, 1};
    Pickup& pickup = box.attach<Pickup>(Pickup::PlanetShieldPickup, 3, 10.f, 0.7f);
    pickup.TakeDamage(1);
    pickup.TakeDamage(1);
    EXPECT_NEAR(box.scale.x, 1.4f, 1e-5);
    EXPECT_FALSE(controller.planetShield->shown());
    pickup.TakeDamage(1);
    pickup.TakeDamage(1);  // in the same step: nothing more
    EXPECT_TRUE(controller.planetShield->shown());

    // A splitter dies once, whatever hits it, and leaves three pieces.
    const EnemySpawner& spawner = behaviour<EnemySpawner>();
    Enemy& blue = spawnEnemy(scene(), spawner.tuning.blue, &spawner.tuning.piece, {0, -8, 0}, nullptr);
    step();
    const auto before = scene().findAll<Enemy>().size();
    blue.Die();
    blue.Die();
    step();
    EXPECT_THAT(scene().findAll<Enemy>().size(), Eq(before - 1 + 3));

    // The shield goes off 10 s after the pickup that showed it.
    stepSeconds(10.2f);
    EXPECT_FALSE(controller.planetShield->shown());
}

TEST_F(PlanetDefenceTest, TheViewAndTheShotsReachTheFarthestPickup) {
    openGame("dunya");
    // The ship is over the planet's top; a turret pickup as far out as they come, straight above.
    Object& box = scene().add("Pickup").tagged("Pickup").at(0, 15);
    box.attach<Sprite>("games/PlanetDefence/pickup_turret", Vec2{1.7f}, 4).tint = Color{0.9f, 0.9f, 0.9f, 1};
    box.attach<Pickup>(Pickup::TurretPickup, 3, 10.f, 0.7f);
    // The shots may take it within the second, so its place is kept here.
    const Vec3 place = box.position;
    stepSeconds(1);
    const Vec2 seen = activeCamera(scene())->worldToScreen(place);
    EXPECT_GT(seen.y, 0);
    EXPECT_LT(seen.y, 1920);
    ASSERT_TRUE(stepUntil([&] { return game().turret->shown(); }, 4));
    EXPECT_TRUE(scene().findAll<Pickup>().empty());
    // It turns and fires by itself, and goes after 15 s.
    stepSeconds(15.2f);
    EXPECT_FALSE(game().turret->shown());
}

TEST(PlanetDefenceClock, ShowsMinutesAndSeconds) {
    const std::pair<float, std::string_view> cases[] = {
        {0, "00:00"}, {75.9f, "01:15"}, {599.99f, "09:59"}, {600, "10:00"}, {6000, "100:00"}};
    for (const auto& [seconds, shown] : cases) EXPECT_THAT(GetTimeAsString(seconds), Eq(shown)) << seconds;
}

}  // namespace
}  // namespace tembarol::planet_defence

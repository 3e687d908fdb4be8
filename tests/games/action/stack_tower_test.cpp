#include "engine/physics/physics3d.h"
#include "games/action/StackTower/game.h"
#include "shell/keys.h"
#include "support/app_test.h"

namespace tembarol::stack_tower {
namespace {

using testing::Eq;

constexpr Vec2 field{540, 1100};

class StackTowerTest : public AppTest {
protected:
    Spawner4& tower() { return behaviour<Spawner4>(); }
    Tile2& swinging() { return *tower().stack.back()->get<Tile2>(); }

    void start(std::string_view entry) {
        open(entry);
        tap("startButton");
    }

    /// Drops the slab whenever it is within `reach` of straight above the tower.
    void stackUntil(int skor, float reach = 0.12f) {
        for (int frames = 0; !tower().hasGameFinished && tower().skor < skor && frames < 60 * 120; ++frames) {
            if (std::abs(swinging().distance) <= reach) {
                tap(field);
            } else {
                step();
            }
        }
    }
};

TEST_F(StackTowerTest, FortyExactDropsWin) {
    start("gokdelen");
    EXPECT_THAT(player().gokdeleni, Eq(1)) << "counted at the start button";
    EXPECT_FALSE(visible("Card")) << "the sky is the tower's while it grows";
    stackUntil(40);
    ASSERT_FALSE(tower().hasGameFinished);
    EXPECT_THAT(text("Score"), Eq("40"));
    EXPECT_TRUE(visible("kazanildi"));
    // Every slab landed exactly, so the tower is as wide as the first.
    EXPECT_THAT(tower().stack[40]->scale.x, Eq(3.f));
    // A drop at the far end of the swing misses.
    ASSERT_TRUE(stepUntil([&] { return std::abs(swinging().distance) > 4.5f; }, 3));
    tap(field);
    ASSERT_TRUE(tower().hasGameFinished);
    EXPECT_TRUE(tower().stack.back()->get<Body3D>());
    EXPECT_TRUE(visible("Card"));
    EXPECT_THAT(text("Card/Title"), Eq("Kule devrildi!"));

    const PlayerData player = this->player();
    EXPECT_THAT(player.gokdeleni, Eq(1));
    EXPECT_THAT(player.gokdelenk, Eq(1));
    EXPECT_THAT(player.gokdeleny, Eq(0));
    EXPECT_THAT(player.gokdelenskor, Eq(40));
    EXPECT_THAT(player.gokdelen40, Eq(1));
    EXPECT_THAT(settings().get(key::gunlukGorev), Eq(1));
    // The camera draws back to show the whole tower; the start button plays again.
    const float before = activeCamera(scene())->size;
    stepSeconds(2);
    EXPECT_THAT(activeCamera(scene())->size, testing::Ge(0.65f * 42));
    EXPECT_THAT(activeCamera(scene())->size, testing::Gt(before));
    tap("startButton");
    step();
    EXPECT_THAT(tower().stack.size(), Eq(2u));
}

// The task reply is read whatever the outcome, and this copy logs it.
TEST_F(StackTowerTest, TheTaskTakesAnErrorPageThatSaysDoneAndLogsIt) {
    signIn();
    editPlayer([](PlayerData& player) { player.gokdelen40 = 39; });
    http().answer("gorev2.php", HttpResponse{.outcome = HttpOutcome::ProtocolError, .body = "x2", .error = "HTTP 404"});
    start("gokdelen");
    stackUntil(40);
    // The win is rewarded when the tower falls.
    ASSERT_TRUE(stepUntil([&] { return std::abs(swinging().distance) > 4.5f; }, 3));
    tap(field);
    step(2);
    EXPECT_THAT(http().requests("gorev2.php"), testing::ElementsAre(testing::HasSubstr("gorev=gokdelen40")));
    EXPECT_THAT(player().gokdelen40durum, Eq(1));
    EXPECT_THAT(player().gokdelen40, Eq(39));
    EXPECT_TRUE(logged.contains("web : 2"));
}

TEST_F(StackTowerTest, DropsSnapCutOrMissByTheOffset) {
    start("GokKule");
    // The slabs go along x, z, x, ... and each starts as wide as the one below.
    struct Case {
        float offset;
        float width;  ///< Of the slab afterwards, along its axis.
        bool cut, missed;
    };
    const Case cases[] = {
        {0.2f, 3, false, false},           // x: lands exactly
        {-0.2001f, 2.7999f, true, false},  // z: the overhang is cut off
        {3, 0, true, false},               // x: an offset as wide as the slab leaves a slab of nothing
        {0.0001f, 2.7999f, false, false},  // z: lands exactly
        {0.1f, 0, false, false},           // x: a slab of nothing still lands by a snap
        {2.8f, 0, false, true},            // z: wider than the slab, so it falls
    };
    for (const Case& drop : cases) {
        Tile2& slab = swinging();
        const Object& below = *tower().stack[tower().stack.size() - 2];
        const Vec3 axis = slab.moveX ? Vec3{1, 0, 0} : Vec3{0, 0, 1};
        slab.object().position = below.position + Vec3{0, 1, 0} + axis * drop.offset;
        slab.distance = drop.offset;
        const auto pieces = scene().findAll<Lost>().size();
        tap(field);
        EXPECT_THAT(scene().findAll<Lost>().size(), Eq(pieces + (drop.cut ? 1 : 0))) << drop.offset;
        EXPECT_THAT(tower().hasGameFinished, Eq(drop.missed)) << drop.offset;
        if (drop.missed) break;
        const Object& placed = slab.object();
        EXPECT_NEAR(glm::dot(placed.scale, axis), drop.width, 1e-4) << drop.offset;
        // What is left stands straight over the overlap.
        EXPECT_NEAR(glm::dot(placed.position - below.position, axis), drop.cut ? drop.offset / 2 : 0, 1e-4)
            << drop.offset;
    }
    const PlayerData player = this->player();
    EXPECT_THAT(player.gokdeleny, Eq(1));
    EXPECT_THAT(player.gokdelenskor, Eq(5));
    EXPECT_FALSE(visible("kazanildi"));
    EXPECT_TRUE(visible("startButton"));
}

TEST_F(StackTowerTest, TheColoursWalkUpAndBack) {
    start("gokdelen");
    std::vector<int> walk;
    for (int slab = 0; slab < 17; ++slab) {
        walk.push_back(tower().colorIndex);
        stackUntil(slab + 1);
    }
    EXPECT_THAT(walk, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 13, 12, 11));
    // The slabs swing along x and z by turns.
    EXPECT_FALSE(swinging().moveX == tower().stack[tower().stack.size() - 2]->get<Tile2>()->moveX);
}

}  // namespace
}  // namespace tembarol::stack_tower

/*
 * Drives the brick game by volleys: a tap aims and fires, the balls fly until the level rises or
 * the game-over menu opens, and the tests then compare Vars, the settings and the texts. volley()
 * needs a ball that can shoot, which startRun() provides by leaving the menu and letting the first
 * row settle. Other tests watch the rows come in frame by frame, push the achievement counters
 * over their limits from one below, and switch language and sound from the main menu.
 */
#include "games/arcade2/Quorrin/quorrin.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/scene_painter.h"
#include "games/arcade/keys.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using namespace quorrin;
namespace key = arcade2::key;

constexpr IntKey kuppatlati{"kuppatlati"}, kuppatlatskor{"kuppatlatskor"}, ciftlikReklam{"ciftlikReklam"};

class QuorrinTest : public AppTest {
protected:
    void SetUp() override {
        open("Quorrin");
        step();
    }

    Vars& run() { return engine().service<Vars>(); }
    MainBall& ball() { return *scene().findNamed("ball")->get<MainBall>(); }
    Vec2 screenOf(Vec2 world) { return activeCamera(scene())->worldToScreen({world, 0}); }

    void startRun() {
        tap("Canvas/mainMenu/Card/playButton");
        step();
        ASSERT_TRUE(visible("Canvas/upperMenu"));
        stepSeconds(1);  // The first row settles.
    }

    /// Aims at the lowest brick (or straight up) and waits for the volley to end.
    void volley() {
        // Stays as it is when no brick is found, which gives a shot straight up.
        Vec2 target{ball().object().position.x, 4};
        float lowest = 1e9f;
        // The tag is not enough to tell a brick, so the name is checked too.
        for (Object* object : scene().findTagged("object"))
            if (object->name == "brick" && object->position.y < lowest)
                lowest = object->position.y, target = Vec2(object->position);
        // Taken before the shot, because a rise above it is what marks the end of the volley.
        const int level = run().level;
        tap(screenOf(target));
        // Shows that the tap really fired. Otherwise the wait below would run to its limit for no
        // visible reason.
        ASSERT_FALSE(ball().canShoot);
        ASSERT_TRUE(stepUntil([&] { return run().level > level || visible("Canvas/gameOverMenu"); }, 60));
    }
};

// Rows come in from above the field's top wall; what shows of them never meets the top bar's counters and buttons.
TEST_F(QuorrinTest, EnteringRowsStayClearOfTheTopBar) {
    // startRun() is not used here: its one-second wait would let the first row settle before
    // anyone looked at it.
    tap("Canvas/mainMenu/Card/playButton");
    clippedLabels();  // Lays the bar out.
    // Measured once, after play has brought the bar up, and compared with the rows in all the
    // frames that follow.
    std::vector<Rect> bar;
    for (const char* control : {"scoreText", "bestScoreText", "numberOfStarsText", "pause", "geri"})
        bar.push_back(*boundsOnScreen(object(std::string("Canvas/upperMenu/") + control)));
    const Object& band = *scene().findNamed("TopBand");
    const auto overlapsBar = [&](const Object& shown) {
        std::optional<Rect> seen = boundsOnScreen(shown);
        const Drawable* drawn = shown.get<Drawable>();
        if (!seen || !drawn) return false;
        // What the band draws over does not show.
        if (const auto cover = boundsOnScreen(band); cover && band.get<Drawable>()->order > drawn->order)
            seen->h = std::min(seen->max().y, cover->y) - seen->y;
        // An object from y 100 to 180 under a band that starts at 150 keeps a height of 50. One
        // that starts at 160 ends up with -10, and the test on the height drops it as fully
        // covered. Edges that merely touch do not count as an overlap.
        return std::ranges::any_of(bar, [&](const Rect& control) {
            return seen->h > 0 && seen->x < control.max().x && control.x < seen->max().x && seen->y < control.max().y &&
                   control.y < seen->max().y;
        });
    };
    int entering = 0;
    for (int volleys = 0; volleys < 3; ++volleys) {
        // The frames before the first volley watch the opening row; later rounds watch the row
        // that the last volley brought in.
        for (int frame = 0; frame < 90; ++frame) {
            step();
            for (Object* row : scene().findTagged("object")) {
                // Proves that rows were seen high up at all; without such a sighting the overlap
                // checks would say little.
                if (row->position.y > 4.6f) ++entering;
                EXPECT_FALSE(overlapsBar(*row)) << row->name << " at " << row->position.y;
                for (const Object* part : row->children()) EXPECT_FALSE(overlapsBar(*part)) << part->name;
            }
        }
        volley();
    }
    EXPECT_GT(entering, 0) << "no row was seen coming in";
}

TEST_F(QuorrinTest, VolleysScoreUntilABrickReachesTheBottom) {
    startRun();
    EXPECT_EQ(settings().get(kuppatlati), 1);
    EXPECT_EQ(settings().get(ciftlikReklam), 1);
    EXPECT_EQ(settings().get(numberOfGames), 1);
    EXPECT_EQ(text("Canvas/upperMenu/bestScoreText"), "best\n0");

    for (int shot = 0; shot < 6; ++shot) volley();
    ASSERT_FALSE(visible("Canvas/gameOverMenu"));
    // A run starts at level 1 and gains one for each volley, so six volleys give level 7 and a
    // score of 6.
    EXPECT_EQ(run().level, 7);
    EXPECT_EQ(text("Canvas/upperMenu/scoreText"), "6");
    EXPECT_EQ(settings().get(arcade::key::bestScore), 6);
    EXPECT_EQ(settings().get(kuppatlatskor), 6);
    EXPECT_EQ(settings().get(ciftlikReklam), 0);
    EXPECT_GT(settings().get(numberOfBricksDestroyed), 0);
    EXPECT_EQ(text("Canvas/upperMenu/bestScoreText"), "best\n6");
    // Every ball rests at the first landing point, which the next volley starts from.
    for (Object* other : scene().findTagged("ball")) EXPECT_EQ(other->position.x, ball().object().position.x);
    // The main ball is found by its name and is not among those tagged "ball", hence the one
    // added.
    EXPECT_EQ(static_cast<int>(scene().findTagged("ball").size()) + 1, run().numberOfBalls);

    // A brick resting on the lowest row ends the run at the next volley's end.
    Object& low = arcade2::makeRowObject(scene(), "brick", Field::columns[0]);
    low.position.y = -2.25f;
    low.get<arcade2::MoveDownObjects>()->firstRow = false;
    // With its mover off, the brick stays at the height it was given.
    low.get<arcade2::MoveDownObjects>()->setEnabled(false);
    // volley() would aim at the lowest brick, which is now this one, and might break it before the
    // run can end.
    tap(screenOf({2.9f, -2}));  // A shallow shot to the right, well away from it.
    ASSERT_TRUE(stepUntil([&] { return visible("Canvas/gameOverMenu"); }, 60));
    EXPECT_FALSE(ball().enabled());
    EXPECT_EQ(settings().get(kuppatlatskor), settings().get(arcade::key::bestScore));

    // A free continue clears the low rows and the ball can aim again.
    tap("Canvas/gameOverMenu/Card/continue");
    EXPECT_FALSE(visible("Canvas/gameOverMenu"));
    EXPECT_TRUE(ball().enabled());
    // The brick put at -2.25 has to be gone with the rest of the low rows, or the next volley
    // would end the run again.
    for (Object* object : scene().findTagged("object")) EXPECT_GE(object->position.y, -0.5f);
    volley();

    // A replay starts the next run at once; it counts a play but not a game from the menu.
    tap("Canvas/upperMenu/pause");
    EXPECT_EQ(engine().time.scale, 0);
    tap("Canvas/pauseMenu/Card/restart");
    step(2);
    EXPECT_TRUE(visible("Canvas/upperMenu"));
    EXPECT_FALSE(visible("Canvas/mainMenu"));
    EXPECT_EQ(engine().time.scale, 1);
    EXPECT_EQ(settings().get(kuppatlati), 2);
    EXPECT_EQ(settings().get(numberOfGames), 1);
    EXPECT_EQ(run().level, 1);
}

TEST_F(QuorrinTest, AchievementsUnlockOnceWithTheirMessage) {
    // Both counters start one short of a goal, so the next brick and the next game reach it.
    settings().set(numberOfBricksDestroyed, 99);
    settings().set(numberOfGames, 9);
    startRun();
    EXPECT_EQ(settings().get(IntKey{"play10Games"}), 1) << "the tenth game";
    EXPECT_FALSE(visible("Canvas/achievement")) << "the play rows have no message";

    ASSERT_TRUE(stepUntil(
        [&] {
            // A whole volley runs inside the condition, stepping its own frames. Several bricks
            // can break in it, so the count may pass 100 before it is looked at, hence the >=
            // below.
            if (ball().canShoot) volley();
            return settings().get(numberOfBricksDestroyed) >= 100;
        },
        120));
    EXPECT_EQ(settings().get(IntKey{"destroy100bricks"}), 1);
    EXPECT_TRUE(visible("Canvas/achievement"));
    EXPECT_EQ(text("Canvas/achievement/Words/nameOfAchievement"), "destroy 100 bricks");
    stepSeconds(3);
    EXPECT_FALSE(visible("Canvas/achievement"));

    // The panel shows the unlocked tiles only.
    tap("Canvas/upperMenu/pause");
    tap("Canvas/pauseMenu/Card/exit");
    step(2);
    tap("Canvas/mainMenu/Card/More/achevementsButton");
    EXPECT_TRUE(visible("Canvas/achievementsUI"));
    EXPECT_FALSE(visible("Canvas/achievementsUI/Card/Tiles/100bricks/Lock"));
    EXPECT_TRUE(visible("Canvas/achievementsUI/Card/Tiles/1000bricks/Lock"));
    tap("Canvas/achievementsUI/Card/Head/ExitAchievementsMenu");

    // Buying the football ball shows its message each time.
    settings().set(key::numberOfStars, 500);
    tap("Canvas/mainMenu/Card/More/shopButton");
    tap("Canvas/ballsShop/Card/Tiles/football");
    EXPECT_EQ(settings().get(key::unlockFootballBall), 1);
    // Spending is kept as a negative total: 500 stars paid read as -500.
    EXPECT_EQ(settings().get(key::starsSpent), -500);
    EXPECT_EQ(text("Canvas/achievement/Words/nameOfAchievement"), "unlock football ball");
}

TEST_F(QuorrinTest, TheFlagsChooseTheLanguageAndTheSwitchMutesTheApp) {
    EXPECT_FALSE(visible("Canvas/mainMenu/Languages/langButton2"));
    tap("Canvas/mainMenu/Languages/langButton1");
    ASSERT_TRUE(visible("Canvas/mainMenu/Languages/langButton2"));
    tap("Canvas/mainMenu/Languages/langButton2");  // Italian.
    EXPECT_EQ(settings().get(currentLanguage), 1);
    // Choosing a language folds the list away again.
    EXPECT_FALSE(visible("Canvas/mainMenu/Languages/langButton2"));
    EXPECT_EQ(text("Canvas/mainMenu/Card/playButton"), "giocare");
    EXPECT_EQ(text("Canvas/mainMenu/Card/Best"), "migliore\n0");
    // The shop has not been opened, yet its captions have changed as well.
    EXPECT_EQ(text("Canvas/ballsShop/Card/Tiles/red/redBall"), "rossa");

    tap("Canvas/mainMenu/Languages/langButton1");
    tap("Canvas/mainMenu/Languages/langButton3");  // Serbian sits on the third button.
    EXPECT_EQ(settings().get(currentLanguage), 2);
    EXPECT_EQ(text("Canvas/pauseMenu/Card/exit"), "izlaz");
    EXPECT_EQ(text("Canvas/achievementsUI/Card/Tiles/unlockAllBalls/unlockAllBalls"), "utključaj sve lopte");

    // The language is kept for the next visit.
    open("KupleriYokEt");
    // open() gets another scene name here than in SetUp, and the menu still comes up in the stored
    // language.
    step();
    EXPECT_EQ(text("Canvas/mainMenu/Card/playButton"), "nova igra");

    tap("Canvas/mainMenu/soundButton");
    EXPECT_EQ(engine().service<Audio>().volume, 0);
    EXPECT_TRUE(visible("Canvas/mainMenu/soundButton/off"));
    tap("Canvas/mainMenu/soundButton");
    EXPECT_EQ(engine().service<Audio>().volume, 1);
    EXPECT_FALSE(visible("Canvas/mainMenu/soundButton/off"));
}

}  // namespace
}  // namespace tembarol

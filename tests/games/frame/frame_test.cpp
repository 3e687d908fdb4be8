/*
 * Puts the reward frame around a tiny game and checks what a round leaves behind: counters in the
 * player record, values in the settings, reports to the server, and the buttons and overlays on
 * screen. A test sets the record just below a limit, scripts the server's replies if it needs to,
 * calls play(), then taps "score" to win and "finish" to end the round. The variants differ in
 * when they count a play, when they pay a win and where they keep the counters, so the same taps
 * give different results. Frames have to be stepped before reading, as rewards and replies arrive
 * over the next few.
 */
#include "games/frame/frame_layout.h"
#include "shell/adverts/ad_caller.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "support/app_test.h"
#include "support/replies.h"

namespace tembarol {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Variant = GameRewardFrame::Variant;

/// The smallest game there is: every tap on "score" scores one, three win the round, "finish" ends it, and "start"
/// starts a new round where the variant has rounds.
class TinyGame : public Behaviour {
public:
    static constexpr int winningScore = 3;

    explicit TinyGame(GameRewardFrame& frame) : frame_(frame) {}

    void onStart() override { frame_->screenStart(); }
    void begin() {
        // Cleared before the frame hears of the new round, so no points of the last one carry
        // over.
        score_ = 0;
        frame_->roundStart();
    }
    void score() {
        // win() is called again for every point from the third on: five taps make three calls. The
        // tests use this to see whether a variant pays a round once or each time.
        if (++score_ >= winningScore) frame_->win();
    }
    // Passes on the score alone. That the round was won, the frame can know only from the win()
    // calls before.
    void finish() { frame_->roundEnd(score_); }

private:
    Ref<GameRewardFrame> frame_;
    int score_ = 0;
};

class Frame : public AppTest {
protected:
    // Signing in here happens before any SetUp runs.
    Frame() { signIn(); }

    /// Puts the tiny game on a quiet screen and lets it start.
    GameRewardFrame& play(GameRewardFrame::Options options) {
        load("AdsSettings");
        const ui::Widget canvas = ui::canvas(scene(), "Game", 10);
        const ui::Widget controls = canvas.group("Controls").sides(60).bottom(200).height(132).row(20);
        // The frame comes before the game, which takes a reference to it and calls it from
        // onStart.
        GameRewardFrame& frame = addFrame(scene(), std::move(options)).bind(resultPanel(canvas));
        auto& game = canvas.object().attach<TinyGame>(frame);
        look::button(controls, "start", "Başla", "play").onClick(game, &TinyGame::begin);
        look::button(controls, "score", "Puan", "plus").onClick(game, &TinyGame::score);
        look::button(controls, "finish", "Bitir", "close").onClick(game, &TinyGame::finish);
        // Lets the game's onStart reach screenStart, so what a variant does on opening has
        // happened when play() returns.
        step(2);
        return frame;
    }
    GameRewardFrame& playSnake(Variant variant = Variant::Plain) {
        return play({.game = GameId::Snake, .variant = variant, .replayScene = "AnaKontrol"});
    }
    void scorePoints(int taps) {
        // The loop counter hides the method of the same name, hence this->.
        for (int tap = 0; tap < taps; ++tap) this->tap("Controls/score");
    }
    void finish() {
        tap("Controls/finish");
        step(2);
    }
};

TEST_F(Frame, WonRoundCountsEarnsDailyPointsAndKeepsTheBest) {
    // Read before the game opens, because opening the screen already adds one.
    const int counter = behaviour<aDCaller>().reklamsayisi;
    playSnake();
    // The plain variant counts the play as soon as the screen starts; nobody has tapped "start".
    EXPECT_EQ(player().yilani, 1);
    EXPECT_EQ(settings().get(key::ciftlikReklam), 1);
    EXPECT_EQ(behaviour<aDCaller>().reklamsayisi, counter + 1);
    EXPECT_FALSE(visible("Result"));

    scorePoints(5);  // the win is reached three times, and rewarded once
    EXPECT_TRUE(visible("kazanildi"));
    finish();
    const PlayerData after = player();
    EXPECT_EQ(after.yilank, 1);
    EXPECT_EQ(after.yilany, 0);
    EXPECT_EQ(after.yilanskor, 5);
    EXPECT_EQ(after.bespuanSkor, 20);
    EXPECT_EQ(after.jpuan, 0);  // a win only ever tips the pending points over
    EXPECT_EQ(after.yilan40, 1);
    EXPECT_EQ(after.guncelleme, 1);
    EXPECT_EQ(settings().get(key::gunlukGorev), 1);
    EXPECT_EQ(settings().get(key::ciftlikReklam), 0);
    EXPECT_EQ(behaviour<DontDestroy2>().puani, 15);
    EXPECT_TRUE(visible("tekraroyna"));
    EXPECT_TRUE(visible("arkadas"));
    EXPECT_FALSE(visible("extra"));  // no rewarded advert is loaded
}

TEST_F(Frame, LostRoundCountsTheLossOnly) {
    editPlayer([](PlayerData& player) { player.yilanskor = 4; });
    playSnake();
    scorePoints(2);
    finish();
    const PlayerData after = player();
    EXPECT_EQ(after.yilany, 1);
    EXPECT_EQ(after.yilank, 0);
    EXPECT_EQ(after.yilanskor, 4);
    EXPECT_EQ(after.bespuanSkor, 0);
    EXPECT_FALSE(visible("kazanildi"));
    EXPECT_EQ(text("Points"), "2");
    EXPECT_EQ(settings().get(key::gunlukGorev), 0);
}

// One win: the record before it, the record after it, and whether it sends a bundle. The last two
// fields are frame options that most rows leave at their defaults.
struct Points {
    int level, pending, dailyPoints;
    int pendingAfter, dailyPointsAfter;
    bool bundle;
    std::optional<int> fixedBonus = {};
    // The limit itself does not count as above it: with 9999 points today a pending 970 stays put,
    // with 10000 it goes out as a bundle.
    int bonusAbove = 9999;
};

TEST_F(Frame, PointsOfAWinReachTheBundleAtAThousand) {
    settings().set(key::bespuan, 15);
    const int tokens = player().oj;
    // At level 3 a win lifts 975 to the thousand but not 970. A bundle clears the pending points
    // and leaves the daily ones alone; a win without one adds 20 to the daily points and leaves
    // the pending ones as they were. With the fixed bonus the win is worth 15 + 5 = 20, so 975
    // stops at 995 while 980 makes exactly 1000. Levels 0 and 6 do not reach it even from 995.
    const Points table[]{
        {3, 970, 0, 970, 20, false},
        {3, 975, 0, 0, 0, true},
        {0, 995, 0, 995, 20, false},
        {6, 995, 0, 995, 20, false},
        {1, 970, 9999, 970, 10019, false},
        {1, 970, 10000, 0, 10000, true},
        {1, 975, 7501, 975, 7521, false, 5, 7500},
        {1, 980, 7501, 0, 7501, true, 5, 7500},
        {5, 999, 0, 0, 0, true},
    };
    for (const Points& points : table) {
        SCOPED_TRACE(fmt::format("level {}, {} pending, {} today", points.level, points.pending, points.dailyPoints));
        editPlayer([&](PlayerData& player) {
            player.os = points.level;
            player.jpuan = points.pending;
            player.bespuanSkor = points.dailyPoints;
        });
        // Requests pile up over the rows, so each row compares with the count before its own win.
        const auto reports = http().requests("binpuan.php").size();
        play({.game = GameId::Snake, .bonusAbove = points.bonusAbove, .fixedBonus = points.fixedBonus});
        // No finish is needed, as this variant pays at the third point.
        scorePoints(3);
        step(2);
        EXPECT_EQ(player().jpuan, points.pendingAfter);
        EXPECT_EQ(player().bespuanSkor, points.dailyPointsAfter);
        EXPECT_EQ(http().requests("binpuan.php").size() - reports, points.bundle ? 1u : 0u);
    }
    EXPECT_THAT(http().requests("binpuan.php").back(),
                HasSubstr("binpuan.php?id=1001&uid=test-device&platform=android"));

    // The plain win reports the bundle first and the task after it.
    editPlayer([](PlayerData& player) {
        player.jpuan = 990;
        player.yilan40 = 39;
    });
    playSnake();
    scorePoints(3);
    step(2);
    const auto asked = http().requests(".php");
    const auto bundle =
        std::ranges::find_if(asked, [](const std::string& url) { return url.find("binpuan") != std::string::npos; });
    const auto task =
        std::ranges::find_if(asked, [](const std::string& url) { return url.find("gorev2") != std::string::npos; });
    EXPECT_LT(bundle - asked.begin(), task - asked.begin());
    EXPECT_EQ(player().oj, tokens);  // the plain frame earns no token with a bundle
}

TEST_F(Frame, BundleThatNeverLeftIsPutBackWithItsToken) {
    http().refuse("binpuan.php");
    const int tokens = player().oj;
    for (const Variant variant : {Variant::Plain, Variant::Waiting}) {
        editPlayer([](PlayerData& player) { player.jpuan = 990; });
        play({.game = GameId::WhackAMole, .variant = variant});
        // The waiting variant begins its round with this tap, not when the screen opens.
        if (variant == Variant::Waiting) tap("Controls/start");
        scorePoints(3);
        step(2);
        // A bundle clears the pending points when it is sent, so a report that cannot leave has to
        // restore all 990.
        EXPECT_EQ(player().jpuan, 990);
        EXPECT_EQ(player().oj, tokens);
        EXPECT_FALSE(visible("bekle"));
    }
    // A refused report is still listed among the requests, one for each variant.
    EXPECT_THAT(http().requests("binpuan.php"), SizeIs(2));
}

TEST_F(Frame, TaskIsReportedAtItsGoalUntilTheServerTakesIt) {
    // One short of the task's goal of 40, so a single win makes it due.
    editPlayer([](PlayerData& player) { player.yilan40 = 39; });
    const int tokens = player().oj;
    http().answer("gorev2.php", "x0");
    playSnake();
    scorePoints(3);
    step(2);
    EXPECT_THAT(http().requests("gorev2.php"), ElementsAre(HasSubstr("gorev2.php?id=1001&gorev=yilan40")));
    // The counter stays at 39 until the task is taken, so the next win reports it again.
    EXPECT_EQ(player().yilan40, 39);
    EXPECT_EQ(player().yilan40durum, 0);

    http().forgetAnswers();
    playSnake();
    scorePoints(3);
    step(2);
    EXPECT_EQ(player().yilan40, 39);
    // The flag, not the counter, marks the task as done; the counter is still 39.
    EXPECT_EQ(player().yilan40durum, 1);

    playSnake();
    scorePoints(3);
    step(2);
    // The third win sends nothing more, because the flag is already set.
    EXPECT_THAT(http().requests("gorev2.php"), SizeIs(2));
    EXPECT_EQ(player().oj, tokens);
}

TEST_F(Frame, WonRoundOffersTheBonusAdvert) {
    // The bonus button needs a loaded advert; without one it stays hidden after a win.
    enableAdverts();
    settings().set(key::extrapuan, 50);
    playSnake();
    scorePoints(3);
    finish();
    ASSERT_TRUE(visible("extra"));
    EXPECT_EQ(text("extra"), "İZLE\n+50 Bonus Puan");
    tap("extra");
    EXPECT_FALSE(visible("extra"));
    ASSERT_TRUE(stepUntil([&] { return adverts().showing() == AdvertKind::Rewarded; }));
    // The points are paid after the advert closes, and they are the 50 set as extrapuan above.
    adverts().close();
    step(2);
    EXPECT_EQ(player().jpuan, 50);
    EXPECT_EQ(player().odulverildi, 1);

    // Elsewhere the button keeps its own caption.
    settings().set(key::platform, "masaustu");
    // The next round waits until another advert is ready, or the button might not come up.
    ASSERT_TRUE(stepUntil([&] { return behaviour<aDCaller>().oduldurum == 1; }));
    playSnake();
    scorePoints(3);
    finish();
    EXPECT_EQ(text("extra"), "İZLE\nBonus Puan");
}

TEST_F(Frame, OfflineRecordsAndSendsNothing) {
    editPlayer([](PlayerData& player) {
        // Both values sit just below a limit, so the same win online would send a task report and
        // a bundle.
        player.yilan40 = 39;
        player.jpuan = 990;
    });
    const PlayerData before = player();
    device().setOnline(false);
    playSnake();
    scorePoints(4);
    finish();
    EXPECT_EQ(player(), before);
    EXPECT_TRUE(visible("kazanildi"));
    // This mark lives in the settings and is set offline too, unlike anything in the player
    // record.
    EXPECT_EQ(settings().get(key::gunlukGorev), 1);
    EXPECT_THAT(http().requests("gorev2.php"), IsEmpty());
    EXPECT_THAT(http().requests("binpuan.php"), IsEmpty());
}

TEST_F(Frame, ButtonsLeadOut) {
    playSnake();
    // No point was scored, so this is a lost round; the ways out are the same as after a win.
    finish();
    tap("arkadas");
    EXPECT_EQ(settings().get(key::aktifoyun), "yilan");
    // The friends' scores open over the result, and close again.
    step(2);
    EXPECT_TRUE(visible("yuksekskor"));
    tap("yuksekskor/Card/kapat");
    step();

    // Time is stopped on purpose, to show that leaving through the button sets it going again.
    engine().time.scale = 0;
    tap("tekraroyna");
    EXPECT_EQ(scene().name(), "AnaKontrol");
    EXPECT_EQ(engine().time.scale, 1);
    step(3);

    playSnake();
    finish();
    engine().time.scale = 0.5f;
    tap("Result/Card/anamenu");
    EXPECT_EQ(scene().name(), "AnaProfil");
    EXPECT_EQ(engine().time.scale, 1);
}

TEST_F(Frame, WaitingRoundsRepeatAndBundlesEarnTokens) {
    editPlayer([](PlayerData& player) {
        player.jpuan = 990;
        player.kostebek25 = 24;
    });
    const int tokens = player().oj;
    play({.game = GameId::WhackAMole, .variant = Variant::Waiting});
    // Opening the screen counts nothing here; the play is counted when the round starts.
    EXPECT_EQ(player().kostebeki, 0);
    tap("Controls/start");
    EXPECT_EQ(player().kostebeki, 1);
    scorePoints(3);
    step(3);
    EXPECT_FALSE(visible("bekle"));
    EXPECT_EQ(player().jpuan, 0);
    EXPECT_EQ(player().oj, tokens + 2);  // one for the bundle and one for the task
    EXPECT_EQ(player().kostebek25durum, 1);
    finish();
    EXPECT_EQ(player().kostebekk, 1);
    EXPECT_EQ(settings().get(key::gunlukGorev), 1);

    // A refused bundle warns the player.
    editPlayer([](PlayerData& player) { player.jpuan = 990; });
    http().answer("binpuan.php", "x0");
    behaviour<TinyGame>().begin();  // the game's own replay
    step();
    // Starting a round again has to clear away the result of the last one.
    EXPECT_FALSE(visible("Result"));
    EXPECT_EQ(player().kostebeki, 2);
    scorePoints(3);
    step(3);
    EXPECT_TRUE(visible("dikkat"));
    tap("cancel");
    EXPECT_FALSE(visible("dikkat"));
    finish();
    // The win counts although its bundle was turned down.
    EXPECT_EQ(player().kostebekk, 2);
}

TEST_F(Frame, FailedTaskReportHidesTheWaitOverlay) {
    editPlayer([](PlayerData& player) { player.kostebek25 = 24; });
    http().refuse("gorev2.php");
    // The failure is held back until release(), which leaves time to see the wait overlay
    // standing.
    http().hold("gorev2.php");
    play({.game = GameId::WhackAMole, .variant = Variant::Waiting});
    // Waiting for replies is off while the reply is held, so the taps can go on without it. It
    // comes back on after the release.
    waitsForReplies = false;
    tap("Controls/start");
    scorePoints(3);
    EXPECT_TRUE(visible("bekle"));
    http().release();
    waitsForReplies = true;
    step(3);
    EXPECT_FALSE(visible("bekle"));
    EXPECT_EQ(player().kostebek25durum, 0);
}

TEST_F(Frame, FullRewardsTheWinAtTheRoundsEndAndRestartsInPlace) {
    play({.game = GameId::Game2048, .variant = Variant::Full});
    // This variant leaves the play uncounted when its screen opens, though the advert setting is
    // already written by then.
    EXPECT_EQ(player().o2048i, 0);
    EXPECT_EQ(settings().get(key::ciftlikReklam), 1);
    tap("Controls/start");
    scorePoints(3);
    EXPECT_TRUE(visible("kazanildi"));
    EXPECT_EQ(player().o2048k, 0);  // rewarded when the round ends
    finish();
    EXPECT_EQ(player().o2048i, 1);
    EXPECT_EQ(player().o2048k, 1);
    EXPECT_EQ(player().o2048skor, 3);
    EXPECT_EQ(player().bespuanSkor, 20);
    EXPECT_EQ(player().o204825, 1);
    EXPECT_EQ(settings().get(key::gunlukGorev), 1);

    // The round starts over on the same screen, so the frame has to forget the earlier win. The
    // single point that follows must count as a loss, with the wins still at 1.
    behaviour<TinyGame>().begin();
    step();
    EXPECT_FALSE(visible("kazanildi"));
    scorePoints(1);
    finish();
    EXPECT_EQ(player().o2048i, 2);
    EXPECT_EQ(player().o2048y, 1);
    EXPECT_EQ(player().o2048k, 1);
}

TEST_F(Frame, ReducedCountsEveryWinAndNoLoss) {
    play({.game = GameId::Sudoku, .variant = Variant::Reduced});
    EXPECT_EQ(player().sudokui, 1);
    // Four taps call win() twice, at the third and the fourth point. This variant pays both: two
    // wins and 2 * 20 = 40 daily points.
    scorePoints(4);
    finish();
    EXPECT_EQ(player().sudokuk, 2);
    EXPECT_EQ(player().sudokuy, 0);
    EXPECT_EQ(player().bespuanSkor, 40);
}

TEST_F(Frame, LightKeepsItsCountersInTheSettings) {
    // Kept objects outlive a change of scene. The end of the test checks that going home removes
    // this one all the same.
    Object& music = scene().add("Sound").keep();
    (void)music;
    play({.game = GameId::FillTheTrucks, .variant = Variant::Light});
    // Taken before the round, because this variant must leave the whole player record as it found
    // it.
    const PlayerData before = player();
    tap("Controls/start");
    EXPECT_EQ(settings().get(IntKey{"kamyoni"}), 1);
    EXPECT_EQ(settings().get(key::ciftlikReklam), 1);
    scorePoints(4);
    finish();
    EXPECT_EQ(settings().get(IntKey{"kamyonskor"}), 4);
    EXPECT_EQ(settings().get(key::ciftlikReklam), 0);
    EXPECT_EQ(player(), before);
    behaviour<GameRewardFrame>().anamenuDon();
    step();
    EXPECT_EQ(scene().findNamed("Sound"), nullptr);
    EXPECT_EQ(scene().name(), "AnaProfil");
}

TEST_F(Frame, EveryLightGameAsksForItsOwnFriendsScores) {
    // Two of them ask under a key other than the one their counters are kept under.
    const std::pair<std::string_view, std::string_view> games[]{{"ThroughTheHoop", "basket"},
                                                                {"EndlessMaze", "sonsuzengel"},
                                                                {"CatchTheBalls", "toplariyakala"},
                                                                {"IceCubeJump", "buzkupu"},
                                                                {"ShiftTheShape", "uzaykupu"},
                                                                {"ColorCube", "9blok"},
                                                                {"BrickBreaker", "pinpon"},
                                                                {"Quorrin", "kupleripatlat"},
                                                                {"ColorBlocks", "renklibloklar"},
                                                                {"ColorRun", "renklikosu"},
                                                                {"Lines", "lines"},
                                                                {"FillTheTrucks", "kamyon"}};
    for (const auto& [sceneName, overlayKey] : games) {
        SCOPED_TRACE(sceneName);
        open(sceneName);
        step(2);
        // Emptied first, so the key left by the game before cannot pass for this one's.
        settings().set(key::aktifoyun, "");
        tap("arkadas");
        step(3);
        EXPECT_EQ(settings().get(key::aktifoyun), overlayKey);
        EXPECT_TRUE(visible("yuksekskor"));
        tap("yuksekskor/Card/kapat");
        step();
    }
}

TEST_F(Frame, WonScreenRewardsAtOnceAndCountsTheWinBelowTheBundle) {
    load("AdsSettings");
    // There is no game here: opening the result scene is itself the win, and the frame pays it
    // without a tap.
    buildResultScene(scene(),
                     {.game = GameId::ThreeCups, .variant = Variant::WonScreen, .levelPoints = {15, 20, 20, 25, 30}},
                     look::Backdrop::Stage);
    step(3);
    EXPECT_EQ(player().bulbakalimk, 1);
    EXPECT_EQ(player().bespuanSkor, 20);
    EXPECT_EQ(settings().get(key::gunlukGorev), 1);
    EXPECT_EQ(settings().get(key::ciftlikReklam), 0);

    // Close enough to the thousand for this win to send a bundle.
    editPlayer([](PlayerData& player) { player.jpuan = 985; });
    const int tokens = player().oj;
    load("AdsSettings");
    buildResultScene(scene(), {.game = GameId::ThreeCups, .variant = Variant::WonScreen}, look::Backdrop::Stage);
    step(3);
    EXPECT_EQ(player().bulbakalimk, 1);  // kept on purpose: a win that banks a bundle is not counted here
    EXPECT_EQ(player().jpuan, 0);
    EXPECT_EQ(player().oj, tokens + 1);
    tap("anamenu");
    EXPECT_EQ(scene().name(), "AnaProfil");
}

TEST_F(Frame, PlayCounterThenLostScreenCountThePlayAndTheLoss) {
    // The play and its outcome are split over two screens here: this one counts the play and sets
    // the advert mark, the lost screen counts the loss and clears it.
    play({.game = GameId::ThreeCups, .variant = Variant::PlayCounter});
    EXPECT_EQ(player().bulbakalimi, 1);
    EXPECT_EQ(settings().get(key::ciftlikReklam), 1);

    load("AdsSettings");
    buildResultScene(scene(), {.game = GameId::ThreeCups, .variant = Variant::LostScreen, .replayScene = "AnaKontrol"},
                     look::Backdrop::Stage);
    step(3);
    EXPECT_EQ(player().bulbakalimy, 1);
    EXPECT_EQ(settings().get(key::ciftlikReklam), 0);
    tap("yenidenoyna");
    EXPECT_EQ(scene().name(), "AnaKontrol");
}

// The task and bundle replies are read whatever the outcome: an error page that says "2" marks the task done.
TEST_F(Frame, TaskAndBundleRepliesAreReadWhateverTheOutcome) {
    // done says whether the task gets its flag, token whether the task earns one, and warned
    // whether the warning shows in the variants that have it.
    struct Row {
        std::string reply;
        bool done, token, warned;
    };
    const Row table[]{
        {"1", true, true, false},         {"2", true, false, false},        {"0", false, false, true},
        {"blank 1", false, false, false}, {"garbage", false, false, false}, {"empty", false, false, false},
        {"error 1", true, true, false},   {"error 2", true, false, false},  {"error 0", false, false, true},
        {"dropped", false, false, false}, {"refused", false, false, false},
    };
    for (const Row& row : table) {
        for (const Variant variant : {Variant::Plain, Variant::Waiting, Variant::WonScreen}) {
            SCOPED_TRACE(fmt::format("{}, variant {}", row.reply, static_cast<int>(variant)));
            // Both reports get the same reply, so one row covers the task and the bundle together.
            http().answer("gorev2.php", replies::named(row.reply));
            http().answer("binpuan.php", replies::named(row.reply));
            // Put back for every pass, because the one before may have set the flag, cleared the
            // points or added tokens.
            editPlayer([](PlayerData& player) {
                player.gokdelen40 = 39;
                player.gokdelen40durum = 0;
                player.jpuan = 990;
                player.oj = 3;
            });
            if (variant == Variant::WonScreen) {
                load("AdsSettings");
                buildResultScene(scene(), {.game = GameId::StackTower, .variant = variant}, look::Backdrop::Stage);
            } else {
                play({.game = GameId::StackTower, .variant = variant});
                if (variant == Variant::Waiting) tap("Controls/start");
                scorePoints(3);
            }
            step(3);
            const PlayerData after = player();
            EXPECT_EQ(after.gokdelen40durum, row.done ? 1 : 0);
            EXPECT_EQ(after.gokdelen40, 39);
            // The waiting and won-screen frames earn tokens with their bundles and tasks.
            const bool waiting = variant != Variant::Plain;
            // The bundle's token is put back only when the report never left.
            const int bundleToken = waiting && row.reply != "refused" ? 1 : 0;
            // For the reply "1" the waiting variant ends with 3 + 1 + 1 = 5 tokens, for "2" with
            // 4, and for a refused report with the 3 it had. The plain variant stays at 3
            // throughout.
            EXPECT_EQ(after.oj, 3 + bundleToken + (waiting && row.token ? 1 : 0));
            // Once the report has left, the points are gone even if the reply is garbage or the
            // connection drops; a refused one gives them back.
            EXPECT_EQ(after.jpuan, row.reply == "refused" ? 990 : 0);
            EXPECT_EQ(visible("dikkat"), waiting && row.warned);
            EXPECT_FALSE(visible("bekle"));
        }
    }
}

TEST_F(Frame, OnlyACopyThatLogsItsTaskReplyWritesIt) {
    editPlayer([](PlayerData& player) { player.gokdelen40 = 39; });
    // A reply of "0" leaves the task open, so the second pass reports it again. That is why two
    // requests are expected at the end.
    http().answer("gorev2.php", replies::saying("0"));
    for (const bool logs : {false, true}) {
        // The log is emptied for each pass, so a line from one cannot count for the other.
        logged.clear();
        play({.game = GameId::StackTower, .logsTaskReply = logs});
        scorePoints(3);
        step(2);
        EXPECT_EQ(logged.contains("web : 0"), logs);
    }
    EXPECT_THAT(http().requests("gorev2.php"), SizeIs(2));
}

}  // namespace
}  // namespace tembarol

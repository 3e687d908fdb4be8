#include "games/action/RotatingBlade/game.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "support/app_test.h"

namespace tembarol::rotating_blade {
namespace {

using tembarol::HighScore;
using testing::ElementsAre;
using testing::Eq;
using testing::HasSubstr;

constexpr Vec2 field{540, 900};

class RotatingBladeTest : public AppTest {
protected:
    GameplayManager2& game() { return behaviour<GameplayManager2>(); }

    void openGame() {
        open("GiyotinMenu");
        ASSERT_TRUE(stepUntil([&] { return scene().name() == "KeskinKenar"; }, 1));
    }

    /// The seconds until the saw would meet a bar, turning its present way or the other, while the bars keep their
    /// present spells; `seconds` when it stays clear that long.
    float clearFor(bool reverse, float seconds) {
        const Player4& blade = behaviour<Player4>();
        const Vec2 pivot{blade.object().position};
        float angle = blade.object().angle();
        const float speed = reverse ? -blade._rotateSpeed : blade._rotateSpeed;
        struct Bar {
            Vec2 at;
            float angle, speed;
            Vec2 half;
        };
        std::vector<Bar> bars;
        for (Obstacle3* bar : scene().findAll<Obstacle3>())
            bars.push_back(
                {Vec2(bar->object().position), bar->object().angle(), bar->currentRotateSpeed, bar->tuning.half});
        for (float t = 0; t < seconds; t += Time::fixedDelta) {
            angle += speed * Time::fixedDelta;
            const Vec2 saw = pivot + direction(angle) * blade.tuning.reach;
            for (Bar& bar : bars) {
                bar.angle += bar.speed * Time::fixedDelta;
                if (action::circleTouchesBox(saw, blade.tuning.sawRadius + 0.08f, bar.at, bar.half, bar.angle))
                    return t;
            }
        }
        return seconds;
    }

    /// Turns the saw back whenever that keeps it clear for longer.
    void dodgeUntil(int score, float seconds = 60) {
        for (float waited = 0; !game().hasGameFinished && game().score <= static_cast<float>(score) && waited < seconds;
             waited += 1.f / 60) {
            constexpr float horizon = 0.6f;
            const float ahead = clearFor(false, horizon);
            if (ahead < horizon && clearFor(true, horizon) > ahead + 0.05f) {
                tap(field);
            } else {
                step();
            }
        }
    }
};

TEST_F(RotatingBladeTest, AWinIsRewardedAtOnceAndTheMenuCountsTheScoreUp) {
    signIn();
    editPlayer([](PlayerData& player) {
        player.jpuan = 970;
        player.os = 3;
        player.bespuanSkor = 7501;
        player.giyotin40 = 39;
    });
    http().answer("gorev.php", "x1");
    openGame();
    // Frozen until the first tap.
    stepSeconds(1);
    EXPECT_THAT(game().score, Eq(0));
    tap(field);
    dodgeUntil(101);
    ASSERT_FALSE(game().hasGameFinished) << "cut at " << game().score;
    step(2);
    EXPECT_TRUE(visible("kazanildi"));
    EXPECT_THAT(player().giyotink, Eq(1));
    EXPECT_THAT(settings().get(key::gunlukGorev), Eq(1));
    // 970 waiting, 25 for the level and 5 above 7500: the bundle goes, with the device's identifier.
    EXPECT_THAT(http().requests("binpuan.php"), ElementsAre(HasSubstr("&uid=test-device&")));
    EXPECT_THAT(player().jpuan, Eq(0));
    // The fortieth win asks the blade's own task script.
    EXPECT_THAT(http().requests("/gorev.php"), ElementsAre(HasSubstr("gorev.php?id=1001&gorev=giyotin40")));
    EXPECT_THAT(player().giyotin40, Eq(39));
    EXPECT_THAT(player().giyotin40durum, Eq(1));
    EXPECT_TRUE(logged.contains("web : 1"));

    // Left alone, the saw runs into a bar; the win is not also counted as a loss.
    ASSERT_TRUE(stepUntil([&] { return game().hasGameFinished; }, 60));
    const int score = static_cast<int>(game().score);
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "KeskinKenarMenu"; }, 3));
    const PlayerData player = this->player();
    EXPECT_THAT(player.giyotini, Eq(1));
    EXPECT_THAT(player.giyotink, Eq(1));
    EXPECT_THAT(player.giyotiny, Eq(0));
    EXPECT_THAT(player.giyotinskor, Eq(score));
    EXPECT_THAT(settings().get(key::ciftlikReklam), Eq(0));

    // The menu stays, counts the score up from 0 and keeps it as the new best.
    EXPECT_THAT(settings().get(HighScore), Eq(score));
    EXPECT_TRUE(visible("NewBest"));
    EXPECT_THAT(std::stoi(text("LastScore")), testing::Lt(score));
    stepSeconds(1.5f);
    EXPECT_THAT(text("LastScore"), Eq(std::to_string(score)));
    EXPECT_THAT(text("BestScore"), Eq(std::to_string(score)));
    EXPECT_THAT(scene().name(), Eq("KeskinKenarMenu"));
    tap("play");
    EXPECT_THAT(scene().name(), Eq("KeskinKenar"));
    // The saw on the menu starts a game too.
    load("KeskinKenarMenu");
    tap("Card/Picture");
    EXPECT_THAT(scene().name(), Eq("KeskinKenar"));
}

TEST_F(RotatingBladeTest, IdlingIsALossAndTheMenuOffersTheBonus) {
    settings().set(HighScore, 500);
    enableAdverts();
    settings().set(key::extrapuan, 40);
    openGame();
    tap(field);
    ASSERT_TRUE(stepUntil([&] { return game().hasGameFinished; }, 60));
    EXPECT_FALSE(scene().findNamed("Player"));
    EXPECT_THAT(game().score, testing::Le(100.f));
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "KeskinKenarMenu"; }, 3));
    const PlayerData player = this->player();
    EXPECT_THAT(player.giyotini, Eq(1));
    EXPECT_THAT(player.giyotink, Eq(0));
    EXPECT_THAT(player.giyotiny, Eq(1));
    EXPECT_THAT(settings().get(key::gunlukGorev), Eq(0));

    // No new best: the label stays hidden and the best stays.
    EXPECT_FALSE(visible("NewBest"));
    EXPECT_THAT(text("BestScore"), Eq("500"));
    ASSERT_TRUE(visible("extra"));
    EXPECT_THAT(text("extra"), Eq("İZLE\n+40 Bonus Puan"));
    tap("extra");
    EXPECT_TRUE(visible("extra")) << "the menu's button stays";
    EXPECT_TRUE(stepUntil([&] { return adverts().showing() == AdvertKind::Rewarded; }));
}

TEST_F(RotatingBladeTest, WithTheSoundOffThereIsNoEffectPlayerAndPlayStillStarts) {
    signIn();
    behaviour<DontDestroy>().seskontrol = 0;
    openGame();
    EXPECT_FALSE(action::EffectSounds::Instance(scene(), soundsName));
    tap(field);
    stepSeconds(0.5f);
    EXPECT_THAT(game().score, testing::Gt(0.f));
    // Pausing freezes the score; a tap goes on.
    tap("pause");
    const float paused = game().score;
    stepSeconds(1);
    EXPECT_THAT(game().score, Eq(paused));
    tap(field);
    stepSeconds(0.2f);
    EXPECT_THAT(game().score, testing::Gt(paused));
}

}  // namespace
}  // namespace tembarol::rotating_blade

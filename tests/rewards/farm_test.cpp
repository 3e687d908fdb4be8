#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "rewards/farm/farm_screen.h"
#include "rewards/farm/farm_state.h"
#include "rewards/farm/income_ticker.h"
#include "shell/adverts/ad_caller.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using rewards::FarmIncomeTicker;
namespace farm = rewards::farm;

constexpr FloatKey kar{"kar"}, zarar{"zarar"};
constexpr IntKey toplamislem{"toplamislem"}, kayip{"kayip"};

class FarmTest : public AppTest {
protected:
    FarmIncomeTicker& ticker() { return behaviour<FarmIncomeTicker>(); }
    void ownEverything() {
        for (const farm::Item& item : farm::items) settings().set(item.key, "01.04.2026");
    }
    void openFarm() {
        open("ciftlik");
        ASSERT_TRUE(stepUntil([&] { return scene().name() == "Koyum"; }, 3));
        step(3);
    }
    void buyVillage() {
        openFarm();
        tap("koyual");
        ASSERT_TRUE(stepUntil([&] { return scene().name() == "Koyum" && !visible("uyari"); }, 5));
        step(3);
    }
};

TEST_F(FarmTest, TicksAddTheIncomeAndEveryTenthTakesTheLossWhenAGuardIsMissing) {
    struct Case {
        std::string name, dil;
        bool dog;
        int vip, wins;
        float perTick;
    };
    for (const Case& farmer :
         {Case{"all ten items", "tr", true, 0, 0, 0.009f}, Case{"no dog", "tr", false, 0, 0, 0.009f},
          Case{"abroad", "en", true, 0, 0, 0.0018f}, Case{"VIP with 150 wins", "tr", true, 1, 150, 0.0115f},
          Case{"VIP with 200 wins", "tr", true, 1, 200, 0.014f}}) {
        SCOPED_TRACE(farmer.name);
        signIn();
        ownEverything();
        if (!farmer.dog) settings().set(farm::kopek, "0");
        settings().set(TextKey{"dil"}, farmer.dil);
        settings().set(IntKey{"vipOyuncu"}, farmer.vip);
        settings().set(IntKey{"gunlukGorev"}, farmer.wins);
        settings().set(kar, 1.f);
        settings().set(zarar, 0.f);
        settings().set(toplamislem, 0);
        settings().set(kayip, 0);

        for (int tick = 1; tick <= 9; ++tick) ticker().kontrol();
        EXPECT_NEAR(settings().get(kar), 1 + 9 * farmer.perTick, 1e-5);
        EXPECT_EQ(settings().get(kayip), 9);
        const auto reports = http().requests("zarar.php").size();
        ticker().kontrol();
        EXPECT_EQ(settings().get(kayip), 0);
        EXPECT_EQ(settings().get(toplamislem), 10);
        if (farmer.dog) {
            EXPECT_NEAR(settings().get(kar), 1 + 9 * farmer.perTick, 1e-5);
            EXPECT_EQ(http().requests("zarar.php").size(), reports);
        } else {
            EXPECT_NEAR(settings().get(kar), 1 + 7 * farmer.perTick, 1e-5);
            EXPECT_NEAR(settings().get(zarar), 2 * farmer.perTick, 1e-5);
            step(2);
            EXPECT_EQ(http().requests("zarar.php").size(), reports + 1);
        }
    }
}

TEST_F(FarmTest, TheFirstTickCreatesTheKeysAndOfflineTicksCountNothing) {
    signIn();
    ownEverything();
    for (const auto name : {"kar", "zarar", "toplamislem", "kayip"}) settings().remove(IntKey{name});
    device().setOnline(false);
    ticker().kontrol();
    EXPECT_FALSE(settings().has(kar));

    device().setOnline(true);
    ticker().kontrol();
    EXPECT_NEAR(settings().get(kar), 0.009f, 1e-6);
    EXPECT_EQ(settings().get(toplamislem), 1);
    EXPECT_EQ(settings().get(kayip), 1);
}

TEST_F(FarmTest, EveryFifthTickPushesTheInterstitialCounterWhenThereIsRoom) {
    signIn();
    settings().set(IntKey{"ReklamSayisi"}, 4);
    settings().set(IntKey{"ciftlikReklam"}, 0);
    auto& adverts = behaviour<aDCaller>();
    adverts.reklamsayisi = 4;
    for (int tick = 0; tick < 5; ++tick) ticker().kontrol();
    EXPECT_EQ(adverts.reklamsayisi, 4);
    EXPECT_EQ(ticker().reklam, 5);
    adverts.reklamsayisi = 3;
    ticker().kontrol();
    EXPECT_EQ(adverts.reklamsayisi, 7);
    EXPECT_EQ(ticker().reklam, 0);
}

TEST_F(FarmTest, TheVillageAndAnItemBoughtShowAfterTheReload) {
    openFarm();
    EXPECT_TRUE(visible("uyari"));
    EXPECT_EQ(text("ciftlikdurum"), "Puanın yetiyor! Köyü 100.000 çiftlik puanına alabilirsin.");
    EXPECT_EQ(text("puanyazi"), "Puan : 250000");
    buyVillage();
    EXPECT_EQ(settings().get(TextKey{"ciftlik"}), "1");
    EXPECT_EQ(text("puanyazi"), "Puan : 150000");
    EXPECT_FALSE(visible("bugday"));

    tap("marketBtn");
    tap("al1");
    EXPECT_EQ(text("urunadi"), "Buğday");
    tap("alkapat");
    step(2);
    EXPECT_EQ(text("urunadi"), "Siparişin hazırlanıyor...");
    // The reload comes four seconds after the purchase was accepted.
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "KoyGiris"; }, 5));
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "Koyum"; }, 2));
    step(3);
    EXPECT_TRUE(visible("bugday"));
    EXPECT_TRUE(visible("bugdaykutusu"));
    EXPECT_EQ(text("puanyazi"), "Puan : 130000");
    EXPECT_THAT(text("bugdayyazi"), testing::StartsWith("Bitiş\n"));
    tap("marketBtn");
    EXPECT_FALSE(visible("al1"));
    EXPECT_TRUE(visible("al2"));

    // The price overlay tells what the points cannot buy.
    for (const auto& [points, overlaid] : {std::pair{"34999", true}, std::pair{"35000", false}}) {
        settings().set(farm::farmpuan, points);
        load("Koyum");
        step(2);
        tap("marketBtn");
        EXPECT_EQ(visible("pasif4"), overlaid) << points;
    }
}

TEST_F(FarmTest, TheTransferSendsTheProfitAndZeroesItOnlyWhenItSucceeds) {
    device().setDecimalSeparator(',');
    signIn();
    buyVillage();
    settings().set(kar, 21.5f);
    settings().set(zarar, 0.018f);
    settings().set(toplamislem, 40);
    load("Koyum");
    step(3);
    EXPECT_EQ(text("bakiye/Text"), "21.50 ");

    // A refused transfer keeps the farm's figures for the next try.
    http().answer("aktar.php", HttpResponse{.outcome = HttpOutcome::ProtocolError, .body = "!hata"});
    tap("bankaBtn");
    tap("aktar");
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "KoyGiris"; }, 8));
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "Koyum"; }, 2));
    EXPECT_FLOAT_EQ(settings().get(kar), 21.5f);
    EXPECT_EQ(settings().get(toplamislem), 40);

    http().forgetAnswers();
    step(3);
    tap("bankaBtn");
    tap("aktar");
    step(2);
    EXPECT_THAT(http().requests("aktar.php").back(),
                testing::HasSubstr("&kar=21.50&zarar=0%2C018&toplamislem=40&uid=test-device"));
    EXPECT_FLOAT_EQ(settings().get(kar), 0);
    EXPECT_FLOAT_EQ(settings().get(zarar), 0);
    EXPECT_EQ(settings().get(toplamislem), 0);
    EXPECT_TRUE(stepUntil([&] { return scene().name() == "KoyGiris"; }, 8));
}

TEST_F(FarmTest, DraggingPansTheVillageWithinItsLimitsAndTheWheelZooms) {
    buyVillage();
    auto& camera = *scene().find<Camera>();
    const Vec3 start = camera.object().position;
    drag({540, 700}, {340, 500});
    EXPECT_GT(camera.object().position.x, start.x);
    EXPECT_GT(camera.object().position.y, start.y);
    drag({540, 1500}, {540, 100});
    drag({540, 1500}, {540, 100});
    EXPECT_FLOAT_EQ(camera.object().position.y, scene().find<rewards::PanZoom>()->maxY);
    // The wheel zooms over the picture, not over the tool bar.
    const auto wheel = [&](Vec2 at, float notches) {
        moveTo(at);
        for (int notch = 0; notch < 20; ++notch) {
            engine().input.post(Input::Wheel{notches});
            step();
        }
    };
    wheel({540, 100}, 1);
    EXPECT_FLOAT_EQ(camera.size, 6.5f);
    wheel({540, 1000}, 1);
    EXPECT_FLOAT_EQ(camera.size, 1);
    wheel({540, 1000}, -1);
    EXPECT_FLOAT_EQ(camera.size, 6.5f);
}

TEST_F(FarmTest, TheHoneyCentreTellsAPlayerWhoIsNotVipHowToBecomeOne) {
    buyVillage();
    auto& screen = behaviour<rewards::VillageFarmScreen>();
    // The honey centre stands at the far corner: look there and tap it.
    auto& camera = *scene().find<Camera>();
    camera.object().position = {-6, 2.5f, camera.object().position.z};
    step();
    tap(camera.worldToScreen(Vec3(screen.honeyCentre, 0)));
    EXPECT_TRUE(visible("vip"));
    EXPECT_THAT(text("vipText"), testing::StartsWith("Bal merkezini sadece VIP"));
    settings().set(IntKey{"vipOyuncu"}, 1);
    settings().set(IntKey{"gunlukGorev"}, 150);
    screen.vipGemi();
    EXPECT_EQ(text("vipText"),
              "Balıkçı Gemisi şuan da aktif durumda değil. Aktif olması için günlük 200 oyun kazanma "
              "görevini yapmalısınız. Siz 150 oyun kazanmışsınız.");
    // The same wins are enough for the honey centre, which asks for fewer.
    screen.vipBal();
    EXPECT_EQ(text("vipText"), "Bal Merkezi şuan da aktif durumda. Dakikada 0.003 kazandırıyor.");
}

}  // namespace
}  // namespace tembarol

namespace tembarol {
namespace {

TEST(FarmTicker, AVillageOwnerEarnsOnceAMinuteOnEveryScreenFromTheNextStart) {
    TempFolder folder;
    {
        TestApp first({.dataFolder = folder.path()});
        first.open("ciftlik");
        ASSERT_TRUE(first.stepUntil([&] { return first.scene().name() == "Koyum"; }, 3));
        first.step(3);
        first.tap("koyual");
        ASSERT_TRUE(first.stepUntil([&] { return first.settings().get(TextKey{"ciftlik"}) == "1"; }, 5));
        // The ticker of this run found no village when it started.
        first.stepSeconds(61);
        EXPECT_FALSE(first.settings().has(FloatKey{"kar"}));
    }
    TestApp second({.dataFolder = folder.path()});
    second.signIn();
    for (const auto& item : rewards::farm::items) second.settings().set(item.key, "0");
    second.settings().set(rewards::farm::bugday, "01.04.2026");
    second.load("rutbe");
    second.stepSeconds(59);
    EXPECT_FALSE(second.settings().has(FloatKey{"kar"}));
    second.stepSeconds(5);
    EXPECT_NEAR(second.settings().get(FloatKey{"kar"}), 0.0005f, 1e-6);
    EXPECT_EQ(second.settings().get(IntKey{"toplamislem"}), 1);
}

}  // namespace
}  // namespace tembarol

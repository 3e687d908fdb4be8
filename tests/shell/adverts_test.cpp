/*
 * Runs the advert manager aDCaller against a simulated advert service and the test server. The
 * tests steer it as the app does, through settings keys and its public counters, then step frames
 * until an advert shows, close it, and read the outcome from the player file, the settings and the
 * request log. Points collect in jpuan until they are sent to binpuan.php as a bundle. The later
 * tests cover the app's own advert, whose link and picture are fetched from the server, and the
 * promotional banner of the AdsSettings scene.
 */
#include "engine/engine.h"
#include "engine/render/drawable.h"
#include "shell/adverts/ad_caller.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "support/app_test.h"
#include "support/replies.h"

namespace tembarol {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// Signs in before it enables the adverts. Tests may rely on an interstitial and a rewarded advert
// being loaded when their body starts.
class Adverts : public AppTest {
protected:
    Adverts() {
        signIn();
        enableAdverts();
    }

    aDCaller& manager() { return behaviour<aDCaller>(); }

    /// Lets the interstitial through and closes it.
    void watchInterstitial() {
        // The advert must be loaded first. Raising the count to the quota then triggers it, and
        // the two frames after the close let the counters and points reach the player file before
        // a test reads them.
        ASSERT_TRUE(stepUntil([&] { return manager().gecisdurum == 1; }));
        manager().reklamsayisi = settings().get(key::ReklamSayisi);
        ASSERT_TRUE(stepUntil([&] { return adverts().showing() == AdvertKind::Interstitial; }));
        adverts().close();
        step(2);
    }
    /// Asks for the rewarded advert, as a game's bonus button does, and watches it to its end.
    void watchRewarded() {
        // Setting odulgoster is the request itself, and it is made only once oduldurum reports a
        // loaded advert.
        ASSERT_TRUE(stepUntil([&] { return manager().oduldurum == 1; }));
        manager().odulgoster = 1;
        ASSERT_TRUE(stepUntil([&] { return adverts().showing() == AdvertKind::Rewarded; }));
        adverts().close();
        step(2);
    }
};

// Three conditions are taken in turn: 1 of 2 games is below the quota, 2 of 2 is held back while
// ciftlikReklam is 1, and clearing that key lets the advert through without any further counting.
TEST_F(Adverts, InterstitialWaitsForTheQuotaAndForTheGameToEnd) {
    EXPECT_EQ(manager().gecisdurum, 1);
    settings().set(key::ReklamSayisi, 2);
    manager().reklamsayisi = 1;
    step(5);
    EXPECT_FALSE(adverts().showing());

    manager().reklamsayisi = 2;
    settings().set(key::ciftlikReklam, 1);
    step(5);
    EXPECT_FALSE(adverts().showing());

    settings().set(key::ciftlikReklam, 0);
    step(2);
    EXPECT_EQ(adverts().showing(), AdvertKind::Interstitial);
    // The count starts again from zero when the advert opens, not when it closes. The key reklam
    // is 1 just while the advert is on screen.
    EXPECT_EQ(manager().reklamsayisi, 0);
    EXPECT_EQ(settings().get(key::reklam), 1);
    adverts().close();
    step(2);
    EXPECT_EQ(settings().get(key::reklam), 0);
    EXPECT_EQ(settings().get(key::reklamYedek), 1);

    // The local variable hides the member function of the same name even inside its own
    // initializer, hence the explicit this.
    const PlayerData player = this->player();
    EXPECT_EQ(player.gecisyuklendi, 1);
    EXPECT_EQ(player.gecisacildi, 1);
    EXPECT_EQ(player.gecisizlendi, 1);
    EXPECT_EQ(player.geciskapatildi, 1);
    EXPECT_EQ(player.guncelleme, 1);
    EXPECT_EQ(player.jpuan, 30);  // a level-1 player's points on Android
}

// A quota reached while nothing is loaded is not lost. The count of 4 stands through 30 frames
// without an advert, and the advert appears as soon as the service can deliver one.
TEST_F(Adverts, InterstitialCountedAtTheQuotaIsPresentedOnceOneLoads) {
    watchInterstitial();
    adverts().setAvailable(false);
    stepSeconds(1);
    EXPECT_EQ(manager().gecisdurum, 0);
    manager().reklamsayisi = 4;
    step(30);
    EXPECT_FALSE(adverts().showing());
    adverts().setAvailable(true);
    EXPECT_TRUE(stepUntil([&] { return adverts().showing() == AdvertKind::Interstitial; }));
}

// One row of the table below. The inputs go to os, jpuan, bespuanSkor and the bespuan setting;
// pendingAfter is jpuan after one interstitial, and bundle tells whether that advert sent the
// points off.
struct Credit {
    std::string platform;
    int level, pending, dailyPoints, bonus;
    int pendingAfter;
    bool bundle;
};

TEST_F(Adverts, InterstitialCreditsLevelPointsAndTheDailyBonus) {
    // On android level 3 adds 40 points, so 100 becomes 140, while level 6 adds none; level 2 on
    // ios adds 35. On almanya no level points are added. The bonus of 15 comes on top from 10000
    // daily points: 940 gives 980 at 9999 but 995 at 12000. A total of 995 stays pending, whereas
    // 980 + 40 = 1020 is sent as a bundle and leaves 0, not the remaining 20.
    const Credit credits[]{
        {"android", 3, 100, 0, 15, 140, false},    {"ios", 2, 100, 0, 15, 135, false},
        {"almanya", 3, 100, 0, 15, 100, false},    {"almanya", 3, 100, 10000, 15, 115, false},
        {"android", 3, 940, 9999, 15, 980, false}, {"android", 3, 940, 12000, 15, 995, false},
        {"android", 6, 100, 0, 15, 100, false},    {"android", 3, 980, 5000, 15, 0, true},
    };
    for (const Credit& credit : credits) {
        SCOPED_TRACE(fmt::format("{} level {} with {}", credit.platform, credit.level, credit.pending));
        settings().set(key::platform, credit.platform);
        settings().set(key::bespuan, credit.bonus);
        editPlayer([&](PlayerData& player) {
            player.os = credit.level;
            player.jpuan = credit.pending;
            player.bespuanSkor = credit.dailyPoints;
        });
        // The request log and jetonYedek keep growing over the rows, so each row compares with its
        // own starting values.
        const auto reports = http().requests("binpuan.php").size();
        const int bundlesBefore = settings().get(key::jetonYedek);
        watchInterstitial();
        EXPECT_EQ(player().jpuan, credit.pendingAfter);
        // The daily points only decide whether the bonus is due; the advert does not raise them.
        EXPECT_EQ(player().bespuanSkor, credit.dailyPoints);
        EXPECT_EQ(http().requests("binpuan.php").size() - reports, credit.bundle ? 1u : 0u);
        EXPECT_EQ(settings().get(key::jetonYedek) - bundlesBefore, credit.bundle ? 1 : 0);
    }
    EXPECT_THAT(http().requests("binpuan.php").back(), HasSubstr("?id=1001&islem=odullureklam&platform=android"));
}

TEST_F(Adverts, BundleOverlayGoesFiveSecondsAfterTheServerTookIt) {
    // With the 30 points of a level-1 player the advert brings 990 to 1020, enough for a bundle.
    editPlayer([](PlayerData& player) { player.jpuan = 990; });
    watchInterstitial();
    EXPECT_TRUE(visible("bekle"));
    // The reply is kept with its leading blank, and the wait depends on it: in the loop below a
    // bare "1" ends the wait at once.
    EXPECT_EQ(manager().veri3, " 1");
    stepSeconds(4.5f);
    EXPECT_TRUE(visible("bekle"));
    stepSeconds(1);
    EXPECT_FALSE(visible("bekle"));

    // The reply is read whatever the outcome: an error page that says " 1" is waited on too; any other reply ends
    // the wait at once.
    for (const auto& [reply, waits] :
         {std::pair{"error blank 1", true}, {"1", false}, {"0", false}, {"garbage", false}, {"dropped", false}}) {
        SCOPED_TRACE(reply);
        http().answer("binpuan.php", replies::named(reply));
        editPlayer([](PlayerData& player) { player.jpuan = 990; });
        watchInterstitial();
        // The points are gone whatever the server replied, even after a dropped connection. Only a
        // request that was refused outright gives them back, as the next test shows.
        EXPECT_EQ(player().jpuan, 0);
        stepSeconds(4.5f);
        EXPECT_EQ(visible("bekle"), waits);
        stepSeconds(1);
        EXPECT_FALSE(visible("bekle"));
    }
}

TEST_F(Adverts, BundleThatNeverLeftTheDeviceIsPutBack) {
    editPlayer([](PlayerData& player) { player.jpuan = 990; });
    http().refuse("binpuan.php");
    watchInterstitial();
    // The amount is the one from before the advert: the 30 points that completed the bundle are
    // not added either.
    EXPECT_EQ(player().jpuan, 990);
    EXPECT_EQ(settings().get(key::jetonYedek), 0);
    EXPECT_FALSE(visible("bekle"));

    // A connection that was made may have reached the server: the points stay banked.
    http().drop("binpuan.php");
    watchInterstitial();
    EXPECT_EQ(player().jpuan, 0);
    EXPECT_EQ(settings().get(key::jetonYedek), 1);
    EXPECT_FALSE(visible("bekle"));
}

// Three adverts are watched to the end but only the first is credited, so odulkapatildi reaches 3
// while odulverildi stays at 1 and jpuan at 50.
TEST_F(Adverts, RewardedAdvertCreditsItsPointsUnlessAChestOrTheArenaHoldsIt) {
    settings().set(key::extrapuan, 50);
    EXPECT_EQ(manager().oduldurum, 1);
    watchRewarded();
    EXPECT_EQ(player().jpuan, 50);
    EXPECT_EQ(player().odulverildi, 1);
    EXPECT_EQ(player().odulacildi, 1);
    EXPECT_EQ(player().odulkapatildi, 1);

    settings().set(key::sandik, 1);
    watchRewarded();
    // The chest key is cleared before the arena flag is set, so that each of them is seen to hold
    // back the points by itself.
    settings().set(key::sandik, 0);
    kept<DontDestroy>(manager()).oyunaktif = 1;
    watchRewarded();
    EXPECT_EQ(player().jpuan, 50);
    EXPECT_EQ(player().odulverildi, 1);
    EXPECT_EQ(player().odulkapatildi, 3);

    kept<DontDestroy>(manager()).oyunaktif = 0;
    // 960 + 50 = 1010 goes out as a bundle, so rewarded points follow the same path to the server
    // as those of interstitials.
    editPlayer([](PlayerData& player) { player.jpuan = 960; });
    watchRewarded();
    EXPECT_EQ(player().jpuan, 0);
    EXPECT_THAT(http().requests("binpuan.php"), SizeIs(1));
}

// Adverts still play without a connection. The whole player file is compared, so neither the
// points nor the counters of opened and closed adverts may move.
TEST_F(Adverts, OfflineAdvertsCountAndCreditNothing) {
    const PlayerData before = player();
    device().setOnline(false);
    settings().set(key::extrapuan, 50);
    watchInterstitial();
    watchRewarded();
    EXPECT_EQ(player(), before);
}

TEST_F(Adverts, ChestMapAndRaceRewardsLeadOnToTheirScenes) {
    for (const IntKey* ready : {&key::sandikReklamiHazir, &key::haritaReklamiHazir, &key::yarisTahminHazir})
        EXPECT_EQ(settings().get(*ready), 1);

    // Setting ask to 1 requests the advert, and the value in flow picks the scene that follows it.
    // The key tahminReklami serves two scenes: yaris at 1 leads to yarisTahmin and at 2 to
    // yarisKodu.
    struct Flow {
        const IntKey &ask, &flow;
        int value;
        std::string scene;
    };
    for (const Flow& flow :
         {Flow{key::sandikReklami, key::sandik, 1, "SandikKodu"}, Flow{key::haritaReklami, key::harita, 1, "AR"},
          Flow{key::tahminReklami, key::yaris, 1, "yarisTahmin"},
          Flow{key::tahminReklami, key::yaris, 2, "yarisKodu"}}) {
        SCOPED_TRACE(flow.scene);
        settings().set(flow.flow, flow.value);
        settings().set(flow.ask, 1);
        step();
        // The request is used up within one frame, before the advert shows, so it cannot start a
        // second one.
        EXPECT_EQ(settings().get(flow.ask), 0);
        ASSERT_TRUE(stepUntil([&] { return adverts().showing() == AdvertKind::Rewarded; }));
        std::string opened;
        const Tracked watching;
        // Only the first scene built after the close is noted; a later one does not overwrite the
        // name.
        scene().building.add(watching, [&](Scene& loaded) {
            if (opened.empty()) opened = loaded.name();
        });
        adverts().close();
        step(2);
        // A screen that is not built yet is asked for all the same, which is logged.
        if (opened.empty()) {
            EXPECT_THAT(logged.errors(), ElementsAre(HasSubstr(flow.scene)));
        } else {
            EXPECT_EQ(opened, flow.scene);
        }
        logged.clear();
        // The rows use different flow keys, so one left set would still be active while the next
        // row runs.
        settings().set(flow.flow, 0);
        stepSeconds(1);
    }
    EXPECT_EQ(player().jpuan, 0);  // these rewards are not points
}

TEST_F(Adverts, OffersAreReadyAgainAfterTheEntrySceneReturns) {
    scene().load(0);
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "AnaProfil"; }));
    for (const IntKey* ready : {&key::sandikReklamiHazir, &key::haritaReklamiHazir, &key::yarisTahminHazir})
        EXPECT_EQ(settings().get(*ready), 1);
}

// Uses a bare TestApp without a sign-in, since this advert belongs to the start of the app. The
// service is made available before the first frame is stepped.
TEST(AppOpenAdvert, IsShownOnceTheServiceIsReady) {
    TestApp app;
    app.adverts().setAvailable(true);
    ASSERT_TRUE(app.stepUntil([&] { return app.adverts().showing() == AdvertKind::AppOpen; }));
    EXPECT_EQ(app.settings().get(key::casInit), 1);
    EXPECT_EQ(app.behaviour<aDCaller>().appOpen, 1);
    // The test never closes the advert; it ends by itself, and the five seconds that follow show
    // that it does not come back.
    EXPECT_TRUE(app.stepUntil([&] { return !app.adverts().showing(); }));
    app.stepSeconds(5);
    EXPECT_FALSE(app.adverts().showing());
}

TEST(AppOpenAdvert, FailureIsMarked) {
    TestApp app;
    app.signIn();
    app.stepSeconds(1);
    EXPECT_EQ(app.text("yuklemesayisi"), "hata");
    EXPECT_EQ(app.text("reklambilgisi"), "Durum:1\n");
}

// Signs in but does not enable the advert service, because the app's own advert and the banner
// come from the test server.
class OwnAdvert : public AppTest {
protected:
    OwnAdvert() { signIn(); }
    aDCaller& manager() { return behaviour<aDCaller>(); }

    /// What the advert frequency screen's promotional banner shows now.
    Picture banner() { return object("Promo/rawImage").get<Sprite>()->picture; }
    // A picture that was downloaded has an empty name, so the name alone tells whether the
    // placeholder is still there.
    static constexpr std::string_view placeholder = "look/gift";

    /// Opens the advert frequency screen with its banner's reply held back, and lets the reply through.
    void openWithBannerHeld() {
        // The hold has to be in place before the scene opens, as the screen asks for its banner at
        // once.
        http().hold("reklam.jpg");
        open("AdsSettings");
        step(2);
        EXPECT_EQ(banner().name(), placeholder);
        http().release();
    }
};

// The banner is read away from the frame that receives it, and shown whole in the next.
TEST_F(OwnAdvert, PromoBannerArrivesWholeAfterItsReplysFrame) {
    openWithBannerHeld();
    step();
    EXPECT_EQ(banner().name(), placeholder);
    step();
    const Picture shown = banner();
    EXPECT_TRUE(shown && shown.name().empty());
    EXPECT_FLOAT_EQ(engine().pictures.aspect(shown), 1080.f / 360);
}

// Left while its picture was being read, the screen is gone quietly, and so is the picture.
TEST_F(OwnAdvert, PromoBannerOfAScreenLeftMeanwhileGoesNowhere) {
    openWithBannerHeld();
    // One frame lets the reply arrive and the reading begin, so the scene change falls between the
    // download and the frame that would show the picture.
    step();
    load("AnaProfil");
    step(3);
    EXPECT_EQ(scene().name(), "AnaProfil");
    EXPECT_FALSE(visible("Promo/rawImage"));
}

// A download that fails, is refused, is cut off, claims a huge size or cannot be read leaves the placeholder.
TEST_F(OwnAdvert, PromoBannerThatCannotBeShownLeavesThePlaceholder) {
    std::string damagedPng = "\x89PNG\r\n\x1a\n";
    // The explicit length of 21 is needed because the header contains zero bytes, at which a plain
    // literal would end. The 400 filler bytes are no valid picture data, so the header reads well
    // and the rest does not.
    damagedPng += std::string("\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x40\x08\x06\0\0\0", 21) + std::string(400, 'x');
    std::string hugePng = damagedPng;
    // The width starts at byte 16, behind the 8-byte signature and the 4 bytes each of chunk
    // length and chunk type.
    hugePng.replace(16, 4, std::string("\0\x01\0\0", 4));  // 65536 pixels wide
    const std::vector<std::pair<std::string, HttpResponse>> failures = {
        {"refused", replies::refused()},
        {"dropped", replies::dropped()},
        {"error page", {.outcome = HttpOutcome::ProtocolError, .body = "<html>404</html>", .error = "HTTP 404"}},
        {"too large", {.outcome = HttpOutcome::DataProcessingError, .error = "too large"}},
        {"no picture", {.body = "<html>busy</html>"}},
        {"huge", {.body = hugePng}},
        {"damaged", {.body = damagedPng}},
    };
    for (const auto& [name, reply] : failures) {
        SCOPED_TRACE(name);
        http().answer("reklam.jpg", reply);
        open("AdsSettings");
        step(3);
        EXPECT_EQ(banner().name(), placeholder);
        EXPECT_THAT(logged.lines(log::Level::Warning), Contains(HasSubstr("Resim")));
        // Cleared per case, or the warning of one failure would satisfy the check for the next.
        logged.clear();
        load("AnaProfil");
    }
}

TEST_F(OwnAdvert, OpensWithACountdownAndLeadsToItsPage) {
    // The order matters: the reply of link.php names the picture that the second request fetches.
    // Both have gone out before any advert is opened.
    EXPECT_THAT(http().requests("reklam/"),
                ElementsAre(HasSubstr("/reklam/tr/link.php"), HasSubstr("/reklam/tr/afis.jpg")));
    EXPECT_EQ(settings().get(key::resim), "afis.jpg");
    manager().ozelAcildi();
    step();
    EXPECT_TRUE(visible("ozelreklam"));
    EXPECT_FALSE(visible("ozelreklam/kapat"));
    EXPECT_EQ(text("zamanText"), "5");
    EXPECT_EQ(settings().get(key::reklam), 1);
    // The countdown runs from 5. After 1.1 seconds it shows 4, and after 5.1 seconds the close
    // button takes the place of the cancel picture.
    stepSeconds(1.1f);
    EXPECT_EQ(text("zamanText"), "4");
    stepSeconds(4);
    EXPECT_TRUE(visible("ozelreklam/kapat"));
    EXPECT_FALSE(visible("ozelreklam/cancel"));

    tap("ozelreklam/Open");
    EXPECT_THAT(device().openedPages(), ElementsAre(HasSubstr("/sayfa/kanal")));
    tap("ozelreklam/kapat");
    EXPECT_FALSE(visible("ozelreklam"));
    EXPECT_EQ(settings().get(key::reklam), 0);
    EXPECT_EQ(player().ozelacildi, 1);
    EXPECT_EQ(player().ozeltiklandi, 1);
    EXPECT_EQ(player().ozelkapatildi, 1);
    EXPECT_THAT(http().requests("link.php"), SizeIs(2));  // the next one is fetched
}

TEST_F(OwnAdvert, OfflineItStaysShut) {
    device().setOnline(false);
    manager().ozelAcildi();
    step();
    EXPECT_FALSE(visible("ozelreklam"));
    EXPECT_EQ(player().ozelacildi, 0);
}

TEST_F(OwnAdvert, PictureNameStaysOneSegmentAndAFailedFetchKeepsTheLast) {
    // The first character of the reply is dropped, the part up to "~" becomes the link and the
    // rest the picture name. The reply is read only when closing the current advert fetches the
    // next one.
    http().answer("link.php", "xhttps://example.org/kampanya~../../t1a2/binpuan.php");
    manager().ozelAcildi();
    stepSeconds(6);
    tap("ozelreklam/kapat");
    step(3);
    logged.clear();  // no such picture
    EXPECT_THAT(http().requests("/t1a2/binpuan.php"), IsEmpty());
    // The slashes in the name are encoded as %2F, which keeps the request below /reklam/tr/
    // instead of climbing to another script.
    EXPECT_THAT(http().requests("reklam/").back(), HasSubstr("/reklam/tr/..%2F..%2Ft1a2%2Fbinpuan.php"));

    http().forgetAnswers();
    http().refuse("link.php");
    manager().ozelAcildi();
    stepSeconds(6);
    tap("ozelreklam/kapat");
    step(3);
    logged.clear();
    // The setting holds the name as received; the encoding is applied only to the address. Both
    // values come from the fetch before the refused one.
    EXPECT_EQ(settings().get(key::resim), "../../t1a2/binpuan.php");
    EXPECT_EQ(manager().reklamSonLink, "https://example.org/kampanya");
}

TEST_F(OwnAdvert, AdvertFrequencyScreenSetsTheQuota) {
    open("AdsSettings");
    EXPECT_THAT(text("yazi"), StartsWith("Şuan'da 4 oyunda 1 reklam çıkıyor. Kaç oyunda"));
    tap("Choice2");
    EXPECT_EQ(settings().get(key::ReklamSayisi), 2);
    EXPECT_THAT(text("sonuc"), StartsWith("2 oyunda bir reklam seçeneği seçildi."));
    // The choice must reach the running manager as well as the stored setting, so that the new
    // quota holds without a restart.
    EXPECT_EQ(manager().reklammiktari, 2);
    EXPECT_THAT(http().requests("reklam.jpg"), ElementsAre(HasSubstr("/reklam/tr/reklam.jpg")));
    tap("Promo");
    EXPECT_TRUE(visible("ozelreklam"));
    stepSeconds(6);
    tap("ozelreklam/kapat");
    EXPECT_FALSE(visible("ozelreklam"));
    tap("geri");
    step();
    EXPECT_EQ(scene().name(), "AnaProfil");
}

}  // namespace
}  // namespace tembarol

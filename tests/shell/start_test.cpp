/*
 * Runs the launch from the first scene towards the main menu under different replies, connections
 * and stored data, and checks the kept objects, the settings, the player file and the requests
 * that result. A signed-in account passes through giriskontrol.php and then ciftlik.php before
 * AnaProfil loads. When the sign-in fails, cannot be read or is never sent, the app goes on to the
 * same menu as a guest without a player file. Replies and stored settings have to be in place
 * before the app is stepped, because stepping is what drives the start-up.
 */
#include "platform/settings.h"
#include "shell/adverts/ad_caller.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/player_file.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Gives false when stepUntil gives up first, so callers assert on it rather than go on in the
// wrong scene.
bool reaches(TestApp& app, std::string_view scene) {
    return app.stepUntil([&] { return app.scene().name() == scene; });
}

TEST(StartUp, NewDeviceBecomesAGuestAccountOfTheLocalServer) {
    TestApp app;
    // Values left in the store before the launch. The language and the bot name are replaced, by
    // "tr" and "BotOyuncu", yardim stays as it is, and the 6 turns up as reklammiktari.
    app.settings().set(key::dil, "de");
    app.settings().set(key::yardim, "1");
    app.settings().set(key::bot, "Bir bot");
    app.settings().set(key::ReklamSayisi, 6);
    // AnaKontrol comes before AnaProfil, so the count is checked while the start-up is still under
    // way; signIn then carries on from here.
    ASSERT_TRUE(reaches(app, "AnaKontrol"));
    EXPECT_EQ(app.behaviour<AdGecisRek>().reklammiktari, 6);
    app.signIn();

    const PlayerData player = app.player();
    EXPECT_THAT(player.oyuncuAdi, StartsWith("Misafir"));
    EXPECT_EQ(player.os, 1);
    EXPECT_EQ(player.tarih, "02.03.2026");
    EXPECT_EQ(player.guncelleme, 0);
    const auto& run = app.behaviour<DontDestroy>();
    EXPECT_GT(run.sayi, 0);
    EXPECT_EQ(run.uid, "test-device");
    EXPECT_EQ(app.behaviour<DontDestroy2>().oyuncuAdi, player.oyuncuAdi);
    EXPECT_EQ(app.behaviour<DontDestroy2>().tarihverisi, "02.03.2026");
    EXPECT_EQ(app.behaviour<DontDestroy3>().orta1, 1218);

    const Settings& store = app.settings();
    EXPECT_EQ(store.get(key::dil), "tr");
    EXPECT_EQ(store.get(key::yardim), "1");
    EXPECT_EQ(store.get(key::uid), "test-device");
    EXPECT_EQ(store.get(key::platform), "android");
    EXPECT_EQ(store.get(key::versiyon), 5);
    EXPECT_EQ(store.get(key::bot), "BotOyuncu");
    EXPECT_EQ(store.get(key::botseviye), "3");
    EXPECT_EQ(store.get(key::ciftlik), "0");
    EXPECT_EQ(store.get(key::avatar), player.avatar);

    const auto signIns = app.http().requests("giriskontrol.php");
    // Asserted because the next lines index the first request. It also shows that one launch signs
    // in just once.
    ASSERT_EQ(signIns.size(), 1u);
    EXPECT_THAT(signIns[0], HasSubstr("?uid=test-device&platform=android&token="));
    // The language sent is the "tr" that replaced the stored "de", so the replacement happens
    // before the request is built.
    EXPECT_THAT(signIns[0], HasSubstr("&v=5&lg=tr"));
    EXPECT_THAT(app.http().requests("istatistikguncelle.php"), ElementsAre(HasSubstr("sayfa=anasayfa")));
}

TEST(StartUp, ASecondLaunchKeepsTheCountersAndTheAccount) {
    // Declared first so that its folder outlives both apps. The inner block ends the first app
    // before the second opens the same files.
    TestSurroundings kept;
    int account = 0;
    {
        TestApp first({.dataFolder = kept.folder.path()});
        first.signIn();
        account = first.behaviour<DontDestroy>().sayi;
        // The mark is set along with the counters to give the second launch something to upload.
        // Without it the last check, for 0, would hold even if no upload took place.
        first.editPlayer([](PlayerData& player) {
            player.yilank = 7;
            player.jpuan = 640;
            player.guncelleme = 1;
        });
    }
    TestApp second({.dataFolder = kept.folder.path()});
    second.signIn();
    EXPECT_EQ(second.behaviour<DontDestroy>().sayi, account);
    EXPECT_EQ(second.player().yilank, 7);
    EXPECT_EQ(second.player().jpuan, 640);
    // The main menu has uploaded the counters since, which clears the mark.
    EXPECT_EQ(second.player().guncelleme, 0);
}

TEST(StartUp, OfflineLaunchPlaysAsAGuestAndSendsNothing) {
    // Passed as an option so that the device is already offline when the app is made, not just
    // from some later step.
    TestApp app({.offline = true});
    app.signIn();
    // A guest on a new device has no player file, and the main menu says so.
    EXPECT_THAT(app.logged.errors(), Each(StartsWith("File not found: ")));
    app.logged.clear();
    EXPECT_EQ(app.behaviour<DontDestroy>().sayi, 0);
    EXPECT_EQ(app.behaviour<DontDestroy>().bannerdurumu, "1");
    EXPECT_EQ(app.behaviour<DontDestroy>().uid, "test-device");
    EXPECT_EQ(app.behaviour<DontDestroy2>().oyuncuAdi, "Çevrimdışı");
    EXPECT_EQ(app.behaviour<DontDestroy3>().zor1, 1191);
    EXPECT_FALSE(PlayerFile(app.engine().platform).exists());
    for (const char* script : {"giriskontrol", "istatistikguncelle", "ciftlik"})
        EXPECT_THAT(app.http().requests(script), IsEmpty());
}

TEST(StartUp, FailedSignInFallsBackToTheGuest) {
    TestApp app;
    // Here the device is online and just this request fails, yet the player gets the same guest
    // name as offline. The device id is stored all the same.
    app.http().refuse("giriskontrol.php");
    app.signIn();
    app.logged.clear();  // no player file for the main menu
    EXPECT_EQ(app.behaviour<DontDestroy2>().oyuncuAdi, "Çevrimdışı");
    EXPECT_EQ(app.settings().get(key::uid), "test-device");
}

TEST(StartUp, DeviceWithoutAnAccountStaysWithItsOffers) {
    TestApp app;
    // The reply has an id, 41, but an empty second field, where an account has its name. The
    // start-up then stays in anaekran and sayi remains 0, whatever id was sent.
    app.http().answer("giriskontrol.php", "x41~~0~0~0~1~0~0~1");
    app.stepSeconds(2);
    EXPECT_EQ(app.scene().name(), "anaekran");
    EXPECT_TRUE(app.visible("NoAccount/Register"));
    EXPECT_FALSE(app.visible("SigningIn"));
    EXPECT_EQ(app.behaviour<DontDestroy>().sayi, 0);
    EXPECT_EQ(app.behaviour<DontDestroy>().uid, "test-device");
    EXPECT_EQ(app.text("t1"), "Hoş geldin! Oyna, puan topla, kazan.");
    EXPECT_FALSE(PlayerFile(app.engine().platform).exists());

    app.tap("Links/Support");
    EXPECT_THAT(app.device().openedPages(), ElementsAre(HasSubstr("whatsapp.html")));
    // Without a player file the advert events are not counted, and each says so.
    EXPECT_THAT(app.logged.errors(), Each(StartsWith("File not found: ")));
    app.logged.clear();
}

TEST(StartUp, AccountWithAnEmptyLevelAndNoFarmStillGoesOn) {
    TestApp app;
    // Without the x, and counting from 0, field 0 is the id 41, field 3 the 12 for oj, field 5 the
    // empty level, field 7 the balance 7,25 and field 8 the avatar 9. The empty level is kept as
    // it is in DontDestroy2 but becomes 1 in the player file.
    app.http().answer("giriskontrol.php", "x41~Ayşe~2~12~3,50~~0~7,25~9");
    app.http().refuse("ciftlik.php");
    app.settings().set(key::ciftlik, "1");
    ASSERT_TRUE(reaches(app, "AnaProfil"));
    EXPECT_EQ(app.behaviour<DontDestroy2>().oyuncuSeviyesi, "");
    EXPECT_EQ(app.player().os, 1);
    EXPECT_EQ(app.player().oj, 12);
    EXPECT_EQ(app.player().bakiye, "7,25");
    // The refused farm request leaves the stored value alone, so this is still the "1" set above.
    EXPECT_EQ(app.settings().get(key::ciftlik), "1");
    EXPECT_EQ(app.settings().get(key::avatar), "9");
    EXPECT_THAT(app.http().requests("ciftlik.php"), ElementsAre(HasSubstr("id=41")));
}

// A reply that cannot be read is met as no reply: the device goes on as a guest instead of waiting for ever.
TEST(StartUp, ShortAccountReplyWritesNoFileAndGoesOnAsAGuest) {
    TestApp app;
    // Five fields, where the account reply in the test above has nine. That no file exists
    // afterwards shows that nothing is written from a reply that breaks off part way.
    app.http().answer("giriskontrol.php", "x41~Ayşe~1~12~3");
    app.stepSeconds(2);
    app.logged.clear();  // no player file for the main menu
    EXPECT_EQ(app.scene().name(), "AnaProfil");
    EXPECT_EQ(app.behaviour<DontDestroy2>().oyuncuAdi, "Çevrimdışı");
    EXPECT_FALSE(PlayerFile(app.engine().platform).exists());
}

TEST(StartUp, ReturningToTheFirstSceneRestoresTimeAndStartsAgain) {
    TestApp app;
    app.signIn();
    // As if the player came back from a paused game. The start-up must set the scale to 1 itself,
    // within the one step after the load, or whatever waits on scaled time would stand still.
    app.engine().time.scale = 0;
    app.engine().time.targetFrameRate = 30;
    app.scene().load(0);
    app.step();
    EXPECT_EQ(app.engine().time.scale, 1);
    ASSERT_TRUE(reaches(app, "AnaProfil"));
    EXPECT_EQ(app.engine().time.scale, 1);
    EXPECT_EQ(app.engine().time.targetFrameRate, 60);
    // Kept objects outlive a scene load, so a second pass through the start-up could add a second
    // set. There must still be one DontDestroy and one farm ticker.
    EXPECT_EQ(app.scene().findAll<DontDestroy>().size(), 1u);
    // One request from signIn and one from the restart: coming back signs in again rather than
    // reusing the first reply.
    EXPECT_EQ(app.http().requests("giriskontrol.php").size(), 2u);
    int farmTickers = 0;
    for (const auto& root : app.scene().roots()) farmTickers += root->name == "FarmIncomeTicker";
    EXPECT_EQ(farmTickers, 1);
}

TEST(StartUp, FileWrittenWhileTheFarmIsAwaitedIsKept) {
    TestSurroundings kept;
    { TestApp({.dataFolder = kept.folder.path()}).signIn(); }
    TestApp app({.dataFolder = kept.folder.path()});
    // Holding this reply stops the launch between the sign-in and the main menu. waitsForReplies
    // is off in the meantime so that the app can be stepped with a request still open.
    app.http().hold("ciftlik.php");
    app.waitsForReplies = false;
    ASSERT_TRUE(app.stepUntil([&] { return !app.http().requests("ciftlik.php").empty(); }));
    // This edit lands while the launch is waiting. It survives only if later writes start from the
    // file as it is then, not from a copy read before the request.
    app.editPlayer([](PlayerData& player) { player.hirsizk = 5; });
    app.http().release();
    app.waitsForReplies = true;
    ASSERT_TRUE(reaches(app, "AnaProfil"));
    EXPECT_EQ(app.player().hirsizk, 5);
}

TEST(KeptObjects, DestroyedSetIsMadeAgainOnce) {
    TestApp app;
    app.signIn();
    // Unlike a plain return to the first scene, this leaves no set to reuse, so the start-up has
    // to make a new one, and just one.
    destroyKeptObjects(app.scene());
    app.scene().load(0);
    app.step();
    ASSERT_TRUE(reaches(app, "AnaProfil"));
    EXPECT_EQ(app.scene().findAll<aDCaller>().size(), 1u);
    EXPECT_EQ(app.scene().findAll<DontDestroy2>().size(), 1u);
    int canvases = 0;
    // A destroyed root may still be in the list, so it is skipped; otherwise the old canvas could
    // be counted along with the new one.
    for (const auto& root : app.scene().roots()) canvases += !root->destroyed() && root->name == "AdvertCanvas";
    EXPECT_EQ(canvases, 1);
    EXPECT_GT(app.behaviour<DontDestroy>().sayi, 0);
}

}  // namespace
}  // namespace tembarol

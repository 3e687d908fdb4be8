/*
 * Drives the main menu as a player would and checks what it shows, stores, requests and opens. A
 * test first prepares the player file, the settings, the server's replies or the clock, then opens
 * the menu, taps controls, steps the app and reads the result. The order matters, because the menu
 * takes much of its state while it opens. Values in DontDestroy and in the settings outlast a
 * scene load, so a test that opens the menu several times carries them from one visit to the next.
 */
#include <set>

#include "engine/audio/audio.h"
#include "menu_fixture.h"
#include "platform/settings.h"
#include "shell/menu/main_menu.h"
#include "shell/player_file.h"

namespace tembarol {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Follows one visit from its inputs to the screen, the player file, the settings and the objects
// that outlast the scene. The test sets just two record fields, 9 and 21; other expected figures,
// such as the balance of 12.50, rest on the fixture's defaults.
TEST_F(MenuTest, ShowsTheProfileFromThePlayerFileAndTheUserRecord) {
    editPlayer([](PlayerData& player) {
        player.oyuncuAdi = "Deniz";
        player.jpuan = 350;
        player.anasayfa = 4;
    });
    openMenu(UserRecord().set(9, "2").set(21, "1"));

    EXPECT_EQ(text("kullaniciAdiText"), "Deniz");
    EXPECT_EQ(text("kac-jeton"), "350/1000");
    EXPECT_EQ(text("bakiye"), "12.50");
    EXPECT_EQ(text("jeton"), "30");
    EXPECT_EQ(text("seviye"), "Usta");
    EXPECT_TRUE(visible("r3"));
    EXPECT_FALSE(visible("r2"));
    EXPECT_TRUE(visible("zil"));
    EXPECT_FALSE(visible("normalzil"));
    EXPECT_EQ(text("zil/sayi"), "2");
    EXPECT_TRUE(visible("vipResim"));
    // Three segments of the bar, for 350 points.
    EXPECT_TRUE(visible("bar3"));
    EXPECT_FALSE(visible("bar4"));
    // An account sees the sign-out button, not the login button.
    EXPECT_TRUE(visible("kapatBtn"));
    EXPECT_FALSE(visible("girisBtn"));

    tap("kazanc");
    step();
    // The two parts make up the total, 8.00 + 4.50 = 12.50, which is also the balance shown on the
    // main panel.
    EXPECT_EQ(text("kendi"), "8.00");
    EXPECT_EQ(text("referans"), "4.50");
    EXPECT_EQ(text("toplam"), "12.50");
    EXPECT_EQ(text("kisi"), "3");
    EXPECT_EQ(text("ciftlikKazanc"), "2.25");
    EXPECT_EQ(text("farmpuan"), "140");
    EXPECT_EQ(text("skorpuan"), "900");

    // The level 3 shows up in several forms: the name Usta, the badge r3, os in the player file
    // and the text in DontDestroy2. A change to how the level is read has to keep them in step.
    EXPECT_EQ(player().os, 3);
    // It was 4 before the menu opened: one visit adds one.
    EXPECT_EQ(player().anasayfa, 5);
    EXPECT_EQ(settings().get(IntKey{"extrapuan"}), 50);
    EXPECT_EQ(settings().get(IntKey{"vipOyuncu"}), 1);
    EXPECT_EQ(settings().get(TextKey{"telefon"}), "1");
    EXPECT_EQ(settings().get(TextKey{"hesapOnayi"}), "1");
    EXPECT_EQ(behaviour<DontDestroy2>().tutar, "12.50");
    EXPECT_EQ(behaviour<DontDestroy2>().oyuncuSeviyesi, "3");
    EXPECT_EQ(behaviour<DontDestroy2>().cekimkontrol, "1");
    EXPECT_THAT(http().requests("kullanicivericek2.php").back(),
                testing::EndsWith("kullanicivericek2.php?id=7&platform=android&uid=test-device"));
}

// The level's name needs both the number from the reply and the words from the language file, so
// the menu must cope with either arriving last.
TEST_F(MenuTest, ShowsTheLevelNameWhicheverOfReplyAndLanguageFileComesFirst) {
    for (const bool replyFirst : {true, false}) {
        SCOPED_TRACE(replyFirst ? "reply first" : "language file first");
        // Held before the menu opens, so that the request is left waiting while the three steps
        // below pass. The release then delivers the reply late.
        if (!replyFirst) http().hold("kullanicivericek2.php");
        openMenu(UserRecord().set(15, "5"));
        step(3);
        http().release();
        step(3);
        EXPECT_EQ(text("seviye"), "Efsane");
        EXPECT_TRUE(visible("r5"));
    }
}

// Field 7 is tried with two values, since 2 sends the player away and 1 does not. The last case
// guards against a menu that leaves whatever the record says.
TEST_F(MenuTest, TheUserRecordCanSendThePlayerToTheLoginScreen) {
    struct Case {
        int field;
        std::string value;
        bool leaves;
    };
    for (const Case& order : {Case{7, "2", true}, Case{13, "1", true}, Case{25, "0", true}, Case{7, "1", false}}) {
        SCOPED_TRACE(testing::Message() << "field " << order.field << " = " << order.value);
        logged.clear();
        openMenu(UserRecord().set(order.field, order.value));
        // Leaving shows in one of two ways: the scene is login, or the log says that no such scene
        // exists. The log is emptied around each round so that an earlier message cannot count.
        const bool left = logged.contains("no scene named 'login'") || scene().name() == "login";
        EXPECT_EQ(left, order.leaves);
        logged.clear();
    }
}

TEST_F(MenuTest, AnUnusableRecordStopsWhereItFails) {
    // Field 26 is no number: the step ends before it writes the level or the settings.
    editPlayer([](PlayerData& player) { player.os = 2; });
    // Removed first, because a value stored earlier could not be told from one that this visit
    // wrote.
    settings().remove(TextKey{"telefon"});
    // The tokens are already on screen when field 26 fails, while the level 4 of field 15 never
    // reaches the file, where os keeps the 2 set above.
    openMenu(UserRecord().set(26, "elli").set(15, "4"));
    EXPECT_EQ(text("jeton"), "30");
    EXPECT_EQ(player().os, 2);
    EXPECT_FALSE(settings().has(TextKey{"telefon"}));

    // A level that is no number counts as 1 and shows no rank.
    openMenu(UserRecord().set(15, "x"));
    // The fallback to 1 applies to the stored number alone: not even r1 is shown for it.
    EXPECT_EQ(player().os, 1);
    for (const char* rank : {"r1", "r2", "r3", "r4", "r5"}) EXPECT_FALSE(visible(rank)) << rank;

    // A failed request says so where the name stands.
    http().refuse("kullanicivericek2.php");
    // Loads the scene directly, because openMenu works with a user record and here the request for
    // it has to fail.
    load("AnaProfil");
    step(3);
    EXPECT_EQ(text("kullaniciAdiText"), "Bir hata oluştu...");
    // Unusable fields and a refused request are ordinary cases for the menu, which must not log
    // them as errors.
    EXPECT_THAT(logged.errors(), IsEmpty());
}

TEST_F(MenuTest, AGuestSendsNoUserRecordButStillAsksForTheEvent) {
    // A player number of 0 makes the visitor a guest; the event request below carries it as no=0.
    behaviour<DontDestroy>().sayi = 0;
    editPlayer([](PlayerData& player) {
        player.oyuncuAdi = "Misafir1";
        player.jpuan = 250;
    });
    http().forgetAnswers();
    // Requests are compared with the count so far, since the log of requests may already hold some
    // from before this visit.
    const std::size_t before = http().requests("kullanicivericek2.php").size();
    load("AnaProfil");
    step(3);
    EXPECT_EQ(http().requests("kullanicivericek2.php").size(), before);
    EXPECT_THAT(http().requests("etkinlikkontrol.php"), Contains(testing::EndsWith("etkinlikkontrol.php?no=0")));
    EXPECT_EQ(text("bakiye"), "0");
    // The guest's own file, read after the guest texts, names the player and its points.
    EXPECT_EQ(text("kullaniciAdiText"), "Misafir1");
    EXPECT_EQ(text("kac-jeton"), "250/1000");
    EXPECT_TRUE(visible("girisBtn"));
    EXPECT_FALSE(visible("kapatBtn"));

    // Without a record there is no link to share: the text goes without one.
    tap("arkadas");
    step();
    tap("kopyala");
    step();
    EXPECT_EQ(device().clipboard(), "");
    tap("paylas");
    step();
    // The text stops at its line break, where an account's link would follow.
    EXPECT_THAT(device().shares().back().text, testing::EndsWith("indirebilirsin.\n"));
}

TEST_F(MenuTest, WithoutAPlayerFileTheMenuOffersTheLoginAlone) {
    behaviour<DontDestroy>().sayi = 0;
    // An ASSERT, because the rest proves nothing if the file is still there.
    ASSERT_TRUE(PlayerFile(engine().platform).remove());
    load("AnaProfil");
    step(1);
    EXPECT_TRUE(visible("girisBtn"));
    EXPECT_FALSE(visible("kapatBtn"));
    EXPECT_EQ(text("kullaniciAdiText"), "Çevrimdışı");  // The guest's own name, with no file to say otherwise.
    // A missing file is logged as an error, yet the menu goes on and names the guest.
    EXPECT_THAT(logged.errors(), Contains(StartsWith("File not found: ")));
    logged.clear();

    // An account whose file is not there yet is still named.
    openMenu();
    EXPECT_EQ(text("kullaniciAdiText"), "Oyuncu");
    logged.clear();
}

// Seven visits cover a whole round of five and the start of the next: the prompt shows on visits 0
// and 5 and stays away on 1 to 4 and on 6.
TEST_F(MenuTest, TheRegistrationPromptComesOnTheFirstVisitAndThenEveryFifth) {
    std::vector<bool> shown;
    behaviour<DontDestroy>().kayitsayisi = 4;  // As at the start of a run.
    for (int visit = 0; visit < 7; ++visit) {
        // Field 7 has to be 3 for the prompt to be due at all; the value 2 would send the player
        // to the login scene instead.
        openMenu(UserRecord().set(7, "3"));
        shown.push_back(visible("kayitoluyari"));
    }
    EXPECT_THAT(shown, ElementsAre(true, false, false, false, false, true, false));
}

TEST_F(MenuTest, AnOlderVersionShowsTheUpdatePrompt) {
    // The record's field 18 is compared with the app's own version: 6 brings the prompt up, while
    // 5, at the end of this test, does not.
    openMenu(UserRecord().set(18, "6"));
    EXPECT_TRUE(visible("guncel"));
    // Both links are stored after the menu has opened, so the button has to look them up when it
    // is tapped.
    settings().put("link", std::string("https://indir.example/tembarol"));
    settings().put("link2", std::string("https://indir.example/dunya"));
    tap("guncelle");
    step();
    EXPECT_THAT(device().openedPages(), ElementsAre("https://indir.example/tembarol"));
    // Outside Android and Turkish, the second page.
    settings().put("platform", std::string("ios"));
    settings().put("dil", std::string("en"));
    openMenu(UserRecord().set(18, "6"));
    tap("guncelle");
    step();
    EXPECT_EQ(device().openedPages().back(), "https://indir.example/dunya");

    openMenu(UserRecord().set(18, "5"));
    EXPECT_FALSE(visible("guncel"));
}

TEST_F(MenuTest, TheDaysEventSetsTheBonusAndTheBadges) {
    struct Case {
        std::string reply;
        int bonus;
        std::string shown, badge;
    };
    // A reply is split at each tilde. The first part names the event, and the badge text is in the
    // second part for puan and aylik but in the third for onjeton and anahtar. So "!onjeton~~+10
    // jeton" has an empty second part and shows "+10 jeton". An unknown event leaves the bonus at
    // 5 with no badge.
    for (const Case& event : {Case{"!onpuan", 10, "on10", ""}, Case{"!onbespuan", 15, "onbes15", ""},
                              Case{"!puan~Çift puan~", 5, "ciftliketkinlik", "Çift puan"},
                              Case{"!onjeton~~+10 jeton", 5, "onjeton", "+10 jeton"},
                              Case{"!anahtar~~2 anahtar", 5, "onjeton", "2 anahtar"},
                              Case{"!aylik~Ayın yarışı", 5, "aylikpuan", "Ayın yarışı"}, Case{"!yok", 5, "bes5", ""}}) {
        SCOPED_TRACE(event.reply);
        http().answer("etkinlikkontrol.php", event.reply);
        openMenu();
        EXPECT_EQ(settings().get(IntKey{"bespuan"}), event.bonus);
        EXPECT_TRUE(visible(event.shown));
        if (!event.badge.empty()) {
            EXPECT_EQ(text(event.shown), event.badge);
        }
        // The mark bes5 goes with the bonus of 5, so it also stands beside the badge of an event
        // that leaves the bonus alone.
        EXPECT_EQ(visible("bes5"), event.bonus == 5);
    }
}

TEST_F(MenuTest, PointsBarAndBonusTiers) {
    struct Case {
        int pending, daily;
        int segments, marks;
        std::string dailyText;
        bool plus;
    };
    // The values sit on the edges. A bar segment needs more than its hundred: 100 points light
    // none, 101 light one and 901 light nine, which is the most there is. A mark needs only to
    // reach its step of 2500: 2499 gives none, 2500 one, 7500 three and 10000 four. At 10000 the
    // daily figure gives way to the plus sign.
    for (const Case& points : {Case{100, 2499, 0, 0, "2499", false}, Case{101, 2500, 1, 1, "2500", false},
                               Case{901, 7500, 9, 3, "7500", false}, Case{1000, 10000, 9, 4, "", true}}) {
        SCOPED_TRACE(testing::Message() << points.pending << " pending, " << points.daily << " today");
        editPlayer([&](PlayerData& player) {
            player.jpuan = points.pending;
            player.bespuanSkor = points.daily;
        });
        openMenu();
        int segments = 0, marks = 0;
        // Adds up the visible segments, as a bool counts as 0 or 1.
        for (int k = 1; k <= 9; ++k) segments += visible("bar" + std::to_string(k));
        for (int k = 1; k <= 4; ++k) marks += visible("baro" + std::to_string(k));
        EXPECT_EQ(segments, points.segments);
        EXPECT_EQ(marks, points.marks);
        EXPECT_EQ(text("gunlukbespuan"), points.dailyText);
        EXPECT_EQ(visible("arti"), points.plus);
        // The state has three values: 2 below the first mark, 0 from 2500 to 9999, and 1 from
        // 10000 on. The four cases give 2, 0, 0 and 1.
        EXPECT_EQ(behaviour<DontDestroy2>().bespuandurum, points.daily < 2500 ? 2 : points.daily > 9999 ? 1 : 0);
    }
}

// Separates what belongs to a day from what lasts. Daily points, the play counters and the visit
// count go to 0; the pending points and guncelleme keep their values, and the date moves on by a
// day.
TEST_F(MenuTest, ARefreshAskedForTheNewDayResetsTheDay) {
    editPlayer([](PlayerData& player) {
        player.bespuanSkor = 5200;
        player.jpuan = 420;
        player.yilani = 6;
        player.guncelleme = 1;
        player.tarih = "01.03.2026";
    });
    for (const char* counter : {"kuppatlaky", "kamyoni", "gunlukGorev", "reklamYedek", "jetonYedek"})
        settings().put(counter, 3);
    openMenu();
    // The 5200 daily points pass two steps of 2500, so the second mark must be up before the reset
    // for the last check to mean anything.
    ASSERT_TRUE(visible("baro2"));

    auto& menu = behaviour<anamenu>();
    // The refresh is asked for by setting check to 1, and the method puts it back to 0 once it has
    // run.
    menu.check = 1;
    menu.DosyaIceriginiDegistir2();
    EXPECT_EQ(menu.check, 0);
    // The local variable hides the fixture's method of the same name, hence the explicit this.
    const PlayerData player = this->player();
    EXPECT_EQ(player.bespuanSkor, 0);
    EXPECT_EQ(player.yilani, 0);
    // Opening the menu counted a visit, and the reset clears that one as well.
    EXPECT_EQ(player.anasayfa, 0);
    EXPECT_EQ(player.jpuan, 420);
    EXPECT_EQ(player.guncelleme, 1);
    EXPECT_EQ(player.tarih, "02.03.2026");
    // The default of -1 tells a counter set to 0 from one that was removed.
    for (const char* counter : {"kuppatlaky", "kamyoni", "gunlukGorev", "reklamYedek", "jetonYedek"})
        EXPECT_EQ(settings().get(IntKey{counter}, -1), 0) << counter;
    // The daily points start again, while the marks of this visit stay until the next.
    EXPECT_EQ(text("gunlukbespuan"), "0");
    EXPECT_TRUE(visible("baro2"));
}

// The reply to vg3.php decides which of two fields changes: "!0" clears the day's counter and
// keeps guncelleme at 1, while "!1" keeps the counter and clears guncelleme. A refused request
// leaves guncelleme at 1.
TEST_F(MenuTest, TheUploadsAnswerOfANewDayResetsTheDay) {
    const auto played = [](PlayerData& player) {
        player.yilani = 4;
        player.guncelleme = 1;
    };
    // The same starting state is written again before each round, since the round before has
    // changed one of the two fields.
    editPlayer(played);
    http().answer("vg3.php", "!0");
    openMenu();
    EXPECT_EQ(player().yilani, 0);
    EXPECT_EQ(player().guncelleme, 1);

    editPlayer(played);
    http().answer("vg3.php", "!1");
    openMenu();
    EXPECT_EQ(player().yilani, 4);
    EXPECT_EQ(player().guncelleme, 0);

    editPlayer(played);
    http().refuse("vg3.php");
    openMenu();
    EXPECT_EQ(text("kullaniciAdiText"), "Bir hata oluştu...");
    EXPECT_EQ(player().guncelleme, 1);
}

TEST_F(MenuTest, BackgroundFollowsTheClock) {
    struct Case {
        int hour, minute;
        std::string shown;
    };
    // Each change is tested at its first minute: day starts at 6:00, sunset at 15:00, and by 17:00
    // it is night, which lasts through 5:59.
    for (const Case& at : {Case{14, 59, "gunduz"}, Case{15, 0, "gunbatimi"}, Case{17, 0, "gece"}, Case{5, 59, "gece"},
                           Case{6, 0, "gunduz"}}) {
        clock().set(DateTime{2026, 3, 2, at.hour, at.minute});
        openMenu();
        // All three backgrounds are looked at, so that exactly one may be visible. The comparison
        // is by content, as the expected name is a std::string.
        for (const char* ground : {"gunduz", "gunbatimi", "gece"})
            EXPECT_EQ(visible(ground), ground == at.shown) << at.hour << ":" << at.minute << " " << ground;
    }
}

TEST_F(MenuTest, FarmBalanceHasTwoDecimalsWithAPoint) {
    // Zero is written bare, without decimals; other amounts get two, rounded, so 3.456 becomes
    // 3.46.
    for (const auto& [profit, shown] : {std::pair{0.f, "0"}, {12.5f, "12.50"}, {3.456f, "3.46"}}) {
        settings().put("kar", profit);
        openMenu();
        EXPECT_EQ(text("ciftlikbakiye"), shown);
    }
}

TEST_F(MenuTest, InvitationSharesAndCopiesTheReferralLink) {
    openMenu();
    tap("arkadas");
    step();
    tap("kopyala");
    step();
    EXPECT_EQ(device().clipboard(), engine().platform.addresses.main_server + "/r.php?r=ABC123");
    EXPECT_TRUE(visible("kopyalandi"));
    tap("paylas");
    step();
    // Copying alone must not share anything, so there is one share after both buttons. As an
    // ASSERT it also protects the index below.
    ASSERT_EQ(device().shares().size(), 1u);
    // The shared text ends in the very link that was copied, right after the line break.
    EXPECT_THAT(device().shares()[0].text, testing::EndsWith("indirebilirsin.\n" + device().clipboard()));
    EXPECT_EQ(device().shares()[0].subject, "Tembarol");
    tap("Davet/Card/cancel");
    step();
    EXPECT_FALSE(visible("Davet"));
}

TEST_F(MenuTest, EachPanelOpensFromItsControlAndClosesFromItsOwn) {
    struct Case {
        std::string_view open, panel, close;
    };
    openMenu();  // An account: its sign-out button asks first.
    // The closing controls are given with their path, because these panels all call theirs cancel.
    for (const auto& [open, panel, close] :
         {Case{"arkadas", "Davet", "Davet/Card/cancel"}, Case{"kazanc", "kazanctablosu", "kazanctablosu/Card/cancel"},
          Case{"puan5", "puan5uyari", "puan5uyari/Card/cancel"},
          Case{"kapatBtn", "cikisuyari", "cikisuyari/Card/cancel"}}) {
        tap(open);
        step();
        EXPECT_TRUE(visible(panel)) << open;
        tap(close);
        step();
        EXPECT_FALSE(visible(panel)) << close;
        EXPECT_EQ(scene().name(), "AnaProfil");
    }
}

TEST_F(MenuTest, SoundButtonsSwitchTheSound) {
    // How often a digit key of the number guess is heard.
    const auto keyClicks = [&] {
        const int before = engine().service<Audio>().timesPlayed("click");
        load("SayiTuttum");
        step();
        tap("Canvas/a1");
        return engine().service<Audio>().timesPlayed("click") - before;
    };
    openMenu();
    tap("ses");
    step();
    EXPECT_EQ(behaviour<DontDestroy>().seskontrol, 0);
    EXPECT_TRUE(visible("seskapat"));
    // The switch must hold in a game scene too, not only in the menu where it was tapped.
    EXPECT_EQ(keyClicks(), 0);
    openMenu();  // The next visit remembers it.
    EXPECT_TRUE(visible("seskapat"));
    tap("seskapat");
    step();
    EXPECT_EQ(behaviour<DontDestroy>().seskontrol, 1);
    EXPECT_FALSE(visible("seskapat"));
    EXPECT_EQ(keyClicks(), 1);
}

// The platform is changed while the menu is open, so the button has to read it when tapped. A
// platform without a prize page, such as web, leaves the player in the menu.
TEST_F(MenuTest, PrizeButtonFollowsLanguageAndPlatform) {
    openMenu();
    for (const auto& [platform, scene] :
         {std::pair{"android", "carkAndroid"}, {"ios", "carkIOS"}, {"almanya", "paket4"}}) {
        settings().put("platform", std::string(platform));
        EXPECT_EQ(sceneOpenedBy("odulBtn"), scene);
    }
    settings().put("platform", std::string("web"));
    EXPECT_EQ(sceneOpenedBy("odulBtn"), "AnaProfil");
    // In any other language it is the package page, whatever the platform.
    settings().put("dil", std::string("en"));
    openMenu();
    EXPECT_EQ(sceneOpenedBy("odulBtn"), "paket2");
}

TEST_F(MenuTest, FirstVisitHelpStaysClosedOnceClosed) {
    // The text "0" means that the help has not been closed yet; closing it stores "1", which the
    // second visit finds.
    settings().put("yardim", std::string("0"));
    openMenu();
    EXPECT_TRUE(visible("ilkoyun"));
    tap("tamam");
    step();
    EXPECT_FALSE(visible("ilkoyun"));
    EXPECT_EQ(settings().get(TextKey{"yardim"}), "1");
    openMenu();
    EXPECT_FALSE(visible("ilkoyun"));
}

// Makes three prompts due at once, each by the condition that brings it up alone in its own test.
// They must queue as help, update, registration, the next one showing only when the one before is
// closed.
TEST_F(MenuTest, TheFirstVisitsPromptsComeOneAfterAnother) {
    settings().put("yardim", std::string("0"));
    behaviour<DontDestroy>().kayitsayisi = 4;
    openMenu(UserRecord().set(7, "3").set(18, "6"));  // A guest's record, on an older version.
    // Lists whichever of the three are visible, so a single name in the result also proves that
    // the others are hidden.
    const auto open = [this] {
        std::vector<std::string> shown;
        for (const char* prompt : {"ilkoyun", "guncel", "kayitoluyari"})
            if (visible(prompt)) shown.emplace_back(prompt);
        return shown;
    };
    EXPECT_THAT(open(), ElementsAre("ilkoyun"));
    tap("ilkoyun/Card/tamam");
    step();
    EXPECT_THAT(open(), ElementsAre("guncel"));
    // The update prompt is closed with the Escape key here, the other two with their own buttons.
    key(KeyCode::Escape);
    step();
    EXPECT_THAT(open(), ElementsAre("kayitoluyari"));
    tap("kayitoluyari/Card/cancel");
    step();
    EXPECT_THAT(open(), IsEmpty());
}

TEST_F(MenuTest, ReturningHomeRestoresNormalTime) {
    // A scale of 0 stops game time, and it belongs to the engine rather than to a scene. The menu
    // has to restore it and the frame rate itself, or a value left by a game would stay.
    engine().time.scale = 0;
    engine().time.targetFrameRate = 30;
    openMenu();
    EXPECT_EQ(engine().time.scale, 1);
    EXPECT_EQ(engine().time.targetFrameRate, Time::normalFrameRate);
}

// Each control of the menu, and the scene it opens.
TEST_F(MenuTest, EveryControlOpensItsScene) {
    openMenu();
    const std::pair<const char*, const char*> mainPanel[] = {
        {"online", "onlineGiris"},
        {"yenioyun", "oyun"},
        {"ciftlikBtn", "ciftlik"},
        {"gorevBtn", "gorevler"},
        {"skorBtn", "liderler"},
        {"para", "hediyeatolyesi"},
        {"define", "GizemliDefine"},
        {"defineAra", "ARGiris"},
        {"yarisBtn", "yaris"},
        {"takvim", "takvim"},
        {"etkinlikler", "EventTakvimi"},
        {"arkadaslarBtn", "Friends"},
        {"davetlerim", "arkadasSayfasi"},
        {"referanslarBtn", "Referanslarim"},
        {"mesajlar", "Mesajlar"},
        {"haberlerBtn", "gundem"},
        {"burclarBtn", "astronomi"},
        {"iletisim", "destek"},
        {"ayarBtn", "ayarlar"},
        {"reklamAyarlari", "AdsSettings"},
        {"yardim", "BilgiSayfasi"},
        {"kayitBtn", "YeniKayit"},
        {"cikisBtn", "login"},
        {"rank", "rutbe"},
        {"avatarResim", "ProfilResmi"},
        {"normalzil", "bildirimler"},
    };
    for (const auto& [control, opened] : mainPanel) EXPECT_EQ(sceneOpenedBy(control), opened) << control;

    // The two prompts' buttons.
    for (const auto& [control, opened] : {std::pair{"kayitol", "kayit"}, {"giris", "login"}}) {
        // The counter is set again for each button, since the prompt would otherwise wait for the
        // fifth visit after the last one.
        behaviour<DontDestroy>().kayitsayisi = 4;
        openMenu(UserRecord().set(7, "3"));
        EXPECT_EQ(sceneOpenedBy(control), opened) << control;
    }
    openMenu();
    // Signing out takes two taps: this one opens the question, and only the button inside it
    // leaves for outPage.
    tap("kapatBtn");
    step();
    EXPECT_EQ(sceneOpenedBy("cikisYap"), "outPage");
    // Leaving the account removes the player file, which the menu that the test returns to then misses.
    logged.clear();
}

TEST_F(MenuTest, EveryGameOfTheGamesPanelOpensItsScene) {
    const std::pair<const char*, const char*> games[] = {
        {"yilan", "yilan"},
        {"o2048", "2048"},
        {"sudoku", "SudokuMenu"},
        {"mayinTarlasi", "hirsiz"},
        {"kostebek", "kostebek"},
        {"ninjaAc", "MeyveKesme"},
        {"bird", "bird"},
        {"dinozor", "dinozor"},
        {"kutu", "kutu"},
        {"kopru", "kopru"},
        {"Bounce", "Bounce"},
        {"yenioyun", "oyun"},
        {"adam", "adamasmaca"},
        {"topla", "toplama"},
        {"bilbakalim", "bilbakalim"},
        {"hafiza", "hafizaoyunu"},
        {"bulbakalim", "bulbakalim"},
        {"online", "onlineGiris"},
        {"cember", "CemberMenu"},
        {"Giyotin", "GiyotinMenu"},
        {"renkliKaos", "renkliKaosMenu"},
        {"kacis", "KacisMenu"},
        {"dunya", "dunya"},
        {"gokdelen", "gokdelen"},
        {"firlat", "firlatMenu"},
        {"kule", "kule"},
        {"duvar", "duvar"},
        {"Basket", "ThroughTheHoop"},
        {"SonsuzEngel", "EndlessMaze"},
        {"ToplariYakala", "CatchTheBalls"},
        {"BuzZiplat", "IceCubeJump"},
        {"UzayKupu", "ShiftTheShape"},
        {"Blok", "ColorCube"},
        {"pinpon", "BrickBreaker"},
        {"KupPatlat", "Quorrin"},
        {"RenkliBloklar", "ColorBlocks"},
        {"RenkliKosu", "ColorRun"},
        {"Lines", "Lines"},
        {"Kamyon", "FillTheTrucks"},
        {"MiniOyunlar", "MiniOyunlar"},
    };
    // Each language has a panel of its own, oyunPanel for Turkish and oyunPanel2 otherwise, so the
    // whole table runs once for each.
    for (const bool turkish : {true, false}) {
        settings().put("dil", std::string(turkish ? "tr" : "en"));
        for (const auto& [control, opened] : games) {
            // A fresh menu for each game, because the games panel has to be opened by its button
            // before a game can be tapped.
            openMenu();
            tap("oyunlar");
            step();
            ASSERT_TRUE(visible(turkish ? "oyunPanel" : "oyunPanel2"));
            EXPECT_FALSE(visible("UstPanel"));
            // One button is named differently in the second panel: the game 2048 is yirmi there
            // and o2048 in the Turkish one.
            const std::string name = !turkish && std::string_view(control) == "o2048" ? "yirmi" : control;
            EXPECT_EQ(sceneOpenedBy(name), opened) << name;
        }
    }
    openMenu();
    tap("oyunlar");
    step();
    tap("anamenuDon");
    step();
    EXPECT_TRUE(visible("UstPanel"));
    EXPECT_TRUE(visible("anamenuPanel"));
    EXPECT_FALSE(visible("oyunPanel"));
}

TEST_F(MenuTest, EveryHandlerLoadsASceneThatTheAppHas) {
    // Collects every name of every entry, so a handler may use either name of a scene that has
    // two. The set holds views, not copies, and the names behind them must outlive it.
    std::set<std::string_view> names;
    for (const SceneEntry& entry : scene().table()) names.insert(entry.names.begin(), entry.names.end());
    for (const SceneHandler& handler : sceneHandlers()) EXPECT_TRUE(names.contains(handler.scene)) << handler.handler;
    for (std::string_view followUp : {"login", "paket2", "paket4", "carkAndroid", "carkIOS", "SandikKodu", "AR",
                                      "yarisTahmin", "yarisKodu", "KoyGiris", "onlineGiris", "AnaProfil"})
        EXPECT_TRUE(names.contains(followUp)) << followUp;
}

TEST_F(MenuTest, ScenesWithoutLogicHaveNoControl) {
    openMenu();
    for (Object* shown : shownObjects()) {
        // Only visible buttons count: an object may bear one of the names below as long as it is
        // hidden or cannot be pressed.
        if (!shown->get<ui::Button>()) continue;
        for (const char* hidden : {"cekilis", "elKontrol", "kazananlar", "kazikazan", "magaza", "sandik", "Soccer"})
            EXPECT_NE(shown->name, hidden);
    }
}

}  // namespace
}  // namespace tembarol

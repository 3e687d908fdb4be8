#include <regex>

#include "support/app_test.h"

namespace tembarol {
namespace {

class RacesTest : public AppTest {
protected:
    /// Predicts today's race through the car page and comes back to the hub.
    void predict(const std::string& car) {
        load("yarisTahmin");
        step();
        tap("araba" + car);
        EXPECT_TRUE(visible("blok"));
        ASSERT_TRUE(stepUntil([&] { return scene().name() == "yaris"; }, 3));
        step(2);
    }
};

TEST_F(RacesTest, TheHubHandsOverToTheRaceAdvertOrWarns) {
    open("yaris");
    step(2);
    EXPECT_TRUE(visible("reklam1"));
    EXPECT_TRUE(visible("reklam2"));
    EXPECT_THAT(text("yarisbilgileri"), testing::StartsWith("Yarış No: 514\n\n"));

    tap("reklam2");
    EXPECT_TRUE(visible("uyari"));
    EXPECT_EQ(settings().get(IntKey{"yaris"}), 2);
    tap("kapat");

    enableAdverts();
    ASSERT_TRUE(stepUntil([&] { return settings().get(IntKey{"yarisTahminHazir"}) == 1; }, 5));
    tap("reklam2");
    ASSERT_TRUE(stepUntil([&] { return visible("Advert/close"); }, 40));
    tap("Advert/close");
    EXPECT_TRUE(stepUntil([&] { return scene().name() == "yarisKodu"; }, 3));
}

TEST_F(RacesTest, ARightPredictionEarnsACodeThatClaimsItsPrizeOnce) {
    signIn();
    std::smatch found;
    std::string history;
    // The winner is drawn after the day: predict until one comes right.
    for (int day = 0; day < 40; ++day) {
        predict("3");
        EXPECT_FALSE(visible("reklam1"));
        EXPECT_EQ(text("cevap"), "Bugünkü tahminin: 3 numaralı araba. Sonuç yarın açıklanır.");
        clock().advance(24 * 60 * 60);
        load("yarisGecmisi");
        step(2);
        history = text("tahminler");
        EXPECT_EQ(std::count(history.begin(), history.end(), '\n'), std::min(day, 4));
        if (std::regex_search(history, found, std::regex("^Yarış (\\d+): 3 numara, doğru! Ödül kodun: ([A-Z]{6})")))
            break;
    }
    ASSERT_FALSE(found.empty()) << history;

    load("yarisKodu");
    step();
    tap("kodCheck");
    EXPECT_EQ(text("sonuc"), "Hediyeyi seçiniz.");
    tap("jeton");
    tap("anahtar");
    EXPECT_FALSE(visible("onay1"));
    EXPECT_TRUE(visible("onay2"));
    type("input", found[2].str());
    type("input2", found[1].str());
    tap("kodCheck");
    step(2);
    EXPECT_EQ(text("sonuc"), "Tebrikler! Sandık anahtarın hesabında.");
    EXPECT_THAT(http().requests("yarisodulkontrol.php").back(),
                testing::EndsWith("&kod=" + found[2].str() + "&yarisno=" + found[1].str() +
                                  "&platform=android&hediye=anahtar"));
    tap("kodCheck");
    step(2);
    EXPECT_EQ(text("sonuc"), "Bu yarışın ödülünü zaten aldın.");

    load("GizemliDefine");
    step(3);
    EXPECT_EQ(text("hakyazi"), "6");

    // The scores count the right prediction.
    load("yarisSkorlari");
    step(2);
    EXPECT_EQ(text("seninpuan"), "1");
    EXPECT_EQ(text("birinciSkor"), "1");
}

TEST_F(RacesTest, HistoryButtonsOpenTheRacesPageAndTheSearchNeedsText) {
    open("yarisGecmisi");
    step(2);
    EXPECT_THAT(text("besyaris"), testing::StartsWith("Yarış 513: kazanan "));
    tap("yaris1");
    tap("yaris5");
    ASSERT_THAT(device().openedPages(), testing::SizeIs(2));
    EXPECT_THAT(device().openedPages()[0], testing::EndsWith("/sayfa/yarislar"));
    EXPECT_EQ(device().openedPages()[1], device().openedPages()[0]);

    tap("yarisSorgu");
    EXPECT_FALSE(visible("izle"));
    type("input", "510");
    tap("yarisSorgu");
    step();
    tap("izle");
    EXPECT_THAT(device().openedPages(), testing::SizeIs(3));
}

TEST_F(RacesTest, TheCalendarShowsTheWeekOrTheFailure) {
    open("takvim");
    step(2);
    EXPECT_THAT(text("icerik"), testing::StartsWith("02.03.2026 Pazartesi"));
    http().refuse("takvim.php");
    load("EventTakvimi");
    step(2);
    EXPECT_EQ(text("icerik"), "Bir hata oluştu...");
}

}  // namespace
}  // namespace tembarol

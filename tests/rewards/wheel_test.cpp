#include "engine/ui/controls.h"
#include "rewards/wheel/wheel_screen.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using rewards::PrizeWheel;
using rewards::PrizeWheelScreen;

class WheelTest : public AppTest {
protected:
    bool enabled(std::string_view path) { return object(path).get<ui::Button>()->interactable; }
    void openWheel(std::string_view name) {
        open(name);
        step(3);
    }
    /// Spins and waits for the result panel.
    void spin() {
        tap("uiSpinButton");
        ASSERT_TRUE(stepUntil([&] { return visible("uyariPaneli"); }, 12));
    }
};

TEST_F(WheelTest, ASpinUsesARightAndThePrizeReachesTheBalanceAndThePlayerFile) {
    openWheel("carkAndroid");
    EXPECT_EQ(text("yesil"), "10");
    EXPECT_TRUE(visible("topluCevir"));
    EXPECT_FALSE(visible("kirmizi"));
    const PlayerData before = player();

    // The pointer ends on the piece that the wheel picked, and the server judges that piece's amount.
    std::string message;
    int spins = 0;
    do {
        if (spins > 0) tap("Tamam");
        spin();
        ++spins;
        auto& wheel = behaviour<PrizeWheelScreen>().wheel;
        EXPECT_EQ(wheel->pieces()[wheel->pieceUnderPointer()].amount, behaviour<PrizeWheelScreen>().cikanSonuc);
        message = text("Card/yazi");
    } while (message.find("hesabınıza eklendi") == std::string::npos && spins < 9);
    ASSERT_THAT(message, testing::HasSubstr("hesabınıza eklendi"));
    EXPECT_TRUE(enabled("geriDon"));

    const PlayerData after = player();
    EXPECT_GT(std::stod(after.bakiye), std::stod(before.bakiye));
    EXPECT_EQ(settings().get(IntKey{"ciftlikReklam"}), 0);

    // The server counted the rights: a new visit shows what is left.
    load("carkAndroid");
    step(3);
    EXPECT_LE(std::stoi(text("yesil")), 10 - spins + 2);
    EXPECT_LT(std::stoi(text("yesil")), 10 + 2 * spins);
    EXPECT_THAT(http().requests("jetondus.php").back(),
                testing::EndsWith("jetondus.php?id=" + std::to_string(behaviour<PrizeWheelScreen>().gelenDegisken)));
}

TEST_F(WheelTest, BulkSpinSpendsEveryRight) {
    openWheel("carkIOS");
    tap("topluCevir");
    step(3);
    const std::string summary = text("topluYazi");
    EXPECT_THAT(summary, testing::StartsWith("10 çevirişte"));
    EXPECT_TRUE(visible("kirmizi"));
    EXPECT_FALSE(enabled("uiSpinButton"));
    EXPECT_THAT(http().requests("cevirtoplu2.php"), testing::SizeIs(1));

    load("carkAndroid");
    step(3);
    // Only the tokens that the bulk spin won are left.
    const std::string won = summary.substr(summary.find(" ve ") + 4);
    EXPECT_EQ(text("yesil"), won.substr(0, won.find(' ')));
}

TEST_F(WheelTest, NoPrizeShowsTheSadFaceAndOnlyTheBackKeyLeads) {
    openWheel("paket2");
    http().answer("cevir.php", "!3~5~0.00~25.00");
    const PlayerData before = player();
    EXPECT_FALSE(visible("topluCevir"));  // The single-spin wheel has no bulk spin.
    tap("uiSpinButton");
    step(10);
    // While it turns, the back key is held back.
    key(KeyCode::Escape);
    EXPECT_EQ(scene().name(), "paket2");
    ASSERT_TRUE(stepUntil([&] { return visible("uyariPaneli"); }, 12));
    EXPECT_EQ(text("Card/yazi"), "Üzgünüz elmas kazanamadınız.");
    EXPECT_TRUE(visible("uzgun"));
    EXPECT_FALSE(enabled("geriDon"));
    EXPECT_EQ(player().oj, before.oj);
    EXPECT_EQ(text("yesil"), "3");
    EXPECT_THAT(http().requests("cevir.php").back(), testing::HasSubstr("cevir.php?id="));
    key(KeyCode::Escape);
    step();
    EXPECT_EQ(scene().name(), "AnaProfil");
}

TEST_F(WheelTest, TheSingleSpinWheelSpeaksThePlayersLanguage) {
    openWheel("paket2");
    EXPECT_EQ(text("HakBaslik"), "Kalan Hakkın");
    EXPECT_EQ(text("uiSpinButton"), "Çevir");
    http().answer("cevir.php", "!4~1~0.05~25.05");
    spin();
    EXPECT_EQ(text("Card/yazi"), "Tebrikler! Hesabına 0.05 eklendi.");
    http().answer("cevir.php", "!3~7~0.15~25.15");
    tap("Tamam");
    spin();
    // The 0.10 prize has no line of its own.
    EXPECT_EQ(text("Card/yazi"), "Tebrikler 0.10 hesabınıza eklendi.");
}

TEST_F(WheelTest, ResultCodesChangeTheTokensOfThePlayerFile) {
    struct Case {
        std::string code;
        int tokens;
    };
    signIn();
    for (const Case& result : {Case{"2", 2}, Case{"6", 4}, Case{"0", 3}}) {
        SCOPED_TRACE(result.code);
        editPlayer([](PlayerData& player) { player.oj = 3; });
        openWheel("carkAndroid");
        http().answer("cevir2.php", "!0~" + result.code + "~1.00~30.00");
        spin();
        EXPECT_EQ(player().oj, result.tokens);
        // No spins are left: the notice shows and the spin button stays off.
        EXPECT_TRUE(visible("kirmizi"));
        EXPECT_FALSE(enabled("uiSpinButton"));
        EXPECT_EQ(enabled("geriDon"), result.code != "0");
        http().forgetAnswers();
    }
}

TEST_F(WheelTest, TheGatedWheelKeepsOnlyPlayersAbroad) {
    signIn();
    const int visits = player().cevir;
    // A Turkish device goes home at once, and the visit still counts.
    load("paket4");
    step(2);
    EXPECT_EQ(scene().name(), "AnaProfil");
    EXPECT_EQ(player().cevir, visits + 1);

    // A German one asks the address check; anything but "1" sends it home as an Android player.
    device().setSystemLanguage("German");
    settings().set(TextKey{"platform"}, "almanya");
    load("paket4");
    step(3);
    EXPECT_EQ(scene().name(), "paket4");
    // There the bulk spin goes to its own script.
    tap("topluCevir");
    step(3);
    EXPECT_THAT(http().requests("cevirtoplu3.php"), testing::SizeIs(1));
    EXPECT_THAT(http().requests("jetondus2.php"), testing::IsEmpty());
    http().answer("ip.php", "!0");
    load("paket4");
    step(3);
    EXPECT_EQ(scene().name(), "AnaProfil");
    EXPECT_EQ(settings().get(TextKey{"platform"}), "android");
    EXPECT_EQ(settings().get(IntKey{"yabanci"}, 5), 0);
}

TEST_F(WheelTest, AGuestOrAnOfflineDeviceCannotSpin) {
    signIn();
    device().setOnline(false);
    load("carkAndroid");
    step(3);
    EXPECT_FALSE(enabled("uiSpinButton"));
    EXPECT_FALSE(visible("topluCevir"));
    EXPECT_THAT(http().requests("kullanicivericek.php"), testing::IsEmpty());
}

}  // namespace
}  // namespace tembarol

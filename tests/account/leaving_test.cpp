/*
 * Follows the two ways out of an account, deletion and logout, and compares what each leaves on
 * the device. Both tell the server, but deletion keeps the player file and the id in memory, while
 * logout removes the file. The tests write a marker value into the file beforehand to tell an old
 * file from a new one.
 */
#include "account/leaving_screens.h"
#include "account_fixture.h"
#include "shell/player_file.h"

namespace tembarol {
namespace {

using testing::HasSubstr;

struct LeavingTest : AppTest {
    // Asks the server directly, past the login screen. Only the first character, the status, is
    // returned; an empty reply gives an empty string, as `substr` accepts position 0 there.
    std::string logInAnswer(std::string_view name, std::string_view password) {
        return ask(*this, request(engine().platform, Server::Main, "t1a2/loginislem.php")
                              .with("id", name)
                              .with("sifre", password)
                              .with("v", 5))
            .substr(0, 1);
    }
};

TEST_F(LeavingTest, YesDeletesTheAccountAndShowsTheLoginAtOnce) {
    signIn();
    registerMember(*this, "Silinecek", "parola99", "sil@example.com");
    editPlayer([](PlayerData& player) { player.bird25 = 3; });
    const int id = behaviour<DontDestroy>().sayi;
    open("ayarlar");
    step(2);
    tap("sil");
    step(2);
    ASSERT_EQ(scene().name(), "HesabimiSil");
    tap("evet");
    // Checked without a step in between: the login scene must open on the tap itself and not wait
    // for the server's reply. The steps further down let that reply arrive before the file and the
    // id are checked.
    EXPECT_EQ(scene().name(), "login");
    EXPECT_THAT(http().requests("cikisyap.php"),
                testing::ElementsAre(HasSubstr("?id=" + std::to_string(id) + "&hesapsil=onay")));
    step(5);
    EXPECT_EQ(player().bird25, 3) << "the device keeps its file";
    EXPECT_EQ(behaviour<DontDestroy>().sayi, id);
    EXPECT_EQ(logInAnswer("Silinecek", "parola99"), "1") << "the account is gone";
}

TEST_F(LeavingTest, NoAndBackReturnToTheSettings) {
    for (const std::string_view way : {"hayir", "geri"}) {
        open("HesabimiSil");
        step(2);
        tap(way);
        step(2);
        EXPECT_EQ(scene().name(), "ayarlar") << way;
    }
}

TEST_F(LeavingTest, LogoutDeletesThePlayerFileAndTheNextLoginStartsAfresh) {
    signIn();
    registerMember(*this, "Cikan Oyuncu", "parola99", "cikan@example.com");
    // A value to look for later: after logout and login it must read 0, which shows that the new
    // file took nothing from the old one.
    editPlayer([](PlayerData& player) { player.bird25 = 6; });
    const int id = behaviour<DontDestroy>().sayi;
    load("outPage");
    step(2);
    EXPECT_FALSE(PlayerFile(engine().platform).exists());
    EXPECT_THAT(http().requests("cikis.php"), testing::ElementsAre(HasSubstr("?git=" + std::to_string(id))));

    // The same button name is used twice: here it leads from the logout page to the login scene,
    // and below it submits the login.
    tap("girisBtn");
    step(2);
    type("userIDBox", "Cikan Oyuncu");
    type("passwordBox", "parola99");
    tap("girisBtn");
    ASSERT_TRUE(reaches(*this, "AnaProfil", 5));
    logged.clear();  // until the login, the adverts found no player file to count in
    EXPECT_EQ(player().bird25, 0);
    EXPECT_EQ(player().oyuncuAdi, "Cikan Oyuncu");
}

TEST_F(LeavingTest, GuestLogoutStillTellsTheServer) {
    signIn();
    behaviour<DontDestroy>().sayi = 0;
    load("outPage");
    step(2);
    EXPECT_THAT(http().requests("cikis.php"), testing::ElementsAre(HasSubstr("?git=0")));
    EXPECT_FALSE(PlayerFile(engine().platform).exists());
}

}  // namespace
}  // namespace tembarol

/*
 * Opens the referrals page against the sample server, a scripted reply, no network and an
 * incomplete reply, and checks its heading and paragraph. Both labels come from one reply, whose
 * fields are split by "~", and they change only when the reply is complete.
 */
#include "account_fixture.h"
#include "shell/keys.h"

namespace tembarol {
namespace {

struct ReferralsTest : AppTest {};

TEST_F(ReferralsTest, HeadingAndTextComeFromTheServerInThePlayersLanguage) {
    signIn();
    open("Referanslarim");
    step(2);
    const std::string heading = text("t1");
    EXPECT_TRUE(heading.starts_with("Davet Ettiklerin ")) << heading;
    // The count is the heading's last word: "Davet Ettiklerin 5" gives 5.
    EXPECT_GT(std::stoi(heading.substr(heading.rfind(' ') + 1)), 0) << "the sample players that a guest referred";
    EXPECT_THAT(text("Yazii"), testing::HasSubstr("Davet ettiğin oyuncular:"));
    EXPECT_THAT(http().requests("referanslar.php").back(), testing::HasSubstr("&dil=tr"));

    http().answer("referanslar.php", "x5~Bir paragraf.");
    load("Referanslarim");
    step(2);
    // The 5 before the "~" ends the heading and the rest fills the paragraph; the leading x is not
    // shown.
    EXPECT_EQ(text("t1"), "Davet Ettiklerin 5");
    EXPECT_EQ(text("Yazii"), "Bir paragraf.");
}

TEST_F(ReferralsTest, WithoutANetworkOrAFullReplyTheLabelsStay) {
    signIn();
    device().setOnline(false);
    open("Referanslarim");
    step(2);
    // Read while offline, so these are the layout's own texts. The reply "x5" below has a count
    // but no "~", and must leave both as they are.
    const std::string heading = text("t1"), body = text("Yazii");
    EXPECT_TRUE(http().requests("referanslar.php").empty());
    device().setOnline(true);
    http().answer("referanslar.php", "x5");
    load("Referanslarim");
    step(2);
    EXPECT_EQ(text("t1"), heading);
    EXPECT_EQ(text("Yazii"), body);
    tap("geri");
    step(2);
    EXPECT_EQ(scene().name(), "AnaProfil");
}

}  // namespace
}  // namespace tembarol

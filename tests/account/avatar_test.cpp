/*
 * Drives the avatar screen by taps and checks the mark, the stored setting, the player's record
 * and the request sent. Each test opens ProfilResmi and steps twice before its first tap.
 */
#include "account/avatar_picker.h"
#include "account_fixture.h"
#include "shell/keys.h"

namespace tembarol {
namespace {

struct AvatarTest : AppTest {
    Color colorOf(std::string_view name) {
        return object("avatarlar/" + std::string(name) + "/Picture").get<Drawable>()->tint;
    }
};

TEST_F(AvatarTest, OnlyTheLastTappedAvatarIsMarked) {
    open("ProfilResmi");
    step(2);
    tap("avatarlar/3");
    tap("avatarlar/7");
    // The mark is a tint whose red falls to 80 of 255; an unmarked picture has full red. Avatar 3
    // was tapped first, so its red of 1 shows that the mark moved.
    EXPECT_NEAR(colorOf("7").r, 80 / 255.f, 1e-4);
    for (const std::string_view other : {"3", "1", "35"}) EXPECT_EQ(colorOf(other).r, 1.f) << other;
}

TEST_F(AvatarTest, SavingStoresTheChoiceEverywhereAndTheNextSignInBringsItBack) {
    signIn();
    // A known value, so that the check after saving shows that the save left it alone.
    editPlayer([](PlayerData& player) { player.guncelleme = 0; });
    open("ProfilResmi");
    step(2);
    tap("avatarlar/12");
    tap("kaydet");
    EXPECT_TRUE(visible("aciklama"));
    step();
    EXPECT_EQ(settings().get(key::avatar), "12");
    EXPECT_EQ(player().avatar, "12");
    EXPECT_EQ(player().guncelleme, 0);
    EXPECT_THAT(http().requests("avatarkaydet.php").back(), testing::HasSubstr("&avatar=12"));
    // The screen has to stay for these 0.8 seconds and then change within one more.
    stepSeconds(0.8f);
    EXPECT_EQ(scene().name(), "ProfilResmi");
    ASSERT_TRUE(reaches(*this, "AnaProfil", 1));

    // Loading the entry scene signs in again.
    load("anaekran");
    ASSERT_TRUE(reaches(*this, "AnaProfil"));
    EXPECT_EQ(settings().get(key::avatar), "12") << "the account keeps it";
}

TEST_F(AvatarTest, NothingMarkedSavesNothingAndOfflineKeepsTheFile) {
    signIn();
    const std::string before = settings().get(key::avatar);
    open("ProfilResmi");
    step(2);
    tap("kaydet");
    stepSeconds(2);
    EXPECT_EQ(scene().name(), "ProfilResmi");
    EXPECT_FALSE(visible("aciklama"));
    EXPECT_EQ(settings().get(key::avatar), before);
    EXPECT_TRUE(http().requests("avatarkaydet.php").empty());

    device().setOnline(false);
    tap("avatarlar/5");
    tap("kaydet");
    stepSeconds(2);
    EXPECT_EQ(settings().get(key::avatar), "5");
    // Offline, only the device's setting takes the new choice.
    EXPECT_EQ(player().avatar, before);
    EXPECT_EQ(scene().name(), "AnaProfil");
}

}  // namespace
}  // namespace tembarol

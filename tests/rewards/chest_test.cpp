#include "rewards/chest/chest.h"
#include "engine/ui/controls.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using rewards::MysteryChestScreen;

class ChestTest : public AppTest {
protected:
    void openChest() {
        open("GizemliDefine");
        step(3);
    }
};

TEST_F(ChestTest, OpeningPlaysTheTimelineAndUsesAKey) {
    openChest();
    EXPECT_EQ(text("hakyazi"), "5");
    EXPECT_TRUE(visible("aktif"));
    EXPECT_EQ(settings().get(IntKey{"sandik"}), 1);
    const Vec3 keyStart = object("anahtar").position;

    tap("aktif");
    step(2);
    auto& chest = behaviour<MysteryChestScreen>();
    EXPECT_EQ(text("hakyazi"), "4");
    EXPECT_FALSE(visible("aktif"));
    stepSeconds(1.5f);
    // The key has travelled its path and turned.
    EXPECT_NEAR(object("anahtar").position.x, keyStart.x - 80, 0.01);
    EXPECT_NEAR(object("anahtar").position.y, keyStart.y + 180, 0.01);
    EXPECT_LT(object("anahtar").angle(), -29);
    EXPECT_TRUE(visible("kapalisandik"));
    stepSeconds(0.6f);
    EXPECT_TRUE(visible("sandikac"));
    EXPECT_FALSE(visible("kapalisandik"));
    stepSeconds(1.2f);
    EXPECT_FALSE(visible("tekrar"));
    stepSeconds(0.3f);
    // The again button comes before the result panel.
    EXPECT_TRUE(visible("tekrar"));
    EXPECT_FALSE(visible("uyariPaneli"));
    ASSERT_TRUE(stepUntil([&] { return visible("uyariPaneli"); }, 2));
    EXPECT_EQ(text("sonucyazi"), chest.yazi);
    EXPECT_FALSE(chest.yazi.empty());

    // Again asks the server anew.
    tap("Tamam");
    tap("tekrar");
    step(3);
    EXPECT_EQ(text("hakyazi"), "4");
}

TEST_F(ChestTest, TheLastOpeningLeavesNoWayToOpenAgain) {
    openChest();
    http().answer("sandikac.php", "!0~bos~Boş çıktı.");
    tap("aktif");
    ASSERT_TRUE(stepUntil([&] { return visible("uyariPaneli"); }, 6));
    EXPECT_TRUE(visible("bos"));
    EXPECT_TRUE(visible("haksifir"));
    EXPECT_TRUE(visible("pasif"));
    EXPECT_FALSE(visible("tekrar"));
    EXPECT_FALSE(visible("hakyazi"));
}

TEST_F(ChestTest, TheCodePageOpensAfterTheChestAdvert) {
    openChest();
    tap("kodSayfasi");
    EXPECT_TRUE(visible("uyariGoster"));
    EXPECT_FALSE(adverts().showing().has_value());

    enableAdverts();
    ASSERT_TRUE(stepUntil([&] { return settings().get(IntKey{"sandikReklamiHazir"}) == 1; }, 5));
    tap("kodSayfasi");
    ASSERT_TRUE(stepUntil([&] { return adverts().showing().has_value(); }, 3));
    ASSERT_TRUE(stepUntil([&] { return visible("Advert/close"); }, 40));
    tap("Advert/close");
    EXPECT_TRUE(stepUntil([&] { return scene().name() == "SandikKodu"; }, 3));
}

TEST_F(ChestTest, ACodeWorksOnceAndReachesTheServerEncoded) {
    open("SandikKodu");
    step();
    type("input", "Tembarol");
    tap("kodCheck");
    step(2);
    EXPECT_EQ(text("sonuc"), "Kod geçerli: 2 sandık anahtarı hesabında.");
    tap("kodCheck");
    step(2);
    EXPECT_EQ(text("sonuc"), "Bu kodu zaten kullandın.");
    type("input", "a b&c");
    tap("kodCheck");
    step(2);
    EXPECT_EQ(text("sonuc"), "Böyle bir kod yok.");
    EXPECT_THAT(http().requests("kodkontrol.php").back(), testing::EndsWith("&kod=a%20b%26c"));

    // The two keys are there to open.
    load("GizemliDefine");
    step(3);
    EXPECT_EQ(text("hakyazi"), "7");
}

TEST_F(ChestTest, TheKeyGrantAddsAKeyOnceADay) {
    open("ARCameraOdulu");
    step(3);
    load("ARCameraOdulu");
    step(3);
    load("GizemliDefine");
    step(3);
    EXPECT_EQ(text("hakyazi"), "6");
    tap("geri");
    step();
    EXPECT_EQ(scene().name(), "AnaProfil");
}

}  // namespace
}  // namespace tembarol

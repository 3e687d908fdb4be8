#include "support/app_test.h"

namespace tembarol {
namespace {

using RewardsLayoutTest = AppTest;

TEST_F(RewardsLayoutTest, NoScreenClipsItsText) {
    settings().set(TextKey{"telefon"}, "0");
    for (const char* name : {"carkAndroid", "paket2", "hediyeatolyesi", "TalepOlustur", "Talepisteklerim", "rutbe",
                             "Koyum", "GizemliDefine", "SandikKodu", "ARCameraOdulu", "ARGiris", "AR", "yaris",
                             "yarisTahmin", "yarisKodu", "yarisGecmisi", "yarisSkorlari", "takvim", "gorevler"}) {
        open(name);
        step(30);
        EXPECT_THAT(clippedLabels(), testing::IsEmpty()) << name;
    }
}

}  // namespace
}  // namespace tembarol

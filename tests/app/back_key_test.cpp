// The back key closes the dialog that is open before it leaves the screen beneath. Random input found screens where
// a dialog without a close button swallowed the key, so that the only way out was a button of its own.

#include "rewards/farm/farm_state.h"
#include "shell/keys.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

struct OpenDialog {
    std::string_view scene;
    std::vector<std::string_view> taps;  ///< What opens the dialog.
    std::string_view dialog;
    bool leaves = true;  ///< False for a screen that is left only by a choice made on it.
    void (*prepare)(Settings&) = nullptr;
};

// A farm whose wheat is still for sale.
void farmWithWheatForSale(Settings& settings) {
    settings.set(key::ciftlik, "1");
    settings.set(rewards::farm::bugday, "0");
}

class BackKey : public AppTest, public testing::WithParamInterface<OpenDialog> {};

TEST_P(BackKey, ClosesTheDialogThenLeaves) {
    const OpenDialog& row = GetParam();
    signIn();
    if (row.prepare) row.prepare(settings());
    load(row.scene);
    stepSeconds(1);
    for (std::string_view path : row.taps) {
        tap(path);
        stepSeconds(0.5f);
    }
    ASSERT_TRUE(visible(row.dialog));
    key(KeyCode::Escape);
    step(30);
    EXPECT_FALSE(visible(row.dialog));
    EXPECT_EQ(scene().name(), row.scene);
    if (!row.leaves) return;
    // One press for each dialog beneath, then one for the screen.
    for (int press = 0; press < 3 && scene().name() == row.scene; ++press) {
        key(KeyCode::Escape);
        stepSeconds(1);
    }
    EXPECT_NE(scene().name(), row.scene) << "the back key no longer leaves";
}

INSTANTIATE_TEST_SUITE_P(
    App, BackKey,
    testing::Values(OpenDialog{"Koyum", {"marketBtn", "al1"}, "satinal", true, farmWithWheatForSale},
                    OpenDialog{"astronomi", {"Burclar/koc"}, "yorum"},
                    OpenDialog{"dil", {"Diller/Content/tr"}, "uyari", false}),
    [](const testing::TestParamInfo<OpenDialog>& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace tembarol

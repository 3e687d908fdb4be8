/*
 * Checks when the counters go to vg3.php, in what form, and what becomes of the guncelleme mark. A
 * mark of 1 asks for an upload and a successful one sets it to 0, while a refusal, another answer
 * or a new day leaves it at 1. A newly signed-in player has sent nothing there yet, so the tests
 * can count requests from zero.
 */
#include "core/text.h"
#include "shell/adverts/ad_caller.h"
#include "shell/keys.h"
#include "shell/statistics_upload.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Upload : public AppTest {
protected:
    // The file is marked after signIn because the main menu runs an upload of its own, which would
    // clear the mark.
    Upload() {
        signIn();
        editPlayer([](PlayerData& player) {
            player.guncelleme = 1;
            player.dinozork = 3;
            player.yilani = 5;
        });
    }

    /// Runs the upload as the main menu would, and says what came of it.
    std::string upload() {
        // Stays "none" after a success, an unexpected answer and an offline run alike, so tests
        // also look at the mark or the requests. The callbacks write to this local by reference,
        // so the run must end within the two steps below.
        std::string answer = "none";
        Behaviour& menu = behaviour<aDCaller>();
        menu.run(guncelleCheck(menu, {.newDay = [&] { answer = "new day"; }, .failed = [&] { answer = "failed"; }}));
        step(2);
        return answer;
    }
    // Cuts the latest request after its first question mark and splits the rest at each ampersand.
    // Values stay URL-encoded.
    std::vector<std::string> sentPairs() {
        const auto sent = http().requests("vg3.php");
        if (sent.empty()) return {};
        return text::split(sent.back().substr(sent.back().find('?') + 1), '&');
    }
};

TEST_F(Upload, SendsEveryPairInTheServersOrderAndClearsTheMark) {
    settings().set(key::kar, 12.5f);
    settings().set(IntKey{"9bloki"}, 4);
    // With a comma as the separator 12.5 is written as 12,5, and encoding the comma gives the
    // 12%2C5 expected below.
    device().setDecimalSeparator(',');
    EXPECT_EQ(upload(), "none");
    EXPECT_EQ(player().guncelleme, 0);

    const auto pairs = sentPairs();
    ASSERT_THAT(pairs, SizeIs(157));
    EXPECT_EQ(pairs[0], "id=1001");
    EXPECT_EQ(pairs[1], "tarih=02.03.2026");
    // Names sent can differ from names stored: dinozork goes out as dinizork, and the setting
    // 9bloki as blok9i.
    EXPECT_EQ(pairs[25], "dinizork=3");
    EXPECT_EQ(pairs[73], "kar=12%2C5");
    EXPECT_THAT(pairs[76], testing::StartsWith("token=local"));  // the push token that arrived at launch
    EXPECT_EQ(pairs[110], "yilani=5");
    EXPECT_EQ(pairs[127], "uid=test-device");
    EXPECT_EQ(pairs[128], "platform=android");
    EXPECT_EQ(pairs[134], "blok9i=4");
    EXPECT_EQ(pairs[156], "bounceskor=0");

    // Nothing is sent while the file is unchanged.
    upload();
    EXPECT_THAT(http().requests("vg3.php"), SizeIs(1));
}

TEST_F(Upload, NewDayAsksForTheResetAndKeepsTheMark) {
    // The record still carries the day of the sign-in, so moving the clock by 24 hours makes the
    // two dates differ.
    clock().advance(24 * 3600);
    step();
    EXPECT_EQ(upload(), "new day");
    EXPECT_EQ(player().guncelleme, 1);
}

TEST_F(Upload, FailureAndOtherAnswersChangeNothing) {
    http().refuse("vg3.php");
    EXPECT_EQ(upload(), "failed");
    EXPECT_EQ(player().guncelleme, 1);
    // A reply that arrives but says 2 is neither a success nor a failure: no callback runs and the
    // mark stays.
    http().answer("vg3.php", "x2");
    EXPECT_EQ(upload(), "none");
    EXPECT_EQ(player().guncelleme, 1);
}

TEST_F(Upload, CounterWrittenDuringTheRequestStays) {
    http().hold("vg3.php");
    waitsForReplies = false;
    Behaviour& menu = behaviour<aDCaller>();
    menu.run(guncelleCheck(menu, {}));
    step();
    // Written between the request and its answer. Clearing the mark must change the file as it is
    // by then, or the 9 would be overwritten.
    editPlayer([](PlayerData& player) { player.yilank = 9; });
    http().release();
    waitsForReplies = true;
    step(3);
    EXPECT_EQ(player().yilank, 9);
    EXPECT_EQ(player().guncelleme, 0);
}

TEST_F(Upload, OfflineSendsNothing) {
    device().setOnline(false);
    EXPECT_EQ(upload(), "none");
    EXPECT_THAT(http().requests("vg3.php"), IsEmpty());
}

}  // namespace
}  // namespace tembarol

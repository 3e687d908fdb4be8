/*
 * Checks the progress marks of the reward tasks in two ways. One test passes a hand-filled
 * PlayerData straight to progressMark, and the others load the gorevler scene and read the texts
 * that it shows. The page tests sign in and set up the player file, language or connection before
 * the load, then step three frames before they read anything.
 */
#include "rewards/tasks/tasks_page.h"
#include "shell/adverts/ad_caller.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using rewards::progressMark;
using rewards::tasks;

// Cuts the column after each "<br>" and leaves the tag on the piece, so a piece compares directly
// with a progressMark result. Text behind the last tag is dropped: "a<br>b<br>c" gives two pieces,
// and a column without a tag gives none.
std::vector<std::string> marksOf(const std::string& column) {
    std::vector<std::string> marks;
    for (std::size_t at = 0, end; (end = column.find("<br>", at)) != std::string::npos; at = end + 4)
        marks.push_back(column.substr(at, end + 4 - at));
    return marks;
}

// Sprite 0 marks a finished task and sprite 1 a locked one. Counts come in two forms, with a
// target as in (7/15) or bare as in (40).
TEST(TaskMarks, DoneComesFirstThenTheLockThenTheCount) {
    PlayerData player;
    player.yedincisoru = 7;
    player.bilbakalim30 = 12;
    player.soru250durum = 1;
    player.soru500 = 40;
    player.soru1000 = 40;
    player.soru1000durum = 0;
    player.adamasmaca75 = 9;
    player.adamasmaca75durum = 1;
    const auto task = tasks();
    EXPECT_EQ(progressMark(task[0], player), "<b>(7/15)</b><br>");
    EXPECT_EQ(progressMark(task[1], player), "<b>(0/50)</b><br>");
    EXPECT_EQ(progressMark(task[2], player), "<b>(<sprite=0>)</b><br>");
    EXPECT_EQ(progressMark(task[3], player), "<b>(40)</b><br>");
    EXPECT_EQ(progressMark(task[4], player), "<b>(<sprite=1>)</b><br>");  // Its count stays hidden.
    EXPECT_EQ(progressMark(task[6], player), "<b>(<sprite=0>)</b><br>");  // Done although still locked.
    EXPECT_EQ(progressMark(task[9], player), "<b>(12)</b><br>");
    EXPECT_EQ(tasks().size(), 29u);
}

class TasksTest : public AppTest {
protected:
    rewards::TaskProgressAndEventsScreen& page() { return behaviour<rewards::TaskProgressAndEventsScreen>(); }
};

TEST_F(TasksTest, ThePageShowsEveryRowFromThePlayerFileAndTheDaysEvents) {
    signIn();
    editPlayer([](PlayerData& player) {
        player.yedincisoru = 7;
        player.yilan40 = 33;
        player.kule40durum = 1;
    });
    auto& adverts = behaviour<aDCaller>();
    settings().set(IntKey{"ReklamSayisi"}, 4);
    // Loading the page raises this count from 1 to 2, which stays below the quota of 4 set above.
    adverts.reklamsayisi = 1;
    load("gorevler");
    step(3);
    const auto marks = marksOf(text("sonuclar"));
    ASSERT_EQ(marks.size(), 29u);
    EXPECT_EQ(marks[0], "<b>(7/15)</b><br>");
    EXPECT_EQ(marks[26], "<b>(<sprite=0>)</b><br>");
    EXPECT_EQ(marks[28], "<b>(33)</b><br>");
    const std::string names = text("tekliste");
    EXPECT_EQ(std::count(names.begin(), names.end(), '\n'), 29);
    EXPECT_THAT(names, testing::StartsWith("Arenada 7. soruya 15 kez ulaş\n"));
    // Here the two names follow each other directly; the plain list in the next test has an empty
    // line between them.
    EXPECT_THAT(names, testing::HasSubstr("Keskin Kılıç: 25 kez kazan\nKeskin Kenar"));
    EXPECT_TRUE(visible("tekliste"));
    EXPECT_FALSE(visible("gorevlistesi"));
    EXPECT_EQ(page().t1.text(), "Günlük Görevler");
    EXPECT_THAT(text("etkinlikler"), testing::StartsWith("Bugün Görev Günü!"));
    EXPECT_EQ(adverts.reklamsayisi, 2);
    EXPECT_THAT(http().requests("etkinlikler.php").back(), testing::EndsWith("&islem=kontrol"));

    setKey(KeyCode::Escape, true);
    step(2);
    setKey(KeyCode::Escape, false);
    EXPECT_EQ(scene().name(), "AnaProfil");
}

TEST_F(TasksTest, APlainFontLanguageShowsThePlainListWithItsGap) {
    signIn();
    settings().set(TextKey{"dil"}, "ja");
    device().setOnline(false);
    load("gorevler");
    step(3);
    EXPECT_TRUE(visible("gorevlistesi"));
    EXPECT_FALSE(visible("tekliste"));
    EXPECT_THAT(text("gorevlistesi"), testing::HasSubstr("Fruit Slice: win 25 times\n\nSharp Edge"));
    EXPECT_EQ(text("etkinlikler"), "You need to be online to see the events.");  // "ja" reads the English texts.
    EXPECT_THAT(http().requests("etkinlikler.php"), testing::IsEmpty());
}

}  // namespace
}  // namespace tembarol

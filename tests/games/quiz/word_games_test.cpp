/*
 * Drives the hangman and picture-reveal games as a player would: open a scene, tap letter keys,
 * step the app until the result scene appears, then compare the player's record with a copy taken
 * before. The word differs by round, so the tests read it from the running game and let lettersOf
 * sort the keys into right and wrong ones. Win and task counts are read only after the result
 * scene has been stepped. Further tests check the word lists against the keys on the keyboard, and
 * the texts and fanfare of several result screens.
 */
#include <set>

#include "core/text.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "games/quiz/PictureReveal/picture_reveal.h"
#include "games/quiz/TimedHangman/hangman.h"
#include "shell/kept_objects.h"
#include "support/app_test.h"
#include "support/replies.h"

namespace tembarol {
namespace {

using hangman::TimedHangmanGame;
using picture_reveal::PictureRevealWordGame;

/// The keys that the answer needs, each once, and some that it does not.
struct Letters {
    // Both lists keep the order of quiz::keyLetters, so misses[0], misses[1] and so on are
    // different keys to tap.
    std::vector<std::string> hits, misses;
};
// Works on code points, since a letter such as Ş takes two bytes in UTF-8. The answer must already
// be in capitals, as keyboard.answer is: "ŞARJ CİHAZI" gives nine hits, with A listed once though
// it stands in two places.
Letters lettersOf(const std::string& answer) {
    Letters letters;
    const std::u32string characters = text::decode(answer);
    for (const std::string_view key : quiz::keyLetters) {
        // Only the first code point of a key is compared, so each key has to be a single letter.
        const bool inAnswer = characters.find(text::decode(key)[0]) != std::u32string::npos;
        (inAnswer ? letters.hits : letters.misses).emplace_back(key);
    }
    // Spaces in the answer match no key and so appear in neither list.
    return letters;
}

class WordGamesTest : public AppTest {
protected:
    // The key objects are named after their letters, and both games keep them under the same
    // panel, so one helper serves both.
    void tapKey(const std::string& letter) { tap("Canvas/Panel/" + letter); }
};

TEST_F(WordGamesTest, TheHangmanListsHoldTheirEntriesAsGivenAndEachCanBeSpelled) {
    const std::vector<hangman::Category> categories = hangman::readCategories(engine().platform);
    // An assertion that stops the test, because the loop below indexes sizes, which has exactly 11
    // places.
    ASSERT_EQ(categories.size(), 11u);
    // These add up to the 430 checked below. A word moved from one category to another keeps that
    // total but fails here.
    const std::array<std::size_t, 11> sizes{93, 22, 23, 12, 38, 33, 67, 30, 36, 26, 50};
    std::size_t total = 0;
    for (std::size_t n = 0; n < categories.size(); ++n) {
        EXPECT_EQ(categories[n].words.size(), sizes[n]) << categories[n].label;
        total += categories[n].words.size();
    }
    EXPECT_EQ(total, 430u);
    EXPECT_EQ(categories[0].label, "Bir Eşya");
    // Repeated entries are kept and not merged, and "kestane" below keeps its small first letter:
    // reading the lists changes nothing in them.
    EXPECT_EQ(std::ranges::count(categories[0].words, "Kablo"), 3);
    EXPECT_EQ(std::ranges::count(categories[7].words, "kestane"), 1);
    EXPECT_EQ(categories[10].label, "Bir doğa oluşumu veya olayı");

    // The space counts as allowed because the keyboard never asks for it; every other character,
    // once in capitals, must have a key or the word could not be solved.
    std::set<char32_t> keys{U' '};
    for (const std::string_view key : quiz::keyLetters) keys.insert(text::decode(key)[0]);
    for (const auto& category : categories)
        for (const std::string& word : category.words)
            for (const char32_t character : text::decode(text::upper(word)))
                EXPECT_TRUE(keys.contains(character)) << word;
}

TEST_F(WordGamesTest, TheKeyboardRevealsEveryPlaceOfALetterAndSkipsSpaces) {
    quiz::LetterKeyboard keyboard;
    keyboard.setWord("Şarj cihazı");
    EXPECT_EQ(keyboard.answer, "ŞARJ CİHAZI");
    // Ten places, not nine letters: the two A's count separately and the space not at all.
    EXPECT_EQ(keyboard.lettersToFind, 10);
    // Characters stand two spaces apart, and the space of the answer is kept as a character, which
    // makes five spaces between the words.
    EXPECT_EQ(keyboard.displayed(), "_  _  _  _     _  _  _  _  _  _");
    EXPECT_EQ(keyboard.check("A").revealed, 2);
    EXPECT_EQ(keyboard.check("I").revealed, 1);  // The dotless ı of "cihazı"; the i became İ.
    EXPECT_EQ(keyboard.check("X").revealed, 0);
    EXPECT_EQ(keyboard.misses, 1);
    EXPECT_EQ(keyboard.displayed(), "_  A  _  _     _  _  _  A  _  I");
    for (const char* letter : {"Ş", "R", "J", "C", "İ", "H"}) EXPECT_FALSE(keyboard.check(letter).solved);
    EXPECT_TRUE(keyboard.check("Z").solved);
    EXPECT_EQ(keyboard.displayed(), keyboard.spacedAnswer());
}

TEST_F(WordGamesTest, HangmanWonByItsLettersCountsTheWinAndBothTasks) {
    signIn();
    const PlayerData before = player();
    open("ManOyunu");
    const auto& game = behaviour<TimedHangmanGame>();
    const Letters letters = lettersOf(game.keyboard.answer);
    // One miss draws the first part only, and the round can still be won after it.
    tapKey(letters.misses[0]);
    EXPECT_TRUE(visible("Canvas/kafa"));
    EXPECT_FALSE(visible("Canvas/vucut"));
    for (const std::string& letter : letters.hits) tapKey(letter);
    EXPECT_TRUE(game.roundOver());
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "ManOyunuBitti"; }, 1));
    // The result scene does the task counting, as the test that loads it directly shows, so it
    // needs some steps before the record is read.
    step(3);
    const PlayerData after = player();
    EXPECT_EQ(after.adamasmacai, before.adamasmacai + 1);
    EXPECT_EQ(after.adamasmacak, before.adamasmacak + 1);
    // The count is spelled adamasamca30, while the flag and the task name use adamasmaca30;
    // searching for one spelling misses the other.
    EXPECT_EQ(after.adamasamca30, before.adamasamca30 + 1);
    EXPECT_EQ(after.adamasmaca75, before.adamasmaca75 + 1);
}

TEST_F(WordGamesTest, HangmanWinThatReachesBothGoalsReportsBothTasks) {
    signIn();
    // Each count is one short of its goal, 30 and 75, so this single win reaches both.
    editPlayer([](PlayerData& player) {
        player.adamasamca30 = 29;
        player.adamasmaca75 = 74;
    });
    const int tokens = player().oj;
    http().answer("gorev2.php", " 1");
    open("ManOyunu");
    // The loop runs over a member of a temporary Letters, which the range keeps alive until the
    // loop ends.
    for (const std::string& letter : lettersOf(behaviour<TimedHangmanGame>().keyboard.answer).hits) tapKey(letter);
    // The second task waits for the first one's reply.
    waitsForReplies = false;
    // The first request goes out but its reply is kept back. Until release() its flag must stay 0
    // and the 75-task must not be asked.
    http().hold("gorev2.php");
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "ManOyunuBitti"; }, 1));
    step(5);
    EXPECT_THAT(http().requests("gorev2.php"), testing::ElementsAre(testing::HasSubstr("gorev=adamasmaca30")));
    EXPECT_EQ(player().adamasmaca30durum, 0);
    http().release();
    waitsForReplies = true;
    step(5);
    EXPECT_THAT(http().requests("gorev2.php"), testing::ElementsAre(testing::HasSubstr("gorev=adamasmaca30"),
                                                                    testing::HasSubstr("gorev=adamasmaca75")));
    const PlayerData after = player();
    EXPECT_EQ(after.adamasmaca30durum, 1);
    EXPECT_EQ(after.adamasmaca75durum, 1);
    // Reaching the goal sets the flag and leaves the count at 29; it is not raised to 30. The two
    // tasks bring one token each.
    EXPECT_EQ(after.adamasamca30, 29);
    EXPECT_EQ(after.oj, tokens + 2);
}

// A 30-task request that brings no reply ends the task step: the 75-task is neither asked nor counted.
TEST_F(WordGamesTest, HangmanTaskRequestThatFailsEndsTheTaskStep) {
    signIn();
    for (const std::string_view failure : {"refused", "dropped"}) {
        SCOPED_TRACE(failure);
        // Set again on each turn so that both failures start alike. With 10 the 75-task is far
        // from its goal, so it could only be counted, not asked.
        editPlayer([](PlayerData& player) {
            player.adamasamca30 = 29;
            player.adamasmaca75 = 10;
        });
        http().answer("gorev2.php", replies::named(failure));
        // Requests of the earlier turn stay in the list, so the check is for one more than before.
        const auto asked = http().requests("gorev2.php").size();
        // Loading the won scene directly stands for a win without playing a round.
        load("ManOyunuBitti");
        step(3);
        EXPECT_THAT(http().requests("gorev2.php"), testing::SizeIs(asked + 1));
        EXPECT_EQ(player().adamasamca30, 29);
        EXPECT_EQ(player().adamasmaca30durum, 0);
        EXPECT_EQ(player().adamasmaca75, 10);
    }
    // With a reply, the 75-task's count goes on.
    http().answer("gorev2.php", replies::saying("0"));
    // The 30-task still stands at 29 and is asked again. This time a reply comes, though not a
    // paying one, and the other count moves from 10 to 11.
    load("ManOyunuBitti");
    step(3);
    EXPECT_EQ(player().adamasmaca75, 11);
}

TEST_F(WordGamesTest, HangmanSixWrongLettersLoseAtOnceAndShowTheAnswer) {
    signIn();
    const PlayerData before = player();
    open("ManOyunu");
    const auto& game = behaviour<TimedHangmanGame>();
    const Letters letters = lettersOf(game.keyboard.answer);
    // Six different wrong keys are needed, since tapping the same one again would not count.
    for (int miss = 0; miss < 6; ++miss) tapKey(letters.misses[miss]);
    for (const std::string_view part : TimedHangmanGame::parts) EXPECT_TRUE(visible("Canvas/" + std::string(part)));
    EXPECT_EQ(text("Canvas/kelime"), game.keyboard.answer);
    EXPECT_TRUE(visible("Canvas/engel"));
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "ManOyunuKazanamadi"; }, 3));
    step(2);
    EXPECT_EQ(player().adamasmacay, before.adamasmacay + 1);
    // adamasmacak rises with a win but not with a loss, unlike adamasmacay.
    EXPECT_EQ(player().adamasmacak, before.adamasmacak);
}

TEST_F(WordGamesTest, HangmanRunsOutOfTimeWithTheDrawingAsFarAsItGot) {
    open("ManOyunu");
    // A copy, because the Letters it comes from is gone at the end of this statement.
    const std::string miss = lettersOf(behaviour<TimedHangmanGame>().keyboard.answer).misses[0];
    tapKey(miss);
    tapKey(miss);  // A key works once: the miss is not counted twice.
    EXPECT_EQ(behaviour<TimedHangmanGame>().keyboard.misses, 1);
    // A little more than the full round, so that rounding in the steps cannot leave the clock just
    // above zero.
    stepSeconds(TimedHangmanGame::roundSeconds + 0.1f);
    EXPECT_EQ(text("Canvas/sure"), "0");
    EXPECT_TRUE(visible("Canvas/kafa"));
    EXPECT_FALSE(visible("Canvas/vucut"));
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "ManOyunuKazanamadi"; }, 3));
}

TEST_F(WordGamesTest, ThePictureListNumbersItsEntriesInOrderAndEachCanBeSpelled) {
    const std::vector<picture_reveal::Entry> entries = picture_reveal::readEntries(engine().platform);
    ASSERT_EQ(entries.size(), 241u);
    // Numbers are text and start at 1: entries[0] has "1" and entries[240] has "241".
    for (std::size_t n = 0; n < entries.size(); ++n) EXPECT_EQ(entries[n].number, std::to_string(n + 1));
    // Two neighbours, numbers 107 and 108, share a word and must both remain, as each has its own
    // number.
    EXPECT_EQ(entries[106].word, "Saat");
    EXPECT_EQ(entries[107].word, "Saat");
    EXPECT_EQ(entries[139].word, "Ejder Meyvesi");
    EXPECT_EQ(entries[140].word, "karadut");
    EXPECT_EQ(entries[240].word, "Lale");
    // Each character is passed to lettersOf as an answer of its own; exactly one hit means that
    // exactly one key types it.
    for (const auto& entry : entries)
        for (const char32_t character : text::decode(text::upper(entry.word)))
            EXPECT_TRUE(character == U' ' || lettersOf(text::encode(std::u32string(1, character))).hits.size() == 1)
                << entry.word;
}

TEST_F(WordGamesTest, ThePictureGameWonWithTwoLiftsCountsTheWin) {
    signIn();
    const PlayerData before = player();
    open("ResimBul");
    auto& game = behaviour<PictureRevealWordGame>();
    std::vector<std::string> covered;
    // Collects the tiles that are still covered, so the test need not know which one the game
    // lifted.
    for (int n = 1; n <= PictureRevealWordGame::tileCount; ++n)
        if (visible("Canvas/resim/" + std::to_string(n))) covered.push_back("Canvas/resim/" + std::to_string(n));
    ASSERT_EQ(covered.size(), 15u);  // One tile is lifted at the start.
    for (int lift = 0; lift < 3; ++lift) tap(covered[lift]);
    EXPECT_FALSE(visible(covered[0]));
    EXPECT_FALSE(visible(covered[1]));
    EXPECT_TRUE(visible(covered[2]));  // Only two lifts are the player's.
    // The third tap changed nothing: hak stops at 0 and does not go below it.
    EXPECT_EQ(game.hak, 0);

    for (const std::string& letter : lettersOf(game.keyboard.answer).hits) tapKey(letter);
    EXPECT_FALSE(visible(covered[2]));  // The whole picture shows.
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "ResimBulBitti"; }, 1));
    step(3);
    const PlayerData after = player();
    EXPECT_EQ(after.resimi, before.resimi + 1);
    EXPECT_EQ(after.resimk, before.resimk + 1);
}

TEST_F(WordGamesTest, ThePictureGameLostBySixMissesShowsTheWordAndTheWholePicture) {
    signIn();
    const PlayerData before = player();
    open("ResimBul");
    const auto& game = behaviour<PictureRevealWordGame>();
    for (int miss = 0; miss < 6; ++miss) tapKey(lettersOf(game.keyboard.answer).misses[miss]);
    EXPECT_EQ(text("Canvas/kelime"), game.keyboard.answer);
    // Losing uncovers every tile, though the player lifted none here.
    for (int n = 1; n <= PictureRevealWordGame::tileCount; ++n)
        EXPECT_FALSE(visible("Canvas/resim/" + std::to_string(n)));
    ASSERT_TRUE(stepUntil([&] { return scene().name() == "ResimBulKazanamadi"; }, 3));
    step(2);
    EXPECT_EQ(player().resimy, before.resimy + 1);
}

TEST_F(WordGamesTest, ThePictureGameOnlyAsksForPicturesThatItHas) {
    // A sample: 40 openings can meet at most 40 of the 241 entries.
    for (int round = 0; round < 40; ++round) {
        open("ResimBul");
        const auto& game = behaviour<PictureRevealWordGame>();
        EXPECT_TRUE(engine().pictures.exists("resimbul/" + game.resim)) << game.resim;
    }
}

// Of the quiz games' result screens, the hangman's and the picture game's keep the texts they were built with.
TEST_F(WordGamesTest, OnlyTheResultScreensWithLanguageLinesFillThem) {
    signIn();
    for (const auto& [sceneName, fills] : {std::pair{"ManOyunuBitti", false},
                                           {"ManOyunuKazanamadi", false},
                                           {"ResimBulBitti", false},
                                           {"ResimBulKazanamadi", false},
                                           {"GorselHafizaBitti", true},
                                           {"GorselHafizaKazanamadi", true}}) {
        load(sceneName);
        // Written after loading and before the steps, so a screen that fills its texts during them
        // overwrites the mark, and one that does not leaves it.
        ui::Widget(&object("yenidenoyna")).setText("mark");
        step(3);
        EXPECT_EQ(text("yenidenoyna") != "mark", fills) << sceneName;
    }
}

// The visual memory's fanfare ignores the sound switch; the other won screens heed it.
TEST_F(WordGamesTest, TheWonScreensFanfareFollowsTheSoundSwitchSaveTheVisualMemorys) {
    signIn();
    Audio& audio = engine().service<Audio>();
    for (const auto& [sceneName, sounds, heard] : {std::tuple{"UcBardakBitti", 0, false},
                                                   {"UcBardakBitti", 1, true},
                                                   {"ManOyunuBitti", 0, false},
                                                   {"GorselHafizaBitti", 0, true},
                                                   {"GorselHafizaBitti", 1, true}}) {
        // The switch has to be set before the scene loads, because the fanfare belongs to the
        // screen's first steps.
        behaviour<DontDestroy>().seskontrol = sounds;
        // The count runs on through all the turns, so only the difference tells what this screen
        // played.
        const int before = audio.timesPlayed("fanfare");
        load(sceneName);
        step(3);
        EXPECT_EQ(audio.timesPlayed("fanfare") - before, heard ? 1 : 0) << sceneName << " with sounds " << sounds;
    }
}

}  // namespace
}  // namespace tembarol

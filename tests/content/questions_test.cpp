#include <gmock/gmock.h>

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "content/question_checks.h"
#include "core/text.h"
#include "shell/kept_objects.h"
#include "shell/text/questions.h"

// The question files as they ship: the knowledge arena and the duel draw a line number up to each level's count, so
// every line must be a whole question that a player can read and answer before the clock runs out.
namespace tembarol {
namespace {

// Longest question and option, in letters, that still fit their boxes and read within the eighteen seconds.
constexpr std::size_t longestQuestion = 150;
constexpr std::size_t longestOption = 45;

struct Level {
    int number;
    int drawnLines;  ///< How many lines the app draws from.
    bool present;
    std::vector<std::string> lines;
};

std::optional<std::vector<std::string>> readLines(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    std::stringstream whole;
    whole << file.rdbuf();
    std::vector<std::string> lines = text::split(whole.str(), '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();  // The final line feed ends a line; it starts none.
    return lines;
}

// TEMBAROL_CONTENT in the environment checks another copy of the files, say one being edited elsewhere.
std::string contentFolder() {
    const char* other = std::getenv("TEMBAROL_CONTENT");
    return other && *other ? other : TEMBAROL_CONTENT;
}

const std::vector<Level>& levels() {
    static const std::vector<Level> all = [] {
        DontDestroy3 counts;
        counts.setQuestionCounts();
        std::vector<Level> read;
        for (const auto& [number, drawn] :
             {std::pair{1, counts.ckolay1}, {2, counts.kolay1}, {3, counts.orta1}, {4, counts.zor1}}) {
            const auto lines = readLines(fmt::format("{}/{}", contentFolder(), questionPath(number)));
            read.push_back({number, drawn, lines.has_value(), lines.value_or(std::vector<std::string>{})});
        }
        return read;
    }();
    return all;
}

std::string where(const Level& level, std::size_t index) {
    return questionPath(level.number) + ":" + std::to_string(index + 1);
}

TEST(QuestionFiles, HoldEveryLineTheAppDraws) {
    for (const Level& level : levels()) {
        EXPECT_TRUE(level.present) << questionPath(level.number) << " is missing";
        EXPECT_GE(static_cast<int>(level.lines.size()), level.drawnLines) << questionPath(level.number);
    }
}

TEST(QuestionFiles, EveryLineIsAQuestionWithFourDistinctOptionsAndOneRightLetter) {
    for (const Level& level : levels()) {
        for (std::size_t i = 0; i < level.lines.size(); ++i) {
            const std::string& line = level.lines[i];
            ASSERT_EQ(text::sanitized(line), line) << where(level, i) << " is not UTF-8";
            EXPECT_EQ(text::split(line, '~').size(), 6u) << where(level, i) << " has a stray field";
            const auto question = Question::parse(line);
            ASSERT_TRUE(question) << where(level, i);
            EXPECT_FALSE(text::trim(question->text).empty()) << where(level, i);
            EXPECT_EQ(question->dogrucevap.size(), 1u) << where(level, i);
            EXPECT_TRUE(question->rightOption()) << where(level, i) << " names no option: " << question->dogrucevap;
            std::set<std::string> options;
            for (const std::string& option : question->options) {
                EXPECT_FALSE(text::trim(option).empty()) << where(level, i);
                EXPECT_EQ(text::trim(option), option) << where(level, i) << " pads an option";
                options.insert(text::lower(option));
            }
            EXPECT_EQ(options.size(), 4u) << where(level, i) << " repeats an option";
        }
    }
}

TEST(QuestionFiles, NoQuestionIsAskedTwice) {
    std::map<std::string, std::string> firstSeen;
    for (const Level& level : levels()) {
        for (std::size_t i = 0; i < level.lines.size(); ++i) {
            const auto question = Question::parse(level.lines[i]);
            if (!question) continue;  // Reported by the test of the line format.
            const auto [seen, isNew] = firstSeen.emplace(text::lower(text::trim(question->text)), where(level, i));
            EXPECT_TRUE(isNew) << where(level, i) << " repeats " << seen->second << ": " << question->text;
        }
    }
}

// A player who always taps the same letter must gain nothing from it.
TEST(QuestionFiles, SpreadTheRightLetterEvenly) {
    for (const Level& level : levels()) {
        std::map<std::string, int> right;
        for (const std::string& line : level.lines)
            if (const auto question = Question::parse(line)) ++right[question->dogrucevap];
        const double total = static_cast<double>(level.lines.size());
        if (total == 0) continue;  // A file that is missing or empty fails the test of the line counts.
        for (std::string_view letter : optionLetters) {
            const double share = right[std::string(letter)] / total;
            EXPECT_GE(share, 0.18) << questionPath(level.number) << " " << letter;
            EXPECT_LE(share, 0.32) << questionPath(level.number) << " " << letter;
        }
    }
}

TEST(QuestionFiles, QuestionsAndOptionsAreShortEnoughToRead) {
    for (const Level& level : levels()) {
        for (std::size_t i = 0; i < level.lines.size(); ++i) {
            const auto question = Question::parse(level.lines[i]);
            if (!question) continue;
            EXPECT_LE(text::decode(question->text).size(), longestQuestion) << where(level, i);
            for (const std::string& option : question->options)
                EXPECT_LE(text::decode(option).size(), longestOption) << where(level, i) << ": " << option;
        }
    }
}

std::vector<question_checks::Asked> allQuestions() {
    std::vector<question_checks::Asked> all;
    for (const Level& level : levels())
        for (std::size_t i = 0; i < level.lines.size(); ++i)
            if (const auto question = Question::parse(level.lines[i])) all.push_back({where(level, i), *question});
    return all;
}

Question ask(std::string text, std::array<std::string, 4> options, std::string right = "A") {
    return {std::move(text), std::move(options), std::move(right)};
}

TEST(RepeatedQuestions, AreToldFromQuestionsThatOnlyShareAnAnswerOrTheirWording) {
    struct Case {
        Question first, second;
        bool repeat;
    };
    const std::vector<Case> cases{
        // Mirrored: each answer is asked in the other's stem.
        {ask("Letonya'nın başkenti hangi şehirdir?", {"Riga", "Tallinn", "Vilnius", "Minsk"}),
         ask("Riga hangi Baltık ülkesinin başkentidir?", {"Letonya", "Estonya", "Litvanya", "Polonya"}), true},
        // One answer asked in full in the other's stem, the other in part.
        {ask("Haritalardan oluşan kitaplara ne ad verilir?", {"Atlas", "Sözlük", "Antoloji", "Takvim"}),
         ask("Atlas ne tür bir kitaptır?", {"Haritalar kitabı", "Şiir kitabı", "Yemek kitabı", "Masal kitabı"}), true},
        {ask("Bulgur ve kıymadan yapılan, içi doldurulup kızartılan köfte hangi adla anılır?",
             {"İçli köfte", "İnegöl köfte", "Kadınbudu köfte", "Çiğ köfte"}),
         ask("Köfte genellikle hangi malzemeden yapılır?", {"Kıyma", "Pirinç", "Mercimek", "Patates"}), false},
        // A name spelled two ways, the stem worded anew.
        {ask("Don Kişot'un atı romanda hangi adla geçer?", {"Rocinante", "Düldül", "Kırat", "Bucephalus"}),
         ask("Don Kişot'un atının adı nedir?", {"Bucephalus", "Rosinante", "Pegasus", "Dulcinea"}, "B"), true},
        {ask("KALAY elementi hangi simgeyle gösterilir?", {"Sn", "Ti", "Ta", "S"}),
         ask("Kalay elementi hangi simgeyle gösterilir?", {"Ti", "Sn", "Ta", "S"}, "B"), true},
        // One answer, one wording, two subjects.
        {ask("Foça hangi şehrimizin ilçesidir?", {"İzmir", "Aydın", "Manisa", "Muğla"}),
         ask("Bergama hangi şehrimizin ilçesidir?", {"İzmir", "Aydın", "Manisa", "Muğla"}), false},
        {ask("Voleybolda sahadaki oyuncu sayısı kaçtır?", {"6", "5", "7", "11"}),
         ask("Bir karıncanın bacak sayısı kaçtır?", {"6", "4", "8", "10"}), false},
        // Each answer in the other's stem, but the questions share nothing else.
        {ask("Trabzon hangi bölgemizde bulunur?", {"Karadeniz", "Ege", "Marmara", "Akdeniz"}),
         ask("Bordo mavi renkleri hangi Karadeniz takımına aittir?",
             {"Trabzonspor", "Rizespor", "Samsunspor", "Giresunspor"}),
         false},
    };
    // Which words are common is read from the shipped files.
    std::vector<Question> wording;
    for (const auto& asked : allQuestions()) wording.push_back(asked.question);
    const question_checks::Repeats judge(wording);
    for (const Case& c : cases)
        EXPECT_EQ(judge.why(c.first, c.second).has_value(), c.repeat) << c.first.text << " / " << c.second.text;
}

TEST(QuestionFiles, AskNoFactTwice) {
    const auto all = allQuestions();
    for (const auto& repeat : question_checks::repeats(all))
        ADD_FAILURE() << all[repeat.second].where << " repeats " << all[repeat.first].where << " (" << repeat.why
                      << "): " << all[repeat.first].question.text << " / " << all[repeat.second].question.text;
}

TEST(GivenAwayOptions, AreTheRightOnesAloneRepeatingTheQuestionsWords) {
    struct Case {
        Question question;
        std::optional<std::string> word;
    };
    const std::vector<Case> cases{
        {ask("Behçet hastalığını ilk tanımlayan hekim kimdir?",
             {"Hulusi Behçet", "Cemil Topuzlu", "Akif Şakir", "Tevfik Sağlam"}),
         "behçet"},
        // The suffix differs; the word is the same.
        {ask("Adını Mendeleyev'den alan element hangisidir?", {"Nobelyum", "Mendelevyum", "Fermiyum", "Küriyum"}, "B"),
         "mendelevyum"},
        // A wrong option repeats a word too, so the wording points nowhere.
        {ask("Kanun hangi tür çalgıdır?", {"Telli çalgı", "Vurmalı çalgı", "Üflemeli", "Yaylı"}), std::nullopt},
        {ask("Kuveyt'in başkenti hangi şehirdir?", {"Riyad", "Doha", "Kuveyt", "Manama"}, "C"), "kuveyt"},
        {ask("Güneş sistemindeki en büyük gezegen hangisidir?", {"Jüpiter", "Satürn", "Neptün", "Dünya"}),
         std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(question_checks::givenAway(c.question), c.word) << c.question.text;
}

// At the two harder levels a right option that alone repeats its question's words is answered without knowing it.
TEST(QuestionFiles, HarderLevelsGiveNoRightOptionAwayByItsWording) {
    for (const Level& level : levels()) {
        if (level.number < 3) continue;
        for (std::size_t i = 0; i < level.lines.size(); ++i) {
            const auto question = Question::parse(level.lines[i]);
            const auto word = question ? question_checks::givenAway(*question) : std::nullopt;
            if (word) ADD_FAILURE() << where(level, i) << " repeats \"" << *word << "\" only in the right option";
        }
    }
}

// A player who always taps the longest option must gain little from it: drawn freely it is right a quarter of the
// time.
TEST(QuestionFiles, LongestOptionIsRightNoMoreOftenThanTheOthers) {
    for (const Level& level : levels()) {
        int alone = 0, right = 0;
        for (const std::string& line : level.lines) {
            if (const auto question = Question::parse(line)) {
                const auto longest = question_checks::longestOption(*question);
                alone += longest.alone;
                right += longest.right;
            }
        }
        if (alone == 0) continue;
        EXPECT_LE(right / static_cast<double>(alone), 0.30)
            << questionPath(level.number) << ": the longest option is right in " << right << " of " << alone;
    }
}

// Right letters dealt as A, B, C and D in each run of four let a player strike out the letters already used.
TEST(QuestionFiles, RightLettersFollowNoRunOfFour) {
    EXPECT_DOUBLE_EQ(question_checks::shareOfFourLetterRuns({"A", "B", "C", "D", "A", "B", "C", "D"}), 1.0);
    // Each four dealt afresh still shows through the windows that straddle two of them.
    EXPECT_DOUBLE_EQ(question_checks::shareOfFourLetterRuns({"B", "D", "A", "C", "C", "A", "B", "D"}), 0.4);
    EXPECT_DOUBLE_EQ(question_checks::shareOfFourLetterRuns({"A", "A", "B", "C", "D", "D"}), 1.0 / 3);
    for (const Level& level : levels()) {
        std::vector<std::string> letters;
        for (const std::string& line : level.lines)
            if (const auto question = Question::parse(line)) letters.push_back(question->dogrucevap);
        EXPECT_LE(question_checks::shareOfFourLetterRuns(letters), 0.2) << questionPath(level.number);
    }
}

// The hardest level asks as the others do, not with a fragment such as "Grenada'nın başkenti:".
TEST(QuestionFiles, HardestLevelAsksEveryQuestion) {
    for (const Level& level : levels()) {
        if (level.number != questionLevels) continue;
        for (std::size_t i = 0; i < level.lines.size(); ++i) {
            const auto question = Question::parse(level.lines[i]);
            if (!question) continue;
            EXPECT_TRUE(question->text.ends_with("?")) << where(level, i) << ": " << question->text;
        }
    }
}

}  // namespace
}  // namespace tembarol

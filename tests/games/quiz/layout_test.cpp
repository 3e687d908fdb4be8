/*
 * Opens the quiz play screens and some result screens and checks them as a player sees them: no
 * clipped label, a way back that works, and no text left untranslated in English. The text checks
 * collect the offending labels and expect an empty list, so a failure names them. For the tightest
 * fit, the longest texts found in the content files are put straight into the labels.
 */
#include "core/text.h"
#include "engine/render/label.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/text/questions.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using LayoutTest = AppTest;

TEST_F(LayoutTest, NoPlayScreenClipsItsText) {
    for (const char* name : {"SayiTuttum", "HizliToplama", "GorselHafiza", "UcBardak", "ManOyunu", "ResimBul",
                             "BilgiArenasi", "SayiTuttumBitti", "ManOyunuKazanamadi"}) {
        open(name);
        step(30);
        EXPECT_THAT(clippedLabels(), testing::IsEmpty()) << name;
    }
}

TEST_F(LayoutTest, TheLongestWordAndTheLongestQuestionFit) {
    open("ManOyunu");
    step();
    object("Canvas/kelime").get<Label>()->text = "M  E  R  C  A  N     B  A  L  I  Ğ  I";  // 37 characters.
    EXPECT_THAT(clippedLabels(), testing::IsEmpty());

    // The longest question and options of the files that have landed.
    std::string question;
    // Each option position keeps its own longest text, so the screen is tested with a mix that may
    // be worse than any single question.
    std::array<std::string, 4> options;
    for (int level = 1; level <= questionLevels; ++level) {
        // A file that is not there counts as empty text, and lines that do not parse are passed
        // over, so the test works with whatever content exists.
        const auto lines = engine().platform.files.readContent(questionPath(level));
        for (const std::string& line : text::split(lines.value_or(""), '\n')) {
            const std::optional<Question> parsed = Question::parse(line);
            if (!parsed) continue;
            if (text::length(parsed->text) > text::length(question)) question = parsed->text;
            for (int n = 0; n < 4; ++n)
                if (text::length(parsed->options[n]) > text::length(options[n])) options[n] = parsed->options[n];
        }
    }
    open("BilgiArenasi");
    step(3);
    object("Canvas/soruText").get<Label>()->text = question;
    for (int n = 0; n < 4; ++n) {
        const std::string name = std::string(optionLetters[n]) + "secenegi";
        object("Canvas/" + name + "/" + name + "Btn/" + name + "Text").get<Label>()->text = options[n];
    }
    EXPECT_THAT(clippedLabels(), testing::IsEmpty()) << question;

    // Sixty times 14 characters makes 840, far more than the label holds.
    std::string tooLong;
    for (int n = 0; n < 60; ++n) tooLong += "Uzun bir soru ";
    object("Canvas/soruText").get<Label>()->text = tooLong;
    EXPECT_THAT(clippedLabels(), testing::Not(testing::IsEmpty()));  // The check itself can see a clipped text.
}

TEST_F(LayoutTest, EveryPlayScreenHasAWayBackThatNoBlockerCovers) {
    struct Way {
        const char* scene;
        const char* back;
        bool backKey;  ///< Whether the device's back key leaves too.
    };
    // Each screen is left twice, first by its button and then, after being opened again, by the
    // back key. HizliToplama is expected to stay when the key is pressed, so the result is
    // compared with backKey instead of being required.
    for (const auto& [name, back, backKey] :
         {Way{"SayiTuttum", "Canvas/geri", true}, Way{"HizliToplama", "Canvas/geri", false},
          Way{"GorselHafiza", "Canvas/geri", true}, Way{"UcBardak", "Canvas/geri", true},  // Its blocker is up.
          Way{"ManOyunu", "Canvas/geriDon", true}, Way{"ResimBul", "Canvas/geriDon", true},
          Way{"BilgiArenasi", "Canvas/geriTusu", true}}) {
        open(name);
        step(2);
        tap(back);
        step(2);
        EXPECT_EQ(scene().name(), "AnaProfil") << name;
        open(name);
        step(2);
        key(KeyCode::Escape);
        step(2);
        EXPECT_EQ(scene().name() == "AnaProfil", backKey) << name;
    }
}

// The games' own texts change with the language; the words, questions and categories of the content files do not.
TEST_F(LayoutTest, EnglishPlayersReadTheScreensInEnglish) {
    // These labels show words and questions from the content files, so they are exempt from the
    // check.
    const std::set<std::string> content{"Canvas/kelime", "Canvas/soru", "Canvas/soruText"};
    for (const char* name : {"SayiTuttum", "HizliToplama", "GorselHafiza", "UcBardak", "ManOyunu", "ResimBul",
                             "BilgiArenasi", "SayiTuttumBitti", "ManOyunuKazanamadi"})
        EXPECT_THAT(untranslatedTexts(name, content), testing::IsEmpty()) << name;
}

}  // namespace
}  // namespace tembarol

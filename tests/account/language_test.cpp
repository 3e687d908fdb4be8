/*
 * Tests the language picker: which question each code asks, and how long a confirmed choice lasts.
 * Choosing a code only opens the question; `hayir` closes it, and `evet` stores the code and
 * starts the app's opening scene again. The second test runs two apps one after the other on one
 * data folder to see what a new launch keeps.
 */
#include "account/language_picker.h"
#include "account_fixture.h"
#include "shell/keys.h"
#include "support/temp_folder.h"

namespace tembarol {
namespace {

struct LanguageTest : AppTest {
    void choose(std::string_view code) {
        tap(code);
        step();
    }
};

TEST_F(LanguageTest, SharedDescriptionsComeFromTheTurkishFile) {
    signIn();
    settings().set(key::dil, "de");
    open("dil");
    step(2);
    // Opening the picker removes the stored code, so the fallback `none` comes back instead of
    // `de`.
    EXPECT_EQ(settings().get(key::dil, "none"), "none");
    EXPECT_FALSE(visible("uyari"));
    // Equal texts fall together in a set, so a size of 1 proves that all codes of the group ask
    // the same question.
    std::set<std::string> english, spanish;
    for (const std::string_view code : {"us", "gb", "ca"}) {
        choose(code);
        english.insert(text("aciklama"));
        tap("hayir");
    }
    for (const std::string_view code : {"es", "mx"}) {
        choose(code);
        spanish.insert(text("aciklama"));
        tap("hayir");
    }
    EXPECT_EQ(english.size(), 1u);
    EXPECT_EQ(spanish.size(), 1u);
    EXPECT_EQ(*english.begin(), "The app will be shown in English. Continue?");
    EXPECT_EQ(account::languageChoices().size(), 36u);
}

TEST_F(LanguageTest, ConfirmedCodeSurvivesTheStartUpItTriggersButNotTheNextLaunch) {
    // Declared outside the inner block, so that the folder outlives the first app and the second
    // one starts on the same files.
    const TempFolder kept;
    {
        TestApp app({.dataFolder = kept.path()});
        app.signIn();
        app.load("dil");
        app.step(2);
        app.tap("de");
        app.step();
        app.tap("hayir");
        app.step();
        EXPECT_FALSE(app.visible("uyari"));
        app.tap("fr");
        app.step();
        app.tap("evet");
        app.step();
        EXPECT_EQ(app.scene().name(), "anaekran");
        ASSERT_TRUE(reaches(app, "AnaProfil"));
        app.step(5);
        EXPECT_EQ(app.settings().get(key::dil), "fr");
        EXPECT_EQ(app.text("oyunlar/Text"), "Games");
        EXPECT_TRUE(app.logged.contains("Seçilen dil : fr"));
        // The sign-in of that start-up already speaks the new language.
        EXPECT_THAT(app.http().requests("giriskontrol.php").back(), testing::HasSubstr("lg=fr"));
    }
    TestApp next({.dataFolder = kept.path()});
    next.signIn();
    EXPECT_EQ(next.settings().get(key::dil), "tr");
}

}  // namespace
}  // namespace tembarol

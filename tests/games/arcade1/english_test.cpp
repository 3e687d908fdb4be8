#include <map>

#include "engine/render/label.h"
#include "shell/keys.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

/// Every text of the scene's own objects, hidden panels too, by the path of its object.
std::map<std::string, std::string> allTexts(Scene& scene) {
    std::map<std::string, std::string> found;
    for (const auto& root : scene.roots())
        if (!root->kept())
            root->visit([&](Object& object) {
                if (const auto* label = object.get<Label>(); label && !label->text.empty())
                    found[object.path()] = label->text;
            });
    return found;
}

bool hasTurkishLetter(std::string_view text) {
    for (std::string_view letter : {"ç", "ğ", "ı", "ö", "ş", "ü", "Ç", "Ğ", "İ", "Ö", "Ş", "Ü"})
        if (text.find(letter) != std::string_view::npos) return true;
    return false;
}

bool hasWord(std::string_view text) {
    return std::ranges::count_if(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) > 1;
}

class EnglishTest : public AppTest, public testing::WithParamInterface<const char*> {};

// A player who reads the app in English finds no Turkish on any panel of the game, shown or waiting: no Turkish
// letter, and no wording left as the Turkish screen has it. The bonus button is left out: the frame writes its
// offer in Turkish whatever the language.
TEST_P(EnglishTest, EveryPanelSpeaksEnglish) {
    signIn();
    load(GetParam());
    stepSeconds(1);
    const auto turkish = allTexts(scene());
    EXPECT_TRUE(std::ranges::any_of(turkish, [](const auto& entry) { return hasTurkishLetter(entry.second); }))
        << "in Turkish the game keeps its own texts";

    settings().set(key::dil, "us");
    load(GetParam());
    stepSeconds(1);
    const auto english = allTexts(scene());
    ASSERT_FALSE(english.empty());
    for (const auto& [path, text] : english) {
        if (path.find("/extra/") != std::string::npos) continue;
        EXPECT_FALSE(hasTurkishLetter(text)) << path << ": " << text;
        const auto same = turkish.find(path);
        EXPECT_FALSE(same != turkish.end() && same->second == text && hasWord(text)) << path << ": " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Arcade, EnglishTest,
                         testing::Values("kule", "duvar", "ThroughTheHoop", "EndlessMaze", "CatchTheBalls",
                                         "IceCubeJump", "ShiftTheShape", "ColorCube"));

}  // namespace
}  // namespace tembarol

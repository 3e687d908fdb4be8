#include "engine/render/label.h"
#include "shell/keys.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

/// Every text of the scene's own objects, hidden panels too, with its object's name under its parent's.
std::vector<std::pair<std::string, std::string>> allTexts(Scene& scene) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& root : scene.roots())
        if (!root->kept())
            root->visit([&](Object& object) {
                if (const auto* label = object.get<Label>(); label && !label->text.empty())
                    found.emplace_back(object.parent() ? object.parent()->name + "/" + object.name : object.name,
                                       label->text);
            });
    return found;
}

bool hasTurkishLetter(std::string_view text) {
    for (std::string_view letter : {"ç", "ğ", "ı", "ö", "ş", "ü", "Ç", "Ğ", "İ", "Ö", "Ş", "Ü"})
        if (text.find(letter) != std::string_view::npos) return true;
    return false;
}

class EnglishTest : public AppTest, public testing::WithParamInterface<const char*> {};

// A player who reads the app in English finds no Turkish on any panel of the game, shown or waiting. The bonus
// button is left out: the frame writes its offer in Turkish whatever the language.
TEST_P(EnglishTest, EveryPanelSpeaksEnglish) {
    signIn();
    settings().set(key::dil, "us");
    load(GetParam());
    stepSeconds(1);
    const auto texts = allTexts(scene());
    ASSERT_FALSE(texts.empty());
    for (const auto& [name, text] : texts)
        EXPECT_TRUE(name.starts_with("extra/") || !hasTurkishLetter(text)) << name << ": " << text;

    settings().set(key::dil, "tr");
    load(GetParam());
    stepSeconds(1);
    bool turkish = false;
    for (const auto& [name, text] : allTexts(scene())) turkish = turkish || hasTurkishLetter(text);
    EXPECT_TRUE(turkish) << "in Turkish the game keeps its own texts";
}

INSTANTIATE_TEST_SUITE_P(Arcade, EnglishTest,
                         testing::Values("kule", "duvar", "ThroughTheHoop", "EndlessMaze", "CatchTheBalls",
                                         "IceCubeJump", "ShiftTheShape", "ColorCube"));

}  // namespace
}  // namespace tembarol

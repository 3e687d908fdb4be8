/*
 * Offers a grid of country buttons and stores the language code of the one the player confirms. A
 * press runs dilSec, which holds the code as pending and opens the confirmation panel; evet leads
 * on to dilOnay, which stores it and loads the next scene, while hayir only closes the panel. One
 * table drives both the buttons and the descriptions, so a row's index ties the two lists
 * together.
 */
#include "account/language_picker.h"

#include <cctype>
#include "core/log.h"

#include "look/look.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/start/entry_screen.h"
#include "shell/text/content_text.h"

namespace tembarol::account {
namespace {

using namespace look;

constexpr LanguageChoice choices[] = {
    {"tr", "Türkiye", 252},       {"az", "Azərbaycan", 253},     {"ba", "Bosna i Hercegovina", 254},
    {"ru", "Россия", 255},        {"de", "Deutschland", 256},    {"it", "Italia", 257},
    {"us", "United States", 258}, {"gb", "United Kingdom", 258}, {"ca", "Canada", 258},
    {"in", "India", 261},         {"cn", "Zhōngguó", 262},       {"se", "Sverige", 263},
    {"hr", "Hrvatska", 264},      {"sp", "Srbija", 265},         {"fr", "France", 266},
    {"ja", "Nihon", 267},         {"br", "Brasil", 268},         {"bg", "България", 269},
    {"es", "España", 270},        {"mx", "México", 270},         {"no", "Norge", 272},
    {"nl", "Nederland", 273},     {"fi", "Suomi", 274},          {"kr", "Hanguk", 275},
    {"pl", "Polska", 276},        {"uz", "Oʻzbekiston", 277},    {"tm", "Türkmenistan", 278},
    {"sg", "Singapore", 279},     {"al", "Shqipëria", 280},      {"ro", "România", 281},
    {"ie", "Ireland", 282},       {"dk", "Danmark", 283},        {"be", "Belgique", 284},
    {"th", "Thailand", 285},      {"ar", "Argentina", 286},      {"lu", "Lëtzebuerg", 287},
};

// The colours repeat after five buttons: row 5, "it", is violet again like row 0, "tr".
constexpr Color badgeColors[] = {palette::violet, palette::pink, palette::sky, palette::green, palette::orange};

}  // namespace

// The span views a constant table that lives for the whole run, so callers may keep it.
std::span<const LanguageChoice> languageChoices() {
    return choices;
}

void buildLanguageScene(Scene& scene) {
    const ui::Widget canvas = menuCanvas(scene, Backdrop::Royal);
    auto& picker = canvas.object().attach<LanguageSelectionScreen>();
    picker.t1 = canvas.label("t1", "Dilini Seç · Choose your language", type::lightTitle.sized(56))
                    .sides(margin)
                    .top(40)
                    .height(112);
    const ui::Widget grid =
        canvas.scrollView("Diller").sides(margin).top(topBarHeight).bottom(margin).content().grid(3, 24, 260);
    for (std::size_t i = 0; i < std::size(choices); ++i) {
        const LanguageChoice& choice = choices[i];
        const ui::Widget face =
            grid.panel(std::string(choice.code), surface::raised(palette::paper, 40)).setInteractable(true);
        const ui::Widget badge =
            face.panel("Badge", surface::flat(badgeColors[i % std::size(badgeColors)])).size(120).top(28);
        std::string code(choice.code);
        // std::toupper is undefined for negative values, hence the cast to unsigned char. Only the
        // badge gets capitals, "TR" for "tr"; the stored code stays in lower case.
        for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        badge.label("Code", code, type::lightHeading.oneLine());
        face.label("Text", std::string(choice.country), type::body.sized(34)).sides(12).bottom(24).height(76);
        // The lambda owns its copy of the code, as the loop's variables are gone by the time of a
        // press.
        face.onClick(picker, [&picker, code = std::string(choice.code)] { picker.dilSec(code); });
    }

    const Dialog confirm = dialog(canvas, "uyari", "Emin misin?\nAre you sure?", "look/star");
    picker.uyari = confirm.root;
    picker.aciklama = confirm.addText("aciklama", "");
    const ui::Widget answers = confirm.card.group("Answers").height(132).row(24);
    picker.hayir = answersBackKey(button(answers, "hayir", "Hayır · No", "close", palette::red)).weight(1);
    picker.evet = button(answers, "evet", "Evet · Yes", "check", palette::green).weight(1);
}

void LanguageSelectionScreen::onStart() {
    // No code is stored while the picker is open, not even an earlier choice of this run.
    engine().service<ChosenLanguage>().code.clear();
    settings().remove(key::dil);
    run(loadTexts());
    uyari.hide();
    evet.onClick(*this, &LanguageSelectionScreen::dilOnay);
    hayir.onClick(*this, &LanguageSelectionScreen::kapat);
}

// Fills the list index for index with the table, so that dilSec can use one index for both.
Sequence LanguageSelectionScreen::loadTexts() {
    co_await seconds(0);
    // Every choice is described in Turkish, whatever was stored before.
    const Fields lines = contentLines(platform(), "ulke/tr.txt");
    descriptions_.clear();
    for (const LanguageChoice& choice : choices) descriptions_.push_back(lines.get(choice.description));
}

void LanguageSelectionScreen::dilSec(std::string code) {
    secilenDil = std::move(code);
    uyari.show();
    for (std::size_t i = 0; i < std::size(choices); ++i)
        if (choices[i].code == secilenDil && i < descriptions_.size()) aciklama.setText(descriptions_[i]);
}

// Writes the same two places that onStart cleared, and does so before the load, so that the next
// scene finds the code in both.
void LanguageSelectionScreen::dilOnay() {
    log::info("Seçilen dil : {}", secilenDil);
    settings().set(key::dil, secilenDil);
    engine().service<ChosenLanguage>().code = secilenDil;
    scene().load("anaekran");
}

// The declined code stays in secilenDil, unstored, until the next dilSec replaces it.
void LanguageSelectionScreen::kapat() {
    uyari.hide();
}

}  // namespace tembarol::account

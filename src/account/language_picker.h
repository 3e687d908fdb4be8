#pragma once

#include <span>

#include "engine/ui/widget.h"

namespace tembarol::account {

/// One choice of the language picker.
struct LanguageChoice {
    std::string_view code;     ///< What `dil` stores.
    std::string_view country;  ///< In its own language, on its button.
    int description;           ///< The line of the Turkish file that describes the choice.
};

/// The 36 codes, in the order of their buttons.
std::span<const LanguageChoice> languageChoices();

/// Sets the language code `dil`: a country's button shows what the choice means, and confirming it stores the code
/// and runs the start-up again. The code holds until the app closes; every launch begins in Turkish.
class LanguageSelectionScreen : public Behaviour {
public:
    ui::Widget uyari;     ///< The confirmation panel.
    ui::Widget aciklama;  ///< Its description.
    ui::Widget evet, hayir;
    ui::Widget t1;

    void onStart() override;

    void dilSec(std::string code);
    void dilOnay();
    void kapat();

private:
    Sequence loadTexts();

    std::string secilenDil;
    std::vector<std::string> descriptions_;  ///< By the order of `languageChoices`.
};

/// Lays out the scene "dil".
void buildLanguageScene(Scene& scene);

}  // namespace tembarol::account

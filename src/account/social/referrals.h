#pragma once

#include "engine/ui/widget.h"

namespace tembarol::account {

/// What the server says about the player's referrals: a figure after the referral word, and a text in the player's
/// language.
class ReferralsScreen : public Behaviour {
public:
    ui::Widget t1;  ///< The heading.
    ui::Widget geri;

    void onStart() override;

private:
    Sequence loadWord();
    Sequence referral();

    std::string kelime;  ///< The referral word.
    ui::Widget sonuc;    ///< The server's text.
    int gelenDegisken = 0;
    std::string dil;
};

/// Lays out the scene "Referanslarim".
void buildReferralsScene(Scene& scene);

}  // namespace tembarol::account

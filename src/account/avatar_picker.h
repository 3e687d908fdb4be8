#pragma once

#include "engine/ui/widget.h"

namespace tembarol::account {

/// The profile picture: a tap marks an avatar, and saving stores it in the settings, the player file and the account.
class AvatarPickerScreen : public Behaviour {
public:
    static constexpr int avatarCount = 35;

    ui::Widget avatarlar;  ///< Holds one button per avatar, each named by its number.
    ui::Widget aciklama;   ///< Shown while the choice is saved.
    ui::Widget kaydetBtn, geri;
    ui::Widget t1, t2;

    void onStart() override;

    void avatarDegistir(const std::string& name);
    /// Saves the marked avatar; with none marked it does nothing.
    Sequence kaydet();

private:
    ui::Widget buton;     ///< The avatar marked last.
    std::string secilen;  ///< Its name.
    int gelenDegisken = 0;
};

/// Lays out the scene "ProfilResmi".
void buildAvatarScene(Scene& scene);

}  // namespace tembarol::account

#pragma once

#include "engine/ui/widget.h"

namespace tembarol {
class Scene;
}

namespace tembarol::rewards {

/// The mystery chest: the opens left, the opening with its animation, the reward, and the way to the code page.
class MysteryChestScreen : public Behaviour {
public:
    ui::Widget sandikac, kapalisandik, anahtar;    ///< The open chest, the closed chest and the key.
    float hiz = 200;                               ///< Speed of the key and the reward, in canvas units a second.
    float donmeHizi = 110;                         ///< Turning speed of the key, in degrees a second.
    ui::Widget sandikonu;                          ///< The chest's front, in front of the rising reward.
    ui::Widget elmas, jeton, ciftlik, bos, aylik;  ///< Reward pictures: diamond, token, farm, nothing, monthly.
    ui::Widget aktif, pasif, tekrar;               ///< Open, its disabled look, and "again".
    ui::Widget haksifir, hakyazi;                  ///< No opens left; opens left.
    std::string sonuc, yazi;                       ///< The last reward's kind and text.
    int gelenDegisken = 0;
    int hak = 0;
    ui::Widget sonucyazi, uyariPaneli, uyariGoster;  ///< Reward text, result panel, no-advert warning.
    ui::Widget geri, kodBtn;

    void onStart() override;

    void sandikAc() { run(opening()); }
    void tekrarAc();
    void geriDon();
    void kodSayfasi();
    void uyariKapat() { uyariPaneli.hide(); }

private:
    Sequence checkOpens();
    Sequence opening();
    Sequence moveKey();
    Sequence swapChest();
    Sequence raiseReward();
    ui::Widget rewardPicture() const;
};

/// Sends a chest code typed by the player.
class ChestCodeRedeemScreen : public Behaviour {
public:
    int gelenDegisken = 0;
    ui::Widget input, sonuc, geri, kontrolBtn;
    std::string girilen;  ///< The typed code.

    void onStart() override;
    void update() override;
    void kodCheck() { run(check()); }
    void geriDon();

private:
    Sequence check();
};

/// Asks the server for a chest key as soon as it opens.
class ChestKeyGrantScreen : public Behaviour {
public:
    int gelenDegisken = 0;
    ui::Widget geri;

    void onStart() override;
    void geriDon();

private:
    Sequence grant();
};

void buildMysteryChest(Scene& scene);
void buildChestCode(Scene& scene);
void buildChestKeyGrant(Scene& scene);

}  // namespace tembarol::rewards

#pragma once

#include <array>

#include "engine/ui/widget.h"

namespace tembarol {
class Camera;
class Scene;
}  // namespace tembarol

namespace tembarol::rewards {

/// Fetches the farm's state, stores it and opens the farm; goes home when that fails.
class FarmEntryLoadingScreen : public Behaviour {
public:
    ui::Widget t1;  ///< The loading text.

    void onStart() override;

private:
    Sequence load();
};

/// Pans the camera by dragging and zooms it by the wheel or a pinch. Only a press that began off the interface
/// moves the picture.
class PanZoom : public Behaviour {
public:
    float zoomOutMin = 1, zoomOutMax = 8;  ///< Limits of the camera's size, in world units.
    float minX = -6, maxX = 6, minY = -4, maxY = 4;
    Vec3 touchStart{0};

    /// Set on release when the press barely moved: a tap on the picture, in world units.
    std::function<void(Vec2)> tapped;

    void update() override;
    /// Makes the view smaller by `increment` world units.
    void zoom(float increment);
    Vec2 ClampCameraPosition(Vec2 position) const;

private:
    Camera& camera() const;
    bool dragging_ = false;
    Vec2 pressedAt_{0};
    float travelled_ = 0;
};

/// One item on the picture and in the market.
struct FarmItemWidgets {
    std::vector<Ref<Object>> pictures;  ///< Shown when the item is owned.
    Ref<Object> value, valuePlain;      ///< The item's text under it on the picture, and in the plain font.
    ui::Widget buy, overlay;            ///< `al<n>` and the price overlay `pasif<n>`.
    ui::Widget name;                    ///< On the market card.
    Picture icon;                       ///< On the market card and the purchase panel.
    ui::Widget description, descriptionPlain;
};

/// The village: the picture with what the player owns, the market, the transfer of the profit, notifications,
/// VIP notes and the information page.
class VillageFarmScreen : public Behaviour {
public:
    std::string ciftlikd;                    ///< `ciftlik` as the screen started.
    std::array<std::string, 10> itemValues;  ///< The ten item keys as the screen started.
    int puan = 0;                            ///< Farm points.
    int gelenDegisken = 0;
    int alinanurun = 0;       ///< The item chosen in the market, 1 to 10.
    std::string noktaliSayi;  ///< The profit as shown: two decimals and a point.
    std::string dil;
    std::string bekleyiniz, hata, ayarlar, koyualaciklama, puangerekli, cifpuani, tlsi, bitis;
    std::array<std::string, 10> itemNames;

    // Set by the scene.
    std::array<FarmItemWidgets, 10> items;
    ui::Widget koyual, koyualText, aktar, aktarText, bakiye, sayi, puanyazi, ciftlikdurum;
    ui::Widget uyari, market, banka, bildirimler, vip, bilgiSayfasi, satinal, sayfa1, sayfa2;
    ui::Widget urunadi, urunadi2, alkapat, iptalkapat, bildirimText, bildirimText2, vipText;
    ui::Widget t11, t12, t13, t14, t15, t16, t17, t18, t19, t20, t21, t22, t23, t34, t35;
    ui::Widget urunResmi;                 ///< The chosen item's picture on the purchase panel.
    ui::Widget bankaBakiye;               ///< The profit again, large, in the bank.
    Vec2 honeyCentre{0}, fishingShip{0};  ///< Where the VIP notes are tapped on the picture.
    float tapRadius = 1;

    void onStart() override;

    void satis(int urun);
    void siparis();
    void iptal() { satinal.hide(); }
    void koyuAl();
    void birlestir();
    void bakiyeGuncelle();
    void bildirimAc();
    void bildirimKapat() { bildirimler.hide(); }
    void vipBal();   ///< The honey centre's VIP notice.
    void vipGemi();  ///< The fishing boat's.
    void vipKapat() { vip.hide(); }
    void bilgiAc() { bilgiSayfasi.show(); }
    void bilgiKapat() { bilgiSayfasi.hide(); }
    void marketAc() { market.show(); }
    void marketKapat() { market.hide(); }
    void bankaAc() { banka.show(); }
    void bankaKapat() { banka.hide(); }
    void ileri();
    void geri();
    void SahneDegistir();
    void anamenuyeDon();

private:
    Sequence texts();
    Sequence order();
    Sequence buyVillage();
    Sequence transfer();
    Sequence notices();
    Sequence farmSounds();
    void showBalance();
    void tappedPicture(Vec2 world);
    bool plain() const;
    ui::Widget forLanguage(ui::Widget normal, ui::Widget plainFont) const { return plain() ? plainFont : normal; }
};

void buildFarmEntry(Scene& scene);
void buildFarm(Scene& scene);

}  // namespace tembarol::rewards

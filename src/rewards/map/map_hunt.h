#pragma once

#include "engine/ui/widget.h"

namespace tembarol {
class Scene;
}

namespace tembarol::rewards {

/// Asks whether the hunt is open and whether the player may join, and hands over to the map advert.
class MapRewardAdScreen : public Behaviour {
public:
    ui::Widget aktif, pasif;  ///< Go to the advert, and its disabled look.
    std::string durum, hak;   ///< The hunt's state and the player's right; "1" each when open.
    int gelenDegisken = 0;
    ui::Widget uyari, uyari2;  ///< Closed; no right today.
    ui::Widget geriBtn;

    void onStart() override;
    void ilerle();
    void geri();

private:
    Sequence status();
};

/// Looks around for the key. The phone's attitude, in degrees: here it comes from dragging or the arrow keys, and
/// a drawn landscape stands in for the camera picture.
class ArCameraRewardHunt : public Behaviour {
public:
    ui::Widget rewardUI;    ///< The key, with its button.
    ui::Widget cameraFeed;  ///< The picture behind it.
    float fadeSpeed = 2;    ///< Opacity per second.
    bool isClickable = false;
    ui::Widget rewardButton, geriBtn, sicaklik;  ///< `sicaklik`: how near the view is to a window.
    Vec3 attitude{0};                            ///< Euler angles, each in [0, 360).
    float degreesPerUnit = 0.15f;                ///< Of a drag, in canvas units.
    float keyDegreesPerSecond = 60;

    void onStart() override;
    void update() override;
    /// Whether the key may show at this attitude.
    static bool windowOpen(Vec3 angles);
    void anahtarTiklandi();
    void geri();

private:
    void steer();
    float opacity_ = 0;
};

void buildMapPage(Scene& scene);
void buildHunt(Scene& scene);

}  // namespace tembarol::rewards

/*
 * Runs the treasure map page and the key hunt. The page asks the server for two flags and shows
 * either the start button or a locked one with the reason. In the hunt, update turns the view by
 * drags and arrow keys, moves the backdrop with it, fills the hint bar and fades the key in while
 * the view points into a window. Tapping the key only loads the next scene; nothing is credited
 * here.
 */
#include "rewards/map/map_hunt.h"

#include <cmath>

#include "core/random.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "look/look.h"
#include "rewards/page_card.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/request.h"
#include "shell/text/content_text.h"
#include "shell/text/design_texts.h"

namespace tembarol::rewards {
namespace {

using namespace look;

// Brings an angle into the range from 0 up to, but not including, 360. fmod keeps the sign, so -30
// stays -30 and becomes 330 by the addition; 725 becomes 5, then 365, and the second fmod makes it
// 5 again.
float wrapped(float degrees) {
    return std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f);
}

/// 1 inside a window, falling to 0 some way off it, for the hint bar.
float nearness(Vec3 angles) {
    // Degrees from `value` to the nearer edge, going round the circle. For 10 and the window 50 to
    // 100 the two ways are 40 and 270, so 40 counts.
    const auto off = [](float value, float low, float high) {
        if (value > low && value < high) return 0.f;
        const float below = wrapped(low - value), above = wrapped(value - high);
        return std::min(below, above);
    };
    // Either axis alone opens the window, so the nearer one counts. The x angle is at most 120
    // away from its window, at 30, so dividing by 120 brings the bar just down to 0. The bounds
    // have to match windowOpen, or the bar would lead to the wrong place.
    const float distance = std::min(off(angles.y, 50, 100), off(angles.x, 150, 270));
    return std::clamp(1 - distance / 120, 0.f, 1.f);
}

}  // namespace

// The map page.

void MapRewardAdScreen::onStart() {
    settings().set(key::harita, 1);
    gelenDegisken = userId(*this);
    aktif.hide();
    pasif.hide();
    uyari.hide();
    uyari2.hide();
    aktif.onClick(*this, &MapRewardAdScreen::ilerle);
    geriBtn.onClick(*this, &MapRewardAdScreen::geri);
    run(status());
}

Sequence MapRewardAdScreen::status() {
    const Reply reply = co_await request(*this, Server::Second, "t1a2/haritakontrol.php")
                            .with("id", gelenDegisken)
                            .with("platform", settings().get(key::platform))
                            .send();
    // After a failed request both buttons and both messages stay hidden, while the back button
    // still works.
    if (!reply.ok()) co_return;
    const Fields fields = reply.strippedList();
    durum = fields[0];
    hak = fields[1];
    // Only 1 and 1 opens the hunt. With 1 and 0 the page says that today's key has been found;
    // other pairs show the hunt as closed.
    if (durum == "1" && hak == "1") {
        tween::popIn(aktif.show().object());
        co_return;
    }
    pasif.show();
    (durum == "1" && hak == "0" ? uyari2 : uyari).show();
}

void MapRewardAdScreen::ilerle() {
    // While haritaReklamiHazir is 0 a press does nothing. Otherwise it just raises a flag in the
    // settings; no scene is loaded here.
    if (settings().get(key::haritaReklamiHazir) != 0) settings().set(key::haritaReklami, 1);
}

void MapRewardAdScreen::geri() {
    scene().load("AnaProfil");
}

// The hunt.

bool ArCameraRewardHunt::windowOpen(Vec3 angles) {
    return (angles.y > 50 && angles.y < 100) || (angles.x > 150 && angles.x < 270);
}

void ArCameraRewardHunt::onStart() {
    // buildHunt leaves the group hidden. It is shown here fully transparent, and update raises the
    // opacity.
    rewardUI.show().opacity(0);
    rewardUI.at(random().range(-200, 200), random().range(-400, 300));
    rewardUI.object().scale = Vec3{random().range(0.1f, 1.f)};
    rewardButton.onClick(*this, [this] {
        if (isClickable) anahtarTiklandi();
    });
    // An invisible key must neither take a tap nor stop a drag that starts over it, so it stays
    // off until update turns it on.
    rewardButton.setInteractable(false);
    rewardUI.passThrough(true);
    geriBtn.onClick(*this, &ArCameraRewardHunt::geri);
}

void ArCameraRewardHunt::steer() {
    const Input& in = input();
    Vec2 turn{0};
    // A drag that began off the key turns the view, as turning the phone would.
    if (in.held() && !in.onControl) turn += in.delta() * degreesPerUnit;
    // Keys turn by time and a drag by distance, so only the keys are scaled by the frame's length.
    const float keys = keyDegreesPerSecond * time().delta;
    if (in.held(KeyCode::Left)) turn.x -= keys;
    if (in.held(KeyCode::Right)) turn.x += keys;
    if (in.held(KeyCode::Up)) turn.y += keys;
    if (in.held(KeyCode::Down)) turn.y -= keys;
    attitude.y = wrapped(attitude.y + turn.x);
    attitude.x = wrapped(attitude.x - turn.y);
}

void ArCameraRewardHunt::update() {
    // Comes first so that the landscape, the hint bar and the fade use this frame's angles. The
    // vertical scroll takes the sine of attitude.x, which is the same at 0 and 360, so wrapping
    // the angle causes no vertical jump.
    steer();
    // The landscape follows the view, so that looking around feels like turning on the spot.
    if (auto* picture = cameraFeed.object().get<Sprite>())
        picture->scroll = {attitude.y / 360.f * 3, -std::sin(glm::radians(attitude.x)) * 0.2f};
    sicaklik.setFill(nearness(attitude));

    const float step = time().delta * fadeSpeed;
    if (windowOpen(attitude)) {
        if (opacity_ < 1) opacity_ = std::min(opacity_ + step, 1.f);
        // The key goes live at 0.9 on the way in and dead only at 0.1 on the way out. Leaving the
        // window at 0.95 thus keeps it tappable for most of the fade, and coming back before 0.1
        // does not play the sound again.
        if (opacity_ >= 0.9f && !isClickable) {
            isClickable = true;
            rewardButton.setInteractable(true);
            rewardUI.passThrough(false);
            playSound(*this, "powerup");
        }
    } else {
        if (opacity_ > 0) opacity_ = std::max(opacity_ - step, 0.f);
        if (opacity_ <= 0.1f && isClickable) {
            isClickable = false;
            rewardButton.setInteractable(false);
            rewardUI.passThrough(true);
        }
    }
    rewardUI.opacity(opacity_);
}

void ArCameraRewardHunt::anahtarTiklandi() {
    scene().load("ARCameraOdulu");
}

void ArCameraRewardHunt::geri() {
    scene().load("ARGiris");
}

// Layouts.

void buildMapPage(Scene& scene) {
    auto& page = scene.add("MapRewardAdScreen").attach<MapRewardAdScreen>();
    const Screen frame = look::screen(scene, designText(scene, "Hazine Haritası"), Backdrop::Desert);
    page.geriBtn = frame.back;
    const ui::Widget sheet = pageCard(frame, 100);
    cardHead(sheet,
             {.pictureName = "Harita",
              .picture = Picture::emoji("🗺️"),
              .pictureHeight = 280,
              .title = designText(scene, "Anahtar avı"),
              .explanation = designText(
                  scene,
                  "Kısa bir reklam izle, sonra telefonunu çevirerek etrafına bak. Anahtarı gördüğün an ona dokun: "
                  "sandık anahtarı senin olur."),
              .pulse = true});
    page.aktif = button(sheet, "aktif", designText(scene, "Ava Başla"), "video", palette::green);
    page.pasif = button(sheet, "pasif", designText(scene, "Ava Başla"), "lock", palette::muted).setInteractable(false);
    page.uyari = sheet
                     .label("uyari", designText(scene, "Anahtar avı şu anda kapalı. Daha sonra tekrar uğra."),
                            type::body.colored(palette::red))
                     .fitHeight();
    page.uyari2 = sheet
                      .label("uyari2", designText(scene, "Bugünkü anahtarını buldun. Yarın yeni bir av seni bekliyor!"),
                             type::body.colored(palette::orange))
                      .fitHeight();
}

void buildHunt(Scene& scene) {
    auto& hunt = scene.add("ArCameraRewardHunt").attach<ArCameraRewardHunt>();
    const ui::Widget canvas = ui::canvas(scene);
    hunt.cameraFeed = canvas.image("cameraFeed", "backdrops/forest");
    if (auto* picture = hunt.cameraFeed.object().get<Sprite>()) {
        picture->fit = Sprite::Fit::Stretch;
        picture->tiles = {1.5f, 1};
    }
    // A viewfinder over the picture.
    canvas
        .panel("Vinyet", {.color = palette::night.withAlpha(0.0f),
                          .radius = 60,
                          .border = 10,
                          .borderColor = palette::white.withAlpha(0.55f)})
        .inset(60, 240)
        .passThrough();
    hunt.rewardUI = canvas.group("rewardUI").size(320).hide();
    rays(hunt.rewardUI, "Isik", 520);
    hunt.rewardButton = hunt.rewardUI.image("anahtar", "look/key");

    const ui::Widget top = canvas.group("UstBar").top(36).left(margin).right(margin).height(112);
    hunt.geriBtn = answersBackKey(iconButton(top, "geri", "back")).left(0);
    const ui::Widget hint =
        canvas.panel("Ipucu", surface::glass).bottom(80).sides(margin).height(230).column(16).padding(40, 28);
    hint.label("Yazi", designText(scene, "Etrafına bak: sürükle ya da ok tuşlarıyla dön. Anahtar belirince ona dokun!"),
               type::lightBody)
        .height(100);
    const Bar warmth = progressBar(hint, "sicaklik", palette::orange);
    // Keeps the filling part of the bar, which update sets from nearness.
    hunt.sicaklik = warmth.fill;
}

}  // namespace tembarol::rewards

/*
 * Runs the three chest pages: opening the chest, redeeming a code and granting a key. Buttons are
 * bound in onStart, and work that waits for the server or for time runs as a Sequence. On the
 * chest page checkOpens() decides whether the open button appears, and opening() stores the
 * server's answer before it starts the key, chest and reward sequences side by side. Those are
 * matched to one another by fixed waits, not by signals, so a change to one delay has to be
 * weighed against the others.
 */
#include "rewards/chest/chest.h"

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "look/effects.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/request.h"

namespace tembarol::rewards {
namespace {

constexpr Vec2 keyPath{-80, 180};
constexpr float rewardRise = 180;
constexpr float keyTurn = 30;  ///< Degrees.

/// Moves the object in a straight line by `by` at `speed` units a second, and puts it exactly on the end.
Sequence moveBy(const Behaviour& mover, Ref<Object> object, Vec3 by, float speed) {
    const Vec3 from = object->position, to = from + by;
    // At 200 units a second the key's path of (-80, 180), about 197 units long, takes just under a
    // second.
    const float duration = glm::length(by) / speed;
    // The object may go away during a wait, so it is tested again after each frame before it is
    // touched.
    for (float elapsed = 0; elapsed < duration && object;) {
        co_await nextFrame();
        elapsed += mover.time().delta;
        if (object) object->position = glm::mix(from, to, std::min(elapsed / duration, 1.f));
    }
    // The last step of the loop is capped at the end, but a move of no length skips the loop and
    // is settled here.
    if (object) object->position = to;
}

}  // namespace

// The chest page.

void MysteryChestScreen::onStart() {
    settings().set(key::sandik, 1);
    sandikac.hide();
    aktif.hide();
    tekrar.hide();
    // Has to be set before checkOpens() runs, which treats 0 as no user and asks nothing.
    gelenDegisken = userId(*this);
    aktif.onClick(*this, &MysteryChestScreen::sandikAc);
    tekrar.onClick(*this, &MysteryChestScreen::tekrarAc);
    geri.onClick(*this, &MysteryChestScreen::geriDon);
    kodBtn.onClick(*this, &MysteryChestScreen::kodSayfasi);
    run(checkOpens());
}

// Without a user, a connection or a good reply, the page stays as onStart left it, with pasif
// showing in place of aktif.
Sequence MysteryChestScreen::checkOpens() {
    hak = 0;
    if (gelenDegisken != 0 && online(*this)) {
        const Reply reply =
            co_await request(*this, Server::Second, "t1a2/sandikkontrol.php").with("id", gelenDegisken).send();
        if (!reply.ok()) co_return;
        hak = reply.strippedList().integer(0);
    }
    if (hak <= 0) co_return;
    haksifir.hide();
    tween::popIn(aktif.show().object());
    pasif.hide();
    hakyazi.setText(std::to_string(hak));
}

Sequence MysteryChestScreen::opening() {
    // Hidden before the request goes out, so a second press cannot spend another open while the
    // first is under way.
    aktif.hide();
    pasif.show();
    const Reply reply = co_await request(*this, Server::Second, "t1a2/sandikac.php")
                            .with("id", gelenDegisken)
                            .with("platform", settings().get(key::platform))
                            .send();
    if (!reply.ok()) co_return;
    const Fields fields = reply.strippedList();
    // Set before raiseReward() is started, since the picture and the sound are chosen from it.
    // Field 0 is the number of opens left, field 2 the text to show.
    sonuc = fields[1];
    yazi = fields[2];
    hak = fields.integer(0);
    sonucyazi.setText(yazi);

    run(moveKey());
    run(swapChest());
    run(raiseReward());

    if (hak > 0) {
        pasif.hide();
        aktif.hide();
        hakyazi.setText(std::to_string(hak));
        after(3.5f, [this] { tween::popIn(tekrar.show().object()); });
    } else if (hak == 0) {
        pasif.show();
        aktif.hide();
        tekrar.hide();
        hakyazi.hide();
        haksifir.show();
    }
}

Sequence MysteryChestScreen::moveKey() {
    playSound(*this, "whoosh");
    Object& key = anahtar.object();
    co_await moveBy(*this, &key, Vec3(keyPath, 0), hiz);
    playSound(*this, "click");
    // A turn of 30 degrees at 110 a second lasts about 0.27 s. The last step is not trimmed, so
    // the key may turn past the mark by part of a frame's step.
    for (float turned = 0; turned < keyTurn;) {
        const float step = donmeHizi * time().delta;
        key.rotate(-step);
        turned += step;
        co_await nextFrame();
    }
}

Sequence MysteryChestScreen::swapChest() {
    co_await seconds(2);
    kapalisandik.hide();
    sandikac.show();
    tween::punch(sandikac.object(), 0.15f);
    playSound(*this, "powerup");
    look::sparkle(scene(), Vec2{540, 1000});
}

// The server's word is not always the widget's name: "enerji" shows jeton. An unknown word gives
// an empty widget, which raiseReward() tests for.
ui::Widget MysteryChestScreen::rewardPicture() const {
    if (sonuc == "elmas") return elmas;
    if (sonuc == "enerji") return jeton;
    if (sonuc == "ciftlik") return ciftlik;
    if (sonuc == "aylik") return aylik;
    if (sonuc == "bos") return bos;
    return {};
}

// At the default speed the picture starts at 3 s, one second after swapChest() has opened the
// chest, rises for 0.9 s, and the result panel follows at about 4.4 s.
Sequence MysteryChestScreen::raiseReward() {
    co_await seconds(3);
    sandikonu.show();
    const ui::Widget picture = rewardPicture();
    if (!picture) co_return;
    picture.show();
    co_await moveBy(*this, &picture.object(), {0, rewardRise, 0}, hiz);
    playSound(*this, sonuc == "bos" ? "lose" : "fanfare");
    if (sonuc != "bos") look::confetti(scene());
    co_await seconds(0.5f);
    uyariPaneli.show();
}

void MysteryChestScreen::tekrarAc() {
    scene().load("GizemliDefine");
}

void MysteryChestScreen::geriDon() {
    scene().load("AnaProfil");
}

// This only raises the sandikReklami setting when sandikReklamiHazir is not 0; it neither plays
// anything nor changes the page itself.
void MysteryChestScreen::kodSayfasi() {
    if (settings().get(key::sandikReklamiHazir) != 0) {
        settings().set(key::sandikReklami, 1);
    } else {
        tween::shake(uyariGoster.show().object(), 12);
        playSound(*this, "warning");
    }
}

// The code page.

void ChestCodeRedeemScreen::onStart() {
    gelenDegisken = userId(*this);
    kontrolBtn.onClick(*this, &ChestCodeRedeemScreen::kodCheck);
    geri.onClick(*this, &ChestCodeRedeemScreen::geriDon);
}

void ChestCodeRedeemScreen::update() {
    // Copied every frame, so check() sends the text as it stood at the latest update.
    girilen = input.text();
}

Sequence ChestCodeRedeemScreen::check() {
    const Reply reply = co_await request(*this, Server::Second, "t1a2/kodkontrol.php")
                            .with("id", gelenDegisken)
                            .with("kod", girilen)
                            .send();
    // A failed request leaves the previous answer on the page.
    if (!reply.ok()) co_return;
    sonuc.setText(reply.strippedList()[0]);
    tween::punch(sonuc.object(), 0.1f);
    playSound(*this, "pop");
}

void ChestCodeRedeemScreen::geriDon() {
    scene().load("GizemliDefine");
}

// The key grant.

void ChestKeyGrantScreen::onStart() {
    // grant() sends this id, so it is read before the sequence starts.
    gelenDegisken = userId(*this);
    geri.onClick(*this, &ChestKeyGrantScreen::geriDon);
    run(grant());
}

Sequence ChestKeyGrantScreen::grant() {
    co_await request(*this, Server::Second, "t1a2/anahtarver.php").with("id", gelenDegisken).send();
}

void ChestKeyGrantScreen::geriDon() {
    scene().load("AnaProfil");
}

}  // namespace tembarol::rewards

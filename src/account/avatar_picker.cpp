/*
 * Builds the avatar scene and runs it. The builder attaches the controller to the canvas and fills
 * its widget fields, which onStart then uses to hook up saving and leaving. A tap goes to
 * avatarDegistir, which moves the mark and remembers the name in secilen; kaydet later reads that
 * name and passes it to the settings, the player file and the server. Without a tap secilen stays
 * empty and kaydet ends at once.
 */
#include "account/avatar_picker.h"

#include "account/form.h"
#include "look/look.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/request.h"
#include "shell/player_file.h"
#include "shell/text/diller.h"

namespace tembarol::account {
namespace {

using namespace look;

/// The grey of a marked avatar.
constexpr Color marked{80 / 255.f, 80 / 255.f, 80 / 255.f, 1};

}  // namespace

void buildAvatarScene(Scene& scene) {
    const Screen frame = accountScreen(scene, "Avatarını Seç");
    auto& picker = frame.canvas.object().attach<AvatarPickerScreen>();
    picker.geri = frame.back;
    picker.t2 = frame.title;
    const ui::Widget panel = card(frame.canvas, "Panel").sides(margin).top(topBarHeight).bottom(320).padding(24);
    picker.avatarlar =
        panel.scrollView("List").content().column().group("avatarlar").fitHeight().grid(4, 24, 0).padding(16);
    for (int n = 1; n <= AvatarPickerScreen::avatarCount; ++n) {
        // One string does three jobs: for n = 7, "7" names the button that avatarDegistir looks
        // up, completes the picture path "avatar/7" and is the value that gets saved. The handler
        // copies it, since it outlives the loop.
        const std::string name = std::to_string(n);
        avatar(picker.avatarlar, name, "avatar/" + name, 200).onClick(picker, [&picker, name] {
            picker.avatarDegistir(name);
        });
    }
    const ui::Widget foot = frame.canvas.group("Foot").sides(margin + 20).bottom(80).height(220).column(20);
    // Both fields refer to one label: t1 lets onStart translate it, aciklama shows and hides it.
    picker.aciklama = picker.t1 = foot.label("aciklama", "Lütfen bekle", type::lightBody).height(60);
    picker.kaydetBtn = button(foot, "kaydet", "Kaydet", "check", palette::green);
}

void AvatarPickerScreen::onStart() {
    diller(*this, {{t1, line::pleaseWait}, {t2, line::chooseAvatar}});
    aciklama.hide();
    kaydetBtn.onClick(*this, &AvatarPickerScreen::kaydet);
    geri.onClick(*this, [this] { scene().load("AnaProfil"); });
}

void AvatarPickerScreen::avatarDegistir(const std::string& name) {
    // Clearing every face first keeps at most one marked, without needing to know which one was
    // marked before.
    for (Object* face : avatarlar.object().children()) {
        ui::Widget(face).setColor(palette::white);
        ui::Widget(face).find("Picture").setColor(palette::white);
    }
    buton = avatarlar.find(name);
    // For a name with no button, the marks are gone by now but secilen still holds the earlier
    // choice.
    if (!buton) return;
    // The disc turns green as well, so that the mark reads at a glance.
    buton.setColor(palette::green);
    buton.find("Picture").setColor(marked);
    secilen = name;
}

Sequence AvatarPickerScreen::kaydet() {
    if (secilen.empty()) co_return;
    // The settings come first, so the choice is kept on the device even when there is no player
    // file and the steps below are skipped.
    settings().set(key::avatar, secilen);
    aciklama.show();
    const PlayerFile file(platform());
    std::optional<PlayerData> record = file.read();
    if (!record) co_return;
    // The avatar is no statistic: the upload flag stays as it was.
    if (online(*this)) {
        record->avatar = secilen;
        file.write(*record);
    }
    gelenDegisken = userId(*this);
    co_await request(*this, Server::Main, "t1a2/avatarkaydet.php")
        .with("id", gelenDegisken)
        .with("avatar", secilen)
        .send();
    // The reply is not looked at: the profile opens a second after the request ends, whatever its
    // outcome.
    co_await seconds(1);
    scene().load("AnaProfil");
}

}  // namespace tembarol::account

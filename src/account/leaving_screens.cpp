/*
 * Carries out the two ways of leaving an account: deletion after a question, and logout. Each
 * reads the user id, sends one request and goes on without looking at the reply. Deletion moves to
 * the login scene at once, while the logout page stays until the player presses a button.
 */
#include "account/leaving_screens.h"

#include "account/form.h"
#include "look/look.h"
#include "shell/kept_objects.h"
#include "shell/net/request.h"
#include "shell/player_file.h"

namespace tembarol::account {

using namespace look;

void buildDeletionScene(Scene& scene) {
    const auto [frame, screen] = formScreen(scene, "Hesabımı Sil", "geri", &AccountDeletionConfirmScreen::geri);
    notice(frame.card, "warning", palette::red, "Hesabını silmek istediğine emin misin?",
           "Puanların, jetonların, bakiyen ve arkadaşların kalıcı olarak silinir. Bu işlem geri "
           "alınamaz.");
    const ui::Widget answers = frame.card.group("Answers").height(132).row(24);
    screen.hayir = button(answers, "hayir", "Vazgeç", "close", palette::green).weight(1);
    screen.evet = button(answers, "evet", "Evet, Sil", "trash", palette::red).weight(1);
}

void AccountDeletionConfirmScreen::onStart() {
    evet.onClick(*this, &AccountDeletionConfirmScreen::evetislem);
    // No and back share one handler, so neither way sends anything.
    for (const ui::Widget& stay : {hayir, geri}) stay.onClick(*this, &AccountDeletionConfirmScreen::hayirislem);
}

void AccountDeletionConfirmScreen::hayirislem() {
    scene().load("ayarlar");
}

// The id is read at the press, not when the screen opens; oyundanCik2 then takes it from the
// field.
void AccountDeletionConfirmScreen::evetislem() {
    gelenDegisken = userId(*this);
    oyundanCik2();
}

void AccountDeletionConfirmScreen::oyundanCik2() {
    // Nobody waits for the reply: the request goes out all the same.
    request(*this, Server::Main, "t1a2/cikisyap.php").with("id", gelenDegisken).with("hesapsil", "onay").send();
    scene().load("login");
}

void buildLogoutScene(Scene& scene) {
    const FormScreen frame = formScreen(scene, "Çıkış Yapıldı", "geri");
    auto& screen = frame.canvas.object().attach<LogoutScreen>();
    notice(frame.card, "logout", palette::violet, "Hesabından çıkış yaptın",
           "Bu cihazdaki oyun verilerin silindi. Yeniden giriş yaptığında puanların hesabından gelir.");
    screen.girisBtn = button(frame.card, "girisBtn", "Giriş Yap", "login", palette::green);
    // The handlers keep a reference to the scene, which must outlive both buttons.
    for (const ui::Widget& way : {screen.girisBtn, frame.back}) way.onClick([&scene] { scene.load("login"); });
}

// Opening the page is itself the logout, with no further question. The file goes last, so nothing
// here needs it once it is removed.
void LogoutScreen::onStart() {
    gelenDegisken = userId(*this);
    request(*this, Server::Main, "t1a2/cikis.php").with("git", gelenDegisken).send();
    PlayerFile(platform()).remove();
}

}  // namespace tembarol::account

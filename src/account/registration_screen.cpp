#include "account/registration_screen.h"

#include "account/form.h"
#include "core/log.h"
#include "look/look.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/request.h"
#include "shell/text/diller.h"

namespace tembarol::account {
namespace {

using namespace look;

constexpr float secondsBeforeLogin = 7;

}  // namespace

void buildRegistrationScene(Scene& scene) {
    const auto [frame, screen] = formScreen(scene, "Kayıt Ol", "geriTusu", &RegistrationScreen::geriTusu);
    const ui::Widget card = frame.card;

    screen.t1 = caption(card, "t1", "Kullanıcı Adı");
    screen.useridbox = inputField(card, "useridbox", "", "user", {.maxLength = 20});
    screen.t2 = caption(card, "t2", "Şifre");
    const ui::Widget secret = card.group("Secret").height(120).row(20);
    screen.passwordbox = inputField(secret, "passwordbox", "", "lock", {.masked = true}).weight(1);
    screen.goz = iconButton(secret, "goz", "eye", palette::sky);
    screen.t3 = caption(card, "t3", "E-posta");
    screen.emailbox = inputField(card, "emailbox", "", "mail");
    screen.kontrolText = message(card, "kontrolText");
    screen.t4 = screen.kayitBtn = button(card, "kayitBtn", "Hesap Oluştur", "user_add", palette::green);
    screen.t5 = card.label("t5", "", type::caption.left()).fitHeight();
}

void RegistrationScreen::onStart() {
    diller(*this, {{t1, line::userName},
                   {t2, line::password},
                   {t3, line::email},
                   {t4, line::createAccount},
                   {t5, line::signUpHintName, "\n", line::signUpHintPassword, "\n", line::signUpHintEmail, "\n\n",
                    line::signUpHintSecrecy}});
    run(loadTexts());
    kayitBtn.onClick(*this, &RegistrationScreen::kontrol);
    geriTusu.onClick(*this, [this] { scene().load("login"); });
    goz.onClick(*this, &RegistrationScreen::sifregoster);
    const std::pair<ui::Widget, std::string*> restored[] = {
        {useridbox, &oldEditText}, {passwordbox, &oldEditText2}, {emailbox, &oldEditText3}};
    for (const auto& [field, saved] : restored)
        field.as<ui::InputField>().editEnded.add(*this, [field, saved](const std::string&) { field.setText(*saved); });
    DontDestroy& values = kept<DontDestroy>(*this);
    values.bannersayi = 1;
    values.bannerdurumu = "1";
    uid = values.uid;
}

void RegistrationScreen::update() {
    oldEditText = useridbox.text();
    oldEditText2 = passwordbox.text();
    oldEditText3 = emailbox.text();
    if (backKeyHeld(*this)) scene().load("login");
}

Sequence RegistrationScreen::loadTexts() {
    co_await nextFrame();
    const Fields& text = contentText(*this);
    const auto at = [&](Line line) { return text.get(line.number); };
    texts_ = {at(line::checking),     at(line::emptyField), at(line::nameTaken),    at(line::emailTaken),
              at(line::signUpFailed), at(line::signedUp),   at(line::invalidEmail), at(line::invalidNameOrPassword),
              at(line::requestFailed)};
}

Sequence RegistrationScreen::kontrol() {
    kontrolText.setText(texts_.kontrole);
    kayitBtn.setInteractable(false);
    co_await seconds(1);
    password = passwordbox.text();
    userID = useridbox.text();
    email = emailbox.text();
    const Reply reply = co_await request(*this, Server::Main, "t1a2/kayitislem.php")
                            .with("id", userID)
                            .with("sifre", password)
                            .with("email", email)
                            .with("platform", settings().get(key::platform))
                            .with("uid", uid)
                            .send();
    if (!reply.ok()) {
        kontrolText.setText(texts_.hata);
        co_return;
    }
    const std::string code = reply.strippedText();
    // The request carried the password, which a server may echo: only a known answer is quoted.
    const bool known = code.size() == 1 && code >= "0" && code <= "6";
    log::info("Gelen sonuç:{}", known ? code : "(an unknown answer)");

    const std::pair<std::string_view, const std::string*> refusals[] = {
        {"0", &texts_.bos},       {"1", &texts_.baska},    {"2", &texts_.mail},
        {"3", &texts_.basarisiz}, {"5", &texts_.gecersiz}, {"6", &texts_.gecersiz2},
    };
    for (const auto& [refused, text] : refusals)
        if (code == refused) {
            kontrolText.setText(*text);
            kayitBtn.setInteractable(true);
            co_return;
        }
    if (code != "4") co_return;  // Unknown: the screen stays as it is.
    kontrolText.setText(texts_.basarili);
    kept<DontDestroy2>(*this).oyuncuAdi = useridbox.text();
    co_await seconds(secondsBeforeLogin);
    scene().load("login");
}

void RegistrationScreen::sifregoster() {
    auto& field = passwordbox.as<ui::InputField>();
    field.setMasked(suan);
    suan = !suan;
    field.focus();
}

}  // namespace tembarol::account

/*
 * Takes a spin from the button to the booked prize. kontrolEt asks the server for the spins left
 * and unlocks the button; spin sends the debit and starts the wheel; once it rests, spinEnded
 * passes the piece's amount to sonucGonder. From then on the server's reply, not the piece,
 * decides the message, the spins shown and what goes into the player file. The bulk path,
 * topluCevirme, skips the wheel and shows the reply as text. rules_ switches the steps in which
 * the scenes differ.
 */
#include "rewards/wheel/wheel_screen.h"

#include "core/log.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "look/effects.h"
#include "platform/platform.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/request.h"
#include "shell/player_file.h"
#include "shell/sound_switch.h"
#include "shell/text/content_text.h"
#include "shell/text/design_texts.h"

namespace tembarol::rewards {
namespace {

/// Written 0 by the region gate when the address is abroad; nothing reads it.
constexpr IntKey yabanci{"yabanci"};

/// What a result code shows and does.
struct Outcome {
    std::string_view code;
    std::string_view message;
    int tokens;  ///< Change to the player file's `oj`.
    std::optional<Line> languageLine = std::nullopt;
};
// In the order in which the codes are tested; "5" is the one without a prize.
constexpr std::string_view noRights = "0", nothingWon = "5";
// The token change already includes the one token that the spin costs: a money prize leaves -1,
// and two tokens won leave 2 - 1 = +1. Code "7" has no language line, so its message comes from
// the design texts.
const Outcome outcomes[]{
    {"1", "Tebrikler 0.05 hesabınıza eklendi.", -1, Line{236}},
    {"2", "Tebrikler 0.15 hesabınıza eklendi.", -1, Line{237}},
    {"7", "Tebrikler 0.10 hesabınıza eklendi.", -1},
    {"3", "Tebrikler 0.25 hesabınıza eklendi.", -1, Line{238}},
    {"4", "Tebrikler 0.50 hesabınıza eklendi.", -1, Line{239}},
    {"6", "Tebrikler 2 adet jeton kazandınız.", +1, Line{240}},
};
constexpr std::string_view noRightsMessage = "Hakkınız olmadığı halde çarkı çevirmeye çalışıyorsunuz!";
constexpr std::string_view nothingWonMessage = "Üzgünüz elmas kazanamadınız.";

// Gives null for a code outside the table, which includes "0" and "5"; sonucGonder handles those
// two itself. The pointer leads into the table, and message relies on that to find the row's
// position.
const Outcome* outcomeOf(const std::string& code) {
    for (const Outcome& outcome : outcomes)
        if (outcome.code == code) return &outcome;
    return nullptr;
}

}  // namespace

void PrizeWheelScreen::onStart() {
    copySoundSwitch(*this);
    if (rules_.textsFromLanguageFile) {
        // The caption comes with the language file.
        spinCaption_.clear();
        run(diller());
    } else {
        spinCaption_ = designText(*this, spinCaption_);
    }
    // The gate concerns only players whose language is tr: a device set to German goes on to the
    // address check, any other goes home at once.
    if (rules_.regionGate && settings().get(key::dil) == "tr") {
        if (platform().device.systemLanguage() == "German")
            run(ipkontrol());
        else
            scene().load("AnaProfil");
    }
    topluCevir.hide();
    topluTablo.hide();
    // Must be set before kontrolEt runs, which sends it as the id and asks nothing when it is 0.
    gelenDegisken = userId(*this);
    uzgun2.hide();
    uiSpinButton.setInteractable(false);
    panel.hide();
    bg.hide();
    internet.hide();
    run(kontrolEt());
    DosyaIceriginiDegistir();
    geriDonBtn.onClick(*this, &PrizeWheelScreen::geriDon);
    cancel.onClick(*this, &PrizeWheelScreen::cik);
    pushInterstitial(*this);
    uiSpinButton.onClick(*this, &PrizeWheelScreen::spin);
    topluCevir.onClick(*this, &PrizeWheelScreen::topluYap);
}

void PrizeWheelScreen::update() {
    // kes is 1 while the wheel turns. Leaving then would drop the screen before spinEnded could
    // send the result.
    if (input().pressed(KeyCode::Escape) && kes != 1) scene().load("AnaProfil");
}

Sequence PrizeWheelScreen::diller() {
    co_await seconds(0);
    const Fields& lines = contentText(*this);
    // Only rows with a language line are stored, so the positions in wonTexts_ are not those in
    // outcomes; message does the conversion.
    for (const Outcome& outcome : outcomes)
        if (outcome.languageLine) wonTexts_.push_back(lines.get(outcome.languageLine->number));
    spinCaption_ = lines.get(229);
    // kontrolEt may have unlocked the button before the caption was known; setting it again
    // replaces the empty text.
    if (uiSpinButton.object().get<ui::Button>() && uiSpinButton.as<ui::Button>().interactable) setSpinCaption(true);
    constexpr int labelLines[]{228, 230, 231, 232, 233, 234};
    for (std::size_t i = 0; i < languageLabels.size() && i < std::size(labelLines); ++i)
        languageLabels[i].setText(lines[labelLines[i]]);
}

Sequence PrizeWheelScreen::ipkontrol() {
    const Reply reply = co_await request(*this, platform().addresses.ip_echo).send();
    if (!reply.ok() || reply.strippedText() == "1") co_return;
    settings().set(yabanci, 0);
    // The platform setting is also sent by kontrolEt and picks the script in sonucGonder, so this
    // change reaches beyond the gate.
    settings().set(key::platform, "android");
    scene().load("AnaProfil");
}

Sequence PrizeWheelScreen::kontrolEt() {
    hak = 0;
    if (gelenDegisken != 0 && online(*this)) {
        const Reply reply = co_await request(*this, Server::Main, "t1a2/kullanicivericek.php")
                                .with("id", gelenDegisken)
                                .with("platform", settings().get(key::platform))
                                .send();
        if (!reply.ok()) co_return;
        hak = reply.strippedList().integer(6);
    }
    // Offline, without an id or with no spins left, the button stays locked and the notice stays
    // up.
    if (hak <= 0) co_return;
    kirmizi.hide();
    yesil.show().setText(std::to_string(hak));
    setSpinCaption(true);
    // Bulk spinning is offered from two spins upwards, and only where the rules have it.
    if (hak > 1 && rules_.bulk != WheelRules::Bulk::None) tween::popIn(topluCevir.show().object());
}

void PrizeWheelScreen::DosyaIceriginiDegistir() {
    // Counts openings of the screen, since onStart calls it, and not spins.
    PlayerFile(platform()).changeOnline([](PlayerData& player) { player.cevir += 1; });
}

void PrizeWheelScreen::setSpinCaption(bool ready) {
    // Lock and caption change together: a button that cannot be pressed is blank.
    uiSpinButton.setInteractable(ready).setText(ready ? spinCaption_ : "");
}

void PrizeWheelScreen::spin() {
    if (!online(*this)) internet.show();
    // Locks the button before anything else starts, so a second press cannot send another debit
    // for the same spin.
    setSpinCaption(false);
    run(jetonDus());
    wheel->spinStarted = [] { log::info("Çevriliyor..."); };
    settings().set(key::ciftlikReklam, 1);
    kes = 1;
    geriDonBtn.setInteractable(false);
    // Set before wheel->spin(), which calls spinStarted at once. The callback holds this, so the
    // screen has to live until the wheel rests.
    wheel->spinEnded = [this](const WheelPiece& piece) { spinEnded(piece); };
    wheel->spin();
    playSound(*this, "whoosh");
}

Sequence PrizeWheelScreen::jetonDus() {
    Request debit = request(*this, Server::Main, rules_.debitSendsPlatform ? "t1a2/jetondus2.php" : "t1a2/jetondus.php")
                        .with("id", gelenDegisken);
    // Tests the same rule as the choice of script above: the platform field goes with
    // jetondus2.php only.
    if (rules_.debitSendsPlatform) debit.with("platform", settings().get(key::platform));
    co_await debit.send();
}

void PrizeWheelScreen::spinEnded(const WheelPiece& piece) {
    log::info("Spin durdu : {} , Amount : {}", piece.label, piece.amount);
    cikanSonuc = piece.amount;
    run(sonucGonder());
    settings().set(key::ciftlikReklam, 0);
    kes = 0;
}

std::string PrizeWheelScreen::message(const std::string& code) const {
    const Outcome* outcome = outcomeOf(code);
    if (!outcome) return {};
    if (rules_.textsFromLanguageFile && outcome->languageLine) {
        std::size_t index = 0;
        for (const Outcome& each : outcomes) {
            if (&each == outcome) break;
            if (each.languageLine) ++index;
        }
        if (index < wonTexts_.size()) return wonTexts_[index];
    }
    return designText(*this, outcome->message);
}

Sequence PrizeWheelScreen::sonucGonder() {
    const bool ios = rules_.resultAlwaysIos || settings().get(key::platform) == "ios";
    const Reply reply = co_await request(*this, Server::Main, ios ? "t1a2/cevir.php" : "t1a2/cevir2.php")
                            .with("id", gelenDegisken)
                            .with("sonuc", cikanSonuc)
                            .with("ulke", settings().get(key::dil))
                            .send();
    if (!reply.ok()) co_return;
    veri2 = reply.strippedText();
    const Fields fields = reply.strippedList();
    // The reply's fields in order: spins left, result code, the new ot and the new balance. Spins
    // left is compared and shown as text.
    gelenSonuc = fields[0];
    islem = fields[1];
    sonraki = fields[2];
    guncelbakiye = fields[3];

    if (!online(*this)) internet.show();
    if (gelenSonuc == "0") {
        setSpinCaption(false);
        kirmizi.show();
        yesil.setText("");
    } else {
        setSpinCaption(true);
        kirmizi.hide();
        yesil.show().setText(gelenSonuc);
    }

    // Hidden first, so that a reply without rights shows no prize.
    odul.hide();
    if (islem == noRights) {
        uyari.setText(designText(*this, noRightsMessage));
    } else {
        if (rules_.logsResultCode) log::info("İşlem:{}", islem);
        if (const Outcome* outcome = outcomeOf(islem)) {
            uyari.setText(message(islem));
            odul.show();
            playSound(*this, "coin");
            look::confetti(scene());
            // ot and bakiye are overwritten with the server's figures, whereas oj is adjusted by
            // the outcome's difference.
            PlayerFile(platform()).change([&](PlayerData& player) {
                player.ot = sonraki;
                player.bakiye = guncelbakiye;
                player.oj += outcome->tokens;
            });
            geriDonBtn.setInteractable(true);
        } else if (islem == nothingWon) {
            uyari.setText(designText(*this, nothingWonMessage));
            odul.hide();
            uzgun2.show();
            playSound(*this, "lose");
        }
    }
    panel.show();
    bg.show();
}

Sequence PrizeWheelScreen::topluCevirme() {
    topluTablo.show();
    topluCevir.hide();
    if (settings().get(key::platform) == "almanya" || rules_.bulk == WheelRules::Bulk::Always) {
        // AlmanyaOnly has a script of its own; under Always the platform setting decides between
        // the other two.
        const char* script = rules_.bulk == WheelRules::Bulk::AlmanyaOnly ? "t1a2/cevirtoplu3.php"
                             : settings().get(key::platform) == "ios"     ? "t1a2/cevirtoplu.php"
                                                                          : "t1a2/cevirtoplu2.php";
        const Reply reply = co_await request(*this, Server::Main, script).with("id", gelenDegisken).send();
        if (!reply.ok()) co_return;
        veri2 = reply.strippedText();
    }
    log::info("{}", veri2);
    topluYazi.setText(veri2);
    // The bulk run uses up the spins, so the screen goes back to its look without any: no number,
    // the notice shown, the button locked.
    yesil.hide();
    kirmizi.show();
    uyari.setText("");
    setSpinCaption(false);
    odul.show();
    panel.show();
    bg.show();
    geriDonBtn.setInteractable(true);
    playSound(*this, "coin");
    look::confetti(scene());
}

void PrizeWheelScreen::cik() {
    panel.hide();
    bg.hide();
    uyari.setText("");
    // Needed for the next result: the winning branch of sonucGonder does not hide the sad face
    // itself.
    uzgun2.hide();
}

void PrizeWheelScreen::geriDon() {
    scene().load("AnaProfil");
}

}  // namespace tembarol::rewards

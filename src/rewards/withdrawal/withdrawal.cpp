/*
 * Runs the three withdrawal screens: the entry check, the request form and the status page. Each
 * one hooks up its buttons on start and runs a sequence that asks the server, then reads the
 * reply's fields by position to choose a scene or fill labels. The form loads its messages in a
 * second sequence and keeps its send button locked until the player's record allows a request. The
 * screens hand over by loading scenes by name, and state that must outlast a scene sits in the
 * settings or in the kept DontDestroy2 object.
 */
#include "rewards/withdrawal/withdrawal.h"

#include "core/log.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "look/effects.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/request.h"
#include "shell/text/content_text.h"

namespace tembarol::rewards {

// The entry screen.

void WithdrawalEntryScreen::onStart() {
    geri.onClick(*this, &WithdrawalEntryScreen::geriDon);
    cekBtn.onClick(*this, &WithdrawalEntryScreen::cek);
    run(DegiskeniGonder());
}

// Decides first from the flag that the main menu kept, then from a fresh answer of the server, so
// a player whose kept flag is still "0" can move on as well.
Sequence WithdrawalEntryScreen::DegiskeniGonder() {
    miktar = kept<DontDestroy2>(*this).cekimkontrol;
    if (miktar != "0") {
        // Both marks must be "1". With telefon at "1" and hesapOnayi at "0" the player goes to
        // HesapDogrulama.
        const bool verified = settings().get(key::telefon) == "1" && settings().get(key::hesapOnayi) == "1";
        scene().load(verified ? "TalepOlustur" : "HesapDogrulama");
    }
    if (online(*this)) {
        const Reply reply = co_await request(*this, Server::Main, "t1a2/talep.php").with("id", userId(*this)).send();
        if (reply.ok()) {
            // The second field is the one that opens the form. The form itself shows the first
            // field of the same page's reply.
            const Fields fields = reply.strippedList();
            log::info("Gelen: {}", fields[1]);
            if (fields[1] == "1") scene().load("TalepOlustur");
        }
    }
    co_await seconds(0);
}

void WithdrawalEntryScreen::cek() {
    scene().load("TalepOlustur");
}

void WithdrawalEntryScreen::geriDon() {
    scene().load("AnaProfil");
}

// The request form.

void WithdrawalRequestForm::onStart() {
    run(diller());
    // Locked from the start, so that nothing can be sent before bilgicek has stored the user id
    // and seen that withdrawals are open.
    cekBtn.setInteractable(false);
    cekBtn.onClick(*this, &WithdrawalRequestForm::talepgonder);
    geri.onClick(*this, &WithdrawalRequestForm::geriDon);
    taleplerBtn.onClick(*this, &WithdrawalRequestForm::taleplerSayfasi);
    run(bilgicek());
}

// Puts the language lines on the captions and stores the messages for later. Until the wait below
// is over the messages are empty, which is why the failure branches check hata before they use it.
Sequence WithdrawalRequestForm::diller() {
    co_await seconds(0);
    const Fields& lines = contentText(*this);
    t1.setText(lines[line::firstName.number]);
    t2.setText(lines[line::surname.number]);
    t3.setText(lines[line::address.number]);
    t5.setText(lines[line::sendRequest.number]);
    az = lines[line::withdrawalClosed.number];
    tamamlandi = lines[line::withdrawalSent.number] + "\n" + lines[line::withdrawalFollowUp.number];
    bos = lines[line::withdrawalIncomplete.number];
    hata = lines[line::requestFailed.number];
}

// Makes two requests in turn: the state line first, then the player's record. The button is
// unlocked only at the end of the second, so an early return leaves it locked.
Sequence WithdrawalRequestForm::bilgicek() {
    gelenDegisken = userId(*this);
    // Offline only the state line is skipped. The record is still requested, so a failure there
    // puts a message on the form.
    if (online(*this)) {
        const Reply state = co_await request(*this, Server::Main, "t1a2/talep.php").with("id", gelenDegisken).send();
        if (!state.ok()) co_return;
        talep.setText(state.strippedList()[0]);
    }
    const Reply record =
        co_await request(*this, Server::Main, "t1a2/kullanicivericek.php").with("id", gelenDegisken).send();
    if (!record.ok()) {
        sonuc.setText(hata.empty() ? languageLine(*this, line::requestFailed) : hata);
        co_return;
    }
    // The record is read by position, and the last index used is 14, so the reply needs at least
    // 15 fields. All of them are read before the first label changes.
    const Fields fields = record.strippedList();
    ad = fields[2];
    soyad = fields[3];
    deger = fields[4];
    adres = fields[5];
    durum = fields[7];
    cekimonayi = fields[14];
    adi.setText(ad);
    soyadi.setText(soyad);
    adresSatir.setText(adres);
    // Only "0" keeps the button locked; the balance below is shown in both cases.
    if (cekimonayi == "0") {
        sonuc.setText(az);
    } else {
        cekBtn.setInteractable(true);
    }
    hesap.setText(deger);
}

// Takes the texts as they stand in the fields now, since the player may have edited what bilgicek
// filled in.
void WithdrawalRequestForm::talepgonder() {
    std::string first = adi.text(), last = soyadi.text(), where = adresSatir.text();
    if (first.empty() || last.empty() || where.empty()) {
        sonuc.setText(bos);
        playSound(*this, "wrong");
        return;
    }
    // The texts are moved into the sequence's own parameters, because it goes on after this
    // function and its local variables have ended.
    run(talepet(std::move(first), std::move(last), std::move(where)));
}

Sequence WithdrawalRequestForm::talepet(std::string first, std::string last, std::string where) {
    // One request at a time; a failure gives the button back.
    cekBtn.setInteractable(false);
    const Reply reply = co_await request(*this, Server::Main, "test/talepver.php")
                            .with("git", gelenDegisken)
                            .with("ad", first)
                            .with("soyad", last)
                            .with("adres", where)
                            .send();
    if (!reply.ok()) {
        sonuc.setText(hata.empty() ? languageLine(*this, line::requestFailed) : hata);
        cekBtn.setInteractable(true);
        playSound(*this, "wrong");
        co_return;
    }
    // The button stays locked after a success, so another request needs a new visit to the form.
    sonuc.setText(tamamlandi);
    // The kept object outlives this scene, so the amount is still "0" for the screens that follow.
    kept<DontDestroy2>(*this).tutar = "0";
    playSound(*this, "success");
    look::confetti(scene());
    tween::punch(sonuc.object());
}

void WithdrawalRequestForm::taleplerSayfasi() {
    scene().load("Talepisteklerim");
}

void WithdrawalRequestForm::geriDon() {
    scene().load("AnaProfil");
}

// The status page.

void WithdrawalRequestStatusScreen::onStart() {
    geri.onClick(*this, &WithdrawalRequestStatusScreen::geriDon);
    run(bilgicek());
}

// Offline or after a failed request the sequence ends early and the rows keep their dashes.
Sequence WithdrawalRequestStatusScreen::bilgicek() {
    gelenDegisken = userId(*this);
    if (!online(*this)) co_return;
    const Reply reply = co_await request(*this, Server::Main, "t1a2/talepler.php").with("id", gelenDegisken).send();
    if (!reply.ok()) co_return;
    // A reply short of a field ends here, before any label changes.
    const Fields fields = reply.strippedList();
    const std::string amount = fields[0], date = fields[1], state = fields[2];
    miktar.setText(amount);
    tarih.setText(date);
    durum.setText(state);
}

// Goes back to the request form, from which this page was opened, and not to the profile.
void WithdrawalRequestStatusScreen::geriDon() {
    scene().load("TalepOlustur");
}

}  // namespace tembarol::rewards

/*
 * Plays a two-player quiz duel by reacting to changes in the realtime database. Each room change
 * goes through HandleValueChanged, which loads the questions, starts listening to the two player
 * records and, at question 11, runs end(). A tap is written to the room and to the own player
 * record, and comes back through the listeners as the state that both devices show. In a friend
 * room the host's device also lowers `sure` once a second, and those writes keep the room changes
 * coming.
 */
#include "duel/room_duel.h"

#include <fmt/format.h>

#include "core/log.h"
#include "core/text.h"
#include "duel/keys.h"
#include "duel/points.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "look/effects.h"
#include "platform/platform.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/request.h"
#include "shell/sound_switch.h"
#include "shell/text/design_texts.h"

namespace tembarol::duel {
namespace {

constexpr float tableDelay = 2;  // After an own answer, before the score table shows.

}  // namespace

DatabaseRef RoomQuizDuel::roomRef() const {
    return platform().database.root().child(rules_.rooms).child(odanumarasi);
}

DatabaseRef RoomQuizDuel::playerRef(const std::string& id) const {
    return platform().database.root().child(rules_.players).child(odanumarasi).child(id);
}

// The `server` setting counts only in a friend room, so a "yes" left in the settings does not make
// this device the clock of a random room.
bool RoomQuizDuel::host() const {
    return rules_.friendRoom && settings().get(key::server) == "yes";
}

void RoomQuizDuel::onStart() {
    copySoundSwitch(*this);
    settings().set(tembarol::key::ciftlikReklam, 1);
    board_.find(scene());
    board_.back.onClick(*this, [this] { geri(); });
    board_.mainMenu.onClick(*this, [this] { geriDon(); });
    board_.newGame.onClick(*this, [this] { yeniden(); });
    board_.showMarkers();
    for (std::size_t i = 0; i < board_.options.size(); ++i)
        board_.options[i].onClick(*this, [this, i] {
            board_.block.show();  // kilitle
            cevapKontrol(optionLetters[i]);
        });
    for (int side = 0; side < 2; ++side) board_.showAvatar(side, "");
    board_.showTime(std::nullopt);

    gelenDegisken = userId(*this);
    // The room and player paths are built from this number, so it is read before the first
    // roomRef().
    odanumarasi = settings().get(key::oda);
    room_ = roomRef().listen(*this, [this](const DataSnapshot& value) { HandleValueChanged(value); });
    if (host()) clock_ = every(0, 1, [this] { run(SureValue()); });
}

void RoomQuizDuel::update() {
    if (!online(*this)) board_.offline.show();
}

// One tick of the question clock. A full cycle takes 15 ticks, from 10 down to -4, unless two
// answers cut it short. A failed read, a missing value or one that is not an integer ends the tick
// without a write, and the next tick tries again.
Sequence RoomQuizDuel::SureValue() {
    const DatabaseRead read = co_await roomRef().child("sure").read();
    if (!read.ok) {
        log::error("Reading the clock value sure failed: {}", read.error);
        co_return;
    }
    if (!read.snapshot.exists()) {
        log::error("The clock value sure is missing");
        co_return;
    }
    const std::optional<std::int64_t> value = read.snapshot.integer();
    if (!value) {
        log::error("The clock value sure is not an integer");
        co_return;
    }
    if (*value < -3) {
        const DatabaseResult written = co_await roomRef().child("sure").setValue("10");
        if (!written.ok)
            log::error("Updating sure failed: {}", written.error);
        else
            log::info("Yeni Sure Değeri: 10");
        co_return;
    }
    const std::int64_t next = *value - 1;
    // The write is started here but awaited at the end, so moving the question number does not
    // wait for it. With `sure` at -1, `next` is -2 and `soru` goes, say, from 3 to 4.
    const Pending<DatabaseResult> write = roomRef().child("sure").setValue(next);
    if (next == -2) {
        const Pending<DatabaseTransaction> moved =
            roomRef().child("soru").transaction([](const DataSnapshot& soru) -> std::optional<std::string> {
                if (!soru.isNumber() || !soru.integer()) return std::nullopt;
                return std::to_string(*soru.integer() + 1);
            });
        moved.then([](const DatabaseTransaction& done) {
            if (done.committed)
                log::info("Soru artırıldı.");
            else
                log::warning("Soru artırma hatası: {}", done.error.empty() ? "no question number" : done.error);
        });
    }
    const DatabaseResult written = co_await write;
    if (!written.ok)
        log::error("Updating sure failed: {}", written.error);
    else
        log::info("Yeni Sure Değeri: {}", next);
}

// Gets the whole room at every change, so the same `sure` and `soru` can come again when only
// `cevaplar` has changed. The order of the steps counts: end() can run in the middle, and later
// steps check `durumkontrol` to leave the final screen alone.
void RoomQuizDuel::HandleValueChanged(const DataSnapshot& value) {
    if (!value.exists()) return;
    if (!rules_.friendRoom) log::info("Data changed: {}", value.json());
    const std::optional<Oda2> room = Oda2::read(value);
    if (!room) return;
    oda = *room;
    const int sure = oda.sure;

    // The pause's countdown; while the question is open the clock at the top counts.
    if (!rutbekontrol) board_.pause.setText(sure <= 0 ? std::to_string(sure + 4) : "");
    if (sure == 0) board_.table.show();
    if (sure >= -4 && sure <= -1)
        board_.showTime(std::nullopt);
    else if (!rutbekontrol)
        board_.showTime(sure);
    if (sure == -4) board_.table.hide();

    if (oda.soru >= 1) {
        if (sure < 0 && !sonoyun) {
            board_.status.setText(designText(*this, "Sıradaki soru geliyor"));
            run(sifirla());
            board_.block.hide();
        }
        if (sure > 0 && oda.cevaplar < 2 && !rutbekontrol)
            board_.status.setText(designText(*this, "Diğer oyuncu bekleniyor"));
        // `sure` and `soru` are separate writes, so -2 may be heard while `soru` is still the old
        // question. After question 3 that pair is -2 and 3, and 3 equals `eskisoru`, so nothing
        // loads. Once `soru` is 4 the question loads, and further changes at -2 are ignored.
        if (sure == -2 && oda.soru != eskisoru) {
            soruyuDegis();
            cevapCheck = false;
            eskisoru = oda.soru;
        }
        if (oda.soru == 11 && sure > -3 && sure <= 0 && !durumkontrol) end();
    }
    // With both answers in, the clock jumps to 0, for example from 6, and the pause begins.
    // Resetting the count keeps later room changes from triggering this again.
    if (oda.cevaplar == 2 && oda.soru != 11) {
        roomRef().child("cevaplar").setJson(R"("0")");
        roomRef().child("sure").setJson(R"("0")");
    }
    if (!rutbekontrol && !durumkontrol) board_.counter.setText(std::to_string(oda.soru) + "/10");

    for (int side = 0; side < 2 && !durumkontrol; ++side) {
        const std::string& id = side == 0 ? oda.oyuncu1 : oda.oyuncu2;
        const auto s = static_cast<std::size_t>(side);
        // The id stays in `listenedIds_`, even after StopListening(), so further room changes add
        // no second listener for the seat.
        if (!listenedIds_[s].empty() || id.empty()) continue;
        const DatabaseRef record = playerRef(id);
        if (!record.valid()) continue;
        if (side == 0 && rules_.friendRoom) log::info("HATA odano:{} oyuncuid :{}", odanumarasi, id);
        listenedIds_[s] = id;
        records_[s] = record.listen(*this, [this, side](const DataSnapshot& heard) { HandlePlayer(side, heard); });
    }
    // Before the end an empty seat means that a player is gone. Afterwards it does not, because
    // end() itself frees `oyuncu2` in a friend room.
    if (!durumkontrol && (oda.oyuncu1.empty() || oda.oyuncu2.empty())) {
        if (!rutbekontrol) board_.warning.show();
        StopListening();
    }
}

// Copies a player's record and brings that player's card up to date. A record whose id is not made
// of digits is dropped, with one exception: in a friend room player 2 may have an empty id. That
// counts as having left, so the warning shows, listening stops and the score on the card stays.
void RoomQuizDuel::HandlePlayer(int side, const DataSnapshot& value) {
    if (!value.exists()) return;
    log::info(
        "{}{}",
        rules_.friendRoom ? (side == 0 ? "Oyuncu 11: " : "Oyuncu 22: ") : (side == 0 ? "Oyuncu 1: " : "Oyuncu 2: "),
        value.json());
    const std::optional<User22> record = User22::read(value);
    if (!record) return;
    const bool emptyId = record->id.empty();
    if (!isUserId(record->id) && !(emptyId && side == 1 && rules_.friendRoom)) return;

    User22& player = oyuncular[static_cast<std::size_t>(side)];
    player = *record;
    board_.showAvatar(side, record->avatar);
    if (side == 0) {
        board_.showName(0, record->kullanici);
        board_.showScore(0, record->puan);
    } else {
        if (emptyId) {
            log::info("SON İD{}", eskiid_);
        } else {
            eskiid_ = record->kullanici;
            board_.showScore(1, record->puan);
        }
        if (!rutbekontrol) board_.showName(1, record->kullanici);
    }
    if (emptyId) {
        if (!rutbekontrol) board_.warning.show();
        StopListening();
        return;
    }
    if (rutbekontrol) return;
    board_.showRank(side, record->rutbe);
    const bool own = record->id == std::to_string(gelenDegisken);
    // markAnswer() comes first in the condition so that it runs for the own answer too; only the
    // notice and the sound are held back for it.
    if (board_.markAnswer(side, record->cevap) && !own && !board_.table.shown()) {
        board_.opponentAnswered();
        playSound(*this, "pop");
    }
    if (own) {
        gercekid = record->id;
        gercekoyuncu = side + 1;
        gercekpuan = record->puan;
    }
}

// Puts up question `oda.soru`. Question 6 uses index 5: its line number is `sorular[5]` and its
// file is level 3. At 11 only the markers and the status are refreshed, and the function returns
// before an index is formed.
void RoomQuizDuel::soruyuDegis() {
    log::info("SORU DEĞİŞTİRME GELDİ+++++++++++++++++++: {}", oda.soru);
    if (!gercekid.empty()) playerRef(gercekid).child("cevap").setJson(R"("")");
    // One device, the host or in a random room player 1, starts every question with no answers counted, so that a
    // count left over from a question that only one player answered cannot close this one on its first answer.
    const bool counts = rules_.friendRoom ? host() : gercekoyuncu == 1;
    if (counts && oda.soru >= 1 && oda.soru <= 10) roomRef().child("cevaplar").setJson(R"("0")");
    board_.showMarkers();
    if (oda.soru <= 2) board_.opening.hide();
    board_.status.show();
    if (oda.soru < 1 || oda.soru > 10) return;
    const auto index = static_cast<std::size_t>(oda.soru - 1);
    const std::optional<int> line = text::toInt(oda.sorular[index]);
    current.reset();
    if (!line) return;  // A line number that is no number lies beyond every file.
    current = readQuestion(platform(), questionLevel[index], *line);
    if (!current) return;
    board_.showTime(10);
    board_.showQuestion(*current);
}

Sequence RoomQuizDuel::sifirla() {
    // The wait lets the handler that started this finish first. On the change that ends the duel,
    // end() runs in between and may show `winner[1]`; checking after the wait keeps it on screen.
    co_await nextFrame();
    if (!durumkontrol) board_.winner[1].hide();
    board_.resetOptions();
}

void RoomQuizDuel::cevapKontrol(std::string_view cevap) {
    // Nothing to answer before the first question, after the end, or while the next one is being put up.
    const bool changing = oda.sure <= -2 && oda.sure >= -4;
    if (cevapCheck || eskisoru < 1 || durumkontrol || oda.soru > 10 || changing) {
        // The option's click handler raised the block before calling this. A tap refused for
        // another reason than a given answer takes it down again; after a given answer it stays
        // up.
        if (!cevapCheck) board_.block.hide();
        return;
    }
    cevapCheck = true;
    board_.status.show();
    board_.block.show();
    // Writes the last heard count plus one: "1" when nobody has answered yet, "2" when the other
    // player has, which makes HandleValueChanged cut the clock to 0.
    roomRef().child("cevaplar").setJson(jsonText(std::to_string(oda.cevaplar + 1)));
    // The base is the score last heard; `gercekpuan` is not raised here but when the listener
    // hears the new `puan`.
    const int score = gercekpuan + duelPoints(oda.soru);
    const std::optional<int> tapped = optionIndex(cevap);
    const std::optional<int> right = current ? current->rightOption() : std::nullopt;
    if (current && cevap == current->dogrucevap) {
        playerRef(gercekid).child("cevap").setJson(jsonText(dogru));
        playerRef(gercekid).child("puan").setJson(jsonText(std::to_string(score)));
        playSound(*this, "correct");
        if (right) board_.revealRight(*right);
        if (tapped)
            look::floatText(scene(), Vec2(board_.options[static_cast<std::size_t>(*tapped)].object().worldPosition()),
                            "+" + std::to_string(duelPoints(oda.soru)), look::palette::green);
    } else {
        log::info("GERÇEK İD:{}", gercekid);
        playerRef(gercekid).child("cevap").setJson(jsonText(yanlis));
        playSound(*this, "wrong");
        board_.blockEach(true);
        if (tapped) board_.revealWrong(*tapped);
    }
    run(bekle2());
}

Sequence RoomQuizDuel::bekle2() {
    co_await seconds(tableDelay);
    board_.table.show();
}

void RoomQuizDuel::end() {
    // Set first, because HandleValueChanged goes on after this returns. The room listener stops
    // before the writes below, so freeing `oyuncu2` is not heard here as a player leaving.
    durumkontrol = true;
    room_.stop();
    if (rules_.friendRoom)
        roomRef().child("durum").setJson("2");
    else
        roomRef().child("durum").setJson(R"("2")");
    if (rules_.friendRoom) {
        // The scores are set to 0 further down; with these listeners stopped, the cards keep the
        // final ones.
        records_[0].stop();
        records_[1].stop();
    }
    log::info("OYUN BİTTİ");
    settings().set(tembarol::key::ciftlikReklam, 0);
    clock_.stop();
    pushAdvertCounter(*this);

    board_.pause.setText("");
    board_.showTime(0);
    sonoyun = true;
    rutbekontrol = rules_.friendRoom;
    board_.table.show();
    for (const ui::Widget& shown : {board_.newGame, board_.mainMenu, board_.buttonBack1, board_.buttonBack2})
        look::popsIn(shown.show());
    board_.showMarkers();
    board_.pause.hide();
    board_.status.show();
    board_.block.show();

    // With 50 against 30 the leader is 1 and `winner[0]` shows. A device that has not heard its
    // own record has no seat here: it shows a winner but awards nothing.
    const int first = oyuncular[0].puan, second = oyuncular[1].puan;
    const bool seated = gercekoyuncu != 0;
    if (first != second) {
        const int leader = first > second ? 1 : 2;
        board_.winner[static_cast<std::size_t>(leader - 1)].show();
        if (!seated) return;
        if (gercekoyuncu == leader)
            win(winPoints, designText(*this, "Tebrikler kazandın!"));
        else {
            board_.showLoss();
            playSound(*this, "lose");
        }
        if (rules_.friendRoom) roomRef().child("oyuncu2").setValue("");
    } else if (seated && !puankontrol) {
        win(drawPoints, designText(*this, "Berabere!"));
        if (rules_.friendRoom) roomRef().child("oyuncu2").setValue("");
    }
    if (!seated) return;

    if (rules_.friendRoom) {
        // The records start the rematch clean.
        for (const User22& player : oyuncular) playerRef(player.id).child("cevap").setJson(jsonText(bos));
        for (const User22& player : oyuncular) playerRef(player.id).child("puan").setJson("0");
    } else if (puankontrol) {
        // The winner, on a draw either player, clears the random room away.
        StopListening();
        platform().database.root().child(rules_.players).child(odanumarasi).remove();
        roomRef().remove();
        settings().set(key::oda, "");
    }
}

void RoomQuizDuel::win(int points, std::string_view text) {
    puankontrol = true;
    board_.status.setText(std::string(text));
    board_.pointsWon.setText(designText(*this, "{} Puan Kazandın!", points));
    look::popsIn(board_.pointsWon.show());
    playSound(*this, points == winPoints ? "win" : "success");
    if (points == winPoints) look::confetti(scene());
    creditDuel(*this, points, board_.wait);
}

void RoomQuizDuel::StopListening() {
    room_.stop();
    for (DatabaseListener& record : records_) record.stop();
}

// Leaves with the room number still in the settings, unlike geriDon(), which clears it for a
// friend room.
void RoomQuizDuel::geri() {
    StopListening();
    loadMainMenu(*this);
}

void RoomQuizDuel::geriDon() {
    StopListening();
    if (rules_.friendRoom) settings().set(key::oda, "");
    loadMainMenu(*this);
}

void RoomQuizDuel::yeniden() {
    StopListening();
    if (!rules_.friendRoom)
        scene().load("onlineGiris");
    else
        scene().load(host() ? "onlineOdaYeniOyun" : "onlineOdaClient");
}

void FriendRoomQuestionClock::onStart() {
    const DatabaseRef room = platform().database.root().child("odalar2").child(roomNumber);
    // The handler holds its own copy of the room reference, since it runs after onStart() has
    // returned. It leaves -4 alone and acts at -5; a `sure` stored as text is ignored, even if it
    // holds digits.
    sure_ = room.child("sure").listen(*this, [room](const DataSnapshot& value) {
        if (!value.isNumber() || !value.integer() || *value.integer() > -5) return;
        room.child("sure").setValue(std::int64_t{10});
        room.child("soru")
            .transaction([](const DataSnapshot& soru) -> std::optional<std::string> {
                if (!soru.isNumber() || !soru.integer()) return std::nullopt;
                return std::to_string(*soru.integer() + 1);
            })
            .then([](const DatabaseTransaction& done) {
                if (done.committed)
                    log::info("Süre sıfırlandı ve soru artırıldı.");
                else
                    log::warning("Soru artırma hatası: {}", done.error);
            });
    });
}

}  // namespace tembarol::duel

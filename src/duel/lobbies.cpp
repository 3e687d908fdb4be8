/*
 * Brings two players into one duel, through a friend's room or through the entrance. The devices
 * of a friend room meet in the database: "odalar2" holds each room's seats, questions and status,
 * and "oynayanlar2" the players' records. Listeners on the seats lead to the records and fill the
 * screen, and a status of 1 moves every lobby listening to that room on to the duel. The room
 * number travels from scene to scene in the settings, so it has to be stored before the next scene
 * loads. The entrance either takes the second seat of a numbered room or shows a search that ends
 * in the duel against the bot.
 */
#include "duel/lobbies.h"

#include <fmt/format.h>

#include "core/date_time.h"
#include "core/log.h"
#include "core/random.h"
#include "core/text.h"
#include "duel/keys.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/request.h"
#include "shell/text/content_text.h"
#include "shell/text/design_texts.h"

namespace tembarol::duel {
namespace {

constexpr float moveDelay = 2;  // From the start to the duel, on both devices.
constexpr float warningSeconds = 3;
constexpr int roomDraws = 20;  // Tries at a free room number before the last one is taken anyway.

// The paths have to match the names and nesting given in the layout builders; a widget renamed
// there must be renamed here too.
ui::Widget at(const Behaviour& owner, std::string_view path) {
    return ui::Widget(owner.scene().find(path));
}

/// Draws room numbers until one names no room.
Sequence drawFreeRoom(Behaviour& owner, std::string_view rooms, std::function<std::string()> draw, std::string& room) {
    // A failed read does not count as a free room, so without a connection the tries run out and
    // the last number drawn stays in `room`. A number found free is not reserved: another device
    // can take it until the caller writes its room. `room` belongs to the caller, which has to
    // stay alive until this sequence ends.
    for (int attempt = 0; attempt < roomDraws; ++attempt) {
        room = draw();
        const DatabaseRead taken = co_await owner.platform().database.root().child(rooms).child(room).read();
        if (taken.ok && !taken.snapshot.exists()) co_return;
    }
}

/// Moves a waiting entry into its room: read, copy, remove, each after the one before.
void movePlayerToActiveTable(const DatabaseRef& root, const std::string& waitingId, const std::string& room) {
    // The callbacks hold copies of the reference and both strings, because this function returns
    // before the first answer arrives and its parameters may be gone by then.
    root.child("bekleyenler").child(waitingId).read().then([root, room, waitingId](const DatabaseRead& entry) {
        if (!entry.ok || !entry.snapshot.exists()) {
            log::info("Oyuncu bulunamadı veya hata oluştu.");
            return;
        }
        root.child("oynayanlar")
            .child(room)
            .child(waitingId)
            .setValue(entry.snapshot)
            .then([root, waitingId](const DatabaseResult&) {
                root.child("bekleyenler").child(waitingId).remove().then([](const DatabaseResult&) {
                    log::info("Oyuncu taşındı.");
                });
            });
    });
}

}  // namespace

// Built anew from `odanumarasi` at each call, so the number has to be set first, and changing it
// points later calls at another room. Listeners already started stay with the old one.
DatabaseRef FriendRoomLobby::room() const {
    return platform().database.root().child("odalar2").child(odanumarasi);
}

// Widgets and player data are fetched before the switch, because the sequences and listeners
// started there use them. After that the host makes a room, the guest sits down in the stored one,
// and a new game refills the stored one.
void FriendRoomLobby::onStart() {
    gelenDegisken = std::to_string(userId(*this));
    oyuncuAdi = kept<DontDestroy2>(*this).oyuncuAdi;
    oyuncuSeviyesi = kept<DontDestroy2>(*this).oyuncuSeviyesi;
    avatar = settings().get(tembarol::key::avatar);

    status_ = at(*this, "Canvas/Durum/araniyor");
    roomNumber_ = at(*this, "Canvas/OdaKart/odano");
    back_ = at(*this, "Canvas/geri");
    // Sides count from 0 in the arrays but from 1 in widget and database names: side 0 is
    // "oyuncu1", side 1 is "oyuncu2".
    for (int side = 0; side < 2; ++side) {
        const std::string n = std::to_string(side + 1);
        names_[static_cast<std::size_t>(side)] = at(*this, "Canvas/Oyuncular/Kart" + n + "/oyuncu" + n + "text");
        pictures_[static_cast<std::size_t>(side)] = at(*this, "Canvas/Oyuncular/Kart" + n + "/avatar" + n);
    }
    if (kind_ != LobbyKind::Guest) {
        // Stays hidden until HandleSeat hears that the second seat is filled.
        start_ = at(*this, "Canvas/katil").onClick(*this, [this] { durumdegis(); }).hide();
        cancel_ = at(*this, "Canvas/iptal").onClick(*this, [this] { iptalEt(); });
    }
    // The guest just leaves. For the host, going back is the same as closing the room.
    back_.onClick(*this, [this] {
        if (kind_ == LobbyKind::Guest)
            scene().load("onlineGiris");
        else
            iptalEt();
    });

    switch (kind_) {
        case LobbyKind::Host: {
            // If the stored avatar gives no picture, the emoji from the layout stays.
            if (const auto picture = avatarPicture(avatar)) pictures_[0].setPicture(*picture);
            names_[0].setText(oyuncuAdi);
            status_.hide();
            // Marks this device as the one that runs the question clock; the guest writes "no"
            // below. A new game writes neither and keeps the value already stored.
            settings().set(key::server, "yes");
            status_.show();  // oyunaKatil
            run(GetWaitingPlayerId());
            break;
        }
        case LobbyKind::Guest: {
            odanumarasi = settings().get(key::oda);
            log::info("Oda no:{}", odanumarasi);
            settings().set(key::server, "no");
            if (const auto picture = avatarPicture(avatar)) pictures_[1].setPicture(*picture);
            names_[1].setText(oyuncuAdi);
            roomNumber_.setText(designText(*this, "Oda numarası : {}", odanumarasi));
            status_.setText(designText(*this, "Oda sahibinin başlatması bekleniyor..."));
            StartRoomListener();
            run(takeSeatAgain());
            break;
        }
        case LobbyKind::NewGame: {
            odanumarasi = settings().get(key::oda);
            log::info("GELEN ODA NUMARASI :{}", odanumarasi);
            roomNumber_.setText(designText(*this, "Oda numarası : {}", odanumarasi));
            status_.show();
            // Puts the room back to its start for a rematch: question 0 and newly drawn questions,
            // stored from "soru1" upwards because the index starts at 0. The listeners follow
            // after these writes.
            room().child("sure").setValue(std::int64_t{2});
            room().child("soru").setValue(std::int64_t{0});
            const auto lines = drawQuestions(random());
            for (std::size_t i = 0; i < lines.size(); ++i)
                room().child(fmt::format("soru{}", i + 1)).setValue(lines[i]);
            StartRoomListener();
            break;
        }
    }
}

// Three outcomes: a committed transaction means the seat is ours, a failed one ends quietly, and a
// refused one is logged. The player is told of a refusal just when the seat holds some text, that
// is, when somebody sits there.
Sequence FriendRoomLobby::takeSeatAgain() {
    // Taken again at every opening, which is how a guest sits down for a rematch; never from another player.
    const Pending<DatabaseTransaction> taking = room().child("oyuncu2").transaction(takeSeat(gelenDegisken, true));
    const DatabaseTransaction seat = co_await taking;
    if (seat.committed || !seat.ok) co_return;
    log::warning("The second seat could not be taken");
    if (seat.snapshot.text() != "") status_.setText(designText(*this, "Bu odada artık başka bir oyuncu var."));
}

Sequence FriendRoomLobby::GetWaitingPlayerId() {
    // The host's room is numbered from 100 to 99998 and shows its number; a guest's own room, from 100 to 9998,
    // keeps it to itself and listens before it writes.
    const bool hosting = kind_ == LobbyKind::Host;
    std::string number;
    const std::function<std::string()> draw = [this, hosting] {
        return hosting ? drawHostRoom(random()) : drawGuestRoom(random());
    };
    // Awaited to the end, so `number` and the captures of `draw` stay alive in this sequence while
    // the reads are under way.
    co_await drawFreeRoom(*this, "odalar2", draw, number);
    odanumarasi = number;
    // The guest's and new game's lobbies read the room from this setting when they open, so it is
    // written as soon as the number is settled.
    settings().set(key::oda, odanumarasi);
    if (hosting) {
        log::info("Oda numarası:{}", odanumarasi);
        roomNumber_.setText(designText(*this, "Oda numarası : {}", odanumarasi));
        tween::popIn(roomNumber_.object());
    } else {
        // From here on this player sits in seat 1 of the new room, so HandleRecord must no longer
        // take side 1 for the player's own.
        ownRoom_ = true;
        StartRoomListener();
    }
    const User22 me{"", gelenDegisken, oyuncuAdi, odanumarasi, 0, oyuncuSeviyesi, avatar};
    platform().database.root().child("oynayanlar2").child(odanumarasi).child(gelenDegisken).setJson(me.json());
    Oda2 fresh;
    fresh.oyuncu1 = gelenDegisken;
    fresh.sorular = drawQuestions(random());
    room().setJson(fresh.json());
    if (hosting) StartRoomListener();
}

void FriendRoomLobby::oyunaKatil() {
    if (kind_ != LobbyKind::Guest) return;
    back_.hide();
    status_.show();
    // The guest's own room has the guest as player 1; the seats start over.
    seatHeard_ = {};
    // The old listeners belong to the friend's room. Left running, they would go on writing that
    // room's players and status to the screen after `odanumarasi` has changed. `seatHeard_` is
    // cleared as well, or HandleSeat would ignore the new room's seats.
    for (auto* listeners : {&seats_, &records_})
        for (DatabaseListener& listener : *listeners) listener.stop();
    durum_.stop();
    run(GetWaitingPlayerId());
}

// Needs `odanumarasi` to be set, as room() is built from it. The handles are kept in members so
// that yonlendir() can stop them before the scene changes.
void FriendRoomLobby::StartRoomListener() {
    durum_ = room().child("durum").listen(*this, [this](const DataSnapshot& value) { HandleRoomValueChanged(value); });
    for (int side = 0; side < 2; ++side)
        seats_[static_cast<std::size_t>(side)] =
            room().child(side == 0 ? "oyuncu1" : "oyuncu2").listen(*this, [this, side](const DataSnapshot& value) {
                HandleSeat(side, value);
            });
}

// A missing seat is ignored, an empty one means that the friend is still awaited, and an id starts
// a listener on that player's record.
void FriendRoomLobby::HandleSeat(int side, const DataSnapshot& value) {
    if (!value.exists()) return;
    const auto s = static_cast<std::size_t>(side);
    if (value.text().empty()) {
        log::info("Arkadaş bekleniyor");
        return;
    }
    // Guests and new games take the first id heard for a seat and ignore later ones; the host
    // follows each change. The test comes after the check for an empty seat, so an empty value
    // does not use up that one chance.
    if (kind_ != LobbyKind::Host && std::exchange(seatHeard_[s], true)) return;
    const std::string id = value.text();
    log::info("{}. Oyuncu hazır :{}", side + 1, id);
    // The second seat is filled, so the duel can start. The cancel button goes at the same moment,
    // since for the host it would delete the room the friend is now sitting in.
    if (side == 1 && kind_ != LobbyKind::Guest) {
        status_.setText(designText(*this, "Oyun hazır başlatabilirsiniz."));
        at(*this, "Canvas/Durum/Donen").hide();
        cancel_.hide();
        look::popsIn(start_.show());
        playSound(*this, "pop");
    }
    const DatabaseRef record = platform().database.root().child("oynayanlar2").child(odanumarasi).child(id);
    // The record may be written after the seat, as join() does it in that order. A listener,
    // unlike a single read, still hears it when it comes.
    records_[s] = record.listen(*this, [this, side](const DataSnapshot& heard) { HandleRecord(side, heard); });
}

void FriendRoomLobby::HandleRecord(int side, const DataSnapshot& value) {
    if (!value.exists()) return;
    log::info("Oyuncu {}: {}", side + 1, value.json());
    const std::optional<User22> record = User22::read(value);
    // A record that cannot be read, or whose id fails the check, leaves the screen and `oyuncular`
    // as they were.
    if (!record || !isUserId(record->id)) return;
    if (ownRoom_) log::info("{}{}", side == 0 ? "İLK AVATAR GELDİ:" : "SON AVATAR GELDİ:", record->avatar);
    oyuncular[static_cast<std::size_t>(side)] = *record;
    // Each lobby set its own player's picture when it opened.
    const bool own = (kind_ == LobbyKind::Host && side == 0) || (kind_ == LobbyKind::Guest && side == 1 && !ownRoom_);
    // For example, the host's own record (side 0) updates just the name, while the friend's (side
    // 1) brings name and picture. In a new game neither side counts as own, so both pictures are
    // set here.
    showPlayer(side, *record, !own);
    // With the cancel button gone already, this removes the host's other way of closing the room
    // under the friend.
    if (kind_ == LobbyKind::Host && side == 1) back_.hide();
}

void FriendRoomLobby::showPlayer(int side, const User22& player, bool picture) {
    const auto s = static_cast<std::size_t>(side);
    if (picture) {
        const auto shown = avatarPicture(player.avatar);
        // Here an avatar without a picture hides the widget, where onStart() leaves the layout's
        // emoji in place.
        pictures_[s].show(shown.has_value());
        if (shown) pictures_[s].setPicture(*shown);
        tween::popIn(pictures_[s].object());
    }
    names_[s].setText(text::shownName(player.kullanici));
}

// Any status but 1 is ignored. `moving_` is set before the sequence starts, so a repeated 1 during
// the delay cannot load the duel twice.
void FriendRoomLobby::HandleRoomValueChanged(const DataSnapshot& value) {
    if (!value.exists() || moving_ || value.integer() != 1) return;
    if (kind_ == LobbyKind::NewGame) log::info("Yönlendirme Yeni onlineOda'dan");
    moving_ = true;
    run(yonlendir());
}

// The listeners stop first, so that nothing heard during the two seconds can overwrite the
// starting message or the players on show.
Sequence FriendRoomLobby::yonlendir() {
    durum_.stop();
    for (auto* listeners : {&seats_, &records_})
        for (DatabaseListener& listener : *listeners) listener.stop();
    status_.setText(designText(*this, "Düello başlıyor..."));
    playSound(*this, "whoosh");
    co_await seconds(moveDelay);
    scene().load("onlineArkadas");
}

// Does not move this lobby itself. The written 1 comes back through the status listener, so the
// device that starts takes the same path as the other one. The JSON text "1" is a number, which is
// what HandleRoomValueChanged compares with.
void FriendRoomLobby::durumdegis() {
    room().child("durum").setJson("1");
}

// Only the host deletes the room and its player records. A new game goes back to the entrance and
// leaves the room in the database.
void FriendRoomLobby::iptalEt() {
    if (kind_ == LobbyKind::Host) {
        platform().database.root().child("oynayanlar2").child(odanumarasi).remove();
        room().remove();
        settings().set(key::oda, "");
    }
    scene().load("onlineGiris");
}

// The entrance.

void OnlineQuizEntryLobby::onStart() {
    gelenDegisken = std::to_string(userId(*this));
    oyuncuAdi = kept<DontDestroy2>(*this).oyuncuAdi;
    oyuncuSeviyesi = kept<DontDestroy2>(*this).oyuncuSeviyesi;
    join_ = at(*this, "Canvas/katil").onClick(*this, [this] { run(oyunaKatil()); });
    cancel_ = at(*this, "Canvas/iptal").onClick(*this, [this] { scene().load("onlineGiris"); });
    back_ = at(*this, "Canvas/geri").onClick(*this, [this] { loadMainMenu(*this); });
    makeRoom_ = at(*this, "Canvas/odakur").onClick(*this, [this] { scene().load("onlineOda"); });
    page_ = at(*this, "Canvas/odasayfasi");
    enterRoom_ = at(*this, "Canvas/odayagir").onClick(*this, [this] { look::popsIn(page_.show()); });
    at(*this, "Canvas/odasayfasi/Card/kapat").onClick(*this, [this] { page_.hide(); });
    number_ = at(*this, "Canvas/odasayfasi/Card/odaNo");
    warning_ = at(*this, "Canvas/odasayfasi/Card/girisuyari");
    at(*this, "Canvas/odasayfasi/Card/gir").onClick(*this, [this] { girisKontrol(); });
    brain_ = at(*this, "Canvas/beyin");
    status_ = at(*this, "Canvas/araniyor");
    intro_ = at(*this, "Canvas/arkadas");
    // The layout leaves hiding its search widgets and dialog partly to the dialog and lobbyHero;
    // hiding them again here fixes the opening state in one place.
    for (const ui::Widget& hidden : {page_, warning_, brain_, status_, cancel_}) hidden.hide();
    avatar3 = settings().get(tembarol::key::avatar);
    // Asked once, at opening. Without a connection the three ways into a duel are disabled, while
    // the back button keeps working.
    if (!online(*this))
        for (const ui::Widget& offline : {join_, makeRoom_, enterRoom_}) offline.setInteractable(false);
}

// Plays a search of random length. With a draw of 3 the searching line stays for 3 seconds, then
// the opponent counts as found, and 2 seconds later the duel opens, 5 seconds after the tap.
Sequence OnlineQuizEntryLobby::oyunaKatil() {
    join_.hide();
    cancel_.show();
    look::popsIn(brain_.show());
    look::pulses(brain_);
    status_.show().setText(designText(*this, "Rakip aranıyor..."));
    for (const ui::Widget& hidden : {back_, makeRoom_, enterRoom_, intro_}) hidden.hide();
    yonlendirsure = random().between(0, 5);
    // Started before the waits, so the name has at least the last two seconds to arrive. It is not
    // awaited: a slow server does not hold up the duel.
    botAta();
    co_await seconds(static_cast<float>(yonlendirsure));
    status_.setText(designText(*this, "Rakip bulundu. Bekleyiniz..."));
    playSound(*this, "success");
    // From here the move to the duel is settled, so cancelling is switched off for the last two
    // seconds.
    cancel_.setInteractable(false);
    co_await seconds(2);
    scene().load("onlineBot");
}

void OnlineQuizEntryLobby::botAta() {
    // The name is kept whenever it comes; the duel reads it when it opens.
    Platform& device = platform();
    // The callback holds the platform and not `this`, as the reply may come after the entrance has
    // closed. A failed or empty reply changes nothing, so a name stored earlier stays in use.
    request(*this, Server::Main, "t1a2/botata.php").send().then([&device](const Reply& reply) {
        if (!reply.ok() || reply.body().empty()) return;
        const Fields fields = reply.strippedList();
        if (fields.size() == 0 || fields.get(0).empty()) return;
        device.settings.set(tembarol::key::bot, fields.get(0));
        device.settings.set(tembarol::key::botseviye, "1");
    });
}

void OnlineQuizEntryLobby::girisKontrol() {
    const std::string number = number_.text();
    // Room numbers go through the same check as user ids. Text that fails it is refused before it
    // can become part of a database path.
    if (!isUserId(number)) {
        run(warn(designText(*this, "Yanlış oda numarası!")));
        return;
    }
    run(join(number));
}

// The number is taken by value because it is still needed after the waits below. The first read
// tells the player what is wrong with a room; the transaction after it decides who gets the seat.
Sequence OnlineQuizEntryLobby::join(std::string number) {
    const DatabaseRef room = platform().database.root().child("odalar2").child(number);
    const DatabaseRead read = co_await room.read();
    if (!read.ok) {
        log::warning("Reading the room failed: {}", read.error);
        co_return;
    }
    if (!read.snapshot.exists()) {
        log::info("Oda Yok");
        co_await warn(designText(*this, "Yanlış oda numarası!"));
        co_return;
    }
    // A room without this key cannot be joined. The player sees no warning here, just as with a
    // failed read.
    if (!read.snapshot.child("oyuncu2").exists()) {
        log::info("Oyuncu2 Anahtarı Yok");
        co_return;
    }
    if (read.snapshot.child("oyuncu2").text() != "") {
        log::info("Oyuncu2 Anahtarı Dolu");
        co_await warn(designText(*this, "Oda DOLU!"));
        co_return;
    }
    // Another guest may have sat down since the read above, so the seat is taken in a transaction
    // and not by a plain write.
    const Pending<DatabaseTransaction> taking = room.child("oyuncu2").transaction(takeSeat(gelenDegisken, false));
    const DatabaseTransaction seat = co_await taking;
    if (!seat.ok) {
        log::warning("Updating the seat failed: {}", seat.error);
        co_return;
    }
    // The transaction's own snapshot tells why it was refused: a value means that someone was
    // faster, none that the seat or its room has gone in the meantime.
    if (!seat.committed) {
        co_await warn(seat.snapshot.exists() ? designText(*this, "Oda DOLU!")
                                             : designText(*this, "Yanlış oda numarası!"));
        co_return;
    }
    log::info("Oyuncu2 verisi güncellendi");
    avatar3 = settings().get(tembarol::key::avatar);
    // Stored once the seat is ours and before the guest's lobby loads, as that lobby reads the
    // room from here. An attempt that fails leaves the earlier value alone.
    settings().set(key::oda, number);
    const User22 me{"", gelenDegisken, oyuncuAdi, number, 0, oyuncuSeviyesi, avatar3};
    platform().database.root().child("oynayanlar2").child(number).child(gelenDegisken).setJson(me.json());
    scene().load("onlineOdaClient");
}

// Shows the message for three seconds and clears it again. girisKontrol() starts it on its own,
// while join() waits for it and then ends.
Sequence OnlineQuizEntryLobby::warn(std::string text) {
    look::popsIn(warning_.show().setText(text));
    playSound(*this, "wrong");
    tween::shake(warning_.object(), 16);
    co_await seconds(warningSeconds);
    // kaldir
    warning_.hide().setText("");
}

Sequence OnlineQuizEntryLobby::GetWaitingPlayerId() {
    Platform& device = platform();
    const DatabaseRef root = device.database.root();
    const DatabaseRead waiting = co_await root.child("bekleyenler").read();
    if (!waiting.ok) co_return;
    // If somebody is waiting, the first entry gives both the opponent's id, as its key, and the
    // room to enter. With an empty list this player opens a room and becomes the waiting one.
    const std::vector<DataSnapshot> entries = waiting.snapshot.children();
    if (!entries.empty()) {
        const std::string waitingId = entries.front().key();
        const std::string room = entries.front().child("odanumarasi").text();
        movePlayerToActiveTable(root, waitingId, room);
        settings().set(key::oda, room);
        log::info("Bekleyen oyuncunun ID: {}, Oda Numarası: {}", waitingId, room);
        root.child("odalar").child(room).child("durum").setValue(std::int64_t{1});
        root.child("odalar").child(room).child("oyuncu2").setValue(gelenDegisken);
        const User22 me{"", gelenDegisken, oyuncuAdi, room, 0, oyuncuSeviyesi, avatar3};
        root.child("oynayanlar").child(room).child(gelenDegisken).setJson(me.json());
        co_return;
    }
    // A number and the time of day, drawn again while it names a live room.
    const std::function<std::string()> draw = [this, &device] {
        // The time is padded to two digits a part: a draw of 4821 at 09:05:07 gives "4821090507".
        const DateTime now = device.clock.now();
        return fmt::format("{}{:02}{:02}{:02}", random().between(1, 1000000), now.hour, now.minute, now.second);
    };
    std::string room;
    co_await drawFreeRoom(*this, "odalar", draw, room);
    settings().set(key::oda, room);
    Oda2 fresh;
    fresh.oyuncu1 = gelenDegisken;
    fresh.sorular = drawQuestions(random());
    const User22 me{"", gelenDegisken, oyuncuAdi, room, 0, oyuncuSeviyesi, avatar3};
    // The waiting entry carries the room number, which is how the next player to search learns
    // where to go.
    root.child("bekleyenler").child(gelenDegisken).setJson(me.json());
    root.child("odalar").child(room).setJson(fresh.json());
}

}  // namespace tembarol::duel

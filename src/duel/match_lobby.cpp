/*
 * Pairs waiting players and runs their rooms, with the lobby and the referee meeting only through
 * database records. The lobby puts its player under `bekleyenler` and polls `oynayanlar`; the
 * referee turns two waiting records into a room under `odalar` and answers each player with a
 * notice, on which the lobby loads `onlineBilgi`. From then on `sureguncelle` counts the room's
 * `sure` down, `soruCek` moves the questions on, and `GetHighScorer` and `odaSil` close the room.
 * Timers start new sequences while earlier ones still await the database, so `matched_`,
 * `seating_` and `settling_` keep the same work from being done twice.
 */
#include "duel/match_lobby.h"

#include <fmt/format.h>

#include "core/log.h"
#include "core/random.h"
#include "core/text.h"
#include "engine/scene/scene.h"
#include "look/effects.h"
#include "platform/platform.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/request.h"
#include "shell/text/content_text.h"
#include "shell/text/design_texts.h"

namespace tembarol::duel {
namespace {

constexpr float pollSeconds = 0.5f, matchDelay = 1.5f;
constexpr float scanSeconds = 2, tickSeconds = 1.2f;
// Counted in ticks of 1.2 s, with one more tick to act on the 0: a new room's 7 gives its first
// question on the eighth tick, after about 9.6 s, and 18 gives a question about 22.8 s.
constexpr int newRoomClock = 7, questionClock = 18;
// Positions in the list that `kullanicivericek.php` replies with.
constexpr int nameField = 0, rankField = 15;
constexpr int roomDraws = 20;

ui::Widget at(const Behaviour& owner, std::string_view path) {
    return ui::Widget(owner.scene().find(path));
}

}  // namespace

void OnlineQuizMatchLobby::onStart() {
    join_ = at(*this, "Canvas/katil").onClick(*this, [this] { katilBaslat(); });
    cancel_ = at(*this, "Canvas/iptal").onClick(*this, [this] { iptalEt(); });
    status_ = at(*this, "Canvas/araniyor");
    brain_ = at(*this, "Canvas/beyin");
    explanation_ = at(*this, "Canvas/aciklama");
    at(*this, "Canvas/geri").onClick(*this, [this] { scene().load("onlineGiris"); });
    for (const ui::Widget& hidden : {status_, brain_, explanation_, cancel_}) hidden.hide();
    // Joining stays barred until `DegiskeniGonder` has read enough points, so a failed request
    // leaves the control disabled.
    join_.setInteractable(false);
    avatar = settings().get(tembarol::key::avatar);
    id = std::to_string(userId(*this));
    run(DegiskeniGonder());
}

// Loads the name and rank that `katilBaslat` writes into the waiting record, then the points that
// decide on entry. Each early return leaves the join control as `onStart` set it.
Sequence OnlineQuizMatchLobby::DegiskeniGonder() {
    const Reply record = co_await request(*this, Server::Main, "t1a2/kullanicivericek.php").with("id", id).send();
    if (!record.ok() || record.body().empty()) co_return;
    const Fields fields = record.strippedList();
    if (!fields.has(rankField)) co_return;
    kullanici = fields.get(nameField);
    rutbe = fields.get(rankField);
    const Reply points = co_await request(*this, Server::Main, "t1a2/istatistikguncelle.php")
                             .with("id", id)
                             .with("sayfa", "anasayfa")
                             .send();
    if (!points.ok() || points.body().empty()) co_return;
    const std::optional<int> total = text::toInt(text::trim(points.strippedText()));
    if (!total) co_return;
    hesappuani = *total;
    // Exactly 50 points are enough: 49 shows the explanation, 50 enables the control.
    if (hesappuani < entryPoints)
        look::popsIn(explanation_.show());
    else
        join_.setInteractable(true);
}

void OnlineQuizMatchLobby::katilBaslat() {
    const DatabaseRef root = platform().database.root();
    root.child("bekleyenler").child(id).remove();
    // The record starts with `puan` 0 and `cevap` "0"; its `odanumarasi` is filled in by
    // `OdaOlustur` once a room exists.
    const User me{id, kullanici, rutbe, 0, "", "0", avatar};
    // A notice left from an earlier match would be taken for a new one by the first poll. It is
    // removed before the waiting record is written, so that the referee's answer to this record is
    // not the one deleted.
    root.child("oynayanlar").child(id).remove();
    root.child("bekleyenler").child(id).setJson(me.json());
    join_.hide();
    at(*this, "Canvas/Hero").hide();
    look::popsIn(status_.show());
    look::pulses(brain_.show());
    cancel_.show();
    // Cancelling leaves the poll running, so joining again must stop the old one or two would run
    // side by side.
    poll_.stop();
    poll_ = every(0, pollSeconds, [this] {
        if (!matched_) run(eslestirmeKontrol());
    });
}

// One look for a notice. A failed read changes nothing, and the next poll tries again.
Sequence OnlineQuizMatchLobby::eslestirmeKontrol() {
    const DatabaseRead notices = co_await platform().database.root().child("oynayanlar").child(id).read();
    if (!notices.ok) {
        log::info("var");
        co_return;
    }
    for (const DataSnapshot& notice : notices.snapshot.children()) {
        // `matched_` is tested again after the read, because a slow read can overlap with later
        // polls and only one of them may open the match.
        if (notice.child("id").text() != id || matched_) continue;
        matched_ = true;
        poll_.stop();
        co_await yonlendir();
        co_return;
    }
}

Sequence OnlineQuizMatchLobby::yonlendir() {
    status_.setText(designText(*this, "Rakip bulundu!"));
    co_await seconds(matchDelay);
    scene().load("onlineBilgi");
}

// Deleting the waiting record is what withdraws the player: `OdaOlustur` reads the list again
// before seating and passes over whoever has left it.
void OnlineQuizMatchLobby::iptalEt() {
    // The poll goes on: a notice that comes after all the same opens the match.
    platform().database.root().child("bekleyenler").child(id).remove();
    join_.show();
    at(*this, "Canvas/Hero").show();
    for (const ui::Widget& hidden : {status_, brain_, cancel_}) hidden.hide();
}

// The referee.

DatabaseRef OnlineQuizRoomReferee::rooms() const {
    return platform().database.root().child("odalar");
}

void OnlineQuizRoomReferee::onStart() {
    at(*this, "Canvas/Kart/calis").setText(designText(*this, "Hakem çalışıyor"));
    every(0, scanSeconds, [this] { run(GetOdalarData()); });
    every(0, tickSeconds, [this] { run(sureguncelle()); });
}

// Pairs the waiting players in the order the snapshot lists them. With 5, 8 and 12 waiting, 5 and
// 8 get a room and 12 stays for a later scan.
Sequence OnlineQuizRoomReferee::GetOdalarData() {
    const DatabaseRead waiting = co_await platform().database.root().child("bekleyenler").read();
    if (!waiting.ok) co_return;
    std::string kontrolid1;
    for (const DataSnapshot& record : waiting.snapshot.children()) {
        const std::string waitingId = record.child("id").text();
        if (waitingId.empty() || seating_.contains(waitingId)) continue;
        if (kontrolid1.empty()) {
            kontrolid1 = waitingId;
        } else if (waitingId != kontrolid1) {
            // Both are marked before the room is begun, since their waiting records remain until
            // `OdaOlustur` removes them and the next scan would otherwise pair them again.
            seating_.insert(kontrolid1);
            seating_.insert(waitingId);
            run(OdaOlustur(kontrolid1, waitingId));
            kontrolid1.clear();
        }
    }
}

Sequence OnlineQuizRoomReferee::OdaOlustur(std::string first, std::string second) {
    // A number that names a live room is drawn again, so that no room is overwritten.
    std::string room;
    for (int attempt = 0; attempt < roomDraws; ++attempt) {
        const DateTime now = platform().clock.now();
        // The time parts are not padded: 9:05:07 with a draw of 123 gives "957123".
        room = fmt::format("{}{}{}{}", now.hour, now.minute, now.second, random().between(1, 10000));
        const DatabaseRead taken = co_await rooms().child(room).read();
        // A failed read does not show that the number is free, so it leads to another draw as
        // well.
        if (taken.ok && !taken.snapshot.exists()) break;
    }
    const DatabaseRef made = rooms().child(room);
    made.child("bilgiler").setJson(Oda{newRoomClock, 0, 0}.json());
    Sorular questions{drawQuestions(random())};
    log::info("{}", fmt::join(questions.s, " "));
    made.child("sorular").setJson(questions.json());

    const DatabaseRef waiting = platform().database.root().child("bekleyenler");
    // The list is read afresh because a player may have cancelled while the number was being
    // drawn. Only those still on it are seated, so a room can start with one player.
    const DatabaseRead still = co_await waiting.read();
    if (still.ok)
        for (const std::string& seated : {first, second}) {
            const std::optional<User> record = User::read(still.snapshot.child(seated));
            if (!record || !isUserId(seated)) continue;
            User player = *record;
            player.odanumarasi = room;
            player.cevap = "0";
            made.child("oyuncular").child(seated).setJson(player.json());
            // The id stands twice in the path because the lobby reads `oynayanlar/<id>` and looks
            // through its children for a record with its own id.
            platform().database.root().child("oynayanlar").child(seated).child(seated).setJson(player.json());
            waiting.child(seated).remove();
        }
    // The marks are lifted only after the waiting records' removal has been asked for; lifted
    // earlier, they would let a scan seat the same players again.
    seating_.erase(first);
    seating_.erase(second);
}

// One tick for all rooms, working from a single read. A room without a readable `sure` is passed
// over, and so is one in `settling_`, whose clock stands at 0 and would start its settlement anew.
Sequence OnlineQuizRoomReferee::sureguncelle() {
    const DatabaseRead all = co_await rooms().read();
    if (!all.ok) co_return;
    for (const DataSnapshot& room : all.snapshot.children()) {
        const std::optional<std::int64_t> clock = room.child("bilgiler").child("sure").integer();
        if (!clock || settling_.contains(room.key())) continue;
        run(durumKontrol(room.key()));
        if (*clock != 0)
            rooms().child(room.key()).child("bilgiler").child("sure").setValue(*clock - 1);
        else
            run(soruCek(room.key()));
    }
}

// Shortens the current question when the room's `durum` is 2: with `sure` at 1, one tick brings it
// to 0 and the following one calls `soruCek`. `durum` goes back to 0 so that this happens once per
// request.
Sequence OnlineQuizRoomReferee::durumKontrol(std::string room) {
    const DatabaseRead read = co_await rooms().child(room).read();
    if (!read.ok) co_return;
    if (!read.snapshot.exists()) {
        log::info("Snapshot null veya yok.");
        co_return;
    }
    if (read.snapshot.child("bilgiler").child("durum").text() != "2") co_return;
    const DatabaseRef info = rooms().child(room).child("bilgiler");
    info.child("sure").setValue(std::int64_t{1});
    info.child("durum").setValue(std::int64_t{0});
}

// Moves the room to its next question, or to its settlement when the tenth is over: `soru` 9 leads
// to 10, while 10 gives 11 and ends the duel.
Sequence OnlineQuizRoomReferee::soruCek(std::string room) {
    const DatabaseRead read = co_await rooms().child(room).read();
    if (!read.ok) co_return;
    if (!read.snapshot.exists()) {
        log::info("Snapshot null veya yok.");
        co_return;
    }
    const int previous = Oda2::read(read.snapshot.child("bilgiler")).value_or(Oda2{}).soru;
    const int next = previous + 1;
    if (next >= 11) {
        // The insert succeeds for the first caller only, so overlapping ticks cannot credit the
        // winner twice.
        if (settling_.insert(room).second) run(GetHighScorer(room));
        log::info("ODA SİLİNDİ");
        co_return;
    }
    const DatabaseRef info = rooms().child(room).child("bilgiler");
    info.child("soru").setValue(std::to_string(next));
    info.child("sure").setValue(std::int64_t{questionClock});
    // The new question starts with `durum` 0 and, below, with each player's `cevap` back at the
    // "0" it had when seated.
    info.child("durum").setValue(std::int64_t{0});
    // durumSifirla
    const DatabaseRead players = co_await rooms().child(room).child("oyuncular").read();
    if (players.ok && !players.snapshot.exists()) log::info("Snapshot null veya yok.");
    for (const DataSnapshot& player : players.snapshot.children())
        rooms().child(room).child("oyuncular").child(player.key()).child("cevap").setValue("0");
    log::info("SORU SAYISI: {}", previous);
}

Sequence OnlineQuizRoomReferee::GetHighScorer(std::string room) {
    const DatabaseRead players = co_await rooms().child(room).child("oyuncular").read();
    if (!players.ok) {
        log::warning("Veriler okunurken hata oluştu.");
        // The clock still stands at 0, so lifting the mark lets a later tick come back through
        // `soruCek` and try the settlement again.
        settling_.erase(room);
        co_return;
    }
    std::string winner;
    int best = 0;
    // Holds distinct scores, so its size tells a tie from a win: 30 and 45 leave two entries and
    // credit the 45, while 40 and 40 leave one.
    std::set<int> scores;
    for (const DataSnapshot& player : players.snapshot.children()) {
        const int score = static_cast<int>(player.child("puan").integer().value_or(0));
        scores.insert(score);
        if (score > best) {
            best = score;
            winner = player.key();
        }
    }
    // A tie, a lone player and a room where nobody scored credit nobody.
    if (scores.size() > 1 && !winner.empty()) {
        log::info("Kazanan: {}", winner);
        co_await request(*this, Server::Main, "t1a2/puanekle.php").with("id", winner).send();
    }
    co_await odaSil(room);
}

// Last step of the settlement. The mark is lifted after the removal has been awaited, because a
// room still present with its clock at 0 would be settled a second time.
Sequence OnlineQuizRoomReferee::odaSil(std::string room) {
    const DatabaseRead read = co_await rooms().child(room).read();
    if (!read.ok) co_return;
    if (!read.snapshot.exists()) {
        log::info("Snapshot null veya yok.");
        co_return;
    }
    co_await rooms().child(room).remove();
    settling_.erase(room);
    log::info("ODA SİLİNDİ");
}

}  // namespace tembarol::duel

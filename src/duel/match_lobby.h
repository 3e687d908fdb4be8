#pragma once

#include <set>

#include "duel/records.h"
#include "engine/ui/widget.h"

namespace tembarol::duel {

/// The waiting-list lobby (`onlineBekleme`): a player whose account holds at least 50 points waits on the list
/// `bekleyenler` and looks for a match notice under `oynayanlar/<id>` twice a second; the room referee writes it.
class OnlineQuizMatchLobby : public Behaviour {
public:
    static constexpr int entryPoints = 50;

    void onStart() override;

    std::string id, kullanici, rutbe, avatar;
    int hesappuani = 0;  ///< The account's points.

    void katilBaslat();
    void iptalEt();

private:
    Sequence DegiskeniGonder();
    Sequence eslestirmeKontrol();
    Sequence yonlendir();

    ui::Widget join_, cancel_, status_, brain_, explanation_;
    Job poll_;
    bool matched_ = false;
};

/// The room referee (`onlineHakem`), a matchmaker meant to run on one device for everybody: every 2 s it seats the
/// waiting players two by two in new rooms, and every 1.2 s it runs every room's question clock. After the tenth
/// question it credits the higher score and removes the room.
class OnlineQuizRoomReferee : public Behaviour {
public:
    void onStart() override;

private:
    Sequence GetOdalarData();
    Sequence OdaOlustur(std::string first, std::string second);
    Sequence sureguncelle();
    Sequence durumKontrol(std::string room);
    Sequence soruCek(std::string room);
    Sequence GetHighScorer(std::string room);
    Sequence odaSil(std::string room);
    DatabaseRef rooms() const;

    std::set<std::string> seating_;   ///< Waiting players whose room is being made.
    std::set<std::string> settling_;  ///< Rooms whose settlement has begun.
};

}  // namespace tembarol::duel

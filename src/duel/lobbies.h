#pragma once

#include "duel/layout.h"
#include "duel/records.h"

namespace tembarol::duel {

/// The friend-room lobbies: the host's (`onlineOda`), which makes the room; the guest's (`onlineOdaClient`), which
/// takes the second seat again every time it opens; and the host's rematch lobby (`onlineOdaYeniOyun`), which draws
/// ten new questions. Each shows both players and opens the duel two seconds after the room's `durum` becomes 1.
class FriendRoomLobby : public Behaviour {
public:
    explicit FriendRoomLobby(LobbyKind kind) : kind_(kind) {}

    void onStart() override;

    std::string gelenDegisken;  ///< Own user id.
    std::string oyuncuAdi, oyuncuSeviyesi, avatar;
    std::string odanumarasi;
    std::array<User22, 2> oyuncular;

    /// The start control: the room's `durum` becomes 1, which moves both lobbies.
    void durumdegis();
    void iptalEt();
    /// The guest's lobby only: makes a room of its own, with the guest as player 1. No control offers it.
    void oyunaKatil();

private:
    DatabaseRef room() const;
    Sequence GetWaitingPlayerId();
    Sequence takeSeatAgain();
    void StartRoomListener();
    void HandleSeat(int side, const DataSnapshot& value);
    void HandleRecord(int side, const DataSnapshot& value);
    void HandleRoomValueChanged(const DataSnapshot& value);
    Sequence yonlendir();
    void showPlayer(int side, const User22& player, bool picture);

    LobbyKind kind_;
    ui::Widget status_, roomNumber_, start_, cancel_, back_;
    std::array<ui::Widget, 2> names_, pictures_;
    DatabaseListener durum_;
    std::array<DatabaseListener, 2> seats_, records_;
    std::array<bool, 2> seatHeard_{};  ///< Guest and rematch lobbies act on a seat's first id only.
    bool moving_ = false;
    bool ownRoom_ = false;  ///< The guest made the room it sits in.
};

/// The three lobbies under their own names.
class FriendRoomHostLobby : public FriendRoomLobby {
public:
    FriendRoomHostLobby() : FriendRoomLobby(LobbyKind::Host) {}
};
class FriendRoomGuestLobby : public FriendRoomLobby {
public:
    FriendRoomGuestLobby() : FriendRoomLobby(LobbyKind::Guest) {}
};
class FriendRoomNewGameLobby : public FriendRoomLobby {
public:
    FriendRoomNewGameLobby() : FriendRoomLobby(LobbyKind::NewGame) {}
};

/// The entrance to the duel (`onlineGiris`): a simulated search that leads to the bot duel, the host's room, and
/// the join by number.
class OnlineQuizEntryLobby : public Behaviour {
public:
    void onStart() override;

    std::string gelenDegisken, oyuncuAdi, oyuncuSeviyesi, avatar3;
    int yonlendirsure = 0;  ///< The search's length in whole seconds, 0 to 5.

    void girisKontrol();
    /// The random-room match: takes the first waiting player or waits with a room of its own. No control starts it.
    Sequence GetWaitingPlayerId();

private:
    Sequence oyunaKatil();
    void botAta();
    Sequence join(std::string number);
    Sequence warn(std::string text);

    ui::Widget join_, cancel_, back_, makeRoom_, enterRoom_, brain_, status_, intro_, page_, number_, warning_;
};

}  // namespace tembarol::duel

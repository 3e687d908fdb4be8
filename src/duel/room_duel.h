#pragma once

#include "duel/board.h"
#include "duel/records.h"

namespace tembarol::duel {

/// Where a two-player duel's room lives and what its end does there.
struct RoomRules {
    std::string_view rooms;    ///< "odalar2" or "odalar".
    std::string_view players;  ///< "oynayanlar2" or "oynayanlar".
    bool friendRoom;           ///< The host runs the clock; the room stays for a rematch; the end freezes the cards.
};

inline constexpr RoomRules friendRoom{"odalar2", "oynayanlar2", true};
inline constexpr RoomRules randomRoom{"odalar", "oynayanlar", false};

/// The two-player quiz duel: both devices follow the room and both player records, and each writes only its own
/// answer and score. In a friend room the host's device (`server` "yes") runs the question clock: `sure` counts
/// 10 down to -4 once a second and then starts again at "10"; at -2 `soru` moves on by one, in a transaction.
class RoomQuizDuel : public Behaviour {
public:
    explicit RoomQuizDuel(RoomRules rules) : rules_(rules) {}

    void onStart() override;
    void update() override;

    // Copies of the room as last heard.
    Oda2 oda;
    std::string odanumarasi;
    int gelenDegisken = 0;            ///< Own user id.
    std::array<User22, 2> oyuncular;  ///< Player 1 and player 2, from their records.
    std::string gercekid;             ///< Own user id as text, once the own record has been heard.
    int gercekoyuncu = 0;             ///< Own seat, 1 or 2; 0 until the own record has been heard.
    int gercekpuan = 0;               ///< Own score as last heard.
    int eskisoru = 0;                 ///< The question last loaded.
    bool cevapCheck = false;          ///< The own answer to this question is given.
    std::optional<Question> current;
    bool durumkontrol = false;  ///< The end has run.
    bool puankontrol = false;   ///< Points are awarded.
    bool sonoyun = false;       ///< After the end, no next question.
    bool rutbekontrol = false;  ///< After the end of a friend room, the cards stay as they are.

    /// A tap on the option with that letter.
    void cevapKontrol(std::string_view cevap);

private:
    DatabaseRef roomRef() const;
    DatabaseRef playerRef(const std::string& id) const;
    bool host() const;
    Sequence SureValue();
    void HandleValueChanged(const DataSnapshot& value);
    void HandlePlayer(int side, const DataSnapshot& value);
    void soruyuDegis();
    Sequence sifirla();
    Sequence bekle2();
    void end();
    void win(int points, std::string_view text);
    void StopListening();
    void geri();
    void geriDon();
    void yeniden();

    RoomRules rules_;
    DuelBoard board_;
    DatabaseListener room_;
    std::array<DatabaseListener, 2> records_;
    std::array<std::string, 2> listenedIds_;
    std::string eskiid_;  ///< The last name heard for player 2.
    Job clock_;
};

/// The duel of a friend room (`onlineArkadas`).
class FriendRoomQuizDuel : public RoomQuizDuel {
public:
    FriendRoomQuizDuel() : RoomQuizDuel(friendRoom) {}
};

/// The duel of a random room (`onlineRastgele`), which nothing in the app opens.
class RandomMatchQuizDuel : public RoomQuizDuel {
public:
    RandomMatchQuizDuel() : RoomQuizDuel(randomRoom) {}
};
using RandomMatchQuizDuelCopy = RandomMatchQuizDuel;

/// Restarts a friend room's question cycle on its own: when `sure` reaches -5 or less it writes 10 and moves
/// `soru` on. The host's clock turns -4 into "10" first, so beside it this never acts; no scene holds it.
class FriendRoomQuestionClock : public Behaviour {
public:
    std::string roomNumber = "465";

    void onStart() override;

private:
    DatabaseListener sure_;
};

}  // namespace tembarol::duel

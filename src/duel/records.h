#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/realtime_database.h"

namespace tembarol {
class Random;
}

/// The records that the duel keeps in the realtime database, and how their numbers are drawn. A record's JSON text
/// has its fields in declaration order; a reader takes an integer field as a number or as a string of digits alike,
/// a missing integer as 0 and a missing text as "".
namespace tembarol::duel {

/// A room of the friend-room and random-room layouts, at `odalar2/<room>` or `odalar/<room>`.
struct Oda2 {
    int sure = 2;                         ///< The question clock, in seconds.
    int durum = 0;                        ///< 0 waiting for the start, 1 started, 2 ended.
    int soru = 0;                         ///< The current question: 0 before the first, 11 after the tenth.
    int cevaplar = 0;                     ///< How many players have answered the current question.
    std::string oyuncu1, oyuncu2;         ///< The seated user ids; "" for a free seat.
    std::array<std::string, 10> sorular;  ///< `soru1` to `soru10`: question line numbers.

    std::string json() const;
    /// Nothing unless the value is an object.
    static std::optional<Oda2> read(const DataSnapshot& value);
};

/// A player of a friend room or a random room, at `oynayanlar2/<room>/<id>`.
struct User22 {
    std::string cevap;  ///< The answer to the current question: "", "doğru", "yanlış"; "boş" after the end.
    std::string id;
    std::string kullanici;    ///< Name.
    std::string odanumarasi;  ///< Room number.
    int puan = 0;             ///< Score in this duel.
    std::string rutbe;        ///< Rank, "1" to "5".
    std::string avatar;

    std::string json() const;
    static std::optional<User22> read(const DataSnapshot& value);
};

/// A player of the waiting-list layout: the waiting entry, the seat and the match notice.
struct User {
    std::string id, kullanici, rutbe;
    int puan = 0;
    std::string odanumarasi;
    std::string cevap = "0";
    std::string avatar;

    std::string json() const;
    static std::optional<User> read(const DataSnapshot& value);
};

/// The clock of a waiting-list room, at `odalar/<room>/bilgiler`.
struct Oda {
    int sure = 7, durum = 0, soru = 0;
    std::string json() const;
};

/// The questions of a waiting-list room, at `odalar/<room>/sorular`: `s1` to `s10`.
struct Sorular {
    std::array<std::string, 10> s;
    std::string json() const;
};

// Words of the records.
inline constexpr std::string_view dogru = "doğru", yanlis = "yanlış", bos = "boş";

/// The question files' line counts, easiest first; line numbers are drawn up to them.
inline constexpr std::array<int, 4> questionLines{755, 885, 1218, 1191};
/// The file of each question, 1 to 10, as a level from 1 to 4.
inline constexpr std::array<int, 10> questionLevel{1, 1, 2, 2, 2, 3, 3, 3, 4, 4};
/// Ten line numbers, one per question, each drawn on its own.
std::array<std::string, 10> drawQuestions(Random& random);

/// A right answer's points in the two-player duels, by question 1 to 10; 0 for any other number.
int duelPoints(int question);
/// The five rank badges, for ranks "1" to "5".
inline constexpr std::array<std::string_view, 5> rankBadges{"acemi", "usta", "uzman", "elit", "kral"};
/// 0 to 4 for a rank text of "1" to "5"; nothing for anything else.
std::optional<int> rankIndex(std::string_view rutbe);
/// The avatar picture "avatar/<n>" for a number the app ships; nothing for any other text.
std::optional<std::string> avatarPicture(std::string_view avatar);
/// Whether the text is a user id as the records hold it: decimal digits.
bool isUserId(std::string_view id);

/// The transaction that takes the second seat `oyuncu2` for `id`: only while it is free, or with `again` also while
/// it already holds `id`. It aborts when the seat is gone or another player sits there.
TransactionFunction takeSeat(std::string id, bool again);

/// The room number of a host's new room: 100 to 99998.
std::string drawHostRoom(Random& random);
/// The room number of a guest's own room: 100 to 9998.
std::string drawGuestRoom(Random& random);

}  // namespace tembarol::duel

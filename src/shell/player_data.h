#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/player_fields.h"

namespace tembarol {

#define TEMBAROL_INT_MEMBER(name) int name = 0;
#define TEMBAROL_TEXT_MEMBER(name) std::string name;

/// The local player record. Its members are the plain `int`s and `std::string`s named in player_fields.h:
///
///     oyuncuAdi    name                    os           level, 1 to 5
///     oj           tokens                  ot           cash amount, as the server writes it
///     bakiye       balance, likewise       referanstl   referral earnings, likewise
///     avatar       avatar number           tarih        the day of the counters, "dd.MM.yyyy"
///     bespuanSkor  points earned today     jpuan        points not yet banked in a bundle
///     anasayfa     main-menu visits        guncelleme   1 while statistics wait for their upload
///     cevir        prize-wheel spins       onlinei      online duels played
///     faldurum     fortune state           sonfal       last fortune text
///
/// and then each game's counters, the advert counters and the daily tasks.
struct PlayerData {
    TEMBAROL_PLAYER_DATA_FIELDS(TEMBAROL_INT_MEMBER, TEMBAROL_TEXT_MEMBER)

    /// Takes each key by name; a missing or unusable one keeps its default. Nothing unless the text is a JSON object.
    static std::optional<PlayerData> parse(std::string_view json);
    std::string json() const;

    /// The integer field of that name; throws when there is none.
    int integer(std::string_view name) const;
    /// Raises a played, won, lost or advert counter and marks the record for upload.
    void count(int PlayerData::*counter, int amount = 1);
    /// The daily reset: everything but the profile, the pending points and `onlinei` starts again.
    void beginDay(std::string today);

    bool operator==(const PlayerData&) const = default;
};

/// The same record as a sign-in writes it: in another order, and with the level `os` as the server's text.
struct oyuncu {
    TEMBAROL_OYUNCU_FIELDS(TEMBAROL_INT_MEMBER, TEMBAROL_TEXT_MEMBER)

    oyuncu() = default;
    /// Every value goes to the field of the same name.
    explicit oyuncu(const PlayerData& record);
    std::string json() const;
};

#undef TEMBAROL_INT_MEMBER
#undef TEMBAROL_TEXT_MEMBER

/// One integer field of the record: `record.*counter`.
using Counter = int PlayerData::*;

/// The sum, held at the ends of the integer range.
int saturatingSum(int a, int b);
/// Adds to a counter without overflowing it.
inline void increase(int& counter, int amount = 1) {
    counter = saturatingSum(counter, amount);
}

}  // namespace tembarol

#pragma once

#include <span>
#include <string_view>

namespace tembarol::server {

/// A game as the statistics know it.
struct Game {
    enum class Measure { Wins, BestScore };

    /// The upload carries its wins as `<key>k` and its best score as `<key>skor`.
    std::string_view key;
    /// What its rankings go by.
    Measure measure;
    /// What a good player reaches; the sample players' scores lie below it.
    int goodScore;
    /// What the friends' overlay calls it, where that is not `key`.
    std::string_view overlayKey = {};
    /// The upload's pair for its wins, where that is not `<key>k`.
    std::string_view winsPair = {};
};

/// The games of the daily scores page, in the order of its reply.
std::span<const Game> dailyGames();
/// Those, followed by the rest.
std::span<const Game> allGames();

}  // namespace tembarol::server

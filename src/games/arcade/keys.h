#pragma once

#include <array>
#include <string>

#include "platform/settings.h"

/// Settings that several arcade games read and write under the same names: one store serves them all, so a star won
/// in one game is spent in another. Names are case-sensitive: `BestScore` and `bestScore` are two keys.
namespace tembarol::arcade::key {

// The star-and-skin games.
inline constexpr IntKey BestScore{"BestScore"};
inline constexpr IntKey LastScore{"LastScore"};
inline constexpr IntKey NumberOfStars{"NumberOfStars"};
inline constexpr IntKey ChoosenItem{"ChoosenItem"};  ///< The chosen skin, 1 to 25; 0 before any choice.
inline constexpr IntKey ItemsOwned{"ItemsOwned"};    ///< Skins bought; the free first one is not counted.
inline constexpr IntKey GamesPlayed{"GamesPlayed"};

// The runners and the brick games.
inline constexpr IntKey bestScore{"bestScore"};
inline constexpr IntKey lastScore{"lastScore"};
inline constexpr IntKey gamesPlayed{"gamesPlayed"};
inline constexpr IntKey restartTheGame{"restartTheGame"};  ///< 1: the reloaded scene starts a run at once.
inline constexpr IntKey soundOff{"soundOff"};
inline constexpr IntKey musicOff{"musicOff"};

/// `Item<n>`: 1 once skin n (1 to 25) is owned.
IntKey Item(int n);

}  // namespace tembarol::arcade::key

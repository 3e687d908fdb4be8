#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

namespace tembarol {

/// What the main menu does with the upload's answer.
struct UploadAnswers {
    /// The server has begun a new day: the menu performs the daily reset.
    std::function<void()> newDay;
    /// The request failed; the file stays marked changed, so the next visit tries again.
    std::function<void()> failed;
};

/// Uploads the day's statistics to the second server when the player file is marked changed and the device is
/// online. A stored upload clears the mark; every other answer leaves it.
///
///     menu.run(guncelleCheck(menu, {.newDay = [&] { ... }, .failed = [&] { ... }}));
Sequence guncelleCheck(const Behaviour& menu, UploadAnswers answers);

/// The upload's query pairs for this record, in the server's order.
std::vector<std::pair<std::string, std::string>> statisticsPairs(const Behaviour& menu,
                                                                 const struct PlayerData& player);

}  // namespace tembarol

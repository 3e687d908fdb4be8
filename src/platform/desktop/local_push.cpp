/*
 * Answers dependency checks on the next poll, and delivers the token one poll after a check that
 * succeeded.
 */
#include "platform/desktop/local_push.h"

#include <fmt/format.h>

namespace tembarol {

std::string LocalPush::token() const {
    return fmt::format("local-{:016x}", std::hash<std::string>()(device_.id()));
}

void LocalPush::poll() {
    if (std::exchange(tokenDue_, false)) tokenReceived(token());
    // The list is swapped out first, so a check made by a handler waits for the next poll.
    for (const Pending<bool>& check : std::exchange(checks_, {})) {
        tokenDue_ = available_;
        check.resolve(available_);
    }
}

}  // namespace tembarol

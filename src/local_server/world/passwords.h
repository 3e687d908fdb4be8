#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <semaphore>
#include <string>

#include "local_server/world/players.h"

namespace tembarol::server {

/// Password hashes, worked out out of the scripts' turn. A hash takes about a tenth of a second and 64 MB, so only a
/// few are worked out at once; and once an account has been given a few wrong passwords, its checks are spaced out.
/// The waits hold up no other account and no other script.
class Passwords {
public:
    struct Checked {
        /// Read afresh after the check; nobody when the password is not the member's.
        Player member;
        /// Too many checks of this account are waiting, so the password was not checked.
        bool blocked = false;
    };

    explicit Passwords(Site& site) : site_(site) {}

    /// What to store for a new password.
    std::string hash(Call& call, const std::string& password);
    Checked check(Call& call, Number id, const std::string& password);

private:
    /// Waits for the account's next free moment, and keeps the one after for the next check. False when that is too
    /// far off, or when the server is stopping.
    bool awaitTurn(Number id);
    void remember(Number id, bool right);
    /// Hashing or checking, a few at a time.
    template <class Work>
    auto limited(Work work);

    struct Failures {
        int count = 0;
        std::int64_t last = 0, next = 0;  // Seconds of the site's clock.
    };

    Site& site_;
    std::counting_semaphore<> hashing_{2};
    std::mutex mutex_;
    std::condition_variable_any paused_;
    std::map<Number, Failures> failures_;
};

}  // namespace tembarol::server

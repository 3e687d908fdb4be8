/*
 * Hashes and checks passwords with libsodium while other scripts take their turn. A check first
 * waits for its account's moment, then for one of the two hashing slots, and then records the
 * outcome, which sets the wait for later checks. Failures are kept in memory under a mutex of
 * their own, since this work runs without the scripts' turn.
 */
#include "local_server/world/passwords.h"

#include <sodium.h>

#include <algorithm>
#include <chrono>

namespace tembarol::server {
namespace {

constexpr int freeTries = 3;
constexpr std::int64_t longestPause = 30, longestWait = 60, forgottenAfter = 15 * 60;

/// Seconds before the next check of an account with this many wrong passwords: none at first, then doubling.
std::int64_t pause(int failures) {
    // Three wrong passwords give 1 second, four give 2, seven give 16, and eight would give 32 but
    // are held to 30.
    return failures < freeTries ? 0 : std::min<std::int64_t>(longestPause, std::int64_t{1} << (failures - freeTries));
}

void startSodium() {
    // May be called again: sodium_init returns 1 when the library is already set up, and only a
    // negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

}  // namespace

template <class Work>
auto Passwords::limited(Work work) {
    hashing_.acquire();
    // Gives the slot back even when the work throws; a lost slot would leave fewer for everyone
    // until the restart.
    struct Release {
        std::counting_semaphore<>& slots;
        ~Release() { slots.release(); }
    } release{hashing_};
    return work();
}

std::string Passwords::hash(Call& call, const std::string& password) {
    startSodium();
    char hash[crypto_pwhash_STRBYTES];
    int result = -1;
    call.outOfTurn([&] {
        result = limited([&] {
            return crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                     crypto_pwhash_MEMLIMIT_INTERACTIVE);
        });
    });
    if (result != 0) throw std::runtime_error("out of memory for a password hash");
    return hash;
}

Passwords::Checked Passwords::check(Call& call, Number id, const std::string& password) {
    const Sql storedHash = "SELECT password_hash FROM players WHERE id = ? AND kind = 'member'";
    const auto row = call.db.row(storedHash, {id});
    // Guests, sample players and members without a stored hash end here, before any waiting or
    // hashing.
    if (!row || row->text(0).empty()) return {};
    startSodium();
    const std::string hash = row->text(0);
    bool blocked = false, right = false;
    call.outOfTurn([&] {
        // Waits before a slot is taken, so that a spaced-out account does not keep others from
        // hashing. A blocked check is not recorded as a failure.
        blocked = !awaitTurn(id);
        if (blocked) return;
        right = limited([&] { return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0; });
        remember(id, right);
    });
    // The account may have been deleted or given another password in the meantime.
    const auto now = call.db.row(storedHash, {id});
    // Comparing with the hash read at the start rejects a password that was right for the old hash
    // but was replaced during the check.
    return {.member = right && now && now->text(0) == hash ? findPlayer(call.db, id) : Player{}, .blocked = blocked};
}

bool Passwords::awaitTurn(Number id) {
    std::unique_lock lock(mutex_);
    const auto found = failures_.find(id);
    if (found == failures_.end()) return true;
    Failures& failures = found->second;
    if (site_.now().seconds() - failures.last > forgottenAfter) {
        failures_.erase(found);
        return true;
    }
    // Each waiting check books its own moment. With five failures, a pause of 4 seconds and next
    // at 100, a check at 98 starts at 100 and moves next to 104, where the following one starts.
    const std::int64_t start = std::max(site_.now().seconds(), failures.next);
    if (start - site_.now().seconds() > longestWait) return false;
    // The last use of the entry: the wait releases the mutex, and another check may erase the
    // entry meanwhile, so the loop goes by the copied start.
    failures.next = start + pause(failures.count);
    // The site's clock, which a test may hold still, is looked at now and then.
    while (site_.now().seconds() < start)
        if (paused_.wait_for(lock, site_.stopping(), std::chrono::milliseconds(200), [] { return false; }) ||
            site_.stopping().stop_requested())
            return false;
    return true;
}

void Passwords::remember(Number id, bool right) {
    const std::scoped_lock lock(mutex_);
    if (right) {
        failures_.erase(id);
        return;
    }
    const std::int64_t now = site_.now().seconds();
    Failures& failures = failures_[id];
    // Also true for a new entry, whose last is 0; the count then starts afresh.
    if (now - failures.last > forgottenAfter) failures.count = 0;
    failures.last = now;
    // The later time wins, so that moments already booked by waiting checks are not handed out
    // again.
    failures.next = std::max(failures.next, now + pause(++failures.count));
}

}  // namespace tembarol::server

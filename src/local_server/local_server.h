#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/date_time.h"

namespace tembarol {

/// A stand-in for both web servers and the outside pages, with real state, on loopback only. It serves from its
/// construction to its destruction, on threads of its own. docs/local-server.md tells what each endpoint does.
class LocalServer {
public:
    struct Options {
        /// Holds the database, and is created if missing; it is made private to its user. With no folder the state
        /// lives in memory.
        std::filesystem::path dataFolder;
        /// Refuses to start when the folder cannot hold the database, rather than keep the state in memory and lose it.
        bool diskOnly = false;
        /// 0 takes any free port.
        int port = 0;
        /// The local time, asked for on the server's threads. The system's unless given.
        std::function<DateTime()> now;
        /// Makes the draws (chests, races, codes) repeatable.
        std::optional<std::uint64_t> seed;
        /// Called on a request's thread each time a script steps out of its turn for slow work, such as a password
        /// hash, so that a test can hold a request there.
        std::function<void()> outOfTurn;
    };

    /// Throws `std::runtime_error`, with one line for the user, when the port or the folder cannot be used.
    explicit LocalServer(Options options);
    /// A request that has already come in is still carried out, though its reply may not be sent.
    ~LocalServer();

    /// "http://127.0.0.1:" and the port.
    std::string address() const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

}  // namespace tembarol

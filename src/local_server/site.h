#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/random.h"
#include "local_server/database.h"
#include "local_server/local_server.h"
#include "local_server/routes.h"

namespace tembarol::server {

/// One request, with everything that a script may use to answer it.
struct Call : Request {
    Database& db;
    Random& random;
    DateTime now;
    /// Runs slow work that touches no shared state, such as a password hash, while other scripts take their turn.
    /// What the script has done so far is committed first, and what it read may have changed when this returns.
    std::function<void(const std::function<void()>& work)> outOfTurn;
};

/// The scripts of both web servers, and the state that they share.
class Site {
public:
    /// Scripts run one at a time, each in a transaction of its own.
    using Script = std::function<Reply(Call&)>;

    /// The options have their clock and seed.
    Site(Routes& routes, LocalServer::Options options);

    void get(std::string path, Script script) { add("GET", std::move(path), std::move(script)); }
    void post(std::string path, Script script) { add("POST", std::move(path), std::move(script)); }
    /// For what must not wait its turn among the scripts: fixed files, streams, an area with state of its own.
    Routes& routes() { return routes_; }
    /// The local time, for an area that keeps time of its own.
    DateTime now() const { return options_.now(); }
    const LocalServer::Options& options() const { return options_; }
    /// Asks the scripts that wait out of their turn to give up, so that the server can stop.
    void stop() { stopping_.request_stop(); }
    std::stop_token stopping() const { return stopping_.get_token(); }

private:
    void add(std::string method, std::string path, Script script);

    Routes& routes_;
    LocalServer::Options options_;
    std::stop_source stopping_;
    std::mutex turn_;
    Database database_;
    Random random_;
};

/// The scripts' usual reply: one character that the app drops, then the fields with "~" between them.
Reply fields(const std::vector<std::string>& values);
/// The same with a single field.
Reply say(std::string_view message);
/// An error status, which is the only way to say no where the app does not read the reply.
Reply refuse(std::string_view reason, Status status = Status::Conflict);

/// One column of a result as a single text.
std::string column(const std::vector<Row>& rows, int index, std::string_view separator = "\n");

}  // namespace tembarol::server

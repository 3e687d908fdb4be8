// The realtime JSON database: one tree in memory, changed by batches of operations, with an event stream per client.
//
// POST /.realtime/ops?client=ID takes a JSON array of operations and applies them in order, each as one commit:
//   {"op":"get","path":P}                      -> {"ok":true,"value":V}
//   {"op":"set","path":P,"value":V}            (null removes)
//   {"op":"swap","path":P,"expect":E,"value":V} -> {"ok":true,"committed":B,"value":what is stored now}
//   {"op":"listen","path":P,"id":N}, {"op":"unlisten","id":N}
// and answers {"results":[...],"mark":M}: M counts the events queued for that client so far.
// GET /.realtime/events?client=ID streams one line per event, {"n":count,"l":listener,"v":value}, in commit order,
// and an empty line now and then to show that the connection lives.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include <nlohmann/json.hpp>

#include "core/json_limits.h"
#include "local_server/areas/areas.h"

namespace tembarol::server {
namespace {

using Json = nlohmann::json;
using Path = std::vector<std::string>;

constexpr std::size_t maxDepth = 32;
constexpr std::size_t maxBacklog = 20000;  // Events waiting for a client that never reads them.
constexpr auto heartbeat = std::chrono::seconds(10);
// A value is copied, compared and written out by recursion. Below the clients' own limit, so that a value stored
// under the deepest path still reaches a listener at the root.
constexpr JsonLimits requestLimits{.maxDepth = 256};

std::optional<Path> parsePath(std::string_view text) {
    Path path;
    while (!text.empty()) {
        const auto slash = text.find('/');
        const std::string_view segment = text.substr(0, slash);
        if (segment.empty() || segment.find_first_of(".#$[]") != std::string_view::npos) return std::nullopt;
        for (const char c : segment)
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
        path.emplace_back(segment);
        if (slash == std::string_view::npos) break;
        text.remove_prefix(slash + 1);
        if (text.empty()) return std::nullopt;
    }
    if (path.size() > maxDepth) return std::nullopt;
    return path;
}

bool related(const Path& a, const Path& b) {
    const std::size_t common = std::min(a.size(), b.size());
    return std::equal(a.begin(), a.begin() + common, b.begin());
}

/// Drops nulls and empty objects, which the tree never holds.
Json normalised(Json value) {
    if (value.is_object()) {
        Json kept = Json::object();
        for (auto& [key, child] : value.items()) {
            Json cleaned = normalised(std::move(child));
            if (!cleaned.is_null()) kept[key] = std::move(cleaned);
        }
        return kept.empty() ? Json() : kept;
    }
    return value;
}

struct Client {
    std::map<int, Path> listeners;
    std::deque<std::string> backlog;
    std::uint64_t queued = 0;
    int streams = 0;  // Only the newest stream of a client sends.
};

class Tree {
public:
    Reply apply(const Request& request) {
        const Json ops = parseBoundedJson<Json>(request.body, requestLimits);
        if (!ops.is_array()) return refuse("Not an array of operations", Status::BadRequest);
        const std::string clientId = request.text("client");
        Json results = Json::array();
        std::uint64_t mark = 0;
        {
            const std::scoped_lock lock(mutex_);
            for (const Json& op : ops) results.push_back(applyOne(clientId, op));
            if (const auto it = clients_.find(clientId); it != clients_.end()) mark = it->second.queued;
        }
        wake_.notify_all();
        return {.body = Json{{"results", results}, {"mark", mark}}.dump(-1, ' ', false, Json::error_handler_t::replace),
                .type = "application/json"};
    }

    Reply events(const Request& request) {
        const std::string clientId = request.text("client");
        if (clientId.empty()) return refuse("No client", Status::BadRequest);
        int stream = 0;
        {
            const std::scoped_lock lock(mutex_);
            stream = ++clients_[clientId].streams;
        }
        return {.type = "application/x-ndjson",
                .stream = [this, clientId, stream](const Reply::Send& send, std::stop_token stop) {
                    serve(clientId, stream, send, stop);
                }};
    }

private:
    void serve(const std::string& clientId, int stream, const Reply::Send& send, std::stop_token stop) {
        std::unique_lock lock(mutex_);
        while (!stop.stop_requested()) {
            const auto it = clients_.find(clientId);
            if (it == clients_.end() || it->second.streams != stream) return;
            std::deque<std::string> lines = std::exchange(it->second.backlog, {});
            lock.unlock();
            std::string piece;
            for (const std::string& line : lines) piece += line + "\n";
            if (piece.empty()) piece = "\n";
            const bool sent = send(piece);
            lock.lock();
            if (!sent) break;
            wake_.wait_for(lock, stop, heartbeat, [&] {
                const auto found = clients_.find(clientId);
                return found == clients_.end() || !found->second.backlog.empty() || found->second.streams != stream;
            });
        }
        // A client whose stream has ended is forgotten; it registers its listeners again when it comes back.
        if (const auto it = clients_.find(clientId); it != clients_.end() && it->second.streams == stream)
            clients_.erase(it);
    }

    Json applyOne(const std::string& clientId, const Json& op) {
        const auto fail = [](std::string_view why) { return Json{{"ok", false}, {"error", why}}; };
        if (!op.is_object() || !op.contains("op") || !op["op"].is_string()) return fail("Not an operation");
        const std::string kind = op["op"];
        if (kind == "unlisten") {
            if (const auto it = clients_.find(clientId); it != clients_.end() && op.value("id", 0) != 0)
                it->second.listeners.erase(op.value("id", 0));
            return {{"ok", true}};
        }
        const auto path = parsePath(op.contains("path") && op["path"].is_string() ? op["path"].get<std::string>() : "");
        if (!path || !op.contains("path")) return fail("Not a valid path");
        if (kind == "get") return {{"ok", true}, {"value", normalised(valueAt(*path))}};
        if (kind == "set") {
            commit(*path, normalised(op.value("value", Json())));
            return {{"ok", true}};
        }
        if (kind == "swap") {
            const Json expected = normalised(op.value("expect", Json()));
            if (valueAt(*path) != expected) return {{"ok", true}, {"committed", false}, {"value", valueAt(*path)}};
            commit(*path, normalised(op.value("value", Json())));
            return {{"ok", true}, {"committed", true}, {"value", valueAt(*path)}};
        }
        if (kind == "listen") {
            const int id = op.value("id", 0);
            if (id == 0 || clientId.empty()) return fail("A listener needs a client and an id");
            Client& client = clients_[clientId];
            client.listeners[id] = *path;
            queue(client, id, normalised(valueAt(*path)));
            return {{"ok", true}};
        }
        return fail("Unknown operation");
    }

    Json valueAt(const Path& path) const {
        const Json* node = &root_;
        for (const std::string& segment : path) {
            if (!node->is_object()) return {};
            const auto it = node->find(segment);
            if (it == node->end()) return {};
            node = &*it;
        }
        return *node;
    }

    /// One change, heard by every listener at, above or below it whose value it changes.
    void commit(const Path& path, Json value) {
        struct Heard {
            Client* client;
            int id;
            const Path* path;
            Json before;
        };
        std::vector<Heard> heard;
        for (auto& [id, client] : clients_)
            for (const auto& [listener, where] : client.listeners)
                if (related(where, path)) heard.push_back({&client, listener, &where, valueAt(where)});

        store(path, std::move(value));
        for (Heard& one : heard) {
            Json after = valueAt(*one.path);
            if (after != one.before) queue(*one.client, one.id, std::move(after));
        }
        for (auto it = clients_.begin(); it != clients_.end();)
            it = it->second.backlog.size() > maxBacklog ? clients_.erase(it) : std::next(it);
    }

    void store(const Path& path, Json value) {
        if (path.empty()) {
            root_ = value.is_object() ? std::move(value) : Json::object();
            return;
        }
        if (value.is_null()) return erase(root_, path, 0);
        Json* node = &root_;
        for (const std::string& segment : path) {
            if (!node->is_object()) *node = Json::object();
            node = &(*node)[segment];
        }
        *node = std::move(value);
    }

    /// Removes the leaf and every parent that it leaves empty.
    static void erase(Json& node, const Path& path, std::size_t depth) {
        if (!node.is_object()) return;
        const auto it = node.find(path[depth]);
        if (it == node.end()) return;
        if (depth + 1 == path.size()) {
            node.erase(it);
        } else {
            erase(*it, path, depth + 1);
            if (it->is_object() && it->empty()) node.erase(it);
        }
    }

    static void queue(Client& client, int id, Json value) {
        client.backlog.push_back(Json{{"n", ++client.queued}, {"l", id}, {"v", std::move(value)}}.dump(
            -1, ' ', false, Json::error_handler_t::replace));
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    Json root_ = Json::object();
    std::map<std::string, Client> clients_;
};

}  // namespace

void addRealtime(Site& site) {
    // The tree belongs to this site, so that two servers in one process keep theirs apart.
    const auto tree = std::make_shared<Tree>();
    site.routes().add("POST", "/.realtime/ops", [tree](const Request& request) { return tree->apply(request); });
    site.routes().add("GET", "/.realtime/events", [tree](const Request& request) { return tree->events(request); });
}

}  // namespace tembarol::server

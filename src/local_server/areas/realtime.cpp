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
//
// Nothing here has accounts, so what any one caller can make the server hold is bounded: a stored value, the whole
// tree, a batch's reply, the events waiting for a client, and the number of clients and of their listeners. An
// operation beyond a bound answers {"ok":false,"error":why}; a client that falls too far behind is forgotten, and so
// is one that has no stream and is not heard from for a minute.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/json_limits.h"
#include "local_server/areas/areas.h"

namespace tembarol::server {
namespace {

using Json = nlohmann::json;
using Path = std::vector<std::string>;

constexpr std::size_t maxDepth = 32;
// The app's records are a few hundred bytes, and a room holds a handful of them.
constexpr std::size_t largestValue = 64 << 10;
constexpr std::size_t largestTree = 16 << 20;
constexpr std::size_t largestReply = 16 << 20;
// Events waiting for one client that does not read them, and for all clients together.
constexpr std::size_t maxBacklog = 20000, largestBacklog = 4 << 20, largestBacklogs = 64 << 20;
constexpr std::size_t mostClients = 1000, mostListeners = 256;
constexpr std::int64_t idleSeconds = 60;
// The tree's size is kept as an estimate, and counted afresh this often and whenever it nears the bound.
constexpr unsigned writesBetweenCounts = 4096;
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

std::string dumped(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json failure(std::string_view why) {
    return {{"ok", false}, {"error", why}};
}

/// What a value stored at `path` adds to the tree's text: its own, and its key with those of the parents.
std::size_t cost(const Path& path, const Json& value, std::size_t valueSize) {
    if (value.is_null()) return 0;
    std::size_t keys = 0;
    for (const std::string& segment : path) keys += segment.size() + 4;  // The quotes, the colon and a comma or brace.
    return valueSize + keys;
}

/// The value below `node` at `rest`, or nullptr.
const Json* lookup(const Json* node, std::span<const std::string> rest) {
    for (const std::string& segment : rest) {
        if (!node || !node->is_object()) return nullptr;
        const auto it = node->find(segment);
        node = it == node->end() ? nullptr : &*it;
    }
    return node;
}

struct Client {
    std::map<int, Path> listeners;
    std::deque<std::string> backlog;
    std::size_t backlogBytes = 0;
    std::uint64_t queued = 0;
    int streams = 0;         // Only the newest stream of a client sends.
    bool streaming = false;  // The newest stream is being served.
    bool dropped = false;    // It fell too far behind, and is forgotten once the operation under way is done.
    std::int64_t lastHeard = 0;
};

class Tree {
public:
    explicit Tree(std::function<DateTime()> clock) : clock_(std::move(clock)) {}

    Reply apply(const Request& request) {
        const Json ops = parseBoundedJson<Json>(request.body, requestLimits);
        if (!ops.is_array()) return refuse("Not an array of operations", Status::BadRequest);
        const std::string clientId = request.text("client");
        // Each result is written out at once, so that a batch of reads of a large tree is cut short rather than
        // held whole.
        std::string results;
        std::uint64_t mark = 0;
        {
            const std::scoped_lock lock(mutex_);
            forgetIdleClients();
            if (const auto it = clients_.find(clientId); it != clients_.end()) it->second.lastHeard = now();
            for (const Json& op : ops) {
                const Json result =
                    results.size() < largestReply ? applyOne(clientId, op) : failure("Too much to read");
                results += (&op == &ops.front() ? "" : ",") + dumped(result);
                forgetDropped();
            }
            if (const auto it = clients_.find(clientId); it != clients_.end()) mark = it->second.queued;
        }
        wake_.notify_all();
        return {.body = fmt::format(R"({{"mark":{},"results":[{}]}})", mark, results), .type = "application/json"};
    }

    Reply events(const Request& request) {
        const std::string clientId = request.text("client");
        if (clientId.empty()) return refuse("No client", Status::BadRequest);
        int stream = 0;
        {
            const std::scoped_lock lock(mutex_);
            forgetIdleClients();
            Client* client = clientNamed(clientId);
            if (!client) return refuse("Too many clients", Status::Busy);
            client->lastHeard = now();
            stream = ++client->streams;
        }
        return {.type = "application/x-ndjson",
                .stream = [this, clientId, stream](const Reply::Send& send, std::stop_token stop) {
                    serve(clientId, stream, send, stop);
                }};
    }

private:
    void serve(const std::string& clientId, int stream, const Reply::Send& send, std::stop_token stop) {
        std::unique_lock lock(mutex_);
        if (const auto it = clients_.find(clientId); it != clients_.end() && it->second.streams == stream)
            it->second.streaming = true;
        while (!stop.stop_requested()) {
            const auto it = clients_.find(clientId);
            if (it == clients_.end() || it->second.streams != stream) return;
            std::deque<std::string> lines = std::exchange(it->second.backlog, {});
            allBacklogs_ -= std::exchange(it->second.backlogBytes, 0);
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
        if (const auto it = clients_.find(clientId); it != clients_.end() && it->second.streams == stream) forget(it);
    }

    Json applyOne(const std::string& clientId, const Json& op) {
        if (!op.is_object() || !op.contains("op") || !op["op"].is_string()) return failure("Not an operation");
        const std::string kind = op["op"];
        if (kind == "unlisten") {
            if (const auto it = clients_.find(clientId); it != clients_.end() && op.value("id", 0) != 0)
                it->second.listeners.erase(op.value("id", 0));
            return {{"ok", true}};
        }
        const auto path = parsePath(op.contains("path") && op["path"].is_string() ? op["path"].get<std::string>() : "");
        if (!path || !op.contains("path")) return failure("Not a valid path");
        if (kind == "get") return {{"ok", true}, {"value", normalised(valueAt(*path))}};
        if (kind == "set") {
            if (const char* refusal = commit(*path, normalised(op.value("value", Json())))) return failure(refusal);
            return {{"ok", true}};
        }
        if (kind == "swap") {
            const Json expected = normalised(op.value("expect", Json()));
            if (valueAt(*path) != expected) return {{"ok", true}, {"committed", false}, {"value", valueAt(*path)}};
            if (const char* refusal = commit(*path, normalised(op.value("value", Json())))) return failure(refusal);
            return {{"ok", true}, {"committed", true}, {"value", valueAt(*path)}};
        }
        if (kind == "listen") {
            const int id = op.value("id", 0);
            if (id == 0 || clientId.empty()) return failure("A listener needs a client and an id");
            Client* client = clientNamed(clientId);
            if (!client) return failure("Too many clients");
            if (client->listeners.size() >= mostListeners && !client->listeners.contains(id))
                return failure("Too many listeners");
            client->listeners[id] = *path;
            queue(*client, id, dumped(normalised(valueAt(*path))));
            return {{"ok", true}};
        }
        return failure("Unknown operation");
    }

    const Json* nodeAt(const Path& path) const { return lookup(&root_, path); }

    Json valueAt(const Path& path) const {
        const Json* node = nodeAt(path);
        return node ? *node : Json();
    }

    /// One change, heard by every listener at, above or below it whose value it changes. Returns why nothing was
    /// changed, if nothing was.
    const char* commit(const Path& path, Json value) {
        if (path.empty() && !value.is_object()) value = Json();  // The root is always an object.
        const std::size_t size = value.is_null() ? 0 : dumped(value).size();
        if (size > largestValue) return "The value is too large";
        const Json before = normalised(valueAt(path));
        if (before == value) return nullptr;
        const std::size_t added = cost(path, value, size),
                          removed = path.empty() ? treeSize_ : cost(path, before, dumped(before).size());
        if (treeSize_ + added > largestTree + removed) {
            countTree();
            if (treeSize_ + added > largestTree + removed) return "The database is full";
        }

        // A listener at or above the change hears it; one below it only when its own part differs.
        struct Heard {
            Client* client;
            int id;
            const Path* path;
        };
        std::vector<Heard> heard;
        for (auto& [name, client] : clients_)
            for (const auto& [listener, where] : client.listeners) {
                if (client.dropped || !related(where, path)) continue;
                const auto below = std::span(where).subspan(std::min(where.size(), path.size()));
                const Json *was = lookup(&before, below), *will = lookup(&value, below);
                if (below.empty() || (was && will ? *was != *will : was != will))
                    heard.push_back({&client, listener, &where});
            }

        store(path, std::move(value));
        treeSize_ = treeSize_ + added > removed ? treeSize_ + added - removed : 0;
        if (++writes_ % writesBetweenCounts == 0) countTree();

        std::map<Path, std::string> values;  // Each path that is listened to is written out once.
        for (const Heard& one : heard) {
            auto [it, fresh] = values.try_emplace(*one.path);
            if (fresh) it->second = dumped(valueAt(*one.path));
            queue(*one.client, one.id, it->second);
        }
        return nullptr;
    }

    void countTree() { treeSize_ = dumped(root_).size(); }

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

    std::int64_t now() const { return clock_().seconds(); }

    /// The client of this name, made if it is new. When there are too many, the one unheard for longest that has no
    /// stream makes way; nullptr when every one of them has a stream.
    Client* clientNamed(const std::string& name) {
        if (const auto it = clients_.find(name); it != clients_.end()) return &it->second;
        if (clients_.size() >= mostClients) {
            const auto quietest = std::ranges::min_element(clients_, {}, [](const auto& entry) {
                return entry.second.streaming ? INT64_MAX : entry.second.lastHeard;
            });
            if (quietest->second.streaming) return nullptr;
            forget(quietest);
        }
        Client& client = clients_[name];
        client.lastHeard = now();
        return &client;
    }

    void queue(Client& client, int id, std::string_view value) {
        if (client.dropped) return;
        std::string line = fmt::format(R"({{"l":{},"n":{},"v":{}}})", id, client.queued + 1, value);
        if (client.backlog.size() >= maxBacklog || client.backlogBytes + line.size() > largestBacklog)
            return drop(client);
        // Room is made by dropping the clients that are furthest behind, which are those that have gone away.
        while (allBacklogs_ + line.size() > largestBacklogs) {
            Client& furthest = std::ranges::max_element(clients_, {}, [](const auto& entry) {
                                   return entry.second.backlogBytes;
                               })->second;
            drop(furthest);
            if (&furthest == &client) return;
        }
        ++client.queued;
        client.backlogBytes += line.size();
        allBacklogs_ += line.size();
        client.backlog.push_back(std::move(line));
    }

    /// Frees what the client holds at once; it is forgotten by `forgetDropped`, after the change that is under way.
    void drop(Client& client) {
        client.dropped = true;
        allBacklogs_ -= std::exchange(client.backlogBytes, 0);
        client.backlog.clear();
        anyDropped_ = true;
    }

    void forgetDropped() {
        if (!std::exchange(anyDropped_, false)) return;
        for (auto it = clients_.begin(); it != clients_.end();) it = it->second.dropped ? forget(it) : std::next(it);
    }

    void forgetIdleClients() {
        const std::int64_t time = now();
        for (auto it = clients_.begin(); it != clients_.end();)
            it = !it->second.streaming && time - it->second.lastHeard > idleSeconds ? forget(it) : std::next(it);
    }

    std::map<std::string, Client>::iterator forget(std::map<std::string, Client>::iterator it) {
        allBacklogs_ -= it->second.backlogBytes;
        return clients_.erase(it);
    }

    std::function<DateTime()> clock_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    Json root_ = Json::object();
    std::size_t treeSize_ = 2;  // Of the tree written out as JSON, "{}" when it is empty.
    unsigned writes_ = 0;
    std::map<std::string, Client> clients_;
    std::size_t allBacklogs_ = 0;
    bool anyDropped_ = false;
};

}  // namespace

void addRealtime(Site& site) {
    // The tree belongs to this site, so that two servers in one process keep theirs apart.
    const auto tree = std::make_shared<Tree>([&site] { return site.now(); });
    site.routes().add("POST", "/.realtime/ops", [tree](const Request& request) { return tree->apply(request); });
    site.routes().add("GET", "/.realtime/events", [tree](const Request& request) { return tree->events(request); });
}

}  // namespace tembarol::server

/*
 * Client of a realtime database over HTTP: operations go out in JSON batches, and changes come
 * back as lines of JSON on one long-lived stream. Every operation is queued with the function that
 * takes its answer; one batch is under way at a time, and what is queued meanwhile forms the next.
 * advance drives both transfers and turns replies and events into entries of due_, which only poll
 * runs, so callers' functions are called from poll alone. When the stream ends, a new client id is
 * taken and the listeners are registered again.
 */
#include "platform/desktop/curl_realtime_database.h"

#include <chrono>
#include <climits>
#include <deque>
#include <map>
#include <random>

#include <curl/curl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/json_limits.h"
#include "platform/url.h"

namespace tembarol {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// Keeps poll from opening a new stream on every call while the server is out of reach.
constexpr auto reconnectDelay = std::chrono::seconds(1);
constexpr int transactionTries = 25;
// Bounds a batch's whole reply, and also a single line of the stream.
constexpr std::size_t maxReply = 16 << 20;

// Three 32-bit random numbers at eight hex digits each, so 24 characters.
std::string newClientId() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}{:08x}", device(), device(), device());
}

// "rooms/7/name" gives "name", a path without a slash is returned whole, and "rooms/" gives an
// empty key.
std::string lastSegment(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

DataSnapshot snapshotOf(const std::string& path, const Json& value) {
    // With the replace handler, invalid UTF-8 becomes a substitute character; the default would
    // throw.
    return DataSnapshot::fromJson(lastSegment(path), value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// The server's answers are read field by field, each one of the wrong type or missing taken as absent.
const Json& member(const Json& object, std::string_view key) {
    // Static because a reference to it is returned. A found member is a reference into the object,
    // so the object must outlive its use. A stored null and a missing field look alike to callers.
    static const Json absent;
    if (!object.is_object()) return absent;
    const auto it = object.find(key);
    return it == object.end() ? absent : *it;
}

bool flag(const Json& object, std::string_view key) {
    const Json& value = member(object, key);
    return value.is_boolean() && value.get<bool>();
}

std::string text(const Json& object, std::string_view key) {
    const Json& value = member(object, key);
    return value.is_string() ? value.get<std::string>() : "";
}

/// A count, which is never negative.
std::uint64_t count(const Json& object, std::string_view key) {
    // The parser stores whole numbers from zero up as unsigned, so -1, 2.5 and "3" all count as 0.
    const Json& value = member(object, key);
    return value.is_number_unsigned() ? value.get<std::uint64_t>() : 0;
}

// Has the shape of a server answer, so the answer functions treat local failures and the server's
// own alike.
Json failure(std::string why) {
    return {{"ok", false}, {"error", std::move(why)}};
}

/// One libcurl transfer whose reply is gathered, or handed on piece by piece.
class Transfer {
public:
    // Only prepares the handle: post or stream comes next, then start. curl keeps this object's
    // address for onBytes, so it must not move.
    Transfer(CURLM* multi, const std::string& url, bool loopback, const NetworkLimits& limits)
        : multi_(multi), easy_(curl_easy_init()) {
        const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy_, option, value); };
        set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connectSeconds));
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.slowSeconds));
        set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits.slowestBytesPerSecond));
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_USERAGENT, "Tembarol");
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_WRITEFUNCTION, &onBytes);
        set(CURLOPT_WRITEDATA, this);
        if (loopback) set(CURLOPT_PROXY, "");
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // Also cancels a transfer still under way, which is how reconnect and the database's
        // destructor drop theirs.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    void post(std::string body) {
        // curl reads the body from where it lies, so it is kept in a member and must stay
        // unchanged until the transfer ends.
        body_ = std::move(body);
        headers_ = curl_slist_append(headers_, "Content-Type: application/json");
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body_.c_str());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body_.size()));
    }
    void stream(std::function<void(std::string_view)> onPiece) {
        // Once set, onBytes passes every piece on and neither gathers a reply nor applies its size
        // limit.
        onPiece_ = std::move(onPiece);
        // The server speaks at least every ten seconds.
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    }
    void start() { curl_multi_add_handle(multi_, easy_); }

    bool uses(const CURL* easy) const { return easy == easy_; }
    /// The reply, or what went wrong; curl's own detailed messages name the host, so only its fixed texts are used.
    std::optional<std::string> finish(CURLcode code, std::string& error) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // curl's own code is looked at first: a reply cut off halfway may already have status 200.
        // The body of a reply outside 200 to 299 is dropped.
        if (code != CURLE_OK)
            error = curl_easy_strerror(code);
        else if (status / 100 != 2)
            error = fmt::format("HTTP status {}", status);
        else
            return std::move(reply_);
        return std::nullopt;
    }

private:
    static std::size_t onBytes(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.onPiece_) {
            // The view is valid only during this call. The receiver must not destroy the transfer
            // here, as curl is still inside it; heardPiece only stores and queues.
            transfer.onPiece_({bytes, count});
            return count;
        }
        if (transfer.reply_.size() + count > maxReply) return CURL_WRITEFUNC_ERROR;
        transfer.reply_.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_;
    curl_slist* headers_ = nullptr;
    std::string body_, reply_;
    std::function<void(std::string_view)> onPiece_;
};

class CurlRealtimeDatabase final : public RealtimeDatabase {
public:
    CurlRealtimeDatabase(std::string address, NetworkLimits limits) : address_(std::move(address)), limits_(limits) {
        const auto url = Url::parse(address_);
        // Plain http is accepted for loopback only. Otherwise nothing is sent, and startBatch
        // answers each operation with a failure.
        configured_ = url && (url->secure || url->loopback());
        loopback_ = url && url->loopback();
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~CurlRealtimeDatabase() override {
        // What was written still goes out.
        wait(1500);
        // Both transfers remove themselves from multi_, so they go before it. Entries still in
        // due_ are dropped without being run.
        batch_.reset();
        stream_.reset();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    Pending<DatabaseResult> write(const std::string& path, std::optional<std::string> json) override {
        Pending<DatabaseResult> result;
        // Without a text the value sent is JSON null.
        Json value = json ? parseBoundedJson<Json>(*json) : Json();
        // Sent, it would spoil the whole batch that carries it.
        if (value.is_discarded()) {
            // Queued, not resolved here, so the caller hears of it from poll as with any other
            // result.
            due_.push_back([result] { result.resolve({false, "The value is no JSON text, or too large or deep"}); });
            return result;
        }
        Json op{{"op", "set"}, {"path", path}, {"value", std::move(value)}};
        send(std::move(op), [result](const Json& answer) {
            result.resolve({flag(answer, "ok"), text(answer, "error")});
        });
        return result;
    }

    Pending<DatabaseRead> read(const std::string& path) override {
        Pending<DatabaseRead> result;
        send({{"op", "get"}, {"path", path}}, [result, path](const Json& answer) {
            const bool ok = flag(answer, "ok");
            result.resolve(
                {ok, text(answer, "error"), ok ? snapshotOf(path, member(answer, "value")) : DataSnapshot()});
        });
        return result;
    }

    Pending<DatabaseTransaction> transaction(const std::string& path, TransactionFunction change) override {
        auto attempt = std::make_shared<Attempt>(this, path, std::move(change));
        // Reads the value first, then hands it to run, which tries to swap it. The shared pointer
        // held by each answer function keeps the attempt alive between replies.
        send({{"op", "get"}, {"path", path}}, [attempt](const Json& answer) {
            if (!flag(answer, "ok")) return attempt->fail(text(answer, "error"));
            attempt->run(member(answer, "value"), 1);
        });
        return attempt->result;
    }

    int attach(const std::string& path, ListenerFunction heard) override {
        // Ids start at 1 and are not reused, so 0 never names a listener.
        const int id = ++lastListener_;
        listeners_[id] = {path, std::move(heard)};
        send({{"op", "listen"}, {"path", path}, {"id", id}}, {});
        return id;
    }

    void detach(int id) override {
        // The entry goes at once, so events already waiting in due_ find no listener and are
        // passed over. An unknown id sends nothing.
        if (listeners_.erase(id) > 0) send({{"op", "unlisten"}, {"id", id}}, {});
    }

    void poll() override {
        // Nothing touches the network, but the failures queued for the callers still have to reach
        // them.
        if (!configured_) return deliverDue();
        // A stream is opened only while someone listens, and stays open when the last listener
        // leaves. reconnectAt_ starts at the clock's epoch, so the first one need not wait.
        if (listeners_.empty() == false && !stream_ && Clock::now() >= reconnectAt_) openStream();
        advance();
        deliverDue();
    }

    void wait(int milliseconds) override {
        const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
        advance();
        // Besides the batches, this waits for the stream to catch up: if a reply gave mark 12 and
        // the last event heard was 10, it goes on until one with 12 or more arrives. Nothing in
        // due_ is run, so a transaction gets from its read to its swap only through poll.
        while (batch_ || !queued_.empty() || (stream_ && heardMark_ < wantedMark_)) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return;
            // No single sleep exceeds 50 ms, whatever is left, so advance keeps being called.
            curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::min<long long>(left, 50)), nullptr);
            advance();
        }
    }

private:
    using Answer = std::function<void(const Json&)>;

    struct Listener {
        std::string path;
        ListenerFunction heard;
    };

    /// A transaction under way: the function, run again on what the winner of each race stored.
    struct Attempt : std::enable_shared_from_this<Attempt> {
        Attempt(CurlRealtimeDatabase* database, std::string path, TransactionFunction change)
            : database(database), path(std::move(path)), change(std::move(change)) {}

        // A plain pointer is enough, since the functions that keep an Attempt alive sit in this
        // database's own queues.
        CurlRealtimeDatabase* database;
        std::string path;
        TransactionFunction change;
        Pending<DatabaseTransaction> result;

        void fail(std::string why) const { result.resolve({false, false, std::move(why), {}}); }

        void run(const Json& current, int tries) {
            const DataSnapshot seen = snapshotOf(path, current);
            const std::optional<std::string> next = change(seen);
            // Giving nothing back ends the transaction as a success that stored nothing, with the
            // value seen.
            if (!next) return result.resolve({true, false, "", seen});
            Json value = parseBoundedJson<Json>(*next);
            if (value.is_discarded()) return fail("The transaction gave no JSON text");
            // Held by the answer function below, or the attempt would be gone before the reply
            // comes.
            auto self = shared_from_this();
            database->send(
                {{"op", "swap"}, {"path", path}, {"expect", current}, {"value", value}},
                [self, tries](const Json& answer) {
                    // An answer that is ok but not committed carries the value that won. If the
                    // function adds one and saw 5, it sends expect 5 and value 6; told that 7 is
                    // there now, it runs again and sends expect 7 and value 8.
                    if (!flag(answer, "ok")) return self->fail(text(answer, "error"));
                    if (flag(answer, "committed"))
                        return self->result.resolve({true, true, "", snapshotOf(self->path, member(answer, "value"))});
                    // tries counts from 1, so the 25th lost swap is the last.
                    if (tries >= transactionTries) return self->fail("Other writers kept coming first");
                    self->run(member(answer, "value"), tries + 1);
                });
        }
    };

    void send(Json op, Answer answer) {
        queued_.push_back({std::move(op), std::move(answer)});
        // An idle client sends at once. Otherwise the operation waits, and finishBatch sends all
        // that has gathered, in the order of the calls.
        if (!batch_) startBatch();
    }

    void startBatch() {
        if (queued_.empty()) return;
        if (!configured_) {
            for (auto& [op, answer] : std::exchange(queued_, {}))
                if (answer) due_.push_back([answer] { answer(failure("No realtime database is configured")); });
            return;
        }
        Json ops = Json::array();
        // Kept in step with ops, place by place, since the results are matched to their answer
        // functions by position. An empty function keeps its place too.
        answers_.clear();
        for (auto& [op, answer] : queued_) {
            ops.push_back(std::move(op));
            answers_.push_back(std::move(answer));
        }
        queued_.clear();
        batch_ = std::make_unique<Transfer>(multi_, fmt::format("{}/.realtime/ops?client={}", address_, clientId_),
                                            loopback_, limits_);
        batch_->post(ops.dump(-1, ' ', false, Json::error_handler_t::replace));
        batch_->start();
    }

    void openStream() {
        // Marks, a half-heard line and a skip under way belong to the former stream and mean
        // nothing on this one.
        wantedMark_ = heardMark_ = 0;
        pieces_.clear();
        skippingLine_ = false;
        stream_ = std::make_unique<Transfer>(multi_, fmt::format("{}/.realtime/events?client={}", address_, clientId_),
                                             loopback_, limits_);
        stream_->stream([this](std::string_view piece) { heardPiece(piece); });
        stream_->start();
        // Only after a lost stream; on the first opening, attach has already sent each listener's
        // registration.
        if (std::exchange(relisten_, false))
            for (const auto& [id, listener] : listeners_)
                send({{"op", "listen"}, {"path", listener.path}, {"id", id}}, {});
    }

    /// A fresh client on the server: every listener is registered again and hears the value as it is now.
    void reconnect() {
        // Called from advance, outside curl's callbacks, where removing a handle is allowed. With
        // the marks at zero and no stream, a running wait stops waiting for events that the old
        // stream can no longer bring.
        stream_.reset();
        clientId_ = newClientId();
        reconnectAt_ = Clock::now() + reconnectDelay;
        wantedMark_ = heardMark_ = 0;
        relisten_ = true;
    }

    /// Splits the stream into lines. Only the new bytes are searched for a line break, and a line longer than any
    /// event may be is dropped as it comes, up to its end.
    void heardPiece(std::string_view piece) {
        // The pieces "ab" and "c\nde" give the line "abc" and leave "de" in pieces_ for the next
        // call.
        while (!piece.empty()) {
            const auto end = piece.find('\n');
            const std::string_view part = piece.substr(0, end);
            if (!skippingLine_ && pieces_.size() + part.size() > maxReply) {
                skippingLine_ = true;
                pieces_.clear();
                pieces_.shrink_to_fit();
            }
            if (!skippingLine_) pieces_.append(part);
            if (end == std::string_view::npos) return;
            piece.remove_prefix(end + 1);
            // At the end of an overlong line the flag is cleared and nothing is handed on; pieces_
            // is already empty then.
            if (!std::exchange(skippingLine_, false)) heardLine(std::exchange(pieces_, {}));
        }
    }

    void heardLine(const std::string& line) {
        if (line.empty()) return;
        const Json event = parseBoundedJson<Json>(line);
        if (!event.is_object()) return;
        // Raised as soon as the line is heard, not when the listener is called, so wait can finish
        // without delivering.
        heardMark_ = std::max(heardMark_, count(event, "n"));
        // Capped before the cast so that it fits an int. A missing id becomes 0, which matches no
        // listener.
        const auto id = static_cast<int>(std::min<std::uint64_t>(count(event, "l"), INT_MAX));
        // The listener is looked up by id only on delivery, because it may be detached in between.
        // The value is copied, as the event ends with this function.
        due_.push_back([this, id, value = member(event, "v")] {
            const auto it = listeners_.find(id);
            if (it == listeners_.end()) return;
            // A copy, since the listener may detach itself.
            const ListenerFunction heard = it->second.heard;
            // The snapshot is built before the call, so the entry is no longer needed if the
            // listener removes it.
            heard(snapshotOf(it->second.path, value));
        });
    }

    void advance() {
        int running = 0;
        curl_multi_perform(multi_, &running);
        while (const CURLMsg* done = curl_multi_info_read(multi_, &running)) {
            if (done->msg != CURLMSG_DONE) continue;
            std::string error;
            if (batch_ && batch_->uses(done->easy_handle)) {
                // The result is read from the message before finishBatch frees the handle, since
                // that makes the message invalid.
                const std::optional<std::string> reply = batch_->finish(done->data.result, error);
                finishBatch(reply, error);
            } else if (stream_ && stream_->uses(done->easy_handle)) {
                // Any end of the stream counts as a loss, with or without an error.
                reconnect();
            }
        }
    }

    void finishBatch(const std::optional<std::string>& reply, const std::string& error) {
        const Json answer = reply ? parseBoundedJson<Json>(*reply) : Json();
        const Json* results = answer.is_object() && answer.contains("results") ? &answer["results"] : nullptr;
        // With a different number of results none could be matched for certain, so two results for
        // three operations fail all three.
        if (results && results->is_array() && results->size() == answers_.size()) {
            // Without a stream no event could ever reach the mark, and wait would have nothing to
            // wait for.
            if (stream_) wantedMark_ = std::max(wantedMark_, count(answer, "mark"));
            for (std::size_t i = 0; i < answers_.size(); ++i)
                if (answers_[i]) due_.push_back([answer = answers_[i], result = (*results)[i]] { answer(result); });
        } else {
            const std::string why = reply ? "The database's reply could not be read" : error;
            for (const Answer& answer : answers_)
                if (answer) due_.push_back([answer, why] { answer(failure(why)); });
        }
        answers_.clear();
        // The finished batch must be gone before startBatch puts the next one in its place. With
        // an empty queue the client falls idle until the next send.
        batch_.reset();
        startBatch();
    }

    void deliverDue() {
        // Only what is due now: a call made while delivering waits for the next poll.
        for (auto count = due_.size(); count > 0 && !due_.empty(); --count) {
            // Taken out of the queue before it runs, as the function may add entries or deliver
            // others.
            const std::function<void()> next = std::move(due_.front());
            due_.pop_front();
            next();
        }
    }

    std::string address_;
    NetworkLimits limits_;
    bool configured_ = false;
    bool loopback_ = false;
    CURLM* multi_ = nullptr;
    std::string clientId_ = newClientId();

    std::deque<std::pair<Json, Answer>> queued_;
    std::vector<Answer> answers_;  // Of the batch under way.
    std::unique_ptr<Transfer> batch_;

    std::map<int, Listener> listeners_;
    int lastListener_ = 0;
    std::unique_ptr<Transfer> stream_;
    std::string pieces_;  // The line heard so far.
    bool skippingLine_ = false;
    // The highest event number heard on this stream, and the highest one a batch reply has named.
    std::uint64_t heardMark_ = 0, wantedMark_ = 0;
    Clock::time_point reconnectAt_{};
    bool relisten_ = false;  // The server has forgotten this client's listeners.

    std::deque<std::function<void()>> due_;
};

}  // namespace

std::unique_ptr<RealtimeDatabase> makeCurlRealtimeDatabase(std::string address, NetworkLimits limits) {
    return std::make_unique<CurlRealtimeDatabase>(std::move(address), limits);
}

}  // namespace tembarol

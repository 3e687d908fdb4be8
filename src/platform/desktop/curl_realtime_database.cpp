#include "platform/desktop/curl_realtime_database.h"

#include <chrono>
#include <deque>
#include <map>
#include <random>

#include <curl/curl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/url.h"

namespace tembarol {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr long batchTimeoutSeconds = 20;
constexpr long silentStreamSeconds = 30;  // The server speaks at least every ten seconds.
constexpr auto reconnectDelay = std::chrono::seconds(1);
constexpr int transactionTries = 25;
constexpr std::size_t maxReply = 16 << 20;

std::string newClientId() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}{:08x}", device(), device(), device());
}

std::string lastSegment(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

DataSnapshot snapshotOf(const std::string& path, const Json& value) {
    return DataSnapshot::fromJson(lastSegment(path), value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

Json failure(std::string why) {
    return {{"ok", false}, {"error", std::move(why)}};
}

/// One libcurl transfer whose reply is gathered, or handed on piece by piece.
class Transfer {
public:
    Transfer(CURLM* multi, const std::string& url, bool loopback) : multi_(multi), easy_(curl_easy_init()) {
        const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy_, option, value); };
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
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    void post(std::string body) {
        body_ = std::move(body);
        headers_ = curl_slist_append(headers_, "Content-Type: application/json");
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body_.c_str());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body_.size()));
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT, batchTimeoutSeconds);
    }
    void stream(std::function<void(std::string_view)> onPiece) {
        onPiece_ = std::move(onPiece);
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, silentStreamSeconds);
    }
    void start() { curl_multi_add_handle(multi_, easy_); }

    bool uses(const CURL* easy) const { return easy == easy_; }
    /// The reply, or what went wrong; curl's own detailed messages name the host, so only its fixed texts are used.
    std::optional<std::string> finish(CURLcode code, std::string& error) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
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
    explicit CurlRealtimeDatabase(std::string address) : address_(std::move(address)) {
        const auto url = Url::parse(address_);
        configured_ = url && (url->secure || url->loopback());
        loopback_ = url && url->loopback();
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~CurlRealtimeDatabase() override {
        // What was written still goes out.
        wait(1500);
        batch_.reset();
        stream_.reset();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    Pending<DatabaseResult> write(const std::string& path, std::optional<std::string> json) override {
        Pending<DatabaseResult> result;
        Json op{{"op", "set"}, {"path", path}, {"value", json ? Json::parse(*json, nullptr, false) : Json()}};
        send(std::move(op), [result](const Json& answer) {
            result.resolve({answer.value("ok", false), answer.value("error", "")});
        });
        return result;
    }

    Pending<DatabaseRead> read(const std::string& path) override {
        Pending<DatabaseRead> result;
        send({{"op", "get"}, {"path", path}}, [result, path](const Json& answer) {
            const bool ok = answer.value("ok", false);
            result.resolve({ok, answer.value("error", ""), ok ? snapshotOf(path, answer["value"]) : DataSnapshot()});
        });
        return result;
    }

    Pending<DatabaseTransaction> transaction(const std::string& path, TransactionFunction change) override {
        auto attempt = std::make_shared<Attempt>(this, path, std::move(change));
        send({{"op", "get"}, {"path", path}}, [attempt](const Json& answer) {
            if (!answer.value("ok", false)) return attempt->fail(answer.value("error", ""));
            attempt->run(answer["value"], 1);
        });
        return attempt->result;
    }

    int attach(const std::string& path, ListenerFunction heard) override {
        const int id = ++lastListener_;
        listeners_[id] = {path, std::move(heard)};
        send({{"op", "listen"}, {"path", path}, {"id", id}}, {});
        return id;
    }

    void detach(int id) override {
        if (listeners_.erase(id) > 0) send({{"op", "unlisten"}, {"id", id}}, {});
    }

    void poll() override {
        if (!configured_) return deliverDue();
        if (listeners_.empty() == false && !stream_ && Clock::now() >= reconnectAt_) openStream();
        advance();
        deliverDue();
    }

    void wait(int milliseconds) override {
        const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
        advance();
        while (batch_ || !queued_.empty() || (stream_ && heardMark_ < wantedMark_)) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return;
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

        CurlRealtimeDatabase* database;
        std::string path;
        TransactionFunction change;
        Pending<DatabaseTransaction> result;

        void fail(std::string why) const { result.resolve({false, false, std::move(why), {}}); }

        void run(const Json& current, int tries) {
            const DataSnapshot seen = snapshotOf(path, current);
            const std::optional<std::string> next = change(seen);
            if (!next) return result.resolve({true, false, "", seen});
            Json value = Json::parse(*next, nullptr, false);
            if (value.is_discarded()) return fail("The transaction gave no JSON text");
            auto self = shared_from_this();
            database->send(
                {{"op", "swap"}, {"path", path}, {"expect", current}, {"value", value}},
                [self, tries](const Json& answer) {
                    if (!answer.value("ok", false)) return self->fail(answer.value("error", ""));
                    if (answer.value("committed", false))
                        return self->result.resolve({true, true, "", snapshotOf(self->path, answer["value"])});
                    if (tries >= transactionTries) return self->fail("Other writers kept coming first");
                    self->run(answer["value"], tries + 1);
                });
        }
    };

    void send(Json op, Answer answer) {
        queued_.push_back({std::move(op), std::move(answer)});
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
        answers_.clear();
        for (auto& [op, answer] : queued_) {
            ops.push_back(std::move(op));
            answers_.push_back(std::move(answer));
        }
        queued_.clear();
        batch_ = std::make_unique<Transfer>(multi_, fmt::format("{}/.realtime/ops?client={}", address_, clientId_),
                                            loopback_);
        batch_->post(ops.dump(-1, ' ', false, Json::error_handler_t::replace));
        batch_->start();
    }

    void openStream() {
        wantedMark_ = heardMark_ = 0;
        pieces_.clear();
        stream_ = std::make_unique<Transfer>(multi_, fmt::format("{}/.realtime/events?client={}", address_, clientId_),
                                             loopback_);
        stream_->stream([this](std::string_view piece) { heardPiece(piece); });
        stream_->start();
        if (std::exchange(relisten_, false))
            for (const auto& [id, listener] : listeners_)
                send({{"op", "listen"}, {"path", listener.path}, {"id", id}}, {});
    }

    /// A fresh client on the server: every listener is registered again and hears the value as it is now.
    void reconnect() {
        stream_.reset();
        clientId_ = newClientId();
        reconnectAt_ = Clock::now() + reconnectDelay;
        wantedMark_ = heardMark_ = 0;
        relisten_ = true;
    }

    void heardPiece(std::string_view piece) {
        pieces_.append(piece);
        for (auto end = pieces_.find('\n'); end != std::string::npos; end = pieces_.find('\n')) {
            const std::string line = pieces_.substr(0, end);
            pieces_.erase(0, end + 1);
            if (line.empty()) continue;
            const Json event = Json::parse(line, nullptr, false);
            if (!event.is_object()) continue;
            heardMark_ = std::max(heardMark_, event.value("n", std::uint64_t{0}));
            const int id = event.value("l", 0);
            due_.push_back([this, id, value = event.value("v", Json())] {
                const auto it = listeners_.find(id);
                if (it == listeners_.end()) return;
                // A copy, since the listener may detach itself.
                const ListenerFunction heard = it->second.heard;
                heard(snapshotOf(it->second.path, value));
            });
        }
    }

    void advance() {
        int running = 0;
        curl_multi_perform(multi_, &running);
        while (const CURLMsg* done = curl_multi_info_read(multi_, &running)) {
            if (done->msg != CURLMSG_DONE) continue;
            std::string error;
            if (batch_ && batch_->uses(done->easy_handle)) {
                const std::optional<std::string> reply = batch_->finish(done->data.result, error);
                finishBatch(reply, error);
            } else if (stream_ && stream_->uses(done->easy_handle)) {
                reconnect();
            }
        }
    }

    void finishBatch(const std::optional<std::string>& reply, const std::string& error) {
        const Json answer = reply ? Json::parse(*reply, nullptr, false) : Json();
        const Json* results = answer.is_object() && answer.contains("results") ? &answer["results"] : nullptr;
        if (results && results->is_array() && results->size() == answers_.size()) {
            if (stream_) wantedMark_ = std::max(wantedMark_, answer.value("mark", std::uint64_t{0}));
            for (std::size_t i = 0; i < answers_.size(); ++i)
                if (answers_[i]) due_.push_back([answer = answers_[i], result = (*results)[i]] { answer(result); });
        } else {
            const std::string why = reply ? "The database's reply could not be read" : error;
            for (const Answer& answer : answers_)
                if (answer) due_.push_back([answer, why] { answer(failure(why)); });
        }
        answers_.clear();
        batch_.reset();
        startBatch();
    }

    void deliverDue() {
        // Only what is due now: a call made while delivering waits for the next poll.
        for (auto count = due_.size(); count > 0 && !due_.empty(); --count) {
            const std::function<void()> next = std::move(due_.front());
            due_.pop_front();
            next();
        }
    }

    std::string address_;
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
    std::string pieces_;
    std::uint64_t heardMark_ = 0, wantedMark_ = 0;
    Clock::time_point reconnectAt_{};
    bool relisten_ = false;  // The server has forgotten this client's listeners.

    std::deque<std::function<void()>> due_;
};

}  // namespace

std::unique_ptr<RealtimeDatabase> makeCurlRealtimeDatabase(std::string address) {
    return std::make_unique<CurlRealtimeDatabase>(std::move(address));
}

}  // namespace tembarol

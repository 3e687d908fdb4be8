/*
 * Sends HTTP requests side by side on one curl multi handle and hands over their results from
 * poll. Each get makes a Transfer, which configures and starts itself; advance lets curl work and
 * stores a response in every transfer that has ended. poll then resolves those, while wait only
 * drives the network and leaves finished results for a later poll. A request refused before
 * sending takes the same path, as a transfer that is finished from the start.
 */
#include "platform/desktop/curl_http.h"

#include <algorithm>
#include <chrono>
#include <list>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/url.h"

namespace tembarol {
namespace {

constexpr int exitGraceMilliseconds = 1500;
constexpr long maxRedirects = 10;

HttpResponse refused(std::string why) {
    return {.outcome = HttpOutcome::ConnectionError, .error = std::move(why), .neverSent = true};
}

/// One request, from sending until its result is handed over.
class Transfer {
public:
    // A failure here fills response_ at once, so the caller still gets a result that resolves on a
    // poll. For a bad address or header easy_ stays null, which the curl calls in the destructor
    // accept. A maxBytes of 0 means the general limit, and a larger wish is cut to it: 32 MiB
    // becomes 16 MiB, while 1 MiB stays.
    Transfer(CURLM* multi, const HttpRequest& request, const std::string& certificateFile, const NetworkLimits& limits)
        : multi_(multi), maxBytes_(request.maxBytes ? std::min(request.maxBytes, maxHttpBody) : maxHttpBody) {
        const auto url = Url::parse(request.url);
        if (!url) {
            response_ = refused("Not an http or https address");
        } else if (!addHeaders(request)) {
            response_ = refused("Malformed request header");
        } else {
            easy_ = curl_easy_init();
            configure(request.url, url->loopback(), certificateFile, limits);
            if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) response_ = refused("Could not start the request");
        }
    }
    Transfer(const Transfer&) = delete;
    // The handle leaves the multi handle before it is freed, and the header list goes last because
    // curl uses it without copying. Destroying an unfinished transfer cancels it.
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    const Pending<HttpResponse>& result() const { return result_; }
    bool uses(const CURL* easy) const { return easy == easy_; }
    bool finished() const { return response_.has_value(); }
    void finish(CURLcode code) { response_ = responseFor(code); }
    // Needs finished() to be true, and may run once, since the response is moved out.
    void deliver() { result_.resolve(std::move(*response_)); }

private:
    bool addHeaders(const HttpRequest& request) {
        for (const auto& [name, value] : request.headers) {
            const std::string line = name + ": " + value;
            // A line break inside a name or value would begin a header of its own, so "a\r\nX: 1"
            // as a value refuses the whole request.
            if (line.find_first_of("\r\n") != line.npos) return false;
            headers_ = curl_slist_append(headers_, line.c_str());
        }
        return true;
    }

    void configure(const std::string& url, bool loopback, const std::string& certificateFile,
                   const NetworkLimits& limits) {
        // curl_easy_setopt is variadic and reads numbers as long, so each numeric value must be
        // passed as one; an int would not be converted.
        const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy_, option, value); };
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_HTTPHEADER, headers_);
        set(CURLOPT_USERAGENT, "Tembarol");
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, maxRedirects);
        set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connectSeconds));
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.slowSeconds));
        set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits.slowestBytesPerSecond));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // A slow name lookup must not hold up the exit.
        // When a reused connection dies, curl sends the request again. Ours credit points, so they go out once.
        set(CURLOPT_FRESH_CONNECT, 1L);
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_PREREQFUNCTION, &onConnected);
        set(CURLOPT_PREREQDATA, this);
        set(CURLOPT_WRITEFUNCTION, &onBytes);
        set(CURLOPT_WRITEDATA, this);
        if (loopback) set(CURLOPT_PROXY, "");
        if (!certificateFile.empty()) set(CURLOPT_CAINFO, certificateFile.c_str());
    }

    /// Runs before anything is sent on each connection, so also after every redirect.
    static int onConnected(void* self, char*, char*, int, int) {
        auto& transfer = *static_cast<Transfer*>(self);
        const char* address = "";
        curl_easy_getinfo(transfer.easy_, CURLINFO_EFFECTIVE_URL, &address);
        const bool secure = curl_strnequal(address, "https:", 6);
        // secure_ starts false, so the first connection passes with either scheme. Once https was
        // reached there is no way back: http, https, http stops at the third. The abort reaches
        // responseFor as CURLE_ABORTED_BY_CALLBACK.
        if (transfer.secure_ && !secure) return CURL_PREREQFUNC_ABORT;
        transfer.secure_ = secure;
        // Stays set across redirects, so a failure at a later hop is not reported as never sent.
        transfer.connected_ = true;
        return CURL_PREREQFUNC_OK;
    }

    static std::size_t onBytes(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        std::string& body = transfer.body_;
        // A body of exactly maxBytes_ is accepted: with a limit of 1000 and 900 held, 100 more fit
        // and 101 do not. The error return surfaces as CURLE_WRITE_ERROR.
        if (body.size() + count > transfer.maxBytes_) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    // curl's detailed messages name the host, so only its fixed texts are used.
    HttpResponse responseFor(CURLcode code) {
        using enum HttpOutcome;
        // Only CURLE_OK goes on to the HTTP status. For timeouts and the default case, neverSent
        // is true when no connection got as far as onConnected.
        switch (code) {
            case CURLE_OK: break;
            case CURLE_WRITE_ERROR: return {DataProcessingError, {}, "The reply is too large"};
            case CURLE_OPERATION_TIMEDOUT: return {ConnectionError, {}, "The server stopped answering", !connected_};
            case CURLE_BAD_CONTENT_ENCODING: return {DataProcessingError, {}, curl_easy_strerror(code)};
            case CURLE_ABORTED_BY_CALLBACK: return {ConnectionError, {}, "Refused a redirect to an insecure page"};
            default: return {ConnectionError, {}, curl_easy_strerror(code), !connected_};
        }
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // Any status from 200 to 299 is a success; others, such as 404, still carry their body
        // along.
        if (status / 100 == 2) return {Success, std::move(body_)};
        return {ProtocolError, std::move(body_), fmt::format("HTTP status {}", status)};
    }

    CURLM* multi_;
    std::size_t maxBytes_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    bool connected_ = false;
    bool secure_ = false;
    std::string body_;
    // Set once the outcome is known, and held until deliver.
    std::optional<HttpResponse> response_;
    Pending<HttpResponse> result_;
};

class CurlHttp final : public Http {
public:
    CurlHttp(std::string certificateFile, NetworkLimits limits)
        : certificateFile_(std::move(certificateFile)), limits_(limits) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~CurlHttp() override {
        // The wait resolves no results. The transfers must go before the multi handle, because
        // each removes itself from it.
        wait(exitGraceMilliseconds);
        transfers_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    Pending<HttpResponse> get(HttpRequest request) override {
        // curl keeps a pointer to the Transfer for its callbacks, so it is built in place in a
        // list, whose elements never move.
        return transfers_.emplace_back(multi_, request, certificateFile_, limits_).result();
    }

    void poll() override {
        if (transfers_.empty()) return;
        advance();
        // Only those finished by now: a request that a callback sends waits for a later poll.
        for (auto due = std::ranges::count_if(transfers_, &Transfer::finished); due > 0; --due) deliverOne();
    }

    bool busy() const override { return !transfers_.empty(); }

    void wait(int milliseconds) override {
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!std::ranges::all_of(transfers_, &Transfer::finished)) {
            // Rounded up, so that 0.3 ms left counts as 1 and the wait does not end before its
            // deadline.
            const auto left = ceil<std::chrono::milliseconds>(deadline - steady_clock::now()).count();
            if (left <= 0) return;
            curl_multi_poll(multi_, nullptr, 0, static_cast<int>(left), nullptr);
            advance();
        }
    }

private:
    void advance() {
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* done = curl_multi_info_read(multi_, &count))
            for (Transfer& transfer : transfers_)
                if (transfer.uses(done->easy_handle)) transfer.finish(done->data.result);
    }

    void deliverOne() {
        std::list<Transfer> taken;
        // The transfer leaves the list before its result is resolved, so a callback that asks
        // busy() or sends a request no longer finds it there. Splicing relinks the node and keeps
        // the Transfer's address. At least one transfer must be finished.
        taken.splice(taken.end(), transfers_, std::ranges::find_if(transfers_, &Transfer::finished));
        taken.front().deliver();
    }

    std::string certificateFile_;
    NetworkLimits limits_;
    CURLM* multi_ = nullptr;
    std::list<Transfer> transfers_;  // In the order sent.
};

}  // namespace

std::unique_ptr<Http> makeCurlHttp(std::string certificateFile, NetworkLimits limits) {
    return std::make_unique<CurlHttp>(std::move(certificateFile), limits);
}

}  // namespace tembarol

/*
 * Tests the curl HTTP client against real servers on loopback, one plain and one with TLS.
 * Requests run in the background, and replies are resolved only inside poll, which the tests use
 * to check order and timing. The routes produce each kind of failure on purpose, and a shared
 * visit counter shows whether a request got through to the /agent handler.
 */
#include <future>

#include <gmock/gmock.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "loopback_server.h"
#include "platform/desktop/curl_http.h"
#include "temporary_folder.h"

namespace tembarol {
namespace {

using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using enum HttpOutcome;

constexpr int patience = 30'000;

HttpResponse fetch(Http& http, HttpRequest request) {
    const auto reply = http.get(std::move(request));
    http.wait(patience);
    // The transfer may be over by now, but its reply must stay unresolved until poll hands it out.
    EXPECT_FALSE(reply.ready());
    http.poll();
    return reply.value();
}

/// Writes a key and a self-signed certificate for loopback into one file.
void writeCertificate(const std::string& file) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    // This is a pointer into the certificate, not a copy, so the entry added below lands in the
    // certificate and the name is not freed separately.
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // An issuer equal to the subject, together with a signature by its own key, makes the
    // certificate self-signed.
    X509_set_issuer_name(certificate, name);
    // Valid from an hour ago to an hour ahead.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    // Signing comes last, because the signature covers the fields set above.
    X509_sign(certificate, key, EVP_sha256());

    BIO* out = BIO_new_file(file.c_str(), "w");
    PEM_write_bio_X509(out, certificate);
    PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    BIO_free(out);
    X509_free(certificate);
    // The certificate holds its own reference to the key, so this one has to be released as well.
    EVP_PKEY_free(key);
}

struct Requests : testing::Test {
    // Adds the same routes to whichever server it is given, so the plain and the TLS server share
    // visits and release.
    httplib::Server& routed(httplib::Server& server) {
        server.Get("/agent", [this](const Request& request, Response& reply) {
            ++visits;
            reply.body = request.get_header_value("User-Agent");
        });
        server.Get("/to",
                   [](const Request& request, Response& reply) { reply.set_redirect(request.get_param_value("url")); });
        server.Get("/down", [](const Request&, Response& reply) {
            reply.status = 503;
            reply.body = "later";
        });
        server.Get("/garbled", [](const Request&, Response& reply) {
            reply.set_header("Content-Encoding", "gzip");
            reply.set_content("not compressed at all", "image/png");
        });
        server.Get("/huge", [](const Request&, Response& reply) {
            reply.set_content(std::string(maxHttpBody + 1, 'x'), "image/png");
        });
        server.Get("/cut", [](const Request&, Response& reply) {
            // Announces 10 bytes, sends 4 and gives up, so the client sees the connection end in
            // the middle of a body.
            reply.set_content_provider(10, "image/png", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        // Blocks until the test sets the promise, or for 30 seconds at most. A promise gives out
        // its future only once, so a test can ask for this route a single time.
        server.Get("/held",
                   [this](const Request&, Response&) { release.get_future().wait_for(std::chrono::seconds(30)); });
        return server;
    }

    // Atomic, because the handlers run on the server's threads while the test reads it.
    std::atomic<int> visits = 0;
    std::promise<void> release;
    httplib::Server plain;
    // The routes refer to the members above, which therefore have to exist before the server
    // starts. The client comes last and so is destroyed while the server is still up.
    LoopbackServer server{routed(plain)};
    std::unique_ptr<Http> http = makeCurlHttp();
};

TEST_F(Requests, EndInTheRightOutcomeWithNoAddressInTheError) {
    // neverSent is true only where nothing went out: no connection, a refused scheme, or a line
    // break in a header. A redirect that is refused does not count, since the first request had
    // already been sent. An error status keeps its body, unlike the other failures.
    const struct {
        HttpRequest request;
        HttpOutcome outcome;
        std::string body;
        bool neverSent;
    } cases[] = {
        {{server.url("/to?url=/agent"), {{"User-Agent", "Mozilla/5.0"}}}, Success, "Mozilla/5.0", false},
        {{server.url("/down")}, ProtocolError, "later", false},
        {{server.url("/garbled")}, DataProcessingError, "", false},
        {{server.url("/huge")}, DataProcessingError, "", false},
        {{server.url("/cut")}, ConnectionError, "", false},
        {{server.url("/to?url=http://127.0.0.1:2/")}, ConnectionError, "", false},
        {{server.url("/to?url=file:///etc/passwd")}, ConnectionError, "", false},
        {{deadAddress}, ConnectionError, "", true},
        {{"file:///etc/passwd"}, ConnectionError, "", true},
        {{server.url("/agent"), {{"A", "b\r\nC: d"}}}, ConnectionError, "", true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.request.url);
        const HttpResponse response = fetch(*http, expected.request);
        EXPECT_EQ(response.outcome, expected.outcome);
        EXPECT_EQ(response.body, expected.body);
        EXPECT_EQ(response.neverSent, expected.neverSent);
        EXPECT_EQ(response.error.empty(), response.ok());
        // The dead address carries a password in its query, so this also catches an error text
        // that quotes the URL.
        EXPECT_THAT(response.error, testing::Not(testing::ContainsRegex("127|secret|/")));
    }
}

TEST_F(Requests, ResolveInTheOrderSentAndFollowUpsWaitForTheNextPoll) {
    std::vector<std::string> order;
    // Sent first but answered last. Its follow-up has no usable address, so it fails without a
    // server and still must not resolve in the poll that created it.
    http->get({server.url("/held")}).then([&](const HttpResponse&) {
        order.push_back("slow");
        http->get({"refused"}).then([&](const HttpResponse&) { order.push_back("follow-up"); });
    });
    http->get({server.url("/agent")}).then([&](const HttpResponse&) { order.push_back("quick"); });
    while (visits == 0) http->wait(20);
    // The quick request has reached its handler by now. This gives its reply time to arrive while
    // the slow one is still held.
    http->wait(50);
    release.set_value();
    http->wait(patience);

    http->poll();
    EXPECT_THAT(order, ElementsAre("slow", "quick"));
    EXPECT_TRUE(http->busy());
    http->poll();
    EXPECT_EQ(order.back(), "follow-up");
    EXPECT_FALSE(http->busy());
}

TEST_F(Requests, GoOutWhenDroppedJustBeforeExitAndASilentServerCannotHoldIt) {
    http->get({server.url("/held")});
    http->get({server.url("/agent")});
    // Both replies were dropped. Destroying the client must still let the second request go out,
    // without waiting for the held one.
    http.reset();
    EXPECT_EQ(visits, 1);
    // Lets the held handler return, which would otherwise keep the server's stop waiting.
    release.set_value();
}

TEST_F(Requests, ReachLoopbackWithoutTheProxy) {
    // Points the proxy at a port where nothing listens, so the request succeeds only by going
    // round it. The variable belongs to the whole process and is removed again afterwards.
    setenv("http_proxy", "http://127.0.0.1:2", true);
    EXPECT_TRUE(fetch(*http, {server.url("/agent")}).ok());
    unsetenv("http_proxy");
}

TEST_F(Requests, CheckCertificatesAndNeverFallBackToPlainHttp) {
    const TemporaryFolder folder;
    const std::string certificate = folder.path() / "loopback.pem";
    writeCertificate(certificate);
    // The file holds both the certificate and the key, so one path serves for both arguments.
    httplib::SSLServer tls(certificate.c_str(), certificate.c_str());
    const LoopbackServer secure(routed(tls), "https");

    // The certificate is unknown to this client, so the handshake fails before any request is
    // written.
    EXPECT_TRUE(fetch(*http, {secure.url("/agent")}).neverSent);
    const auto trusting = makeCurlHttp(certificate);
    // A redirect from https to http is refused even with a trusted certificate. Both servers count
    // into visits, so zero shows that neither answered /agent. The opposite direction, below, is
    // allowed.
    EXPECT_EQ(fetch(*trusting, {secure.url("/to?url=" + server.url("/agent"))}).outcome, ConnectionError);
    EXPECT_EQ(visits, 0);
    EXPECT_TRUE(fetch(*trusting, {server.url("/to?url=" + secure.url("/agent"))}).ok());
}

}  // namespace
}  // namespace tembarol

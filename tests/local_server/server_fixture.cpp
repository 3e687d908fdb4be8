/*
 * Runs a LocalServer for each test in a temporary folder and sends it real HTTP requests. get()
 * and post() turn the client's result into an Answer, and ask() cuts a script's reply into fields.
 * The server reads the time from the fixture, so it moves only when a test calls pass().
 */
#include "local_server/server_fixture.h"

#include <httplib.h>

#include "core/text.h"

namespace tembarol {
namespace {

std::string encoded(const Pairs& pairs) {
    std::vector<std::string> pieces;
    // Only values are encoded; keys go out as they stand.
    for (const auto& [key, value] : pairs) pieces.push_back(key + "=" + text::percentEncode(value));
    return text::join(pieces, "&");
}

Answer answerOf(const httplib::Result& result) {
    return result ? Answer{result->status, result->get_header_value("Content-Type"), result->body} : Answer{};
}

}  // namespace

Answer httpGet(const std::string& address, const std::string& path, const Pairs& query) {
    httplib::Client client(address);
    // encoded() has already escaped the query, so the client must leave the address alone.
    client.set_url_encode(false);
    return answerOf(client.Get(query.empty() ? path : path + "?" + encoded(query)));
}

ServerTest::ServerTest() {
    // mkdtemp writes the folder's real name over the X's, so it needs a string it may change.
    std::string pattern = std::filesystem::temp_directory_path() / "tembarol-server-XXXXXX";
    folder = mkdtemp(pattern.data());
    restart();
}

ServerTest::~ServerTest() {
    // The server must stop before its folder is removed.
    server.reset();
    std::filesystem::remove_all(folder);
}

void ServerTest::restart() {
    // emplace destroys a running server first; the new one finds the same folder.
    server.emplace(LocalServer::Options{.dataFolder = folder,
                                        .now = [this] { return DateTime::fromSeconds(now_); },
                                        .seed = 7,
                                        .outOfTurn =
                                            [this] {
                                                if (outOfTurn) outOfTurn();
                                            }});
}

Answer ServerTest::post(const std::string& path, const Pairs& form) {
    return answerOf(httplib::Client(server->address()).Post(path, encoded(form), "application/x-www-form-urlencoded"));
}

Fields ServerTest::ask(const std::string& script, const Pairs& query) {
    const Answer answer = get("/t1a2/" + script + ".php", query);
    EXPECT_EQ(answer.status, 200) << script;
    // substr throws on an empty body, since the check above does not stop the test.
    return text::split(answer.body.substr(1), '~');
}

}  // namespace tembarol

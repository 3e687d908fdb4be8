/*
 * Checks how a partial address configuration is parsed, completed and refused. parse turns JSON
 * text into addresses or throws a ConfigError, and filledFrom derives the missing ones from the
 * configured main server or from the base address it is given.
 */
#include "platform/addresses.h"

#include <gmock/gmock.h>

namespace tembarol {
namespace {

TEST(Addresses, WhatIsNotConfiguredFollowsTheMainServerOrTheBase) {
    const auto configured = Addresses::parse(R"({"main_server": "https://example.org:8443/app/",
        "second_server": "http://[::1]:81", "horoscope_boga": "https://example.com/b/?day=1"})");
    EXPECT_TRUE(configured.lacksServer());

    // The final slash of the base is dropped, as is that of the main server, so that paths can be
    // appended. The realtime database follows the base even though a main server is configured.
    const Addresses filled = configured.filledFrom("http://127.0.0.1:5000/");
    EXPECT_FALSE(filled.lacksServer());
    EXPECT_EQ(filled.main_server_alternate, "https://example.org:8443/app");
    EXPECT_EQ(filled.second_server, "http://[::1]:81");
    EXPECT_EQ(filled.realtime_database, "http://127.0.0.1:5000");
    EXPECT_EQ(filled.download_page, "https://example.org:8443/app/android/");
    // The derived echo address uses plain http and leaves out port 8443, which belongs to https. A
    // main server that is already plain http keeps its port, as the localhost case below shows.
    EXPECT_EQ(filled.ip_echo, "http://example.org/app/ip.php");
    EXPECT_EQ(filled.horoscopes[1], "https://example.com/b/?day=1");
    // The index counts from zero and the path from one.
    EXPECT_EQ(filled.horoscopes[11], "https://example.org:8443/app/burc/12");

    EXPECT_EQ(Addresses().filledFrom("http://localhost:5000").ip_echo, "http://localhost:5000/ip.php");
    EXPECT_EQ(Addresses::parse(R"({"ip_echo": "http://example.com"})").ip_echo, "http://example.com");
}

TEST(Addresses, ABadConfigurationSaysWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "not valid JSON (line 1)"},
        {"{\n\n oops}", "not valid JSON (line 3)"},
        {"[]", "one JSON object"},
        {R"({"main_server": 1e999})", "one JSON object"},
        {R"({"mainserver": "https://example.org"})", R"(unknown key "mainserver")"},
        {R"({"main_server": 5})", R"("main_server" must be a text)"},
        {R"({"main_server": "example.org"})", "must be a web address"},
        {R"({"main_server": "https://example.org:99999"})", "must be a web address"},
        {R"({"main_server": "http://localhost:80@example.org"})", "must be a web address"},
        {R"({"main_server": "http://127.0.0.1.example.org"})", "must use https"},
        {R"({"privacy_page": "http://example.org"})", R"("privacy_page" must use https)"},
        {R"({"second_server": "https://example.org/?a=1"})", "cannot have a query"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { Addresses::parse(each.first); },
                    testing::ThrowsMessage<ConfigError>(testing::HasSubstr(each.second)))
            << each.first;
}

}  // namespace
}  // namespace tembarol

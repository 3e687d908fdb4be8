#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "local_server/local_server.h"

namespace tembarol {

using Pairs = std::vector<std::pair<std::string, std::string>>;
using Fields = std::vector<std::string>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct Answer {
    int status = 0;  ///< 0 when nothing answered.
    std::string type;
    std::string body;
};

Answer httpGet(const std::string& address, const std::string& path, const Pairs& query = {});

/// A server of its own in a fresh folder, on Monday 2 March 2026 at ten, met over real HTTP.
class ServerTest : public testing::Test {
protected:
    /// Fields of the user record.
    enum Record {
        Name = 0,
        Balance = 4,
        Tokens = 6,
        State = 7,
        Code = 8,
        Unread = 9,
        ReferralEarnings = 11,
        Referrals = 12,
        SignOut = 13,
        MayWithdraw = 14,
        Level = 15,
        FarmPoints = 23,
        Points = 24,
        DeviceState = 25,
        Phone = 28
    };
    static constexpr int hour = 3600, day = 24 * hour;

    ServerTest();
    ~ServerTest() override;

    void restart();
    void pass(int seconds) { now_ += seconds; }

    Answer get(const std::string& path, const Pairs& query = {}) { return httpGet(server->address(), path, query); }
    Answer post(const std::string& path, const Pairs& form);
    /// Calls "t1a2/<script>.php" and cuts the reply as the app does.
    Fields ask(const std::string& script, const Pairs& query = {});
    /// Returns the user id.
    std::string signIn(const std::string& device) { return ask("giriskontrol", {{"uid", device}})[0]; }
    std::string record(const std::string& id, Record field) { return ask("kullanicivericek2", {{"id", id}}).at(field); }

    std::filesystem::path folder;
    std::optional<LocalServer> server;
    /// Called where a script steps out of its turn for slow work; set it only while no request is under way.
    std::function<void()> outOfTurn;

private:
    std::atomic<std::int64_t> now_ = DateTime{2026, 3, 2, 10}.seconds();
};

}  // namespace tembarol

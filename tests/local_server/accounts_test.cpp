/*
 * Tests sign-up and login over HTTP, above all how password checks are delayed and run beside
 * other requests. kayitislem answers "4" for a new account and "6" for a refused name; loginislem
 * answers "1" for a wrong password, "2" for a right one and "4" when it refuses to check. Waiting
 * logins run on threads of their own while the test moves the server's clock with pass().
 */
#include <chrono>
#include <future>
#include <latch>

#include "local_server/server_fixture.h"

namespace tembarol {
namespace {

using namespace std::chrono_literals;

class AccountsTest : public ServerTest {
protected:
    // Signs the device in first, so that it has an account to register. A failed assertion here
    // ends only this helper, not the calling test.
    void signUp(const std::string& name, const std::string& device) {
        signIn(device);
        ASSERT_THAT(
            ask("kayitislem", {{"id", name}, {"sifre", "secret1"}, {"email", name + "@example.org"}, {"uid", device}}),
            ElementsAre("4"));
    }
    std::string logIn(const std::string& name, const std::string& password) {
        return ask("loginislem", {{"id", name}, {"sifre", password}, {"v", "9"}, {"uid", "x"}})[0];
    }
    std::future<std::string> logInLater(const std::string& name, const std::string& password) {
        // Copies both strings for the new thread. The async policy matters: a deferred call would
        // not start before get().
        return std::async(std::launch::async, [=, this] { return logIn(name, password); });
    }
};

// The s suffix keeps the whole length of each name; without it "Kap\0tan" would end at the NUL and
// go out as plain "Kap".
TEST_F(AccountsTest, NamesWithHiddenCharactersAreRefused) {
    using namespace std::string_literals;
    signIn("a");
    // NUL, other controls, a mark that turns the writing direction, a character of no width.
    for (const std::string name : {"Kap\0tan"s, "Kap\x01tan"s, "Kap\x7Ftan"s, "Kap\u202Etan"s, "Kap\u2066tan"s,
                                   "Kap\u200Btan"s, "Kaptan\uFEFF"s, "Kap\ttan"s})
        EXPECT_THAT(ask("kayitislem", {{"id", name}, {"sifre", "secret1"}, {"email", "k@example.org"}, {"uid", "a"}}),
                    ElementsAre("6"))
            << testing::PrintToString(name);
    EXPECT_THAT(
        ask("kayitislem", {{"id", "Kaptan Çağrı"}, {"sifre", "secret1"}, {"email", "k@example.org"}, {"uid", "a"}}),
        ElementsAre("4"));
}

TEST_F(AccountsTest, OtherRequestsAreAnsweredWhileAPasswordIsChecked) {
    signUp("Kaptan77", "a");
    std::latch checking(1);
    std::promise<void> release;
    // The future is shared because std::function needs a callable that can be copied. The hook
    // suits one call only, as the latch counts down from 1.
    outOfTurn = [&, done = release.get_future().share()] {
        checking.count_down();
        done.wait();
    };
    auto login = logInLater("Kaptan77", "wrong1");
    checking.wait();
    auto other = std::async(std::launch::async, [this] { return signIn("b"); });
    const bool answered = other.wait_for(20s) == std::future_status::ready;
    // Released before the assertion: the futures wait for their threads when destroyed, so leaving
    // early would hang the test.
    release.set_value();
    ASSERT_TRUE(answered);
    EXPECT_EQ(other.get(), "1002");
    EXPECT_EQ(login.get(), "1");
}

TEST_F(AccountsTest, RepeatedWrongPasswordsSlowDownThatAccountAlone) {
    signUp("Kaptan77", "a");
    signUp("Yolcu42", "b");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(logIn("Kaptan77", "wrong1"), "1");

    // The server's clock stands still until the test moves it, so the fourth check waits.
    auto fourth = logInLater("Kaptan77", "wrong1");
    EXPECT_EQ(logIn("Yolcu42", "secret1"), "2");
    EXPECT_EQ(fourth.wait_for(0s), std::future_status::timeout);
    pass(1);
    EXPECT_EQ(fourth.get(), "1");

    // The pause doubles up to half a minute; checks that would wait beyond a minute are refused unchecked.
    for (int i = 0; i < 5; ++i) {
        // The pauses grow 2, 4, 8, 16 and then 30 seconds, so 30 is enough for each turn.
        pass(30);
        EXPECT_EQ(logIn("Kaptan77", "wrong1"), "1");
    }
    std::vector<std::future<std::string>> waiting;
    // At 30 seconds apart these would wait 30, 60 and 90 seconds; the last is over the minute and
    // is refused.
    for (int i = 0; i < 3; ++i) waiting.push_back(logInLater("Kaptan77", "secret1"));
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    auto refused = waiting.end();
    while (refused == waiting.end() && std::chrono::steady_clock::now() < deadline)
        refused =
            std::ranges::find_if(waiting, [](auto& one) { return one.wait_for(10ms) == std::future_status::ready; });
    ASSERT_NE(refused, waiting.end());
    EXPECT_EQ(refused->get(), "4");
    pass(60);
    // get() has emptied the refused future, so valid() skips it.
    for (auto& one : waiting) {
        if (one.valid()) {
            EXPECT_EQ(one.get(), "2");
        }
    }
    // A right password starts the count afresh.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(logIn("Kaptan77", "wrong1"), "1");
}

}  // namespace
}  // namespace tembarol

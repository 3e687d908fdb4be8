/*
 * Runs the chat page inside the real app with a web view that works on real time and may not start
 * on every machine. The tests therefore wait for the status label or the view's own flag first,
 * and then check or skip what needs a running browser. The last test goes the whole way, from a
 * tap and typed text in the page to the message read back from the server.
 */
#include <thread>

#include "account/social/chat_page.h"
#include "account_fixture.h"

namespace tembarol {
namespace {

using account::SampleWebView;
using testing::HasSubstr;

struct ChatTest : AppTest {
    SampleWebView& chat() { return behaviour<SampleWebView>(); }
    /// The view works on real time: let it.
    bool waitFor(const std::function<bool()>& condition, int tries = 300) {
        // Each try sleeps 50 ms before the step, so the default 300 tries last at least 15
        // seconds. The condition is not checked again after the last step.
        for (; tries > 0; --tries) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            step();
        }
        return false;
    }
};

TEST_F(ChatTest, PageOpensForThePlayerAndReportsBack) {
    signIn();
    behaviour<DontDestroy2>().oyuncuAdi = "Ayşe (Öz)";
    const int id = behaviour<DontDestroy>().sayi;
    open("Mesajlar");
    step(2);
    // The name is followed by the id in brackets, all percent-encoded: with id 7 the part after
    // the name is `%287%29&no=7`.
    EXPECT_THAT(chat().address(), HasSubstr("/chat.php?oyuncu=Ay%C5%9Fe%20%28%C3%96z%29%28" + std::to_string(id) +
                                            "%29&no=" + std::to_string(id)));
    ASSERT_TRUE(waitFor([&] { return !text("status").empty(); }));
    // Where the browser cannot start, the error says so; otherwise every load reports the user agent.
    const std::string status = text("status");
    if (status != "Web görünümü başlatılamadı.") {
        EXPECT_THAT(status, testing::StartsWith("ua="));
        EXPECT_EQ(chat().view()->margins(), SampleWebView::startMargins);
    }
    // The address carries the player's name and id, so no part of it may reach the log.
    EXPECT_FALSE(logged.contains("chat.php"));
    EXPECT_FALSE(logged.contains("no="));
    tap("geri");
    step(2);
    EXPECT_EQ(scene().name(), "AnaProfil");
}

TEST_F(ChatTest, MarginsFollowTheKeyboard) {
    open("Mesajlar");
    step(2);
    ASSERT_TRUE(chat().view());
    ASSERT_TRUE(waitFor([&] { return chat().view()->initialized() || !text("status").empty(); }));
    if (!chat().view()->initialized()) GTEST_SKIP() << "no browser here";
    EXPECT_EQ(chat().view()->margins(), SampleWebView::startMargins);
    // The second 700 covers a step without a change, and 0 the closed keyboard. Only the last
    // margin follows the height.
    for (const int height : {700, 700, 0}) {
        device().setKeyboardHeight(height);
        step();
        EXPECT_EQ(chat().view()->margins(), (WebView::Margins{5, 100, 5, height}));
    }
}

}  // namespace
}  // namespace tembarol

namespace tembarol {
namespace {

TEST_F(ChatTest, TypedLineReachesTheServersChat) {
    signIn();
    open("Mesajlar");
    step(2);
    ASSERT_TRUE(waitFor([&] { return !text("status").empty(); }));
    if (!text("status").starts_with("ua=")) GTEST_SKIP() << "no browser here";
    tap(Vec2{340, 670});  // the page's message field
    // The condition is never true, so this is a plain wait of at least half a second in which the
    // page can take the tap before the typing starts.
    waitFor([] { return false; }, 10);
    engine().input.post(Input::Typing{"merhaba herkes"});
    step();
    key(KeyCode::Enter);
    ASSERT_TRUE(waitFor([&] {
        const std::string page = ask(*this, request(engine().platform, Server::Main, "chat.php"));
        return page.find("merhaba herkes") != std::string::npos;
    }));
}

}  // namespace
}  // namespace tembarol

#include <gmock/gmock.h>

#include "loopback_server.h"
#include "platform/desktop/desktop_web_views.h"

namespace tembarol {
namespace {

using testing::ElementsAre;

constexpr const char* chatPage = R"html(<!doctype html><meta charset="utf-8">
<body style="margin: 0; height: 5000px; background: rgb(200, 100, 50)">
<form onsubmit="tembarol.call('sent ' + field.value); return false">
  <input id="field" style="position: absolute; left: 0; top: 40px; width: 200px; height: 40px">
</form>
<script>onscroll = () => tembarol.call('scrolled ' + Math.round(scrollY))</script>)html";

/// Keeps a view's events as "name:text".
struct Watched {
    explicit Watched(WebViews& webViews) : webViews(webViews), view(webViews.create()) {
        const std::pair<Event<const std::string&>&, std::string> named[] = {
            {view->message, "message"}, {view->error, "error"},   {view->httpError, "httpError"},
            {view->started, "started"}, {view->loaded, "loaded"}, {view->hooked, "hooked"},
            {view->cookies, "cookies"}};
        for (const auto& each : named)
            each.first.add(
                [this, name = each.second](const std::string& text) { events.push_back(name + ":" + text); });
    }

    testing::AssertionResult pollUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (; !done(); std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
            if (std::chrono::steady_clock::now() > deadline)
                return testing::AssertionFailure() << "saw only " << testing::PrintToString(events);
            webViews.poll();
        }
        return testing::AssertionSuccess();
    }
    testing::AssertionResult raises(const std::string& event) {
        return pollUntil([&] { return std::ranges::count(events, event) > 0; });
    }
    /// Whether a frame of that size comes, with the page's colour in its middle.
    testing::AssertionResult draws(int width, int height) {
        return pollUntil([&] {
            const WebView::Frame& frame = view->frame();
            if (frame.width != width || frame.height != height) return false;
            const std::uint8_t* pixel = &frame.rgba[4 * (height / 2 * width + width / 2)];
            return std::vector<int>(pixel, pixel + 4) == std::vector{200, 100, 50, 255};
        });
    }

    WebViews& webViews;
    std::unique_ptr<WebView> view;
    std::vector<std::string> events;
};

struct Browsing : testing::Test {
    static httplib::Server& routed(httplib::Server& server) {
        return server.Get("/chat", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_header("Set-Cookie", "room=7; HttpOnly");
            reply.set_content(chatPage, "text/html");
        });
    }

    void open(Watched& chat) {
        ASSERT_TRUE(chat.pollUntil([&] { return chat.view->initialized(); }));
        chat.view->setMargins({.top = 200});
        chat.view->setVisible(true);
        chat.view->load(server.url("/chat"));
        ASSERT_TRUE(chat.raises("loaded:" + server.url("/chat")));
        ASSERT_TRUE(chat.draws(540, 860));
    }

    httplib::Server site;
    LoopbackServer server{routed(site)};
    DesktopWebViews webViews;
};

TEST_F(Browsing, APageTakesTapsTypingAndScrollingWithinItsMargins) {
    Watched chat(webViews);
    ASSERT_NO_FATAL_FAILURE(open(chat));
    WebView& view = *chat.view;

    view.pointer(WebView::Pointer::Down, {250, 350});
    view.pointer(WebView::Pointer::Up, {255, 352});
    view.type("Işığ 🎉x");
    view.press(WebView::Key::Backspace);
    view.press(WebView::Key::Enter);
    EXPECT_TRUE(chat.raises("message:sent Işığ 🎉"));

    view.wheel({500, 1000}, -2);
    EXPECT_TRUE(chat.raises("message:scrolled 120"));
    view.pointer(WebView::Pointer::Down, {500, 1000});
    view.pointer(WebView::Pointer::Move, {500, 900});
    view.pointer(WebView::Pointer::Up, {500, 800});
    EXPECT_TRUE(chat.raises("message:scrolled 200"));

    view.setMargins({10, 100, 10, 600});
    EXPECT_TRUE(chat.draws(530, 610));
    view.setTextZoom(150);
    view.zoomBy(2);
    view.evaluate(std::string(WebView::messageFunction) + "([innerWidth, getComputedStyle(document.body).fontSize])");
    EXPECT_TRUE(chat.raises("message:212,24px"));
}

TEST_F(Browsing, ReportsWhatHappensToAPageAndOpensAgainAfterClosing) {
    {
        Watched chat(webViews);
        ASSERT_NO_FATAL_FAILURE(open(chat));
        EXPECT_THAT(chat.events, ElementsAre("started:" + server.url("/chat"), "loaded:" + server.url("/chat")));
        chat.view->requestCookies();
        EXPECT_TRUE(chat.raises("cookies:room=7"));
        chat.view->evaluate("location = 'mailto:a@example.org'");
        EXPECT_TRUE(chat.raises("hooked:mailto:a@example.org"));

        chat.view->load(deadAddress);
        EXPECT_TRUE(chat.raises("error:Sayfa yüklenemedi."));
        chat.view->load("file:///etc/passwd");
        EXPECT_TRUE(chat.raises("error:Sayfanın adresi geçersiz."));
        chat.view->load(server.url("/missing"));
        EXPECT_TRUE(chat.raises("httpError:404"));
        EXPECT_THAT(chat.events, testing::Not(testing::Contains(std::string("loaded:") + deadAddress)));
        chat.view->requestCookies();  // Its answer finds the view gone.
    }
    Watched again(webViews);
    open(again);
}

TEST(WebViewWithoutABrowser, SaysSoOnceAndDoesNothing) {
    DesktopWebViews webViews("/nowhere/browser.so");
    Watched chat(webViews);
    chat.view->setVisible(true);
    chat.view->load("https://example.org");
    chat.view->type("a");
    webViews.poll();
    webViews.poll();
    EXPECT_THAT(chat.events, ElementsAre("error:Web görünümü başlatılamadı."));
    EXPECT_FALSE(chat.view->initialized());
    EXPECT_EQ(chat.view->frame().width, 0);
}

}  // namespace
}  // namespace tembarol

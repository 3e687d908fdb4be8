/*
 * Runs a web page in WPE WebKit on the caller's thread, with no loop of its own. `poll` turns
 * GLib's main context a bounded number of steps; the callbacks that fire queue reports, and `poll`
 * hands the queue over. Input, size and visibility go to the `Surface`, which also holds the
 * frame, while loading, scripts and cookies go to the WebKit view. The app gets its page from the
 * exported function at the end.
 */
#include <utility>

#include <wpe/webkit.h>

#include "platform/desktop/browser/browser.h"
#include "platform/desktop/browser/wpe_surface.h"

namespace tembarol::browser {
namespace {

constexpr int maxStepsPerPoll = 64;  // A busy page must not take the frame.
constexpr int firstErrorStatus = 400;
constexpr int defaultFontSize = 16;

// Must match the handler name that `bridgeScript` posts to, or messages from the page find no
// receiver.
constexpr const char* bridgeName = "tembarol";
/// Defines `WebView::messageFunction`.
constexpr const char* bridgeScript =
    "window.tembarol = { call: text => window.webkit.messageHandlers.tembarol.postMessage(String(text)) };";

bool isWebAddress(const char* address) {
    const char* scheme = g_uri_peek_scheme(address);
    return scheme && (g_str_equal(scheme, "http") || g_str_equal(scheme, "https") || g_str_equal(scheme, "about"));
}

/// One for the process, as the browser expects. Ephemeral: nothing of a page reaches the disk.
WebKitWebContext* context() {
    static WebKitWebContext* const shared = webkit_web_context_new_ephemeral();
    return shared;
}

class WpePage final : public Page {
public:
    explicit WpePage(bool transparent) {
        // The browser may use the surface after the page is gone, so it is the one to delete it.
        auto* backend = webkit_web_view_backend_new(
            surface_->backend(), [](void* surface) { delete static_cast<Surface*>(surface); }, surface_);
        view_ =
            WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "backend", backend, "web-context", context(), nullptr));
        WebKitColor background{1, 1, 1, transparent ? 0. : 1.};
        webkit_web_view_set_background_color(view_, &background);

        // The swapped form passes `this` as the first argument, which is why the static handlers
        // start with a `WpePage*`.
        g_signal_connect_swapped(view_, "load-changed", G_CALLBACK(onLoadChanged), this);
        g_signal_connect_swapped(view_, "load-failed", G_CALLBACK(onLoadFailed), this);
        g_signal_connect_swapped(view_, "decide-policy", G_CALLBACK(onDecidePolicy), this);
        g_signal_connect_swapped(view_, "web-process-terminated", G_CALLBACK(onTerminated), this);
        // Connected before the handler is registered, so that no message can arrive unheard.
        g_signal_connect_swapped(scripts(), "script-message-received", G_CALLBACK(onMessage), this);
        webkit_user_content_manager_register_script_message_handler(scripts(), bridgeName);

        // Injected at document start so that the page's own scripts find `window.tembarol` from
        // their first line. Frames inside the page do not get it.
        WebKitUserScript* bridge =
            webkit_user_script_new(bridgeScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
        webkit_user_content_manager_add_script(scripts(), bridge);
        // The content manager holds its own reference, so this one can go.
        webkit_user_script_unref(bridge);
    }

    ~WpePage() override {
        // The order matters. Cancelling makes a pending cookie request end without touching this
        // object, and the signals are cut before the web process is ended, or `onTerminated` would
        // report that as a crash. The last `work` lets the browser carry out the closing.
        g_cancellable_cancel(closing_);
        g_object_unref(closing_);
        g_signal_handlers_disconnect_by_data(scripts(), this);
        g_signal_handlers_disconnect_by_data(view_, this);
        // Nothing runs the browser's loop from here on, so the page's process would not be told to end.
        webkit_web_view_terminate_web_process(view_);
        g_object_unref(view_);
        work();
    }

    std::vector<Report> poll() override {
        surface_->allowNextFrame();
        work();
        // Leaves an empty queue behind, so each report is delivered once.
        return std::exchange(reports_, {});
    }
    const WebView::Frame& frame() const override { return surface_->frame(); }

    void load(const std::string& url) override { webkit_web_view_load_uri(view_, url.c_str()); }
    void evaluate(const std::string& script) override {
        // Neither the script's result nor its failure is looked at; a script that has an answer
        // sends it through the bridge as a message.
        webkit_web_view_run_javascript(view_, script.c_str(), nullptr, nullptr, nullptr);
    }
    void requestCookies() override {
        // Before the first load there is no address to ask for, so the answer is an empty text,
        // queued at once. Otherwise `onCookies` answers during a later turn of the loop.
        if (address().empty()) return report(&WebView::cookies, "");
        webkit_cookie_manager_get_cookies(webkit_web_context_get_cookie_manager(context()), address().c_str(), closing_,
                                          onCookies, this);
    }
    void setZoom(float scale, int textPercent) override {
        // The browser has one zoom level, for the page or for its text, so text is sized by the default font.
        webkit_web_view_set_zoom_level(view_, scale);
        // At 150 percent the size is 24. Whole-number division rounds down, so 110 percent gives
        // 17. Text that a page sizes in fixed pixels does not follow.
        webkit_settings_set_default_font_size(webkit_web_view_get_settings(view_), defaultFontSize * textPercent / 100);
    }

    void resize(Cell size) override { surface_->resize(size); }
    void setVisible(bool visible) override { surface_->setVisible(visible); }
    void pointer(WebView::Pointer action, Cell position) override { surface_->pointer(action, position); }
    void scroll(Cell position, Vec2 distance) override { surface_->scroll(position, distance); }
    void type(char32_t character) override { surface_->type(character); }
    void press(WebView::Key key) override { surface_->press(key); }

private:
    // Never waits: it stops as soon as nothing is pending. The null context is the process's
    // default one, so polling one page moves the others along too.
    static void work() {
        for (int step = 0; step < maxStepsPerPoll; ++step)
            if (!g_main_context_iteration(nullptr, false)) break;
    }

    WebKitUserContentManager* scripts() const { return webkit_web_view_get_user_content_manager(view_); }
    std::string address() const {
        const char* uri = webkit_web_view_get_uri(view_);
        return uri ? uri : "";
    }
    // The event is kept as a pointer to a member of `WebView`, so the page can name the event to
    // raise without knowing the view.
    void report(decltype(Report::event) event, std::string text) { reports_.push_back({event, std::move(text)}); }

    static void onLoadChanged(WpePage* page, WebKitLoadEvent stage) {
        if (stage == WEBKIT_LOAD_STARTED) {
            page->failed_ = false;
            page->report(&WebView::started, page->address());
        } else if (stage == WEBKIT_LOAD_FINISHED && !page->failed_) {
            page->report(&WebView::loaded, page->address());
        }
    }

    // The browser's own message and error page both name the address, so neither is used.
    static gboolean onLoadFailed(WpePage* page, WebKitLoadEvent, const char*, GError* error) {
        page->failed_ = true;
        // A cancelled load, such as one replaced by the next, is no error to show, but it does not
        // count as loaded either.
        if (!g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED))
            page->report(&WebView::error, "Sayfa yüklenemedi.");
        // True tells WebKit that the failure is handled, which keeps its own error page away.
        return true;
    }

    static void onTerminated(WpePage* page) { page->report(&WebView::error, "Sayfa beklenmedik biçimde kapandı."); }

    static gboolean onDecidePolicy(WpePage* page, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
            page->checkStatus(webkit_response_policy_decision_get_response(WEBKIT_RESPONSE_POLICY_DECISION(decision)));
            // False leaves the decision to WebKit, which goes on as usual; the status is only
            // looked at.
            return false;
        }
        // The two remaining decision types, navigation and new window, are both navigation
        // decisions, so the cast holds.
        auto* action =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const char* target = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        if (isWebAddress(target)) return false;
        // Other schemes are for the app to act on: a tap on a "mailto:" link is reported as
        // `hooked` and the page stays where it is.
        page->report(&WebView::hooked, target);
        webkit_policy_decision_ignore(decision);
        return true;
    }

    void checkStatus(WebKitURIResponse* response) {
        const int status = webkit_uri_response_get_status_code(response);
        // Does not set `failed_`, because the server's error page still loads: a 404 gives
        // `httpError` with "404" and can then give `loaded`. A response that is not HTTP has
        // status 0 and passes.
        if (status >= firstErrorStatus) report(&WebView::httpError, std::to_string(status));
    }

    static void onMessage(WpePage* page, WebKitJavascriptResult* result) {
        g_autofree char* text = jsc_value_to_string(webkit_javascript_result_get_js_value(result));
        page->report(&WebView::message, text ? text : "");
    }

    static void onCookies(GObject* manager, GAsyncResult* result, void* page) {
        g_autoptr(GError) error = nullptr;
        GList* cookies = webkit_cookie_manager_get_cookies_finish(WEBKIT_COOKIE_MANAGER(manager), result, &error);
        // Must come before any use of `page`, which may be deleted by now. After another error the
        // list is null, and an empty line is reported so that the request still gets its answer.
        if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;  // The page is gone.
        std::string line;
        for (const GList* each = cookies; each; each = each->next) {
            g_autofree char* pair = soup_cookie_to_cookie_header(static_cast<SoupCookie*>(each->data));
            // Joins the pairs as a Cookie header does: "a=1; b=2".
            line += (line.empty() ? "" : "; ") + std::string(pair);
        }
        g_list_free_full(cookies, [](void* cookie) { soup_cookie_free(static_cast<SoupCookie*>(cookie)); });
        static_cast<WpePage*>(page)->report(&WebView::cookies, line);
    }

    // Not deleted in the destructor: the backend's callback does that when the browser lets go of
    // it.
    Surface* surface_ = new Surface;
    WebKitWebView* view_ = nullptr;
    // Cancelled once, on destruction, for whatever cookie requests are still open.
    GCancellable* closing_ = g_cancellable_new();
    std::vector<Report> reports_;
    bool failed_ = false;
};

}  // namespace

// `extern "C"` keeps the name unmangled, so it can be looked up as `entryPoint`; the two must stay
// the same.
extern "C" [[gnu::visibility("default")]] Page* tembarolOpenPage(bool transparent) {
    return Surface::available() ? new WpePage(transparent) : nullptr;
}
// A lookup by name checks no types, so a signature that drifts from `OpenPage` is caught here.
static_assert(std::is_same_v<decltype(tembarolOpenPage), OpenPage>);

}  // namespace tembarol::browser

#pragma once

#include <memory>

#include "engine/ui/widget.h"
#include "platform/web_view.h"

namespace tembarol::account {

/// The chat: the main server's chat page in an embedded web view under a top strip. The view's margins keep clear of
/// the on-screen keyboard, and what the view reports shows in a status line.
class SampleWebView : public Behaviour {
public:
    static constexpr WebView::Margins startMargins{0, 200, 0, 0};

    ui::Widget status;  ///< The last message, error or HTTP error of the view.
    ui::Widget sayfa;   ///< Shows the page as the view last drew it.
    ui::Widget geri;

    void onStart() override;
    /// Follows the keyboard, and shows the view's latest picture.
    void update() override;
    void onDestroy() override;

    void AnasayfayaDon();
    /// The units that the on-screen keyboard takes from the window.
    int GetAndroidKeyboardHeight() const;

    const std::string& address() const { return Url; }
    WebView* view() const { return view_.get(); }

private:
    Sequence start();
    void show(const std::string& text);
    void forwardInput();

    std::string Url;
    std::unique_ptr<WebView> view_;
    int lastKeyboardHeight = 0;
    std::uint64_t shownFrame_ = 0;
};

/// Lays out the scene "Mesajlar".
void buildChatScene(Scene& scene);

}  // namespace tembarol::account

#pragma once

#include <string>

#include "platform/web_view.h"

/// What the app and the browser module know of each other. The module links nothing of the app.
namespace tembarol::browser {

inline constexpr const char* moduleFile = "tembarol-browser.so";
inline constexpr const char* entryPoint = "tembarolOpenPage";

/// Something for one of the view's events.
struct Report {
    Event<const std::string&> WebView::*event;
    std::string text;
};

/// One page of the browser. Positions and sizes are pixels of its frame.
class Page {
public:
    virtual ~Page() = default;

    /// Lets the browser work, and returns what has happened since the last call.
    virtual std::vector<Report> poll() = 0;
    virtual const WebView::Frame& frame() const = 0;

    virtual void load(const std::string& url) = 0;
    virtual void evaluate(const std::string& script) = 0;
    virtual void requestCookies() = 0;
    virtual void resize(Cell size) = 0;
    /// `scale` is the frame's pixels to one CSS pixel.
    virtual void setZoom(float scale, int textPercent) = 0;
    virtual void setVisible(bool visible) = 0;

    virtual void pointer(WebView::Pointer action, Cell position) = 0;
    /// A positive distance scrolls toward the top or the left of the page.
    virtual void scroll(Cell position, Vec2 distance) = 0;
    virtual void type(char32_t character) = 0;
    virtual void press(WebView::Key key) = 0;
};

/// The type of the entry point. The caller owns the page; null when the browser cannot start.
using OpenPage = Page*(bool transparent);

}  // namespace tembarol::browser

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/event.h"
#include "core/math.h"

namespace tembarol {

/// An embedded browser page. It draws nothing itself: its owner shows `frame` over `area` and passes input on.
/// Positions and lengths are canvas units, from the screen's top left. Events are raised from `WebViews::poll`.
class WebView {
public:
    /// What a page's script calls, with one text, to raise `message`.
    static constexpr std::string_view messageFunction = "window.tembarol.call";

    struct Options {
        bool transparent = false;
        bool zoomAllowed = true;
    };
    struct Margins {
        int left = 0, top = 0, right = 0, bottom = 0;

        bool operator==(const Margins&) const = default;
    };
    /// The page as last drawn.
    struct Frame {
        int width = 0, height = 0;       ///< In pixels; 0 until something is drawn.
        std::vector<std::uint8_t> rgba;  ///< Top row first, no padding, alpha premultiplied.
        std::uint64_t serial = 0;        ///< Grows with every new picture.
    };
    enum class Pointer { Down, Move, Up };
    enum class Key { Backspace, Delete, Enter, Tab, Left, Right, Up, Down, Home, End };

    virtual ~WebView() = default;

    /// True from the first poll after it has started. One that cannot start raises `error` and stays false.
    virtual bool initialized() const = 0;
    /// An http or https address; anything else raises `error`.
    virtual void load(std::string_view url) = 0;
    virtual void evaluate(std::string_view script) = 0;
    /// Answered by `cookies`.
    virtual void requestCookies() = 0;
    /// Sizes the text that the page does not size absolutely; 100 at first.
    virtual void setTextZoom(int percent) = 0;
    /// Magnifies the page by `factor`, between its natural size and threefold, if zoom is allowed.
    virtual void zoomBy(float factor) = 0;

    /// The screen's size, and how many pixels of the window one unit covers. At first 1080 x 1920 and 0.5.
    void setScreen(Vec2 size, float pixelsPerUnit);
    void setMargins(Margins margins);
    /// Hidden at first.
    void setVisible(bool visible);
    Margins margins() const { return margins_; }
    bool visible() const { return visible_; }
    /// The screen less the margins.
    Rect area() const;
    virtual const Frame& frame() const = 0;

    virtual void pointer(Pointer action, Vec2 position) = 0;
    /// A positive number of notches scrolls toward the top of the page.
    virtual void wheel(Vec2 position, float notches) = 0;
    virtual void type(std::string_view utf8) = 0;
    virtual void press(Key key) = 0;

    Event<const std::string&> message{fromOutside};  ///< From the page's script.
    Event<const std::string&> error{fromOutside};  ///< Why the view or a page could not start; never holds an address.
    Event<const std::string&> httpError{fromOutside};  ///< The page's error status, such as "404".
    Event<const std::string&> started{fromOutside};    ///< The page's address.
    Event<const std::string&> loaded{fromOutside};     ///< The page's address.
    Event<const std::string&> hooked{
        fromOutside};  ///< An address that was not followed because it is not http or https.
    Event<const std::string&> cookies{fromOutside};  ///< The page's cookies: "a=1; b=2".

protected:
    float pixelsPerUnit() const { return pixelsPerUnit_; }

private:
    /// The area, the scale or the visibility is new.
    virtual void layoutChanged() = 0;

    Vec2 screen_{1080, 1920};
    float pixelsPerUnit_ = 0.5f;
    Margins margins_;
    bool visible_ = false;
};

class WebViews {
public:
    virtual ~WebViews() = default;

    /// Never null.
    virtual std::unique_ptr<WebView> create(WebView::Options options = {}) = 0;
    virtual void poll() = 0;
};

}  // namespace tembarol

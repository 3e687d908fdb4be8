#pragma once

#include "platform/web_view.h"

struct wpe_view_backend;
struct wpe_view_backend_exportable_fdo;
struct wpe_fdo_shm_exported_buffer;

namespace tembarol::browser {

/// What a page is drawn on and takes its input from: WPE's shared-memory backend, which needs no display.
class Surface {
public:
    /// Sets the backend up, once for the process. No surface can be made unless it gives true.
    static bool available();

    Surface();
    Surface(const Surface&) = delete;
    ~Surface();

    wpe_view_backend* backend() const;
    const WebView::Frame& frame() const { return frame_; }
    /// Lets the page draw again. Called once a poll, it paces the page to the app's frames.
    void allowNextFrame();

    void resize(Cell size);
    void setVisible(bool visible);
    void pointer(WebView::Pointer action, Cell position);
    void scroll(Cell position, Vec2 distance);
    void type(char32_t character);
    void press(WebView::Key key);

private:
    void take(wpe_fdo_shm_exported_buffer* buffer);
    void strike(std::uint32_t keyCode);

    wpe_view_backend_exportable_fdo* exportable_;
    WebView::Frame frame_;
    bool frameTaken_ = false;
};

}  // namespace tembarol::browser

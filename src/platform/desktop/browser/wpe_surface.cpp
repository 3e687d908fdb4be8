/*
 * Runs a WPE view without a display: finished frames come in as shared-memory buffers, and size,
 * visibility and input go out to the view backend. The constructor registers a callback that hands
 * each exported buffer to take, which copies the pixels into frame_ as RGBA and gives the buffer
 * back. The page then waits until allowNextFrame reports the frame complete, so the caller sets
 * the drawing pace. The backend holds the object's address, so a Surface stays where it was made.
 */
#include "platform/desktop/browser/wpe_surface.h"

#include <utility>

#include <glib.h>
#include <wayland-server.h>
#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>
#include <wpe/wpe.h>

namespace tembarol::browser {
namespace {

constexpr std::uint32_t leftButton = 1;

std::uint32_t timestamp() {
    return static_cast<std::uint32_t>(g_get_monotonic_time() / 1000);
}

std::uint32_t keyCodeOf(WebView::Key key) {
    using enum WebView::Key;
    switch (key) {
        case Backspace: return WPE_KEY_BackSpace;
        case Delete: return WPE_KEY_Delete;
        case Enter: return WPE_KEY_Return;
        case Tab: return WPE_KEY_Tab;
        case Left: return WPE_KEY_Left;
        case Right: return WPE_KEY_Right;
        case Up: return WPE_KEY_Up;
        case Down: return WPE_KEY_Down;
        case Home: return WPE_KEY_Home;
        case End: return WPE_KEY_End;
    }
    return WPE_KEY_VoidSymbol;
}

/// From Wayland's byte order, which is blue, green, red and then alpha or nothing.
void copyPixels(wl_shm_buffer* buffer, WebView::Frame& frame) {
    frame.width = wl_shm_buffer_get_width(buffer);
    frame.height = wl_shm_buffer_get_height(buffer);
    // Starting from a std::size_t keeps the whole product out of int arithmetic; 800 by 600 gives
    // 1,920,000 bytes.
    frame.rgba.resize(std::size_t{4} * frame.width * frame.height);
    const bool hasAlpha = wl_shm_buffer_get_format(buffer) == WL_SHM_FORMAT_ARGB8888;
    // Rows may be padded, so each one starts at y times the stride: with width 100 and stride 448,
    // row 2 begins at byte 896, not 800.
    const std::ptrdiff_t stride = wl_shm_buffer_get_stride(buffer);

    // The pool belongs to another process, which could shrink it; libwayland guards reads only
    // between begin and end.
    wl_shm_buffer_begin_access(buffer);
    const auto* rows = static_cast<const std::uint8_t*>(wl_shm_buffer_get_data(buffer));
    std::uint8_t* to = frame.rgba.data();
    for (int y = 0; y < frame.height; ++y) {
        const std::uint8_t* from = rows + y * stride;
        for (int x = 0; x < frame.width; ++x, from += 4, to += 4) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = hasAlpha ? from[3] : 255;
        }
    }
    wl_shm_buffer_end_access(buffer);
    ++frame.serial;
}

// Guards what copyPixels relies on: four bytes a pixel and rows that fit their stride. Width 100
// needs a stride of 400, since 399 / 4 gives 99 and is turned down.
bool readable(wl_shm_buffer* buffer) {
    const std::uint32_t format = wl_shm_buffer_get_format(buffer);
    return (format == WL_SHM_FORMAT_ARGB8888 || format == WL_SHM_FORMAT_XRGB8888) &&
           wl_shm_buffer_get_stride(buffer) / 4 >= wl_shm_buffer_get_width(buffer);
}

}  // namespace

bool Surface::available() {
    // The static runs this once and keeps a failure too, so a later call does not try again.
    static const bool ready = wpe_loader_init("libWPEBackend-fdo-1.0.so.1") && wpe_fdo_initialize_shm();
    return ready;
}

Surface::Surface() {
    static constexpr wpe_view_backend_exportable_fdo_client client{
        .export_shm_buffer = [](void* self, wpe_fdo_shm_exported_buffer* buffer) {
            static_cast<Surface*>(self)->take(buffer);
        }};
    exportable_ = wpe_view_backend_exportable_fdo_create(&client, this, 1, 1);
}

Surface::~Surface() {
    wpe_view_backend_exportable_fdo_destroy(exportable_);
}

wpe_view_backend* Surface::backend() const {
    return wpe_view_backend_exportable_fdo_get_view_backend(exportable_);
}

void Surface::take(wpe_fdo_shm_exported_buffer* buffer) {
    wl_shm_buffer* pixels = wpe_fdo_shm_exported_buffer_get_shm_buffer(buffer);
    if (readable(pixels)) copyPixels(pixels, frame_);
    // Released only after the copy, since the pixels may be reused from here on. An unreadable
    // buffer is released as well and still counts as taken, so the page is not left waiting;
    // frame_ then keeps its old picture and serial.
    wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(exportable_, buffer);
    frameTaken_ = true;
}

void Surface::allowNextFrame() {
    // Clearing the flag here means one completion at most for each frame taken, and none when
    // nothing new came.
    if (std::exchange(frameTaken_, false)) wpe_view_backend_exportable_fdo_dispatch_frame_complete(exportable_);
}

void Surface::resize(Cell size) {
    wpe_view_backend_dispatch_set_size(backend(), size.x, size.y);
}

void Surface::setVisible(bool visible) {
    constexpr std::uint32_t active = wpe_view_activity_state_visible | wpe_view_activity_state_focused;
    wpe_view_backend_add_activity_state(backend(), wpe_view_activity_state_in_window);
    if (visible)
        wpe_view_backend_add_activity_state(backend(), active);
    else
        wpe_view_backend_remove_activity_state(backend(), active);
}

void Surface::pointer(WebView::Pointer action, Cell position) {
    const bool moves = action == WebView::Pointer::Move;
    const bool down = action == WebView::Pointer::Down;
    wpe_input_pointer_event event{
        .type = moves ? wpe_input_pointer_event_type_motion : wpe_input_pointer_event_type_button,
        .time = timestamp(),
        .x = position.x,
        .y = position.y,
        .button = moves ? 0 : leftButton,
        .state = down,
        .modifiers = down ? std::uint32_t{wpe_input_pointer_modifier_button1} : 0};
    wpe_view_backend_dispatch_pointer_event(backend(), &event);
}

void Surface::scroll(Cell position, Vec2 distance) {
    // Only the base part is passed on, so the 2d bit is what tells the receiver that two distances
    // follow it.
    constexpr auto smooth = static_cast<wpe_input_axis_event_type>(wpe_input_axis_event_type_mask_2d |
                                                                   wpe_input_axis_event_type_motion_smooth);
    wpe_input_axis_2d_event event{{smooth, timestamp(), position.x, position.y}, distance.x, distance.y};
    wpe_view_backend_dispatch_axis_event(backend(), &event.base);
}

void Surface::type(char32_t character) {
    strike(wpe_unicode_to_key_code(character));
}

void Surface::press(WebView::Key key) {
    strike(keyCodeOf(key));
}

// One call is a full keystroke, press before release, with no modifiers set.
void Surface::strike(std::uint32_t keyCode) {
    for (const bool pressed : {true, false}) {
        wpe_input_keyboard_event event{.time = timestamp(), .key_code = keyCode, .pressed = pressed};
        wpe_view_backend_dispatch_keyboard_event(backend(), &event);
    }
}

}  // namespace tembarol::browser

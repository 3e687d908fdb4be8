#include "account/social/chat_page.h"

#include <fmt/format.h>

#include "core/log.h"
#include "engine/render/bitmap.h"
#include "look/look.h"
#include "shell/kept_objects.h"
#include "shell/net/request.h"
#include "shell/text/design_texts.h"

namespace tembarol::account {
namespace {

using namespace look;

constexpr WebView::Margins keyboardMargins{5, 100, 5, 0};
constexpr float screenHeight = 1920;

/// Canvas units from the bottom left, as input has them, to units from the top left, as the view has them.
Vec2 fromTop(Vec2 point) {
    return {point.x, screenHeight - point.y};
}

}  // namespace

void buildChatScene(Scene& scene) {
    const ui::Widget canvas = menuCanvas(scene, Backdrop::Royal);
    canvas.object().attach<DesignTexts>();
    auto& chat = canvas.object().attach<SampleWebView>();
    chat.geri = iconButton(canvas, "geri", "back").left(margin).top(36);  // The back key does not leave the chat.
    canvas.label("Title", "Sohbet", type::lightTitle).sides(170).top(36).height(112);
    // Under the page, until the view has drawn: the same place and the same card.
    const ui::Widget holder = card(canvas, "Holder").left(0).right(0).top(SampleWebView::startMargins.top).bottom(0);
    icon(holder, "Mark", "chat", palette::lilac).size(180).top(220);
    holder.label("Loading", "Sohbet yükleniyor...", type::body.colored(palette::muted)).top(440).height(80);
    chat.sayfa = canvas.image("sayfa", Picture()).left(0).right(0).top(SampleWebView::startMargins.top).bottom(0);
    chat.status = canvas.panel("StatusBar", surface::glass).sides(margin).bottom(40).height(90).hide();
    chat.status.label("status", "", type::lightCaption.oneLine()).sides(30);
}

void SampleWebView::onStart() {
    geri.onClick(*this, &SampleWebView::AnasayfayaDon);
    run(start());
}

void SampleWebView::onDestroy() {
    view_.reset();
}

void SampleWebView::AnasayfayaDon() {
    scene().load("AnaProfil");
}

int SampleWebView::GetAndroidKeyboardHeight() const {
    return platform().device.keyboardHeight();
}

Sequence SampleWebView::start() {
    const int id = userId(*this);
    const std::string name = kept<DontDestroy2>(*this).oyuncuAdi;
    Url = request(*this, Server::Main, "chat.php")
              .with("oyuncu", fmt::format("{}({})", name, id))
              .with("no", id)
              .address();

    view_ = platform().webViews.create({.transparent = false, .zoomAllowed = true});
    WebView& view = *view_;
    // The page's address and its cookies stay out of the log.
    view.message.add(*this, [this](const std::string& text) {
        log::info("CallFromJS[{}]", text);
        show(text);
    });
    view.error.add(*this, [this](const std::string& text) {
        log::info("CallOnError[{}]", text);
        show(text);
    });
    view.httpError.add(*this, [this](const std::string& text) {
        log::info("CallOnHttpError[{}]", text);
        show(text);
    });
    view.loaded.add(*this, [this](const std::string&) {
        log::info("CallOnLoaded");
        view_->evaluate(fmt::format("{}('ua=' + navigator.userAgent);", WebView::messageFunction));
    });
    view.started.add(*this, [](const std::string&) { log::info("CallOnStarted"); });
    view.hooked.add(*this, [](const std::string&) { log::info("CallOnHooked"); });
    view.cookies.add(*this, [](const std::string&) { log::info("CallOnCookies"); });

    co_await until([this] { return view_ && view_->initialized(); });
    view_->setMargins(startMargins);
    view_->setTextZoom(100);
    view_->setVisible(true);
    view_->load(Url);
}

void SampleWebView::show(const std::string& text) {
    status.show();
    status.find("status").setText(text);
    popsIn(status);
}

void SampleWebView::update() {
    if (!view_) return;
    const int height = GetAndroidKeyboardHeight();
    if (height != lastKeyboardHeight) {
        lastKeyboardHeight = height;
        WebView::Margins margins = keyboardMargins;
        margins.bottom = height;
        view_->setMargins(margins);
    }
    const WebView::Frame& frame = view_->frame();
    if (frame.serial != shownFrame_ && frame.width > 0) {
        shownFrame_ = frame.serial;
        sayfa.setPicture(Picture(Bitmap{frame.width, frame.height, frame.rgba}));
    }
    const WebView::Margins margins = view_->margins();
    sayfa.left(static_cast<float>(margins.left))
        .right(static_cast<float>(margins.right))
        .top(static_cast<float>(margins.top))
        .bottom(static_cast<float>(margins.bottom));
    forwardInput();
}

void SampleWebView::forwardInput() {
    if (!view_->visible()) return;
    const auto& pointer = input().pointer();
    const Vec2 at = fromTop(pointer.position);
    if (pointer.pressed && view_->area().contains(at))
        view_->pointer(WebView::Pointer::Down, at);
    else if (pointer.held)
        view_->pointer(WebView::Pointer::Move, at);
    else if (pointer.released)
        view_->pointer(WebView::Pointer::Up, at);
    if (const float notches = input().wheel(); notches != 0) view_->wheel(at, notches);

    constexpr std::pair<KeyCode, WebView::Key> keys[] = {
        {KeyCode::Backspace, WebView::Key::Backspace},
        {KeyCode::Delete, WebView::Key::Delete},
        {KeyCode::Enter, WebView::Key::Enter},
        {KeyCode::Tab, WebView::Key::Tab},
        {KeyCode::Left, WebView::Key::Left},
        {KeyCode::Right, WebView::Key::Right},
        {KeyCode::Up, WebView::Key::Up},
        {KeyCode::Down, WebView::Key::Down},
        {KeyCode::Home, WebView::Key::Home},
        {KeyCode::End, WebView::Key::End},
    };
    for (const Input::Keystroke& stroke : input().keystrokes()) {
        if (const auto* typed = std::get_if<std::string>(&stroke)) {
            view_->type(*typed);
            continue;
        }
        for (const auto& [code, key] : keys)
            if (std::get<KeyCode>(stroke) == code) view_->press(key);
    }
}

}  // namespace tembarol::account

#include "platform/desktop/desktop_web_views.h"

#include <dlfcn.h>
#include <utility>

#include "core/log.h"
#include "core/text.h"
#include "platform/desktop/browser/browser.h"
#include "platform/desktop/desktop_files.h"
#include "platform/url.h"

namespace tembarol {
namespace {

constexpr float unitsPerCssPixel = 2.5f;  // The page is laid out as on a phone, 432 CSS pixels wide.
constexpr float unitsPerNotch = 150;
constexpr float dragThreshold = 24;  // Units that a press may wander and still be a tap.
constexpr float maxZoom = 3;

std::filesystem::path defaultModule() {
    const auto beside = executableFolder() / browser::moduleFile;
    std::error_code ignored;
    return std::filesystem::exists(beside, ignored) ? beside : executableFolder().parent_path() / browser::moduleFile;
}

std::unique_ptr<browser::Page> openPage(const std::filesystem::path& module, bool transparent) {
    // Never closed: the browser's threads last as long as the process.
    void* library = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = library ? dlsym(library, browser::entryPoint) : nullptr;
    if (!entry) {
        log::warning("The browser module could not be loaded: {}", dlerror());
        return nullptr;
    }
    return std::unique_ptr<browser::Page>(reinterpret_cast<browser::OpenPage*>(entry)(transparent));
}

}  // namespace

/// Turns canvas units into the page's pixels and drags into scrolling. Without a page it does nothing.
class DesktopWebViews::View final : public WebView, public Tracked {
public:
    View(std::unique_ptr<browser::Page> page, Options options) : page_(std::move(page)), options_(options) {
        if (!page_) reports_.push_back({&WebView::error, "Web görünümü başlatılamadı."});
        layoutChanged();
    }

    void poll() {
        if (page_) std::ranges::move(page_->poll(), std::back_inserter(reports_));
        initialized_ = page_ != nullptr;
        // A handler may destroy this view.
        const Ref<View> self = *this;
        for (const auto& [event, text] : std::exchange(reports_, {}))
            if (self) (this->*event)(text);
    }

    bool initialized() const override { return initialized_; }
    const Frame& frame() const override { return page_ ? page_->frame() : noFrame_; }

    void load(std::string_view url) override {
        if (!Url::parse(url))
            reports_.push_back({&WebView::error, "Sayfanın adresi geçersiz."});
        else if (page_)
            page_->load(std::string(url));
    }
    void evaluate(std::string_view script) override {
        if (page_) page_->evaluate(text::sanitized(script));
    }
    void requestCookies() override {
        if (page_) page_->requestCookies();
    }
    void setTextZoom(int percent) override {
        textZoom_ = percent;
        layoutChanged();
    }
    void zoomBy(float factor) override {
        if (!options_.zoomAllowed) return;
        zoom_ = std::clamp(zoom_ * factor, 1.f, maxZoom);
        layoutChanged();
    }

    // As under a finger: a drag scrolls, and only a press that stays put reaches the page, as a click.
    void pointer(Pointer action, Vec2 position) override {
        if (!takesInput()) return;
        if (action == Pointer::Down) {
            touch_ = area().contains(position) ? std::optional(Touch{position, position}) : std::nullopt;
            return;
        }
        if (!touch_) return page_->pointer(Pointer::Move, toPixels(position));
        drag(position);
        if (action != Pointer::Up) return;
        // No move before the press: the browser would queue the press behind it, and a key typed next would overtake.
        if (!touch_->dragging)
            for (Pointer step : {Pointer::Down, Pointer::Up}) page_->pointer(step, toPixels(touch_->start));
        touch_.reset();
    }
    void wheel(Vec2 position, float notches) override {
        if (takesInput()) page_->scroll(toPixels(position), {0, notches * unitsPerNotch * pixelsPerUnit()});
    }
    void type(std::string_view utf8) override {
        if (!takesInput()) return;
        for (char32_t character : text::decode(utf8)) page_->type(character);
    }
    void press(Key key) override {
        if (takesInput()) page_->press(key);
    }

private:
    struct Touch {
        Vec2 start, last;
        bool dragging = false;
    };

    void layoutChanged() override {
        if (!page_) return;
        page_->resize(glm::max(Cell(1), Cell(glm::round(area().size() * pixelsPerUnit()))));
        page_->setZoom(pixelsPerUnit() * unitsPerCssPixel * zoom_, textZoom_);
        page_->setVisible(visible());
    }

    void drag(Vec2 position) {
        touch_->dragging |= glm::distance(position, touch_->start) > dragThreshold;
        if (!touch_->dragging || position == touch_->last) return;
        page_->scroll(toPixels(touch_->start), (position - touch_->last) * pixelsPerUnit());
        touch_->last = position;
    }

    bool takesInput() const { return page_ && visible(); }
    Cell toPixels(Vec2 position) const { return Cell((position - area().min()) * pixelsPerUnit()); }

    std::unique_ptr<browser::Page> page_;
    Options options_;
    std::vector<browser::Report> reports_;
    std::optional<Touch> touch_;
    Frame noFrame_;
    bool initialized_ = false;
    float zoom_ = 1;
    int textZoom_ = 100;
};

std::unique_ptr<WebView> DesktopWebViews::create(WebView::Options options) {
    auto page = openPage(module_.empty() ? defaultModule() : module_, options.transparent);
    auto view = std::make_unique<View>(std::move(page), options);
    views_.emplace_back(*view);
    return view;
}

void DesktopWebViews::poll() {
    std::erase_if(views_, [](const Ref<View>& view) { return !view; });
    for (const Ref<View>& view : std::vector(views_))
        if (view) view->poll();
}

}  // namespace tembarol

#ifdef __SANITIZE_ADDRESS__
// The browser never frees a few hundred bytes of its start-up.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libWPEWebKit\n";
}
#endif

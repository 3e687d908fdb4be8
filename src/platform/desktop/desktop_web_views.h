#pragma once

#include <filesystem>

#include "platform/web_view.h"

namespace tembarol {

/// Web views on WPE WebKit. The browser lives in a module of its own that is loaded when the first view is created,
/// so the app neither links it nor pays for it until then.
class DesktopWebViews final : public WebViews {
public:
    /// By default the module is looked for beside the running program, and one level above it.
    explicit DesktopWebViews(std::filesystem::path module = {}) : module_(std::move(module)) {}

    std::unique_ptr<WebView> create(WebView::Options options = {}) override;
    void poll() override;

private:
    class View;

    std::filesystem::path module_;
    std::vector<Ref<View>> views_;
};

}  // namespace tembarol

#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "platform/device.h"

namespace tembarol {

/// A Linux desktop. Sharing copies the text to the clipboard and says so; there is nothing to vibrate.
class DesktopDevice final : public Device {
public:
    /// The device id is drawn once and kept in `dataFolder`. `alwaysOnline` is for servers on loopback, which need no
    /// network.
    DesktopDevice(const std::filesystem::path& dataFolder, bool alwaysOnline);

    bool online() const override;
    std::string id() const override { return id_; }
    std::string systemLanguage() const override;
    char decimalSeparator() const override { return decimalSeparator_; }
    std::string clipboard() const override;
    void setClipboard(std::string_view text) override;
    void share(const Share& content) override;
    void vibrate() override {}
    int keyboardHeight() const override { return 0; }

private:
    bool openPage(const std::string& url) override;

    std::string id_;
    char decimalSeparator_;
    bool alwaysOnline_;
    mutable bool hasNetwork_ = false;
    mutable std::optional<std::chrono::steady_clock::time_point> networkChecked_;
};

}  // namespace tembarol

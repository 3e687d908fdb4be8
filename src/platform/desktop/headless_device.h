/*
 * Stands in for a real device with plain fields: the setters fill in what the queries return, and
 * the actions record their input instead of carrying it out. The records only grow, so a test that
 * shares one device between steps must compare with the counts from before.
 */
#pragma once

#include <vector>

#include "platform/device.h"

namespace tembarol {

/// A device for the driver and for tests: it answers as told, and keeps what was asked of it.
class HeadlessDevice final : public Device {
public:
    void setOnline(bool online) { online_ = online; }
    void setId(std::string id) { id_ = std::move(id); }
    void setSystemLanguage(std::string language) { language_ = std::move(language); }
    void setDecimalSeparator(char separator) { separator_ = separator; }
    void setKeyboardHeight(int height) { keyboardHeight_ = height; }

    // A live view, not a snapshot: the next opened page may move the elements, so do not hold on
    // to a reference to one.
    const std::vector<std::string>& openedPages() const { return openedPages_; }
    const std::vector<Share>& shares() const { return shares_; }
    int vibrations() const { return vibrations_; }

    bool online() const override { return online_; }
    std::string id() const override { return id_; }
    std::string systemLanguage() const override { return language_; }
    char decimalSeparator() const override { return separator_; }
    std::string clipboard() const override { return clipboard_; }
    void setClipboard(std::string_view text) override { clipboard_ = text; }
    // Unlike `DesktopDevice`, this leaves the clipboard as it was; look in `shares` for the text.
    void share(const Share& content) override { shares_.push_back(content); }
    void vibrate() override { ++vibrations_; }
    int keyboardHeight() const override { return keyboardHeight_; }

private:
    bool openPage(const std::string& url) override {
        // Opening succeeds every time, so what a caller does after a failure is not exercised
        // here.
        openedPages_.push_back(url);
        return true;
    }

    bool online_ = true;
    // Devices share this id until `setId` tells them apart, and so does what is derived from it,
    // such as `LocalPush::token`.
    std::string id_ = "headless-device";
    std::string language_ = "Turkish";
    char separator_ = '.';
    int keyboardHeight_ = 0;
    std::string clipboard_;
    std::vector<std::string> openedPages_;
    std::vector<Share> shares_;
    int vibrations_ = 0;
};

}  // namespace tembarol

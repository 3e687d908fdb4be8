#pragma once

#include <string>
#include <string_view>

#include "core/event.h"

namespace tembarol {

/// Plain text for the system's share sheet.
struct Share {
    std::string text;
    std::string subject;
    std::string chooserTitle;

    bool operator==(const Share&) const = default;
};

/// What the app asks of the device it runs on.
class Device {
public:
    virtual ~Device() = default;

    /// Whether the device has any network. Sends nothing, and is cheap enough for every frame.
    virtual bool online() const = 0;
    /// The same text on every launch on this device.
    virtual std::string id() const = 0;
    /// The language's English name: "Turkish", "German", "English", ..., or "Unknown".
    virtual std::string systemLanguage() const = 0;

    virtual char decimalSeparator() const = 0;
    /// The general form in the device's number culture, to seven significant digits: "12,5", "3", "1E+10".
    std::string formatNumber(float value) const;

    virtual std::string clipboard() const = 0;
    virtual void setClipboard(std::string_view text) = 0;
    /// Opens an http or https page in the system browser. Anything else opens nothing and gives false.
    bool openBrowser(std::string_view url);
    virtual void share(const Share& content) = 0;
    virtual void vibrate() = 0;
    /// The canvas units that the on-screen keyboard takes from the bottom of the screen; 0 while there is none.
    virtual int keyboardHeight() const = 0;

    /// True when the app gains the focus, false when it loses it.
    Event<bool> focusChanged{fromOutside};
    /// A short message that a phone's system would show by itself. The app shows it as a toast.
    Event<std::string> notice{fromOutside};

private:
    virtual bool openPage(const std::string& url) = 0;
};

}  // namespace tembarol

#pragma once

#include "engine/input/input.h"
#include "engine/ui/controls.h"

namespace tembarol::ui {

/// Editable text. It shows through `label`, which should sit in a clipped parent.
class InputField : public Control {
public:
    struct Options {
        bool masked = false;
        bool multiLine = false;
        bool digitsOnly = false;
        int maxLength = 120;  ///< In code points.
    };

    explicit InputField(Options options) : options(options) {}

    Options options;
    Ref<Label> label;
    Ref<Object> placeholder;  ///< Shown while there is no text.
    Ref<Object> caret;        ///< A child of the label.

    /// After each edit by the player.
    Event<const std::string&> changed;
    /// On Enter or when the focus leaves; always in a later frame than the last change.
    Event<const std::string&> editEnded;

    std::string text() const;
    /// Fires nothing.
    void setText(std::string_view text);
    /// Types at the caret, as the player would.
    void insert(std::string_view text);

    /// Shows the text hidden or in clear from now on, the text already typed included.
    void setMasked(bool masked);

    bool focused() const { return focused_; }
    void focus();
    void endEditing();

    void pointerUp(Vec2 point) override;
    void onDisable() override { focused_ = false; }
    void update() override;
    void lateUpdate() override;

private:
    void press(KeyCode key);
    void erase(int at);
    void edited();
    std::string shown(std::size_t count) const;
    void followCaret();

    std::u32string letters_;
    int caret_ = 0;
    bool focused_ = false;
    bool endPending_ = false;
    std::int64_t editFrame_ = -1;
    float blink_ = 0;
};

}  // namespace tembarol::ui

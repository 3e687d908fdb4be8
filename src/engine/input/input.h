#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/math.h"

namespace tembarol {

/// The screen in canvas units, whatever the window's size. Screen points count from its bottom left.
inline constexpr Vec2 screenSize{1080, 1920};

/// Letters and digits are their lower-case ASCII codes: `KeyCode{'w'}`. Escape is the device's back key.
enum class KeyCode : unsigned char {
    Left = 1,
    Right,
    Up,
    Down,
    Space,
    Escape,
    Enter,
    Backspace,
    Delete,
    Home,
    End,
    Tab,
    Paste
};

/// "left", "space", "escape", a letter and so on.
std::optional<KeyCode> keyNamed(std::string_view name);

/// The pointer (mouse or first finger) and the keys, as they stand in this frame.
class Input {
public:
    struct Pointer {
        Vec2 position = screenSize / 2.f;
        Vec2 delta{0};
        bool pressed = false;  ///< Went down in this frame.
        bool held = false;
        bool released = false;
    };

    // A game sees the raw press even over a button.
    bool pressed() const { return !muted && pointer_.pressed; }
    bool held() const { return !muted && pointer_.held; }
    bool released() const { return !muted && pointer_.released; }
    Vec2 position() const { return pointer_.position; }
    Vec2 delta() const { return muted ? Vec2{0} : pointer_.delta; }
    /// Wheel notches or their worth in pinching; positive is away from the user, or fingers apart.
    float wheel() const { return muted ? 0 : wheel_; }

    bool pressed(KeyCode key) const { return !muted && keysPressed_[static_cast<int>(key)]; }
    bool held(KeyCode key) const { return !muted && keysHeld_[static_cast<int>(key)]; }
    bool released(KeyCode key) const { return !muted && keysReleased_[static_cast<int>(key)]; }

    /// What was typed in this frame, in order: text, and editing keys with their repeats.
    using Keystroke = std::variant<std::string, KeyCode>;
    const std::vector<Keystroke>& keystrokes() const { return keystrokes_; }

    /// Whether the current or last press began on a button or another control.
    bool onControl = false;
    /// Hides all input from the game, though not from the interface; for something that covers the game.
    bool muted = false;
    /// The pointer even while muted.
    const Pointer& pointer() const { return pointer_; }

    // Fed by the window or the driver. A press and its release always fall in different frames.
    struct PointerMove {
        Vec2 position;
    };
    struct PointerButton {
        bool down;
    };
    struct KeyChange {
        KeyCode key;
        bool down;
    };
    struct Typing {
        std::string text;
    };
    struct Wheel {
        float notches;
    };
    using Message = std::variant<PointerMove, PointerButton, KeyChange, Typing, Wheel>;
    void post(Message message) { queue_.push_back(std::move(message)); }

    void beginFrame();
    /// Drops the press under way, so that it does not carry into the next scene.
    void forgetPress();

private:
    // Each answers false to leave its message for the next frame.
    bool apply(const PointerMove& move);
    bool apply(const PointerButton& button);
    bool apply(const KeyChange& change);
    bool apply(const Typing& typing);
    bool apply(const Wheel& wheel);

    std::deque<Message> queue_;
    Pointer pointer_;
    float wheel_ = 0;
    std::bitset<256> keysPressed_, keysHeld_, keysReleased_;
    std::vector<Keystroke> keystrokes_;
};

}  // namespace tembarol

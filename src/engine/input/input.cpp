/*
 * Turns queued input messages into the state that one frame sees. Each frame clears the last one's
 * presses, releases and keystrokes, then applies messages in order until one refuses because it
 * would blur a press or release already reported. That message and all behind it wait for the next
 * frame, so a quick click is never lost.
 */
#include "engine/input/input.h"

#include <cctype>

namespace tembarol {

std::optional<KeyCode> keyNamed(std::string_view name) {
    constexpr std::pair<std::string_view, KeyCode> names[] = {
        {"left", KeyCode::Left},     {"right", KeyCode::Right},
        {"up", KeyCode::Up},         {"down", KeyCode::Down},
        {"space", KeyCode::Space},   {"escape", KeyCode::Escape},
        {"enter", KeyCode::Enter},   {"backspace", KeyCode::Backspace},
        {"delete", KeyCode::Delete}, {"home", KeyCode::Home},
        {"end", KeyCode::End},       {"tab", KeyCode::Tab},
    };
    for (const auto& [known, key] : names)
        if (known == name) return key;
    if (name.size() != 1 || !std::isalnum(static_cast<unsigned char>(name[0]))) return std::nullopt;
    // Letters are folded to lower case, and the character's own value serves as the key code.
    return static_cast<KeyCode>(std::tolower(name[0]));
}

void Input::beginFrame() {
    pointer_.pressed = pointer_.released = false;
    pointer_.delta = {};
    wheel_ = 0;
    keysPressed_.reset();
    keysReleased_.reset();
    keystrokes_.clear();
    while (!queue_.empty() && std::visit([this](const auto& message) { return apply(message); }, queue_.front()))
        queue_.pop_front();
}

// Keeps only the pointer's position. As nothing counts as held any more, the release that follows
// is not reported.
void Input::forgetPress() {
    pointer_ = {.position = pointer_.position};
    keysPressed_.reset();
    keysHeld_.reset();
    keysReleased_.reset();
}

bool Input::apply(const PointerMove& move) {
    // The frame of a press or a release reports where it happened.
    if (pointer_.pressed || pointer_.released) return false;
    pointer_.delta += move.position - pointer_.position;
    pointer_.position = move.position;
    return true;
}

bool Input::apply(const PointerButton& button) {
    if (pointer_.pressed || pointer_.released) return false;
    // A repeat of the state already known is used up without effect.
    if (button.down == pointer_.held) return true;
    pointer_.held = pointer_.pressed = button.down;
    pointer_.released = !button.down;
    // Movement that led up to the press is dropped, so a drag starts from where the button went
    // down.
    if (button.down) pointer_.delta = {};
    return true;
}

bool Input::apply(const KeyChange& change) {
    const int key = static_cast<int>(change.key);
    // Only a change of the same key has to wait; different keys may change in one frame.
    if (keysPressed_[key] || keysReleased_[key]) return false;
    // Stands before the check for a change, so a key that repeats while held adds keystrokes but
    // no new press. The comparison relies on the order of the key codes.
    if (change.down && change.key <= KeyCode::Paste && change.key != KeyCode::Space) keystrokes_.push_back(change.key);
    if (change.down != keysHeld_[key]) (change.down ? keysPressed_ : keysReleased_).set(key);
    keysHeld_[key] = change.down;
    return true;
}

bool Input::apply(const Typing& typing) {
    keystrokes_.push_back(typing.text);
    return true;
}

bool Input::apply(const Wheel& wheel) {
    wheel_ += wheel.notches;
    return true;
}

}  // namespace tembarol

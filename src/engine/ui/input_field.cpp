/*
 * Edits a line or block of text from keystrokes and shows it, with a caret, through a label.
 * `update` turns the frame's keystrokes into `insert`, `erase` and caret moves, and edits by the
 * player pass through `edited`, which refreshes the label and fires `changed`. Losing focus just
 * marks the end as pending; `lateUpdate` fires `editEnded`, blinks the caret and scrolls the label
 * to keep the caret in view. Text is held as code points, so the caret is an index of letters and
 * not of bytes.
 */
#include "engine/ui/input_field.h"

#include "core/text.h"
#include "engine/engine.h"

namespace tembarol::ui {

std::string InputField::text() const {
    return text::encode(letters_);
}

void InputField::setText(std::string_view text) {
    // Setting the same text again returns early and leaves the caret where the player put it.
    if (text == this->text()) return;
    letters_ = text::decode(text);
    caret_ = static_cast<int>(letters_.size());
    label->text = shown(letters_.size());
}

void InputField::insert(std::string_view text) {
    for (const char32_t letter : text::decode(text)) {
        const bool printable = letter >= ' ' || (letter == '\n' && options.multiLine);
        const bool allowed = options.digitsOnly ? letter >= '0' && letter <= '9' : printable;
        // Letters past the limit are dropped: pasting five into a field holding 118 of 120 keeps
        // the first two.
        if (allowed && std::ssize(letters_) < options.maxLength) letters_.insert(caret_++, 1, letter);
    }
    edited();
}

void InputField::erase(int at) {
    // Backspace at the start asks for -1 and Delete at the end for the length; both stop here.
    if (at < 0 || at >= std::ssize(letters_)) return;
    // Moves the caret to the gap, which is one step left for Backspace and no move for Delete.
    letters_.erase(caret_ = at, 1);
    edited();
}

void InputField::edited() {
    // `lateUpdate` compares against this frame to hold back `editEnded`.
    editFrame_ = time().frame;
    label->text = shown(letters_.size());
    changed(text());
}

void InputField::setMasked(bool masked) {
    options.masked = masked;
    label->text = shown(letters_.size());
}

void InputField::focus() {
    for (InputField* other : scene().findAll<InputField>())
        if (other != this) other->endEditing();
    focused_ = true;
    caret_ = static_cast<int>(letters_.size());
    blink_ = 0;
}

void InputField::endEditing() {
    // The exchange makes repeated calls harmless: a field without focus does not schedule another
    // end.
    if (std::exchange(focused_, false)) endPending_ = true;
}

void InputField::pointerUp(Vec2 point) {
    if (contains(point)) focus();
}

void InputField::update() {
    if (!focused_) return;
    const Input::Pointer& pointer = input().pointer();
    if (!interactable || (pointer.pressed && !contains(pointer.position))) return endEditing();
    if (input().muted) return;
    for (const Input::Keystroke& stroke : input().keystrokes()) {
        blink_ = 0;
        if (const auto* typed = std::get_if<std::string>(&stroke))
            insert(*typed);
        else
            press(std::get<KeyCode>(stroke));
    }
}

void InputField::press(KeyCode key) {
    const int length = static_cast<int>(letters_.size());
    switch (key) {
        case KeyCode::Left: caret_ = std::max(caret_ - 1, 0); return;
        case KeyCode::Right: caret_ = std::min(caret_ + 1, length); return;
        case KeyCode::Home: caret_ = 0; return;
        case KeyCode::End: caret_ = length; return;
        case KeyCode::Backspace: return erase(caret_ - 1);
        case KeyCode::Delete: return erase(caret_);
        case KeyCode::Paste: return insert(platform().device.clipboard());
        case KeyCode::Enter: return options.multiLine ? insert("\n") : endEditing();
        case KeyCode::Tab: {
            auto fields = scene().findAll<InputField>();
            std::erase_if(fields, [](const InputField* field) { return !field->active(); });
            // Steps to the following field and wraps round: from the last of three, index 2, (2 +
            // 1) % 3 gives 0. The old field loses focus when the new one's `focus` runs.
            InputField* next = fields[(std::ranges::find(fields, this) - fields.begin() + 1) % fields.size()];
            // A frame later, or the next field would read the same Tab.
            next->after(0, [next] { next->focus(); });
            return;
        }
        default: return;
    }
}

std::string InputField::shown(std::size_t count) const {
    // One bullet stands for one code point, so a prefix up to the caret measures correctly when
    // masked too.
    return text::encode(options.masked ? std::u32string(count, U'•') : letters_.substr(0, count));
}

void InputField::lateUpdate() {
    // Typing and Enter in frame 10 fire `editEnded` in frame 11. The flag is cleared before the
    // event, so a handler can focus the field and end it again.
    if (endPending_ && time().frame > editFrame_) {
        endPending_ = false;
        editEnded(text());
    }
    blink_ += time().realDelta;
    if (placeholder) placeholder->show(letters_.empty());
    // Visible for the first 0.6 of each second; keystrokes and `focus` reset `blink_`, so the
    // caret shows at once after them.
    if (caret) caret->show(focused_ && wrap(blink_, 1) < 0.6f);
    if (focused_)
        followCaret();
    else
        label->object().at(0, 0);
}

void InputField::followCaret() {
    const Vec2 room = label->size;
    // Lays out just the text before the caret; where that ends is where the caret goes.
    const Vec2 end = TextLayout::make(engine().fonts, shown(caret_), label->style, {room.x, 0}).end;
    const float em = label->style.size;
    if (caret) caret->at(label->place(end) + Vec2{em * 0.05f, em * 0.35f});
    // Shifts the label left once the caret nears the right edge: with a room of 200, a text size
    // of 20 and an end at 230, it moves by 200 - 5 - 230 = -35.
    label->object().at(std::min(room.x - em / 4 - end.x, 0.f),
                       options.multiLine ? std::max(end.y + em / 3 - room.y, 0.f) : 0);
}

}  // namespace tembarol::ui

/*
 * Joins language lines and fixed texts into a screen's labels, at once through fillLabels or a
 * frame later through diller, whose coroutine reads the scene's cached lines only after the wait.
 */
#include "shell/text/diller.h"

namespace tembarol {
namespace {

// Takes the labels by value, so the coroutine owns them across the wait.
Sequence fillNextFrame(const Behaviour& screen, std::vector<LabelText> labels, TextFolder folder) {
    // The screen's own start may still be writing the language code.
    co_await nextFrame();
    fillLabels(contentText(screen, folder), labels);
}

}  // namespace

Job diller(Behaviour& screen, std::vector<LabelText> labels, TextFolder folder) {
    return screen.run(fillNextFrame(screen, std::move(labels), folder));
}

bool fillLabels(const Fields& lines, const std::vector<LabelText>& labels) {
    for (const auto& [label, pieces] : labels) {
        std::string text;
        for (const LabelText::Piece& piece : pieces) {
            const int* line = std::get_if<int>(&piece);
            // Returns before setText, so this label is never half filled; the labels before it
            // keep their new texts.
            if (line && !lines.has(*line)) return false;
            text += line ? lines[*line] : std::get<std::string>(piece);
        }
        if (label) label.setText(std::move(text));
    }
    return true;
}

}  // namespace tembarol

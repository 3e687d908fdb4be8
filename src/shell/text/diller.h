#pragma once

#include <variant>

#include "engine/ui/widget.h"
#include "shell/text/content_text.h"

namespace tembarol {

/// A label and what it shows: lines (named or by number) and fixed texts, joined in order. An empty widget is passed
/// over.
struct LabelText {
    using Piece = std::variant<int, std::string>;

    template <class... Pieces>
    LabelText(ui::Widget label, Pieces... pieces) : label(label), pieces{piece(pieces)...} {}

    ui::Widget label;
    std::vector<Piece> pieces;

private:
    static Piece piece(Line line) { return line.number; }
    static Piece piece(Piece numberOrText) { return numberOrText; }
};

/// "Languages": fills a screen's labels in the player's language, one frame from now.
///
///     diller(*this, {{title, line::games}, {points, line::pointsCaption, " :"}});
///
/// At the first line that the file lacks it stops quietly; the remaining labels keep their designed texts.
Job diller(Behaviour& screen, std::vector<LabelText> labels, TextFolder folder = TextFolder::Ulke);

/// Fills its labels in the player's language when the scene starts: for a screen whose only language work that is.
class ScreenTexts : public Behaviour {
public:
    explicit ScreenTexts(std::vector<LabelText> labels) : labels_(std::move(labels)) {}
    void onStart() override { diller(*this, std::move(labels_)); }

private:
    std::vector<LabelText> labels_;
};

/// The same at once, from any lines. False when it stopped at a missing line.
bool fillLabels(const Fields& lines, const std::vector<LabelText>& labels);

}  // namespace tembarol

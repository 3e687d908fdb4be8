/*
 * Turns a text into lines of placed pieces, shrinking it until it fits its box. The text is cut
 * and measured once, at full size, into tokens; those are then laid out afresh at each smaller
 * scale, so a retry costs no new measuring. Widths therefore stay unscaled in the tokens and are
 * multiplied only while lines are built. Adjacent piece tokens with no blank or break between them
 * count as one word, however many fonts, tags or sprites it mixes.
 */
#include "engine/render/text_layout.h"

#include <charconv>

#include "core/text.h"

namespace tembarol {
namespace {

using Item = TextLayout::Item;

constexpr float blankWidth = 0.28f, spriteWidth = 1.2f, capitalHeight = 0.7f;
constexpr std::size_t longestText = 30000;  // Bytes; whatever a server sends, a label stays cheap.

/// The text as measured pieces, blanks and line breaks, at the style's full size.
struct Token {
    enum class Kind { Piece, Blank, Break } kind;
    Item item;
};

class Tokeniser {
public:
    Tokeniser(Fonts& fonts, const TextStyle& style, float widest)
        : fonts_(fonts), style_(style), widest_(widest), look_{.size = style.size, .bold = style.bold} {}

    // Control characters other than tab and newline are dropped, as is the byte order mark.
    std::vector<Token> read(std::string_view rest) {
        while (!rest.empty()) {
            if (style_.markup && rest.front() == '<' && readTag(rest)) continue;
            const char32_t letter = text::popCodePoint(rest);
            if (letter == '\n')
                add(Token::Kind::Break, 0);
            else if (letter == ' ' || letter == '\t')
                add(Token::Kind::Blank, blankWidth);
            else if (letter > ' ' && letter != 0xFEFF)
                word_ += text::encode(letter);
            // Long runs are handed over in chunks; the line breaker still sees one word, as no
            // blank comes between.
            if (word_.size() > 200) endWord();
        }
        endWord();
        return std::move(tokens_);
    }

private:
    // Pending letters go out first, so that tokens keep the order of the text.
    Item& add(Token::Kind kind, float ems) {
        endWord();
        Item& item = tokens_.emplace_back(kind, look_).item;
        item.width = ems * look_.size;
        return item;
    }

    void endWord() {
        // The word is emptied before its pieces are added, because addPiece comes back here
        // through add and would otherwise cut the same letters without end.
        for (const Fonts::Piece& piece : fonts_.cut(std::exchange(word_, {}))) {
            // Too wide even at the smallest scale: with size 44, shrink 0.4 and a box 100 wide, a
            // piece over about 5.7 ems is split.
            const bool tooLong = widest_ > 0 && fonts_.width(piece) * look_.size * style_.shrink > widest_;
            if (!tooLong || piece.isEmoji()) {
                addPiece(piece);
                continue;
            }
            // Letter by letter, so that a line can break inside it.
            for (const char32_t letter : text::decode(piece.text)) addPiece({text::encode(letter), piece.face});
        }
    }

    void addPiece(const Fonts::Piece& piece) { add(Token::Kind::Piece, fonts_.width(piece)).piece = piece; }

    // On false `rest` is untouched, so the caller reads the '<' as a plain letter. Closing tags
    // return to the style's own look, not to an enclosing tag's.
    bool readTag(std::string_view& rest) {
        const auto close = rest.substr(0, 24).find('>');
        if (close == rest.npos) return false;
        // Without a '=' find gives npos, which wraps to 0, so `value` is the whole tag.
        const std::string_view tag = rest.substr(1, close - 1), value = tag.substr(tag.find('=') + 1);
        endWord();
        unsigned rgb = 0;
        if (tag == "b" || tag == "/b")
            look_.bold = tag == "b" || style_.bold;
        else if (tag == "br")
            add(Token::Kind::Break, 0);
        else if (tag.starts_with("size=") || tag == "/size")
            look_.size = text::toFloat(value).value_or(style_.size);
        else if (tag.starts_with("color=#") &&
                 std::from_chars(&value[0] + 1, &value.back() + 1, rgb, 16).ec == std::errc{})
            look_.color = Color::hex(rgb);
        else if (tag == "/color")
            look_.color.reset();
        else if (tag.starts_with("sprite") && text::toInt(value) >= 0)
            add(Token::Kind::Piece, spriteWidth).sprite = *text::toInt(value);
        else
            return false;
        rest.remove_prefix(close + 1);
        return true;
    }

    Fonts& fonts_;
    const TextStyle& style_;
    float widest_;
    Item look_;
    std::string word_;
    std::vector<Token> tokens_;
};

class LineBreaker {
public:
    LineBreaker(const TextStyle& style, float width, float scale) : style_(style), width_(width), scale_(scale) {}

    TextLayout place(const std::vector<Token>& tokens) {
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const Token& token = tokens[i];
            if (token.kind == Token::Kind::Break) {
                endLine();
            } else if (token.kind == Token::Kind::Blank) {
                // Only x_ moves, not inked_, so blanks at a line's end affect neither its
                // alignment nor the measured width.
                x_ += token.item.width * scale_;
            } else {
                // A word is measured whole at its first piece, so it moves down undivided; a break
                // before a later piece means it is wider than a line.
                const bool startsWord = i == 0 || tokens[i - 1].kind != Token::Kind::Piece;
                if (overflows(startsWord ? wordWidth(tokens, i) : token.item.width)) {
                    brokeWord |= !startsWord;
                    endLine();
                }
                add(token.item);
            }
        }
        // Also closes an empty line, so an empty text is still one line high.
        endLine();
        return std::move(layout_);
    }

    bool brokeWord = false;

private:
    static float wordWidth(const std::vector<Token>& tokens, std::size_t i) {
        float width = 0;
        for (; i < tokens.size() && tokens[i].kind == Token::Kind::Piece; ++i) width += tokens[i].item.width;
        return width;
    }

    bool overflows(float width) const {
        // A line needs an item before it can overflow, or a piece wider than the box would leave
        // an empty line above it.
        return style_.wrap && width_ > 0 && lineStart_ < layout_.items.size() && x_ + width * scale_ > width_;
    }

    void add(Item item) {
        item.size *= scale_;
        item.width *= scale_;
        item.x = x_;
        inked_ = x_ += item.width;
        tallest_ = std::max(tallest_, item.size);
        layout_.items.push_back(std::move(item));
    }

    void endLine() {
        const float em = tallest_ > 0 ? tallest_ : style_.size * scale_, height = em * style_.lineHeight;
        // Centres the capitals in the line: at size 44 and line height 1.25, the line is 55 high
        // and the baseline 42.9 below its top.
        const float baseline = layout_.size.y + (height + em * capitalHeight) / 2;
        // Align counts 0, 1, 2: with 100 to spare the line shifts by 0, 50 or 100.
        const float shift = (width_ - inked_) * static_cast<int>(style_.align) / 2;
        for (; lineStart_ < layout_.items.size(); ++lineStart_) {
            layout_.items[lineStart_].x += shift;
            layout_.items[lineStart_].baseline = baseline;
        }
        layout_.end = {x_ + shift, baseline};
        layout_.size = {std::max(layout_.size.x, inked_), layout_.size.y + height};
        x_ = inked_ = tallest_ = 0;
    }

    const TextStyle& style_;
    float width_, scale_;
    TextLayout layout_;
    std::size_t lineStart_ = 0;
    float x_ = 0, inked_ = 0, tallest_ = 0;
};

}  // namespace

TextLayout TextLayout::make(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box) {
    const auto tokens = Tokeniser(fonts, style, style.wrap ? box.x : 0).read(text.substr(0, longestText));
    // With shrink 0.4 this makes at most 14 tries, the last at exactly 0.4.
    for (float scale = 1;; scale = std::max(scale * 0.93f, style.shrink)) {
        LineBreaker breaker(style, box.x, scale);
        TextLayout layout = breaker.place(tokens);
        const float spare = style.size * scale * 0.15f;  // The leading above and below holds no ink.
        layout.fits = (box.x <= 0 || layout.size.x <= box.x * 1.001f) && (box.y <= 0 || layout.size.y <= box.y + spare);
        // A broken word also asks for a smaller scale, though `fits` doesn't record it. The 0.05
        // floor ends the loop when shrink is 0.
        if ((layout.fits && !breaker.brokeWord) || scale <= std::max(style.shrink, 0.05f)) return layout;
    }
}

}  // namespace tembarol

/*
 * Splits words into pieces that one font face can draw, then measures and renders them through
 * SDL_ttf. The cutting picks the face, and the measuring and drawing follow that choice. Measures
 * come from a handle that stays at one size and are divided by it to give ems, while a second
 * handle is resized for drawing. Emoji go their own way, with fixed measures and shrunk bitmaps.
 */
#include "engine/render/fonts.h"

#include <cmath>
#include <utility>

#include <SDL_ttf.h>

#include "core/log.h"
#include "core/text.h"

namespace tembarol {
namespace {

// The order is the order of preference in faceFor. emojiFace and the last resort, 1, are positions
// in this list and must follow it when it changes.
constexpr const char* faceFiles[] = {
    "quicksand/Quicksand-Bold.ttf",      "noto/NotoSans-Bold.ttf",
    "noto/NotoColorEmoji.ttf",           "noto/NotoSansSymbols-Bold.ttf",
    "noto/NotoSansSymbols2-Regular.ttf", "noto/NotoSansMath-Regular.ttf",
    "noto/NotoSansDevanagari-Bold.ttf",  "noto/NotoSansThai-Bold.ttf",
    "noto/NotoSansArabic-Bold.ttf",
};
constexpr int emojiFace = 2;
constexpr int measuringSize = 200;
constexpr float emojiWidth = 1.22f, emojiAscent = 0.92f;
constexpr char32_t joiner = 0x200D, emojiSelector = 0xFE0F;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

bool isFlagLetter(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

/// Whether `next` belongs to the emoji spelled so far: a modifier, a joined part, or a flag's second letter.
bool continuesEmoji(std::u32string_view emoji, char32_t next) {
    // Emoji selector, keycap and skin tone marks. A joiner also holds on to what follows it, and
    // the size test below stops a flag at two letters, so four in a row make two flags. The emoji
    // must not be empty.
    const bool modifier = next == emojiSelector || next == 0x20E3 || (next >= 0x1F3FB && next <= 0x1F3FF);
    return modifier || next == joiner || emoji.back() == joiner || (next >= 0xE0020 && next <= 0xE007F) ||
           (emoji.size() == 1 && isFlagLetter(emoji[0]) && isFlagLetter(next));
}

bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

}  // namespace

struct Fonts::Face {
    bool tried = false;
    // Two handles, because changing a font's size empties its glyph cache.
    Font measuring{nullptr, TTF_CloseFont};
    Font drawing{nullptr, TTF_CloseFont};
    int drawingSize = measuringSize;
    std::unordered_map<std::string, float> widths;
};

bool Fonts::Piece::isEmoji() const {
    return face == emojiFace;
}

Fonts::Fonts() : faces_(std::size(faceFiles)) {
    TTF_Init();
}

Fonts::~Fonts() {
    // The fonts have to be closed while the library still runs; left to the member's own
    // destructor, that would come after TTF_Quit.
    faces_.clear();
    TTF_Quit();
}

Fonts::Face& Fonts::open(int index) {
    Face& face = faces_[index];
    // Set before the attempt, so a missing file is tried and logged once.
    if (std::exchange(face.tried, true)) return face;
    const std::string path = std::string("/usr/share/fonts/truetype/") + faceFiles[index];
    for (Font* font : {&face.measuring, &face.drawing}) {
        font->reset(TTF_OpenFont(path.c_str(), measuringSize));
        if (*font) TTF_SetFontHinting(font->get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    if (!face.drawing) {
        face.measuring.reset();
        log::error("Cannot open the font {}.", path);
    }
    return face;
}

int Fonts::faceFor(char32_t codePoint) {
    // Fallbacks open as the search reaches them; a character that none provides opens them all and
    // ends at face 1.
    for (int index = 0; index < std::ssize(faces_); ++index) {
        TTF_Font* font = open(index).measuring.get();
        if (font && TTF_GlyphIsProvided32(font, codePoint)) return index;
    }
    return 1;
}

std::vector<Fonts::Piece> Fonts::cut(std::string_view word) {
    const std::u32string letters = text::decode(word);
    std::vector<Piece> pieces;
    for (std::size_t begin = 0, end; begin < letters.size(); begin = end) {
        end = begin + 1;
        // The selector asks for the emoji form of a character that an earlier face may also
        // provide, such as the 1 of a keycap.
        const bool asEmoji = end < letters.size() && letters[end] == emojiSelector;
        const int face = asEmoji ? emojiFace : faceFor(letters[begin]);
        const auto soFar = [&] { return std::u32string_view(letters).substr(begin, end - begin); };
        const auto continues = [&](char32_t next) {
            if (face == emojiFace) return continuesEmoji(soFar(), next);
            // Digits break a run on either side: "ab12" becomes ab, 1 and 2.
            return !isDigit(letters[begin]) && !isDigit(next) && faceFor(next) == face;
        };
        while (end < letters.size() && continues(letters[end])) ++end;
        pieces.push_back({text::encode(soFar()), face});
    }
    return pieces;
}

float Fonts::width(const Piece& piece) {
    if (piece.isEmoji()) return emojiWidth;
    Face& face = open(piece.face);
    if (const auto known = face.widths.find(piece.text); known != face.widths.end()) return known->second;
    int pixels = 0;
    if (face.measuring) TTF_SizeUTF8(face.measuring.get(), piece.text.c_str(), &pixels, nullptr);
    // Bounds the memory; a dropped width is just measured again.
    if (face.widths.size() > 8000) face.widths.clear();
    // Measuring large keeps the rounding to whole pixels small: 110 pixels give 0.55 em.
    return face.widths[piece.text] = static_cast<float>(pixels) / measuringSize;
}

float Fonts::ascent(const Piece& piece) {
    if (piece.isEmoji()) return emojiAscent;
    TTF_Font* font = open(piece.face).measuring.get();
    return font ? static_cast<float>(TTF_FontAscent(font)) / measuringSize : 1;
}

std::optional<Bitmap> Fonts::render(const Piece& piece, int pixelsPerEm) {
    if (piece.isEmoji()) return renderEmoji(piece.text, static_cast<int>(std::lround(pixelsPerEm * emojiWidth)));
    Face& face = open(piece.face);
    if (!face.drawing) return std::nullopt;
    if (std::exchange(face.drawingSize, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(face.drawing.get(), pixelsPerEm);
    return Bitmap::adopt(TTF_RenderUTF8_Blended(face.drawing.get(), piece.text.c_str(), {255, 255, 255, 255}));
}

std::optional<Bitmap> Fonts::renderEmoji(std::string_view emoji, int pixels) {
    TTF_Font* font = open(emojiFace).drawing.get();
    if (!font) return std::nullopt;
    auto bitmap = Bitmap::adopt(TTF_RenderUTF8_Blended(font, std::string(emoji).c_str(), {255, 255, 255, 255}));
    // The library keeps every glyph it drew, and an emoji's is a picture in colour at its full size, which the atlas
    // already holds; setting the size again empties that store.
    TTF_SetFontSize(font, measuringSize);
    // Shrinks but never enlarges, and keeps the shape: 136 by 128 at 61 pixels becomes 61 by 57.
    if (bitmap && pixels < bitmap->width) bitmap = bitmap->shrunk(pixels, pixels * bitmap->height / bitmap->width);
    return bitmap;
}

}  // namespace tembarol

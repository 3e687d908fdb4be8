/*
 * Cuts one paragraph out of a web page by plain text search, without an HTML parser.
 * horoscopeComment finds the block, walks through its paragraphs to the second and passes that
 * through withoutTags and withoutEntities before trimming. The helpers share no state, and each
 * moves forward through its input, copying what it keeps.
 */
#include "account/horoscope_text.h"

#include <cctype>

#include "core/text.h"

namespace tembarol::account {
namespace {

// Matched character for character: a page that writes this tag with another attribute or other
// spacing counts as having no block.
constexpr std::string_view blockStart = R"(<div class="horoscope-detail-tab-content">)";

/// Each "<" up to the nearest ">" goes, unless a line feed comes first.
std::string withoutTags(std::string_view text) {
    std::string kept;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('<', at);
        if (open == std::string_view::npos) break;
        kept.append(text.substr(at, open - at));
        const std::size_t end = text.find_first_of(">\n", open + 1);
        // With neither ">" nor a line feed ahead, no later "<" can close either. Stopping here
        // leaves the rest to be copied whole below and avoids searching to the end again for each
        // "<".
        if (end == std::string_view::npos) {
            at = open;
            break;
        }
        if (text[end] == '>') {
            at = end + 1;
        } else {
            // No "<" before this line feed can close either.
            kept.append(text.substr(open, end - open));
            // The line feed itself is not skipped; it is copied with the text that follows.
            // "a<b\nc<i>d" becomes "a<b\ncd": the first "<" stays, the tag goes.
            at = end;
        }
    }
    kept.append(text.substr(std::min(at, text.size())));
    return kept;
}

/// "&nbsp;" becomes a blank; every other "&" with letters and ";" goes; numeric references stay.
std::string withoutEntities(std::string_view text) {
    std::string kept;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] != '&') {
            kept += text[at++];
            continue;
        }
        std::size_t end = at + 1;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
        // Needs at least one letter and a closing ";". "&amp;" goes entirely, while "&#39;" stays
        // because "#" is no letter, and "&frac12;" stays because the letters stop at "1".
        if (end > at + 1 && end < text.size() && text[end] == ';') {
            if (text.substr(at, end - at + 1) == "&nbsp;") kept += ' ';
            at = end + 1;
        } else {
            kept.append(text.substr(at, end - at));
            // Always at least one past the "&", so the loop moves on even when no letter follows.
            at = end;
        }
    }
    return kept;
}

}  // namespace

std::optional<std::string> horoscopeComment(std::string_view html) {
    const std::size_t start = html.find(blockStart);
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t inner = start + blockStart.size();
    // The first "</div>" after the start ends the block, so only paragraphs before it count.
    const std::size_t close = html.find("</div>", inner);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view block = html.substr(inner, close - inner);

    // The paragraphs "<p ...>text</p>", each search going on after the last.
    std::string_view second;
    int found = 0;
    for (std::size_t at = 0; found < 2;) {
        const std::size_t open = block.find("<p", at);
        if (open == std::string_view::npos) break;
        const std::size_t opened = block.find('>', open + 2);
        if (opened == std::string_view::npos) break;
        const std::size_t end = block.find("</p>", opened + 1);
        if (end == std::string_view::npos) break;
        // In "<p>A</p><p class="x">B</p>" the second round finds "B". The view runs from just
        // after the tag's ">" up to "</p>", and the 4 below is the length of that closing tag.
        if (++found == 2) second = block.substr(opened + 1, end - opened - 1);
        at = end + 4;
    }
    if (found < 2) return std::nullopt;
    // Trimming comes last because a "&nbsp;" at either end has only then become a blank.
    return std::string(text::trim(withoutEntities(withoutTags(second))));
}

}  // namespace tembarol::account

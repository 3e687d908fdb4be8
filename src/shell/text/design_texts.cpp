#include "shell/text/design_texts.h"

#include <unordered_map>

#include "engine/render/label.h"
#include "engine/scene/object.h"
#include "shell/text/content_text.h"

namespace tembarol {
namespace {

std::string unescaped(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\\' && at + 1 < text.size() && text[at + 1] == 'n') {
            plain += '\n';
            ++at;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

/// The dictionary of the player's language as pairs, in file order. A line without a tab is passed over.
std::vector<std::pair<std::string, std::string>> dictionary(const Behaviour& reader) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& line : contentText(reader, TextFolder::Sozluk).all()) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        pairs.emplace_back(unescaped(std::string_view(line).substr(0, tab)),
                           unescaped(std::string_view(line).substr(tab + 1)));
    }
    return pairs;
}

}  // namespace

void DesignTexts::onCreate() {
    const auto pairs = dictionary(*this);
    if (pairs.empty()) return;
    const std::unordered_map<std::string, std::string> translations(pairs.begin(), pairs.end());
    object().visit([&](Object& each) {
        if (Label* label = each.get<Label>())
            if (const auto found = translations.find(label->text); found != translations.end())
                label->text = found->second;
    });
}

std::string designText(const Behaviour& reader, std::string_view turkish) {
    for (auto& [original, translation] : dictionary(reader))
        if (original == turkish) return translation;
    return std::string(turkish);
}

}  // namespace tembarol

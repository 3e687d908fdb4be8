#include "shell/text/design_texts.h"

#include <map>
#include <unordered_map>

#include "engine/engine.h"
#include "engine/render/label.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "shell/text/content_text.h"

namespace tembarol {
namespace {

/// Lets the dictionary be searched with a string_view, without copying the text.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// Turkish text to its translation.
using Translations = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

/// The dictionaries read since the scene was loaded, by file: a language picked on a screen reads its own.
struct DictionariesOfScene {
    std::map<std::string, Translations, std::less<>> byPath;
};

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

/// The dictionary of the player's language. A line without a tab is passed over; of two lines for one text, the
/// first holds.
const Translations& dictionary(const Scene& scene) {
    // The scene's services are a cache that lasts until the next load; reading one changes nothing on stage.
    Scene& stage = const_cast<Scene&>(scene);
    const Platform& platform = stage.engine().platform;
    const std::string path = textPath(TextFolder::Sozluk, language(platform.settings));
    const auto [entry, isNew] = stage.service<DictionariesOfScene>().byPath.try_emplace(path);
    if (!isNew || path.empty()) return entry->second;
    const Fields lines = contentLines(platform, path);
    for (const std::string& line : lines.all()) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        entry->second.try_emplace(unescaped(std::string_view(line).substr(0, tab)),
                                  unescaped(std::string_view(line).substr(tab + 1)));
    }
    return entry->second;
}

}  // namespace

void DesignTexts::onCreate() {
    const Translations& translations = dictionary(scene());
    if (translations.empty()) return;
    object().visit([&](Object& each) {
        if (Label* label = each.get<Label>())
            if (const auto found = translations.find(label->text); found != translations.end())
                label->text = found->second;
    });
}

std::string designText(const Scene& scene, std::string_view turkish) {
    const Translations& translations = dictionary(scene);
    const auto found = translations.find(turkish);
    return found != translations.end() ? found->second : std::string(turkish);
}

std::string designText(const Behaviour& reader, std::string_view turkish) {
    return designText(reader.scene(), turkish);
}

}  // namespace tembarol

/*
 * Turns the stored language code into a file path, and that path into lines that are read once per
 * scene. languageLine asks contentText, which takes the code from language and the path from
 * textPath, and calls contentLines on the first request for that path. The cache is a scene
 * service keyed by path, so the codes served in English share one entry per folder.
 */
#include "shell/text/content_text.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "core/text.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "platform/platform.h"
#include "shell/keys.h"

namespace tembarol {
namespace {

constexpr std::string_view turkish = "tr";
constexpr std::string_view english = "us";
/// The picker's codes that have no files of their own, and read the English ones.
constexpr std::string_view servedInEnglish[] = {"us", "gb", "ca", "az", "ba", "ru", "de", "it", "in", "cn", "se", "hr",
                                                "sp", "fr", "ja", "br", "bg", "es", "mx", "no", "nl", "fi", "kr", "pl",
                                                "uz", "tm", "sg", "al", "ro", "ie", "dk", "be", "th", "ar", "lu"};
// In the order of TextFolder, because textPath uses the enumerator's value as the index: Destek is
// 2 and gives "destek".
constexpr std::string_view folderNames[] = {"ulke", "koyum", "destek", "sozluk"};

struct TextsOfScene {
    std::map<std::string, Fields> byPath;
};

}  // namespace

Fields contentLines(const Platform& platform, std::string_view relativePath) {
    const auto bytes = platform.files.readContent(relativePath);
    return bytes ? Fields(text::split(*bytes, '\n')) : Fields();
}

std::string language(const Settings& settings) {
    return settings.get(key::dil, turkish);
}

std::string textPath(TextFolder folder, std::string_view code) {
    if (code != turkish && std::ranges::count(servedInEnglish, code) == 0) return {};
    return fmt::format("{}/{}.txt", folderNames[static_cast<int>(folder)], code == turkish ? turkish : english);
}

const Fields& contentText(const Behaviour& reader, TextFolder folder) {
    const std::string path = textPath(folder, language(reader.settings()));
    const auto [entry, isNew] = reader.scene().service<TextsOfScene>().byPath.try_emplace(path);
    // The empty path of an unknown code gets an entry without lines. A missing file does too, and
    // is not tried again while the cache lasts.
    if (isNew && !path.empty()) entry->second = contentLines(reader.platform(), path);
    return entry->second;
}

std::string languageLine(const Behaviour& reader, Line line, std::string fallback) {
    return contentText(reader).get(line.number, std::move(fallback));
}

}  // namespace tembarol

#pragma once

#include "engine/scene/behaviour.h"
#include "shell/net/fields.h"
#include "shell/text/lines.h"

namespace tembarol {

/// A content file split at every line feed, with nothing trimmed. A missing file has no lines.
Fields contentLines(const Platform& platform, std::string_view relativePath);

/// The player's language code; "tr" while none is stored.
std::string language(const Settings& settings);

/// The content folders that have a file for each language.
enum class TextFolder {
    Ulke,    ///< Screen texts; their line numbers are in lines.h.
    Koyum,   ///< The farm.
    Destek,  ///< Help.
    Sozluk,  ///< "Dictionary": the texts that the code writes in Turkish, and their translations.
};

/// The file that serves a language code, such as "ulke/us.txt" for "de". Empty for a code that the app does not know.
std::string textPath(TextFolder folder, std::string_view code);

/// The lines of a folder's file in the player's language. `text[n]` ends the sequence when the line is missing, and
/// `text.get(n, fallback)` does not. The file is read once per scene, and the reference is good until the next load.
const Fields& contentText(const Behaviour& reader, TextFolder folder = TextFolder::Ulke);

/// One screen text, or `fallback` when the language file lacks it.
std::string languageLine(const Behaviour& reader, Line line, std::string fallback = {});

}  // namespace tembarol

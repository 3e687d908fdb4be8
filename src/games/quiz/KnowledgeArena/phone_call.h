#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace tembarol::arena {

/// One of the phone friend's calls, from content/games/KnowledgeArena/telefon.txt.
struct PhoneCall {
    enum class Kind {
        Knows,   ///< "bilir": names the right letter.
        Unsure,  ///< "bilmez": gives no answer.
        TwoOf,   ///< "ikisi": names the right letter and another.
    };
    Kind kind;
    float pause;  ///< Seconds between his lines.
    std::vector<std::string> lines;

    /// The line with the right letter in place of "{X}" and the other in place of "{Y}".
    static std::string spoken(const std::string& line, std::string_view right, std::string_view other);
};

/// The calls of the file in its order; a line of an unknown kind is passed over.
std::vector<PhoneCall> readPhoneCalls(const Platform& platform);

}  // namespace tembarol::arena

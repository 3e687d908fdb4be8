/*
 * Reads the phone friend's calls from a text file and fills the option letters into their lines
 * when they are spoken.
 */
#include "games/quiz/KnowledgeArena/phone_call.h"

#include "core/text.h"
#include "shell/text/content_text.h"

namespace tembarol::arena {

std::string PhoneCall::spoken(const std::string& line, std::string_view right, std::string_view other) {
    return text::replaceAll(text::replaceAll(line, "{X}", right), "{Y}", other);
}

std::vector<PhoneCall> readPhoneCalls(const Platform& platform) {
    std::vector<PhoneCall> calls;
    const Fields lines = contentLines(platform, "games/KnowledgeArena/telefon.txt");
    for (const std::string& line : lines.all()) {
        if (line.starts_with('#')) continue;
        // For example "bilir~1.5~Alo~{X}" becomes a Knows call with a pause of 1.5 seconds and the
        // lines "Alo" and "{X}". The minimum of four fields means at least two spoken lines;
        // shorter records, and those whose pause is not a number, are skipped.
        std::vector<std::string> fields = text::split(line, '~');
        if (fields.size() < 4) continue;
        const std::string_view kind = fields[0];
        const std::optional<float> pause = text::toFloat(fields[1]);
        if (!pause) continue;
        PhoneCall call{.pause = *pause, .lines = {fields.begin() + 2, fields.end()}};
        if (kind == "bilir")
            call.kind = PhoneCall::Kind::Knows;
        else if (kind == "bilmez")
            call.kind = PhoneCall::Kind::Unsure;
        else if (kind == "ikisi")
            call.kind = PhoneCall::Kind::TwoOf;
        else
            continue;
        calls.push_back(std::move(call));
    }
    return calls;
}

}  // namespace tembarol::arena

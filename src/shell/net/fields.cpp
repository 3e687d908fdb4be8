/*
 * Checks a field's position before its content: integer reads through operator[], so a missing
 * field is reported as missing, not as a bad number.
 */
#include "shell/net/fields.h"

#include <fmt/format.h>

#include "core/text.h"
#include "engine/scene/sequence.h"

namespace tembarol {

std::string Fields::operator[](int index) const {
    if (!has(index)) throw SequenceEnd(fmt::format("Field {} was wanted, but there are only {}.", index, size()));
    return values_[index];
}

int Fields::integer(int index) const {
    if (const auto value = text::toInt((*this)[index])) return *value;
    throw SequenceEnd(fmt::format("Field {} is not an integer.", index));
}

}  // namespace tembarol

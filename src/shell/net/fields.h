#pragma once

#include <string>
#include <vector>

namespace tembarol {

/// The positional fields of a reply, or the lines of a content file, numbered from 0. Reading one that is not there
/// throws `SequenceEnd`: the calling sequence ends where it stands, and what it changed before stays changed.
class Fields {
public:
    Fields() = default;
    explicit Fields(std::vector<std::string> values) : values_(std::move(values)) {}

    std::string operator[](int index) const;
    /// Also ends the sequence when the field is not a decimal integer.
    int integer(int index) const;

    int size() const { return static_cast<int>(values_.size()); }
    bool has(int index) const { return index >= 0 && index < size(); }
    /// For a caller that goes on without the field.
    std::string get(int index, std::string fallback = {}) const { return has(index) ? values_[index] : fallback; }
    const std::vector<std::string>& all() const { return values_; }

private:
    std::vector<std::string> values_;
};

}  // namespace tembarol

/*
 * Settings live in an in-memory map, beside a second map that mirrors what the file was last known
 * to hold. Construction loads the file, changes only mark the store as touched, and `poll` gathers
 * them until `flush` compares the two maps and writes when they differ. A file with anything
 * unusable in it is moved away first, and what could be read from it is written anew.
 */
#include "platform/settings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/json_limits.h"
#include "core/log.h"
#include "platform/files.h"

namespace tembarol {
namespace {

// With float as its number type, a value is written in its shortest form and read back exactly.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

constexpr std::string_view fileName = "settings.json";
constexpr float batchSeconds = 1;

std::optional<SettingValue> toSetting(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_float()) return json.get<float>();
    if (!json.is_number_integer()) return std::nullopt;
    // The parser keeps non-negative integers as unsigned, so each form is range-checked in its own
    // type: 3000000000 exceeds int and gives nothing.
    const bool fits = json.is_number_unsigned() ? std::in_range<int>(json.get<std::uint64_t>())
                                                : std::in_range<int>(json.get<std::int64_t>());
    return fits ? std::optional<SettingValue>(json.get<int>()) : std::nullopt;
}

}  // namespace

Settings::Settings(Files& files) : files_(files) {
    files_.removeLeftovers(fileName);
    if (files_.hasData(fileName)) load();
}

Settings::~Settings() {
    flush();
}

void Settings::load() {
    const Json json = parseBoundedJson<Json>(files_.readData(fileName).value_or(""));
    if (json.is_object()) {
        for (const auto& [name, entry] : json.items())
            if (auto value = toSetting(entry)) values_.emplace(name, std::move(*value));
        // Fewer values than entries means that some entry was refused, so the whole file is
        // treated as damaged.
        if (values_.size() == json.size()) {
            saved_ = values_;
            return;
        }
    }
    log::warning("The settings file is damaged and is set aside; {} settings were recovered.", values_.size());
    // If the move fails, the flag makes `flush` try it again before it writes.
    damagedFileInPlace_ = !files_.setDataAside(fileName);
    // `saved_` is still empty here, so any recovered value counts as a difference and prompts a
    // write at once.
    flush();
}

template <class T>
const T* Settings::stored(std::string_view name) const {
    const auto entry = values_.find(name);
    return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Settings::get(IntKey key, int fallback) const {
    const int* value = stored<int>(key.name);
    return value ? *value : fallback;
}

float Settings::get(FloatKey key, float fallback) const {
    if (const float* value = stored<float>(key.name)) return *value;
    const int* whole = stored<int>(key.name);
    return whole ? static_cast<float>(*whole) : fallback;
}

std::string Settings::get(TextKey key, std::string_view fallback) const {
    const std::string* value = stored<std::string>(key.name);
    return value ? *value : std::string(fallback);
}

int Settings::add(IntKey key, int amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is taken in 64 bits, so 2147483647 + 1 is clamped to 2147483647 instead of
    // overflowing.
    const auto sum = std::clamp<std::int64_t>(std::int64_t{get(key)} + amount, Limits::min(), Limits::max());
    set(key, static_cast<int>(sum));
    return static_cast<int>(sum);
}

std::optional<SettingValue> Settings::find(std::string_view name) const {
    const auto entry = values_.find(name);
    return entry == values_.end() ? std::nullopt : std::optional(entry->second);
}

void Settings::put(std::string_view name, SettingValue value) {
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) return;
    const auto entry = values_.find(name);
    if (entry == values_.end())
        values_.emplace(name, std::move(value));
    else if (entry->second != value)
        entry->second = std::move(value);
    else
        return;
    touched_ = true;
}

void Settings::erase(std::string_view name) {
    const auto entry = values_.find(name);
    if (entry == values_.end()) return;
    values_.erase(entry);
    touched_ = true;
}

void Settings::poll(float realSeconds) {
    if (!touched_) return;
    // Later changes do not restart the wait: polls of 0.4 seconds reach 1.2 and write on the
    // third, however often values change.
    waited_ += realSeconds;
    if (waited_ >= batchSeconds) flush();
}

bool Settings::flush() {
    waited_ = 0;
    // A value changed and then changed back leaves nothing to write.
    touched_ = values_ != saved_;
    if (!touched_) return true;
    if (damagedFileInPlace_ && !files_.setDataAside(fileName)) return false;
    damagedFileInPlace_ = false;

    Json json = Json::object();
    for (const auto& [name, value] : values_) std::visit([&](const auto& held) { json[name] = held; }, value);
    if (!files_.writeData(fileName, json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n')) return false;
    // Updated only after a successful write; on failure `touched_` stays set, and `poll` tries
    // again after another full wait.
    saved_ = values_;
    touched_ = false;
    return true;
}

}  // namespace tembarol

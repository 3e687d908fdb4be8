#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tembarol {

class Files;

/// The name and type of one setting, declared once by its owner: `inline constexpr IntKey bestScore{"BestScore"}`.
template <class T>
struct Key {
    std::string_view name;
};
using IntKey = Key<int>;
using FloatKey = Key<float>;
using TextKey = Key<std::string>;

using SettingValue = std::variant<int, float, std::string>;

/// The persistent key-value store: `settings.json` in the data folder, one flat JSON object. Names are
/// case-sensitive. Reads come from memory and are cheap enough for every frame; changes reach the disk in batches,
/// and when the store is destroyed. A damaged file is set aside as `settings.json.damaged` (`.damaged-2` and on when
/// that name is taken), never overwritten.
class Settings {
public:
    explicit Settings(Files& files);
    Settings(const Settings&) = delete;
    ~Settings();

    /// The fallback when the key is absent or holds another type. A float key accepts a stored integer.
    int get(IntKey key, int fallback = 0) const;
    float get(FloatKey key, float fallback = 0) const;
    std::string get(TextKey key, std::string_view fallback = {}) const;

    void set(IntKey key, int value) { put(key.name, value); }
    void set(FloatKey key, float value) { put(key.name, value); }
    void set(TextKey key, std::string_view value) { put(key.name, std::string(value)); }
    /// Stops at the ends of the integer range. Returns the new value.
    int add(IntKey key, int amount = 1);

    /// Whether anything is stored under the key's name, of whatever type.
    template <class T>
    bool has(Key<T> key) const {
        return values_.contains(key.name);
    }
    template <class T>
    void remove(Key<T> key) {
        erase(key.name);
    }

    std::optional<SettingValue> find(std::string_view name) const;
    /// A float that is not finite has no JSON form, and leaves the setting as it was.
    void put(std::string_view name, SettingValue value);

    /// Writes the file about a second after a change, if the store then differs from it.
    void poll(float realSeconds);
    /// Writes now, if the store differs from the file. False when that failed; the next batch tries again.
    bool flush();

private:
    using Values = std::map<std::string, SettingValue, std::less<>>;

    void load();
    void erase(std::string_view name);
    template <class T>
    const T* stored(std::string_view name) const;

    Files& files_;
    Values values_;
    Values saved_;
    bool touched_ = false;
    bool damagedFileInPlace_ = false;
    float waited_ = 0;
};

}  // namespace tembarol

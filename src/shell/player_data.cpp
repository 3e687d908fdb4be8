/*
 * Reads, writes and copies the player record, with the field tables generating the code for each
 * member. A macro such as TAKE or PUT is applied to a whole table, and the overloads of take, put
 * and copy pick the number or text handling from the member's type. A field's name is therefore
 * its JSON key as well, and the table's order is the order written.
 */
#include "shell/player_data.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/json_limits.h"
#include "core/text.h"

namespace tembarol {
namespace {

using Json = nlohmann::json;
using Limits = std::numeric_limits<int>;

void take(const Json& object, const char* name, int& field) {
    const auto value = object.find(name);
    if (value == object.end()) return;
    // Clamped as a double before the cast, since converting an out-of-range double to int is
    // undefined: 3000000000 gives 2147483647.
    if (value->is_number()) field = static_cast<int>(std::clamp<double>(*value, Limits::min(), Limits::max()));
    // The level is a numeric text after a rebuild.
    if (value->is_string()) field = text::toInt(value->get_ref<const std::string&>()).value_or(0);
}

void take(const Json& object, const char* name, std::string& field) {
    const auto value = object.find(name);
    if (value == object.end()) return;
    if (value->is_string()) field = value->get<std::string>();
    // A number found in a text field keeps its JSON spelling: 12.5 becomes "12.5".
    if (value->is_number()) field = value->dump();
}

/// One JSON object without white space, with its keys in the order written.
class RecordWriter {
public:
    void put(const char* name, int value) { putJson(name, std::to_string(value)); }
    // dump adds the quotes and escapes, but throws on invalid UTF-8, so the text goes through
    // sanitized first.
    void put(const char* name, const std::string& value) { putJson(name, Json(text::sanitized(value)).dump()); }
    std::string finish() const { return text_ + '}'; }

private:
    void putJson(const char* name, const std::string& value) {
        // The first put also opens the object, so finish needs at least one put before it.
        text_.append(text_.empty() ? "{\"" : ",\"").append(name).append("\":").append(value);
    }

    std::string text_;
};

void copy(int from, int& to) {
    to = from;
}
void copy(int from, std::string& to) {
    to = std::to_string(from);
}
void copy(const std::string& from, std::string& to) {
    to = from;
}

}  // namespace

#define TAKE(name) take(object, #name, record.name);
#define PUT(name) writer.put(#name, name);
#define COPY(name) copy(record.name, name);
#define ROW(name) {#name, &PlayerData::name},
#define SKIP(name)

std::optional<PlayerData> PlayerData::parse(std::string_view json) {
    const Json object = parseBoundedJson<Json>(json);
    if (!object.is_object()) return std::nullopt;
    PlayerData record;
    TEMBAROL_PLAYER_DATA_FIELDS(TAKE, TAKE)
    return record;
}

std::string PlayerData::json() const {
    RecordWriter writer;
    TEMBAROL_PLAYER_DATA_FIELDS(PUT, PUT)
    return writer.finish();
}

int PlayerData::integer(std::string_view name) const {
    // SKIP drops the text fields, so asking for "tarih" throws just as an unknown name does.
    static constexpr std::pair<std::string_view, Counter> fields[] = {TEMBAROL_PLAYER_DATA_FIELDS(ROW, SKIP)};
    for (const auto& [fieldName, field] : fields)
        if (fieldName == name) return this->*field;
    throw std::logic_error("the player record has no integer " + std::string(name));
}

void PlayerData::count(Counter counter, int amount) {
    increase(this->*counter, amount);
    guncelleme = 1;
}

void PlayerData::beginDay(std::string today) {
    using P = PlayerData;
    // Starts from defaults and copies back what is kept, so a field not listed below is reset: oj
    // 120 and birdi 7 become 120 and 0.
    PlayerData fresh;
    for (auto kept : {&P::oyuncuAdi, &P::ot, &P::referanstl, &P::bakiye, &P::avatar}) fresh.*kept = this->*kept;
    for (auto kept : {&P::os, &P::oj, &P::jpuan, &P::guncelleme, &P::onlinei}) fresh.*kept = this->*kept;
    fresh.tarih = std::move(today);
    *this = std::move(fresh);
}

oyuncu::oyuncu(const PlayerData& record) {
    TEMBAROL_OYUNCU_FIELDS(COPY, COPY);
}

std::string oyuncu::json() const {
    RecordWriter writer;
    TEMBAROL_OYUNCU_FIELDS(PUT, PUT)
    return writer.finish();
}

int saturatingSum(int a, int b) {
    // Added in 64 bits, where two ints cannot overflow: 2147483647 + 1 stays 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace tembarol

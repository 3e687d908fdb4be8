/*
 * Snapshots read a JSON value held in shared immutable storage, and references turn a path built
 * segment by segment into calls on the abstract database. Validity is carried along the path: one
 * bad segment spoils each reference built from it, and requests on such a reference give back an
 * already resolved failure without reaching the database. Values cross to the database as JSON
 * text, with an empty optional standing for removal. Listening returns a handle that owns the
 * attachment, and the callback is wrapped so that the owner's state is checked at every delivery.
 */
#include "platform/realtime_database.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "core/json_limits.h"

namespace tembarol {

using Json = nlohmann::json;

// Defined here alone, so that code including the header does not depend on the JSON library.
struct DataSnapshot::Value {
    Json value;
};

namespace {

bool allDigits(std::string_view key) {
    return !key.empty() && std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; });
}

/// Digit keys by their number (a longer one without leading zeros is larger), then the rest byte by byte.
bool keyBefore(std::string_view a, std::string_view b) {
    const bool digitsA = allDigits(a), digitsB = allDigits(b);
    if (digitsA != digitsB) return digitsA;
    if (digitsA) {
        const auto trimmed = [](std::string_view key) {
            // "000" has no other digit, so npos is cut to the size and the number becomes an empty
            // text, which sorts below "1".
            return key.substr(std::min(key.find_first_not_of('0'), key.size()));
        };
        const auto ta = trimmed(a), tb = trimmed(b);
        // Comparing lengths first puts "9" before "10" without converting, so a key of any length
        // cannot overflow.
        if (ta.size() != tb.size()) return ta.size() < tb.size();
        if (ta != tb) return ta < tb;
    }
    // Digit keys of equal value also end here: "007" comes before "7", so that different keys
    // never compare as equal.
    return a < b;
}

bool validSegment(std::string_view segment) {
    return !segment.empty() && segment.size() <= 768 && std::ranges::none_of(segment, [](char c) {
        // The cast lets the bytes of non-ASCII UTF-8 text through; as a signed char they would be
        // negative and count as control characters.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f ||
               std::string_view("/.#$[]").find(c) != std::string_view::npos;
    });
}

Pending<DatabaseResult> failed(std::string why) {
    Pending<DatabaseResult> result;
    result.resolve({false, std::move(why)});
    return result;
}

constexpr const char* invalidPath = "The path holds an empty or forbidden segment";

}  // namespace

DataSnapshot DataSnapshot::fromJson(std::string key, std::string_view text) {
    DataSnapshot snapshot;
    snapshot.key_ = std::move(key);
    Json parsed = parseBoundedJson<Json>(text);
    if (!parsed.is_discarded() && !parsed.is_null())
        snapshot.value_ = std::make_shared<const Value>(Value{std::move(parsed)});
    return snapshot;
}

bool DataSnapshot::hasChildren() const {
    return value_ && value_->value.is_object() && !value_->value.empty();
}

std::vector<DataSnapshot> DataSnapshot::children() const {
    std::vector<DataSnapshot> children;
    if (!hasChildren()) return children;
    for (const auto& [name, child] : value_->value.items()) {
        if (child.is_null()) continue;
        DataSnapshot& added = children.emplace_back();
        added.key_ = name;
        // The subtree is copied, so a child stays usable after its parent snapshot is gone.
        added.value_ = std::make_shared<const Value>(Value{child});
    }
    // The JSON object iterates in byte order, which has "10" before "9".
    std::ranges::sort(children, [](const DataSnapshot& a, const DataSnapshot& b) { return keyBefore(a.key_, b.key_); });
    return children;
}

DataSnapshot DataSnapshot::child(std::string_view name) const {
    DataSnapshot found;
    // Set before the early return, so a missing child still carries its name.
    found.key_ = name;
    if (!value_ || !value_->value.is_object()) return found;
    const auto it = value_->value.find(name);
    if (it != value_->value.end() && !it->is_null()) found.value_ = std::make_shared<const Value>(Value{*it});
    return found;
}

bool DataSnapshot::isNumber() const {
    return value_ && value_->value.is_number();
}

bool DataSnapshot::isText() const {
    return value_ && value_->value.is_string();
}

std::string DataSnapshot::text() const {
    if (!value_) return "";
    if (value_->value.is_string()) return value_->value.get<std::string>();
    return value_->value.dump();
}

std::optional<std::int64_t> DataSnapshot::integer() const {
    if (!value_) return std::nullopt;
    const Json& value = value_->value;
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (number == static_cast<double>(static_cast<std::int64_t>(number))) return static_cast<std::int64_t>(number);
        return std::nullopt;
    }
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    // The sign is dropped for the digit check alone; a lone "-" leaves no digits and is refused.
    const std::string_view digits = text.starts_with('-') ? std::string_view(text).substr(1) : std::string_view(text);
    if (!allDigits(digits)) return std::nullopt;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "9223372036854775808" is one above the largest value and gives nothing rather than a clamped
    // number.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string DataSnapshot::json() const {
    return value_ ? value_->value.dump() : "null";
}

std::string jsonText(std::string_view text) {
    // Bytes that are not valid UTF-8 become the replacement character; the default handler would
    // throw.
    return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

DatabaseListener& DatabaseListener::operator=(DatabaseListener&& other) noexcept {
    if (this != &other) {
        stop();
        database_ = std::exchange(other.database_, nullptr);
        // The source is left with id 0, so its destructor does not detach what now belongs here.
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void DatabaseListener::stop() {
    // The pointer does not own the database, which must outlive every attached listener. Id 0
    // makes a second call do nothing.
    if (id_ != 0 && database_) database_->detach(id_);
    id_ = 0;
}

DatabaseRef DatabaseRef::child(std::string_view segment) const {
    const bool ok = valid_ && validSegment(segment);
    return {database_, path_.empty() ? std::string(segment) : path_ + "/" + std::string(segment), ok};
}

std::string DatabaseRef::key() const {
    const auto slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

Pending<DatabaseResult> DatabaseRef::setJson(std::string_view text) const {
    if (!valid_) return failed(invalidPath);
    if (!Json::accept(text)) return failed("Not JSON text");
    return database_->write(path_, std::string(text));
}

Pending<DatabaseResult> DatabaseRef::setValue(std::string_view text) const {
    if (!valid_) return failed(invalidPath);
    return database_->write(path_, jsonText(text));
}

Pending<DatabaseResult> DatabaseRef::setValue(std::int64_t number) const {
    if (!valid_) return failed(invalidPath);
    return database_->write(path_, std::to_string(number));
}

Pending<DatabaseResult> DatabaseRef::setValue(const DataSnapshot& copied) const {
    if (!valid_) return failed(invalidPath);
    // Copying a snapshot without a value removes whatever is stored at the path.
    if (!copied.exists()) return database_->write(path_, std::nullopt);
    return database_->write(path_, copied.json());
}

Pending<DatabaseResult> DatabaseRef::remove() const {
    if (!valid_) return failed(invalidPath);
    return database_->write(path_, std::nullopt);
}

Pending<DatabaseRead> DatabaseRef::read() const {
    if (!valid_) {
        Pending<DatabaseRead> result;
        result.resolve({false, invalidPath, {}});
        return result;
    }
    return database_->read(path_);
}

Pending<DatabaseTransaction> DatabaseRef::transaction(TransactionFunction change) const {
    if (!valid_) {
        Pending<DatabaseTransaction> result;
        result.resolve({false, false, invalidPath, {}});
        return result;
    }
    return database_->transaction(path_, std::move(change));
}

DatabaseListener DatabaseRef::listen(const Tracked& owner, ListenerFunction heard) const {
    if (!valid_ || !database_) return {};
    // A screen that has asked to be replaced still holds its listeners until the load removes it.
    ListenerFunction gated = [alive = owner.lifetime(), &owner, heard = std::move(heard)](const DataSnapshot& value) {
        // `alive` is tested first, because `owner` is held by reference and may be destroyed by
        // then.
        if (*alive && owner.listening()) heard(value);
    };
    return {database_, database_->attach(path_, std::move(gated))};
}

}  // namespace tembarol

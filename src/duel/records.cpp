/*
 * Converts the duel's records to JSON text and back from database snapshots, and holds the small
 * rules on questions, points, ranks, ids and seats that the duel screens share. `User` and
 * `User22` are each described by one table of fields, which drives both writing and reading, so a
 * new field needs one new row. The room and question records are written field by field through
 * `Writer`. Reading is lenient: a value that is no JSON object gives no record, but a missing
 * number inside one simply becomes 0.
 */
#include "duel/records.h"

#include <fmt/format.h>

#include "core/random.h"

namespace tembarol::duel {
namespace {

/// A JSON object written field by field, in the order given.
class Writer {
public:
    Writer& number(std::string_view key, int value) { return add(key, std::to_string(value)); }
    Writer& text(std::string_view key, std::string_view value) { return add(key, jsonText(value)); }
    std::string done() { return text_ + "}"; }

private:
    Writer& add(std::string_view key, const std::string& value) {
        // `text_` opens with the brace, so a length above 1 means that a field already stands
        // there and a comma is due. An `Oda` of 7, 0, 0 becomes {"sure":7,"durum":0,"soru":0}.
        text_ += fmt::format("{}{}:{}", text_.size() > 1 ? "," : "", jsonText(key), value);
        return *this;
    }
    std::string text_ = "{";
};

// The range is checked before the cast, so 3000000000 gives 0 instead of a wrapped number. Callers
// cannot tell a missing value from a stored 0.
int integer(const DataSnapshot& record, std::string_view key) {
    const auto value = record.child(key).integer();
    return value && *value >= INT32_MIN && *value <= INT32_MAX ? static_cast<int>(*value) : 0;
}

// A child that has children of its own is not turned into text, so a nested object never ends up
// inside a text field.
std::string text(const DataSnapshot& record, std::string_view key) {
    const DataSnapshot value = record.child(key);
    return value.exists() && !value.hasChildren() ? value.text() : "";
}

// Accepts JSON objects only; lists and plain values are refused.
bool isRecord(const DataSnapshot& value) {
    return value.exists() && value.json().starts_with('{');
}

// Array positions count from 0 and the keys from 1: prefix "soru" with index 0 gives "soru1",
// which also keeps it apart from the plain key "soru".
std::string questionKey(std::string_view prefix, std::size_t index) {
    return fmt::format("{}{}", prefix, index + 1);
}

/// One field of a flat record: its key and the member that holds it, a text or an integer.
template <class Record>
struct Field {
    // A row sets exactly one of the two pointers. A null `text` marks a number, which is why the
    // `puan` rows pass `nullptr` first.
    std::string_view key;
    std::string Record::*text = nullptr;
    int Record::*number = nullptr;
};

template <class Record, std::size_t count>
std::string writeFields(const Record& record, const std::array<Field<Record>, count>& fields) {
    Writer writer;
    for (const Field<Record>& field : fields)
        field.text ? writer.text(field.key, record.*field.text) : writer.number(field.key, record.*field.number);
    return writer.done();
}

template <class Record, std::size_t count>
std::optional<Record> readFields(const DataSnapshot& value, const std::array<Field<Record>, count>& fields) {
    if (!isRecord(value)) return std::nullopt;
    Record record;
    // Both branches are cast to void because the two assignments have different types, which a
    // conditional expression could not join.
    for (const Field<Record>& field : fields)
        field.text ? void(record.*field.text = text(value, field.key))
                   : void(record.*field.number = integer(value, field.key));
    return record;
}

// The players' fields, in the order in which their JSON texts list them.
const std::array<Field<User22>, 7> user22Fields{{
    {"cevap", &User22::cevap},
    {"id", &User22::id},
    {"kullanici", &User22::kullanici},
    {"odanumarasi", &User22::odanumarasi},
    {"puan", nullptr, &User22::puan},
    {"rutbe", &User22::rutbe},
    {"avatar", &User22::avatar},
}};
// The same keys as in `user22Fields`, in another order. The order shapes the written text only,
// since reading looks each field up by its key.
const std::array<Field<User>, 7> userFields{{
    {"id", &User::id},
    {"kullanici", &User::kullanici},
    {"rutbe", &User::rutbe},
    {"puan", nullptr, &User::puan},
    {"odanumarasi", &User::odanumarasi},
    {"cevap", &User::cevap},
    {"avatar", &User::avatar},
}};

}  // namespace

std::string Oda2::json() const {
    Writer writer;
    writer.number("sure", sure).number("durum", durum).number("soru", soru).number("cevaplar", cevaplar);
    writer.text("oyuncu1", oyuncu1).text("oyuncu2", oyuncu2);
    for (std::size_t i = 0; i < sorular.size(); ++i) writer.text(questionKey("soru", i), sorular[i]);
    return writer.done();
}

std::optional<Oda2> Oda2::read(const DataSnapshot& value) {
    if (!isRecord(value)) return std::nullopt;
    Oda2 room{integer(value, "sure"),
              integer(value, "durum"),
              integer(value, "soru"),
              integer(value, "cevaplar"),
              text(value, "oyuncu1"),
              text(value, "oyuncu2"),
              {}};
    // The list starts out blank in the initializer above and is filled here from the numbered keys
    // that `json` writes.
    for (std::size_t i = 0; i < room.sorular.size(); ++i) room.sorular[i] = text(value, questionKey("soru", i));
    return room;
}

std::string User22::json() const {
    return writeFields(*this, user22Fields);
}

std::optional<User22> User22::read(const DataSnapshot& value) {
    return readFields(value, user22Fields);
}

std::string User::json() const {
    return writeFields(*this, userFields);
}

std::optional<User> User::read(const DataSnapshot& value) {
    return readFields(value, userFields);
}

std::string Oda::json() const {
    return Writer().number("sure", sure).number("durum", durum).number("soru", soru).done();
}

std::string Sorular::json() const {
    Writer writer;
    for (std::size_t i = 0; i < s.size(); ++i) writer.text(questionKey("s", i), s[i]);
    return writer.done();
}

// Draws a line number for each question from the lines of that question's level. Levels count from
// 1, so level 1 takes its limit from `questionLines[0]`.
std::array<std::string, 10> drawQuestions(Random& random) {
    std::array<std::string, 10> lines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = std::to_string(random.between(1, questionLines[static_cast<std::size_t>(questionLevel[i] - 1)]));
    return lines;
}

// Points by question number, counted from 1: question 1 gives 10, question 5 gives 20, question 10
// gives 25. Numbers outside 1 to 10, such as the 0 of a room not yet started, give 0.
int duelPoints(int question) {
    constexpr std::array<int, 10> points{10, 15, 15, 15, 20, 20, 20, 25, 25, 25};
    return question >= 1 && question <= 10 ? points[static_cast<std::size_t>(question - 1)] : 0;
}

// Turns the ranks "1" to "5" into the indexes 0 to 4, so "3" gives 2. Longer texts such as "10" or
// "03" give nothing.
std::optional<int> rankIndex(std::string_view rutbe) {
    if (rutbe.size() != 1 || rutbe[0] < '1' || rutbe[0] > '5') return std::nullopt;
    return rutbe[0] - '1';
}

std::optional<std::string> avatarPicture(std::string_view avatar) {
    constexpr int shipped = 35;
    // Leaves one or two digits without a leading zero, so `std::stoi` below can neither throw nor
    // overflow. "7" gives "avatar/7", while "07" and "36" give nothing.
    if (!isUserId(avatar) || avatar.size() > 2 || avatar[0] == '0') return std::nullopt;
    const int number = std::stoi(std::string(avatar));
    if (number < 1 || number > shipped) return std::nullopt;
    return fmt::format("avatar/{}", number);
}

// Digits only, with no sign or blank. The limit of 18 digits keeps each accepted id within a
// signed 64-bit integer.
bool isUserId(std::string_view id) {
    return !id.empty() && id.size() <= 18 && id.find_first_not_of("0123456789") == std::string_view::npos;
}

// Builds the function that decides, on the seat's current value, whether `id` may be written
// there; no value means that the seat is not taken. With `again` set, a player whose id already
// holds the seat gets it once more, while another player's id still bars it. The id is moved into
// the function, which may run after this call has returned.
TransactionFunction takeSeat(std::string id, bool again) {
    return [id = std::move(id), again](const DataSnapshot& seat) -> std::optional<std::string> {
        if (!seat.isText()) return std::nullopt;
        if (seat.text() != "" && !(again && seat.text() == id)) return std::nullopt;
        return jsonText(id);
    };
}

std::string drawHostRoom(Random& random) {
    return std::to_string(random.between(100, 99998));
}

// This range lies within the host's, so both can draw the same number. Neither function looks
// whether a room with that number exists.
std::string drawGuestRoom(Random& random) {
    return std::to_string(random.between(100, 9998));
}

}  // namespace tembarol::duel

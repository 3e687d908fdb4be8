#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pending.h"
#include "core/ref.h"

namespace tembarol {

/// A JSON value as the realtime database held it at one moment, with the key it was found under. Numbers and
/// strings stay apart: "1" is a text, 1 a number.
class DataSnapshot {
public:
    /// No value.
    DataSnapshot() = default;
    /// Invalid JSON, and JSON null, give no value.
    static DataSnapshot fromJson(std::string key, std::string_view json);

    bool exists() const { return value_ != nullptr; }
    bool hasChildren() const;
    const std::string& key() const { return key_; }
    /// In key order: keys of decimal digits alone come first, in numeric order, then the rest in byte order.
    std::vector<DataSnapshot> children() const;
    /// No value when there is no such child.
    DataSnapshot child(std::string_view name) const;
    bool isNumber() const;
    bool isText() const;
    /// A string's own text, a number in decimal, anything else as JSON; "" when there is no value.
    std::string text() const;
    /// A whole JSON number, or a string of decimal digits with an optional minus sign.
    std::optional<std::int64_t> integer() const;
    /// "null" when there is no value.
    std::string json() const;

private:
    struct Value;
    std::shared_ptr<const Value> value_;
    std::string key_;
};

/// The text as a JSON string, quoted and escaped.
std::string jsonText(std::string_view text);

struct DatabaseResult {
    bool ok = true;
    std::string error;  ///< Never holds an address, so it may be logged.
};

struct DatabaseRead {
    bool ok = true;
    std::string error;
    DataSnapshot snapshot;
};

struct DatabaseTransaction {
    bool ok = true;
    bool committed = false;  ///< False when the function aborted, or others kept coming first.
    std::string error;
    DataSnapshot snapshot;  ///< The value that was written, or the last one seen.
};

/// Given the value now stored, the JSON text to store in its place, or nothing to abort.
using TransactionFunction = std::function<std::optional<std::string>(const DataSnapshot& current)>;
using ListenerFunction = std::function<void(const DataSnapshot& value)>;

class RealtimeDatabase;

/// Keeps a value listener attached for as long as it lives. Move-only.
class DatabaseListener {
public:
    DatabaseListener() = default;
    DatabaseListener(RealtimeDatabase* database, int id) : database_(database), id_(id) {}
    DatabaseListener(DatabaseListener&& other) noexcept { *this = std::move(other); }
    DatabaseListener& operator=(DatabaseListener&& other) noexcept;
    ~DatabaseListener() { stop(); }

    bool attached() const { return id_ != 0; }
    /// No call comes after this, not even one already received.
    void stop();

private:
    RealtimeDatabase* database_ = nullptr;
    int id_ = 0;
};

/// A place in the database, built one segment at a time from the root. A segment that is empty or holds one of
/// "/.#$[]" or a control character makes the reference invalid: everything done with it fails, and its listeners
/// never hear anything. Every result arrives on the main thread.
class DatabaseRef {
public:
    DatabaseRef child(std::string_view segment) const;
    bool valid() const { return valid_; }
    /// The segments joined with "/"; empty at the root.
    const std::string& path() const { return path_; }
    /// The last segment.
    std::string key() const;

    /// Replaces the value with the JSON text; a number stays a number and a string a string.
    Pending<DatabaseResult> setJson(std::string_view json) const;
    Pending<DatabaseResult> setValue(std::string_view text) const;
    Pending<DatabaseResult> setValue(std::int64_t number) const;
    /// Stores the value as it was read.
    Pending<DatabaseResult> setValue(const DataSnapshot& copied) const;
    Pending<DatabaseResult> remove() const;
    Pending<DatabaseRead> read() const;
    /// The function runs on the main thread, again each time another writer came first.
    Pending<DatabaseTransaction> transaction(TransactionFunction change) const;
    /// Calls `heard` with the value as it is once attached, also when there is none, and again after every change
    /// at or below this place: once per change, in the order the database made them. A call that comes while the
    /// owner is not `listening()`, or is gone, is passed over, as events from outside are.
    [[nodiscard]] DatabaseListener listen(const Tracked& owner, ListenerFunction heard) const;

private:
    friend class RealtimeDatabase;
    DatabaseRef(RealtimeDatabase* database, std::string path, bool valid)
        : database_(database), path_(std::move(path)), valid_(valid) {}

    RealtimeDatabase* database_ = nullptr;
    std::string path_;
    bool valid_ = false;
};

/// A client of the hosted realtime JSON database. It signs in to nothing. The writes of one client are applied in
/// the order they were made, also when the scene that made them is gone by then. After a lost connection it
/// connects again by itself, and every listener hears the value as it is then.
class RealtimeDatabase {
public:
    virtual ~RealtimeDatabase() = default;

    DatabaseRef root() { return {this, "", true}; }

    // What references do, by path. `json` is valid JSON text; nothing means remove.
    virtual Pending<DatabaseResult> write(const std::string& path, std::optional<std::string> json) = 0;
    virtual Pending<DatabaseRead> read(const std::string& path) = 0;
    virtual Pending<DatabaseTransaction> transaction(const std::string& path, TransactionFunction change) = 0;
    virtual int attach(const std::string& path, ListenerFunction heard) = 0;
    virtual void detach(int id) = 0;

    /// Once a frame: delivers results and listener calls.
    virtual void poll() = 0;
    /// Blocks until every request is answered and every change it caused has been heard, or the time is up.
    virtual void wait(int milliseconds) = 0;
};

}  // namespace tembarol

/*
 * Opens the local server's database and prepares whatever it finds in the folder. Access rights
 * come first, then SQLite opens the file, and one transaction adds the tables that are lacking
 * and, if there are no players, the samples. A damaged file is renamed and the sequence runs once
 * more on a new one. When the folder cannot be used, the caller's choice decides between a
 * database in memory and an exception.
 */
#include "local_server/world/schema.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include "core/log.h"
#include "local_server/world/samples.h"

namespace tembarol::server {
namespace {

constexpr const char* fileName = "server.sqlite";

// Money is in hundredths. A `day` counts days and a `time` seconds, both from 1970 in local time.
constexpr Sql tables = R"(
CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    kind TEXT NOT NULL,  -- guest, member or sample
    name TEXT NOT NULL, folded_name TEXT NOT NULL, avatar INTEGER DEFAULT 1,
    password_hash TEXT DEFAULT '', signed_out INTEGER DEFAULT 0,
    email TEXT DEFAULT '', email_verified INTEGER DEFAULT 0,
    phone_code TEXT DEFAULT '', phone_verified INTEGER DEFAULT 0,
    points INTEGER DEFAULT 0, tokens INTEGER DEFAULT 0, keys INTEGER DEFAULT 0, farm_points INTEGER DEFAULT 0,
    balance INTEGER DEFAULT 0, earned INTEGER DEFAULT 0, farm_earned INTEGER DEFAULT 0,
    paid_spins INTEGER DEFAULT 0, village INTEGER DEFAULT 0);
CREATE INDEX IF NOT EXISTS players_by_points ON players (points DESC, id);
CREATE INDEX IF NOT EXISTS players_by_name ON players (folded_name);
CREATE INDEX IF NOT EXISTS players_by_email ON players (email COLLATE NOCASE);

-- A device without a player has been signed out.
CREATE TABLE IF NOT EXISTS devices (
    uid TEXT PRIMARY KEY, player REFERENCES players ON DELETE CASCADE) WITHOUT ROWID;

-- What can be had only once, or once a day.
CREATE TABLE IF NOT EXISTS claims (
    player REFERENCES players ON DELETE CASCADE, what TEXT, day INTEGER,
    PRIMARY KEY (player, what, day)) WITHOUT ROWID;

-- The sample players' scores are kept under day 0 and count on every day.
CREATE TABLE IF NOT EXISTS scores (
    player REFERENCES players ON DELETE CASCADE, game TEXT, day INTEGER, score INTEGER, wins INTEGER DEFAULT 0,
    PRIMARY KEY (player, game, day)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS scores_by_game ON scores (game, day, score);

-- A row says that `player` wants `other` as a friend. Friends have a row each way; a request has only one.
CREATE TABLE IF NOT EXISTS wishes (
    player REFERENCES players ON DELETE CASCADE, other REFERENCES players ON DELETE CASCADE,
    PRIMARY KEY (player, other)) WITHOUT ROWID;
CREATE VIEW IF NOT EXISTS friends AS
    SELECT a.player, a.other FROM wishes a JOIN wishes b ON b.player = a.other AND b.other = a.player;

CREATE TABLE IF NOT EXISTS referrals (
    referrer REFERENCES players ON DELETE CASCADE, player REFERENCES players ON DELETE CASCADE, earned INTEGER);
CREATE TABLE IF NOT EXISTS referral_visits (referrer REFERENCES players ON DELETE CASCADE, time INTEGER);

CREATE TABLE IF NOT EXISTS notices (
    player REFERENCES players ON DELETE CASCADE, board TEXT, time INTEGER, text TEXT, unread INTEGER DEFAULT 1);

CREATE TABLE IF NOT EXISTS withdrawals (
    player REFERENCES players ON DELETE CASCADE, time INTEGER, amount INTEGER,
    first_name TEXT, surname TEXT, address TEXT);

CREATE TABLE IF NOT EXISTS farm_items (
    player REFERENCES players ON DELETE CASCADE, item INTEGER, until INTEGER,
    PRIMARY KEY (player, item)) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS races (number INTEGER PRIMARY KEY, winner INTEGER, code TEXT);
CREATE TABLE IF NOT EXISTS predictions (
    player REFERENCES players ON DELETE CASCADE, race INTEGER, car INTEGER,
    PRIMARY KEY (player, race)) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS contact_messages (
    player REFERENCES players ON DELETE CASCADE, time INTEGER, subject TEXT, text TEXT);
CREATE TABLE IF NOT EXISTS chat (
    id INTEGER PRIMARY KEY AUTOINCREMENT, player REFERENCES players ON DELETE CASCADE, time INTEGER, text TEXT);
)";

Database open(const std::filesystem::path& file) {
    Database db(file);
    {
        // Tables and samples are committed together. If part of the cast were kept alone, the
        // check for a first player would succeed at the next start and the rest would never be
        // added. The inner block ends the transaction before `db` is returned.
        Database::Transaction transaction(db);
        // Runs at every opening, which IF NOT EXISTS allows. For the same reason, a column added
        // to the text above does not reach a table that already exists.
        db.script(tables);
        if (!db.row("SELECT 1 FROM players LIMIT 1")) addSamplePlayers(db);
        transaction.commit();
    }
    return db;
}

void setAside(const std::filesystem::path& file) {
    // Named as the app's own damaged files are: ".damaged", then ".damaged-2" and on.
    std::filesystem::path aside = file.string() + ".damaged";
    // Takes the first free name, so that earlier damaged files are kept: if server.sqlite.damaged
    // exists, the next is server.sqlite.damaged-2.
    for (int number = 2; std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    std::filesystem::rename(file, aside);
    log::warning("Local server: its database was damaged and is now {}", aside.filename().string());
}

/// Takes group and others out of the folder's rights, and gives the database and its log to the owner alone. A new
/// file is made so, and the log that SQLite adds beside it takes the file's rights.
void makePrivate(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    // Whatever create_directories made of a plain file under this name, the failure leaves as a
    // filesystem_error, which openDatabase turns into its message.
    if (!fs::is_directory(folder))
        throw fs::filesystem_error("not a folder", folder, std::make_error_code(std::errc::not_a_directory));
    fs::permissions(folder, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove);
    const fs::path file = folder / fileName;
    // Has to happen before SQLite opens the file: closing any descriptor of a file drops the
    // process's POSIX locks on it, and SQLite locks that way. Without O_TRUNC an existing database
    // keeps its contents. The leading :: picks the system's function over the open() above.
    if (const int made = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); made >= 0) ::close(made);
    // The mode given above counts for a new file alone, so files from an earlier run are narrowed
    // here: 0644 becomes 0600. Names that do not exist are skipped.
    for (const char* suffix : {"", "-wal", "-shm"})
        if (fs::path one = file.string() + suffix; fs::is_regular_file(one))
            fs::permissions(one, fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace

Database openDatabase(const std::filesystem::path& folder, bool orInMemory) {
    if (folder.empty()) return open({});
    const std::filesystem::path file = folder / fileName;
    const auto unusable = [&](const std::string& why) {
        if (!orInMemory)
            throw std::runtime_error(fmt::format("cannot keep its database in {} ({})", folder.string(), why));
        // A folder in the way, or a file it may not write: the app still starts, and says what it lacks.
        log::error("Local server: cannot open {} ({}), so nothing it keeps outlasts this run", file.string(), why);
        return open({});
    };
    try {
        makePrivate(folder);
        return open(file);
    } catch (const std::filesystem::filesystem_error& error) {
        return unusable(error.code().message());
    } catch (const DatabaseError& error) {
        // Damage is the one case that goes on past the try block. By then nothing of the failed
        // open() is left in scope, so the rename comes after its cleanup.
        if (!error.damaged) return unusable(error.what());
    }
    setAside(file);
    // The rename left the old name free, so this makes an empty private file there before SQLite
    // could make one with wider rights. Having no players, it gets the samples.
    makePrivate(folder);
    return open(file);
}

}  // namespace tembarol::server

// Every file the app reads at start, damaged between two launches: cut short, emptied, overwritten with random bytes,
// holding the wrong types or huge values, replaced by a folder, or unreadable. The second launch must reach the main
// menu, keep what can be kept, and set the damaged file aside without overwriting one set aside before.

#include <sys/stat.h>
#include <unistd.h>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "shell/player_file.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Every value of a JSON object turned into another type: numbers into texts, texts into lists.
std::string wrongTypes(const std::string& good) {
    Json json = Json::parse(good);
    for (auto& [name, value] : json.items()) value = value.is_number() ? Json("not a number") : Json::array({1, 2, 3});
    return json.dump();
}

/// Every number as large as a double goes, and every text a number too long for any integer.
std::string hugeValues(const std::string& good) {
    Json json = Json::parse(good);
    for (auto& [name, value] : json.items()) value = value.is_number() ? Json(1e308) : Json("99999999999999999999");
    return json.dump().replace(0, 1, R"({"extra":-1e308,)");
}

std::string randomBytes(const std::string&) {
    std::mt19937 random(7);
    std::string bytes(700, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

enum class Damage { Truncated, Empty, RandomBytes, WrongTypes, HugeValues, Folder, Unreadable };

struct Case {
    std::string_view file;
    Damage damage;
};

constexpr std::string_view jsonFiles[] = {"settings.json", "prefab.json"};

std::vector<Case> everyCase() {
    std::vector<Case> cases;
    for (std::string_view file : jsonFiles)
        for (int damage = 0; damage <= static_cast<int>(Damage::Unreadable); ++damage)
            cases.push_back({file, static_cast<Damage>(damage)});
    for (Damage damage : {Damage::Truncated, Damage::Empty, Damage::RandomBytes, Damage::Folder})
        cases.push_back({"server.sqlite", damage});
    return cases;
}

std::string readable(const testing::TestParamInfo<Case>& info) {
    constexpr const char* names[] = {"truncated",   "empty",  "random_bytes", "wrong_types",
                                     "huge_values", "folder", "unreadable"};
    std::string name = fmt::format("{}_{}", info.param.file, names[static_cast<int>(info.param.damage)]);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

/// The damaged copy, or nothing when the file was not set aside.
std::optional<std::string> setAside(const fs::path& folder, std::string_view file) {
    for (const std::string suffix : {".damaged-2", ".damaged-3"})
        if (fs::exists(folder / (std::string(file) + suffix))) return readFile(folder / (std::string(file) + suffix));
    return std::nullopt;
}

class DamagedFiles : public testing::TestWithParam<Case> {
protected:
    // A launch that signs in and plays, which leaves every file of the data folder written.
    void SetUp() override {
        TestApp first({.dataFolder = folder.path()});
        first.signIn();
        first.editPlayer([](PlayerData& player) { player.yilani = 12; });
        first.settings().set(IntKey{"BestScore"}, 340);
        name = first.player().oyuncuAdi;
    }

    const fs::path& data() const { return folder.path(); }

    TempFolder folder;
    std::string name;
};

TEST_P(DamagedFiles, TheNextLaunchReachesTheMenuAndKeepsWhatItCan) {
    const auto [file, damage] = GetParam();
    const fs::path path = data() / file;
    const std::string good = readFile(path);
    ASSERT_FALSE(good.empty()) << file << " was not written";
    // Set aside by an earlier launch, and never to be overwritten.
    const std::string earlier = "set aside before";
    writeFile(data() / (std::string(file) + ".damaged"), earlier);

    std::string damaged;
    switch (damage) {
        case Damage::Truncated: damaged = good.substr(0, good.size() / 2); break;
        case Damage::Empty: break;
        case Damage::RandomBytes: damaged = randomBytes(good); break;
        case Damage::WrongTypes: damaged = wrongTypes(good); break;
        case Damage::HugeValues: damaged = hugeValues(good); break;
        case Damage::Folder:
        case Damage::Unreadable: damaged = good; break;
    }
    if (damage == Damage::Unreadable && geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
    if (damage == Damage::Folder) {
        fs::remove(path);
        fs::create_directories(path / "inside");
    } else {
        writeFile(path, damaged);
        // Left over from the write that the damage interrupted, as a crash would leave them.
        fs::remove(data() / (std::string(file) + "-wal"));
        fs::remove(data() / (std::string(file) + "-shm"));
    }
    if (damage == Damage::Unreadable) chmod(path.c_str(), 0);

    {
        TestApp again({.dataFolder = data()});
        ASSERT_TRUE(again.stepUntil([&] { return again.scene().name() == "AnaProfil"; }, 15))
            << "stopped in " << again.scene().name();
        again.step(30);
        for (const std::string& error : again.logged.errors()) {
            // A folder in the way cannot be written, and a new device has no player file until it signs in.
            const bool honest = (damage == Damage::Folder && (error.starts_with("Could not write") ||
                                                              error.starts_with("Local server: cannot open"))) ||
                                error.starts_with("File not found: ") || error == "Player data is null.";
            EXPECT_TRUE(honest) << error;
        }
        again.logged.clear();

        const PlayerFile player(again.engine().platform);
        if (file == "prefab.json" && damage != Damage::Folder) {
            ASSERT_TRUE(player.exists());
            const std::optional<PlayerData> record = player.read();
            ASSERT_TRUE(record);
            EXPECT_EQ(record->oyuncuAdi, name);  // the server's profile comes back at once
        }
        if (file == "settings.json" && damage != Damage::Folder) {
            EXPECT_TRUE(again.settings().flush());
            EXPECT_TRUE(Json::parse(readFile(path), nullptr, false).is_object());
        }
        if (file != "settings.json") {
            EXPECT_EQ(again.settings().get(IntKey{"BestScore"}), 340);
        }
        if (file != "prefab.json" && file != "server.sqlite") {
            EXPECT_EQ(player.read().value().yilani, 12);
        }
        again.logged.clear();
    }

    EXPECT_EQ(readFile(data() / (std::string(file) + ".damaged")), earlier);
    // What could not be read is kept as it was, beside the new file.
    const bool unreadable = damage == Damage::Truncated || damage == Damage::Empty || damage == Damage::RandomBytes;
    if (unreadable && file != "server.sqlite") {
        EXPECT_EQ(setAside(data(), file), damaged) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(App, DamagedFiles, testing::ValuesIn(everyCase()), readable);

// A launch killed while it saved leaves the temporary file it was writing; the next one removes it and keeps the rest.
TEST(KilledSave, TheNextLaunchRemovesWhatItLeft) {
    TempFolder folder;
    {
        TestApp first({.dataFolder = folder.path()});
        first.signIn();
    }
    const std::string left[] = {"settings.json.Ab3xYz", "prefab.json.q0W9eR"};
    for (const std::string& name : left) writeFile(folder.path() / name, "{\"half\":");
    writeFile(folder.path() / "notes.txt.Ab3xYz", "not ours");
    TestApp again({.dataFolder = folder.path()});
    again.step();
    for (const std::string& name : left) EXPECT_FALSE(fs::exists(folder.path() / name)) << name;
    EXPECT_TRUE(fs::exists(folder.path() / "notes.txt.Ab3xYz"));
    EXPECT_TRUE(again.player().oyuncuAdi.size() > 0);
}

}  // namespace
}  // namespace tembarol

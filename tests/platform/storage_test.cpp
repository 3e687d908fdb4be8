/*
 * Checks the file store and the settings kept on top of it, using a temporary folder. One store is
 * confined to its data and content folders, while a second, rooted one level higher, plants files
 * around it and lists what is really there. The settings tests create a new Settings object
 * whenever they want to see what reached the disk, not what is held in memory.
 */
#include <sys/stat.h>
#include <climits>
#include <cmath>

#include <gmock/gmock.h>

#include "platform/desktop/desktop_files.h"
#include "platform/settings.h"
#include "temporary_folder.h"

namespace tembarol {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

constexpr IntKey score{"score"};
constexpr FloatKey profit{"profit"};
constexpr TextKey name{"name"};

struct Storage : testing::Test {
    // Comes first, because both stores take their paths from it.
    TemporaryFolder root;
    DesktopFiles files{root.path() / "data", root.path() / "content"};
    /// Writes anywhere under the root, and lists it.
    DesktopFiles outside{root.path(), root.path()};
};

TEST_F(Storage, AWriteReplacesTheFileAndLeavesNothingElse) {
    EXPECT_EQ(files.readData("a.json"), std::nullopt);
    ASSERT_TRUE(files.writeData("a.json", "a much longer first text"));
    // Shorter than the first text, so a remainder of it would show. The sv suffix keeps the zero
    // byte, at which a plain literal would be cut off.
    ASSERT_TRUE(files.writeData("a.json", "b\0c"sv));
    EXPECT_EQ(files.readData("a.json"), "b\0c"sv);

    ASSERT_TRUE(files.writeData("folder/b", ""));
    EXPECT_FALSE(files.writeData("folder", "a folder is in the way"));
    EXPECT_EQ(files.readData("folder"), std::nullopt);
    // The listing would also show a temporary file left behind by the failed write.
    EXPECT_THAT(outside.listContent("data"), ElementsAre("a.json", "folder/b"));

    EXPECT_TRUE(files.removeData("a.json"));
    EXPECT_FALSE(files.hasData("a.json"));
}

TEST_F(Storage, WhatAKilledSaveLeftIsRemovedAndNothingElse) {
    // A leftover is the given name, a dot and exactly six letters or digits. Five, seven or a
    // hyphen do not fit, "damaged" has seven letters, and other.json is never asked for.
    for (const char* name : {"settings.json", "settings.json.a1B2c3", "settings.json.XXXXXX", "settings.json.damaged",
                             "settings.json.a1B2c", "settings.json.a1B2c3d", "settings.json.a1-2c3",
                             "prefab.json.Zz09aa", "other.json.a1B2c3"})
        outside.writeData(std::string("data/") + name, "kept");
    files.removeLeftovers("settings.json");
    files.removeLeftovers("prefab.json");
    EXPECT_THAT(outside.listContent("data"),
                ElementsAre("other.json.a1B2c3", "settings.json", "settings.json.a1-2c3", "settings.json.a1B2c",
                            "settings.json.a1B2c3d", "settings.json.damaged"));
}

TEST_F(Storage, AFileTooLargeOrEndlessIsNotRead) {
    // One byte over the limit. Such a file counts as present but not as readable, while one of
    // exactly the limit is read in full.
    ASSERT_TRUE(files.writeData("large", std::string(Files::maxDataBytes + 1, 'a')));
    EXPECT_EQ(files.readData("large"), std::nullopt);
    EXPECT_TRUE(files.hasData("large"));
    ASSERT_TRUE(files.writeData("largest", std::string(Files::maxDataBytes, 'a')));
    EXPECT_EQ(files.readData("largest")->size(), Files::maxDataBytes);
    // Returns up to one byte more than the limit, 11 for 10, which lets a caller tell a file that
    // is too long from one that just fits.
    EXPECT_EQ(readFileAtMost("/dev/zero", 10)->size(), 11u);
    const auto fifo = root.path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(readFileAtMost(fifo, 10), "");  // Nobody writes, so it is empty at once.
}

TEST_F(Storage, ANameCannotLeaveItsFolder) {
    for (const char* file : {"secret", "data/in/a", "content/in/a"}) outside.writeData(file, "kept");
    EXPECT_EQ(files.readContent("in/a"), "kept");

    // Upwards directly, upwards through a real subfolder, an absolute path, and a name whose zero
    // byte would cut it to the existing in/a in a C call.
    const std::string escapes[] = {"../secret", "in/../../secret", root.path() / "secret", std::string("in/a\0x"sv)};
    for (const std::string& escape : escapes) {
        SCOPED_TRACE(escape);
        // Each call must come out false for the next to run, so a passing check has tried all
        // three.
        EXPECT_FALSE(files.readContent(escape) || files.hasContent(escape) || files.readData(escape));
        EXPECT_FALSE(files.writeData(escape, "lost") || files.removeData(escape) || files.setDataAside(escape));
        EXPECT_EQ(files.dataPath(escape), "");
    }
    EXPECT_THAT(files.listContent(".."), ElementsAre());
    EXPECT_EQ(outside.readData("secret"), "kept");
}

TEST_F(Storage, SettingsKeepTheirValuesAndTypesAcrossLaunches) {
    {
        // The inner scope ends this object's life, after which the second one can only get the
        // values from the file.
        Settings settings(files);
        settings.set(score, INT_MAX - 1);
        // INT_MAX - 1 plus 5 does not fit into an int, so the sum stops at INT_MAX.
        EXPECT_EQ(settings.add(score, 5), INT_MAX);
        settings.set(profit, 0.1f);
        // Not a number is ignored, and the 0.1 set before stays.
        settings.set(profit, NAN);
        settings.set(FloatKey{"whole"}, 3);
        settings.set(name, "Çağrı \"x\"\n");
        // The byte 0xff is not valid UTF-8. It comes back as the replacement character U+FFFD.
        settings.set(TextKey{"broken"}, "a\xff");
        settings.set(IntKey{"gone"}, 1);
        settings.remove(IntKey{"gone"});
    }
    const Settings settings(files);
    EXPECT_EQ(settings.get(score), INT_MAX);
    EXPECT_EQ(settings.get(profit), 0.1f);
    EXPECT_EQ(settings.find("whole"), SettingValue(3.f));
    EXPECT_EQ(settings.get(name), "Çağrı \"x\"\n");
    EXPECT_EQ(settings.get(TextKey{"broken"}), "a\uFFFD");
    EXPECT_FALSE(settings.has(IntKey{"gone"}) || settings.has(IntKey{"Score"}));

    // The value stored under this name is a text, so the integer key gets its fallback. An integer
    // is converted for a float key, but a float is not converted for an integer key.
    EXPECT_EQ(settings.get(IntKey{"name"}, 7), 7);
    EXPECT_EQ(settings.get(IntKey{"whole"}), 0);
    EXPECT_EQ(settings.get(TextKey{"score"}), "");
    EXPECT_EQ(settings.get(FloatKey{"score"}), static_cast<float>(INT_MAX));
}

TEST_F(Storage, SettingsAreWrittenInBatchesAndOnlyAfterARealChange) {
    Settings settings(files);
    int writes = 0;
    const auto runFrames = [&](int count, auto change) {
        for (int frame = 0; frame < count; ++frame) {
            change();
            settings.poll(0.25f);
            // Adds one if this frame wrote the file. Removing the file straight afterwards keeps
            // the next frame from counting it again.
            writes += files.hasData("settings.json");
            files.removeData("settings.json");
        }
    };
    runFrames(12, [&] { settings.add(score); });
    // 12 frames of 0.25 seconds make 3 seconds, which allows one write a second although the score
    // changed in each frame.
    EXPECT_EQ(writes, 3);
    // The score already stands at 12, so going to 0 and back before each poll leaves nothing new
    // to write.
    runFrames(12, [&] {
        settings.set(score, 0);
        settings.set(score, 12);
    });
    EXPECT_EQ(writes, 3);
}

TEST_F(Storage, AFailedSettingsWriteIsTriedAgain) {
    // With a plain file at this path the data folder cannot be created, so the flush fails until
    // the file is removed.
    outside.writeData("data", "a file where the folder belongs");
    Settings settings(files);
    settings.set(score, 4);
    EXPECT_FALSE(settings.flush());
    outside.removeData("data");
    settings.poll(1);
    EXPECT_EQ(Settings(files).get(score), 4);
}

TEST_F(Storage, EveryDamagedSettingsFileIsKept) {
    // The number is the score that can be recovered. It is 0 where the text as a whole is unusable
    // and 5 where only another entry is, such as a flag or a number too large for an int.
    const std::pair<std::string, int> cases[] = {
        {R"({"score": 5)", 0},
        {"", 0},
        {"[5]", 0},
        {std::string(100'000, '['), 0},
        {R"({"score": 5, "flag": true})", 5},
        {R"({"score": 5, "huge": 18446744073709551615})", 5},
    };
    int number = 0;
    for (const auto& [damaged, recovered] : cases) {
        files.writeData("settings.json", damaged);
        // Opening the damaged file sets it aside, and the add then stores a new one, which the
        // next line reads back.
        EXPECT_EQ(Settings(files).add(score), recovered + 1);
        EXPECT_EQ(Settings(files).get(score), recovered + 1);
        // The first copy has no suffix, the second gets -2 and the third -3, so no earlier copy is
        // overwritten.
        const std::string suffix = ++number == 1 ? "" : "-" + std::to_string(number);
        EXPECT_EQ(files.readData("settings.json.damaged" + suffix), damaged);
    }
}

}  // namespace
}  // namespace tembarol

// The process killed while it saves: a child saves the player file and the settings in a loop, each save a whole new
// generation, and is killed at a random moment. What the next launch loads is always one whole generation, never a
// torn, empty or older one.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <random>
#include <thread>

#include <gmock/gmock.h>

#include "platform/clock.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/headless_device.h"
#include "shell/player_file.h"
#include "support/temp_folder.h"

namespace tembarol {
namespace {

constexpr int settingsPerGeneration = 200;

IntKey generationKey(int index) {
    // Keys are names held by the store for the run, so they point into a table that lives as long.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int i = 0; i < settingsPerGeneration; ++i) all.push_back("generation" + std::to_string(i));
        return all;
    }();
    return IntKey{names[index]};
}

PlayerData generation(int number) {
    PlayerData record;
    record.oyuncuAdi = "Oyuncu " + std::to_string(number);
    record.yilani = number;
    record.avatar = std::string(20'000, static_cast<char>('a' + number % 26));  // long enough to be cut while written
    return record;
}

/// Saves one generation after another, as fast as it can, until it is killed.
[[noreturn]] void saveForEver(const std::filesystem::path& folder, int first) {
    HeadlessDevice device;
    ManualClock clock;
    DesktopPlatform desktop({.dataFolder = folder, .device = device, .clock = clock});
    Platform& platform = desktop.platform();
    for (int number = first;; ++number) {
        PlayerFile(platform).write(generation(number));
        for (int i = 0; i < settingsPerGeneration; ++i) platform.settings.set(generationKey(i), number);
        platform.settings.flush();
    }
}

TEST(Saving, AKilledSaveLeavesTheOldWholeStateOrTheNew) {
    TempFolder folder;
    std::mt19937 random(11);
    int lastPlayer = 0, lastSettings = 0;
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(trial);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForEver(folder.path(), lastPlayer + 1);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(2'000, 40'000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        DesktopFiles files(folder.path());
        if (const std::optional<std::string> bytes = files.readData(PlayerFile::name)) {
            const std::optional<PlayerData> record = PlayerData::parse(*bytes);
            ASSERT_TRUE(record) << "a torn player file of " << bytes->size() << " bytes";
            const int number = record->yilani;
            EXPECT_EQ(record->json(), generation(number).json()) << "the player file mixes generations";
            EXPECT_GE(number, lastPlayer) << "an older player file came back";
            lastPlayer = number;
        }
        if (files.hasData("settings.json")) {
            const Settings settings(files);
            ASSERT_FALSE(files.hasData("settings.json.damaged")) << "a torn settings file";
            const int number = settings.get(generationKey(0));
            for (int i = 1; i < settingsPerGeneration; ++i)
                ASSERT_EQ(settings.get(generationKey(i)), number) << "the settings mix generations";
            EXPECT_GE(number, lastSettings) << "older settings came back";
            lastSettings = number;
        }
    }
    // The kills landed while saving, not before the first save or long after the last.
    EXPECT_GT(lastPlayer, 40);
    EXPECT_GT(lastSettings, 0);
}

}  // namespace
}  // namespace tembarol

// Seeded random input in every scene: taps, drags, holds, keys, typed text and time passing. Each run must end
// with no error logged and no exception, a way back to the main menu, and a player file that still loads.
//
// TEMBAROL_RANDOM_SEED picks the run (1 by default) and TEMBAROL_RANDOM_FRAMES its length in frames per scene
// (240 by default). A failure names its seed and scene, so that it can be replayed alone:
//
//     TEMBAROL_RANDOM_SEED=7 build/bin/app_tests --gtest_filter='*RandomInput*scene_Tistis'

#include <cstdlib>

#include "app/random_player.h"
#include "app/scene_names.h"

namespace tembarol {
namespace {

using random_input::RandomPlayer;

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

const std::uint64_t runSeed = fromEnvironment("TEMBAROL_RANDOM_SEED", 1);
const int framesPerScene = static_cast<int>(fromEnvironment("TEMBAROL_RANDOM_FRAMES", 240));

void playAndCheck(TestApp& app, const std::string& scene, std::uint64_t seed, int frames) {
    const std::string replay = fmt::format("seed {}, {} frames, scene {}", seed, frames, scene);
    app.signIn();
    RandomPlayer player(app, scene, seed);
    if (!player.play(frames)) {
        ADD_FAILURE() << replay << ": " << player.fault << player.trail();
        app.logged.clear();
        return;
    }
    EXPECT_TRUE(player.findMainMenu()) << replay << ": stuck in " << app.scene().name() << player.trail();
    if (const auto error = player.firstError())
        ADD_FAILURE() << replay << ": error logged: " << *error << player.trail();
    app.logged.clear();
    const PlayerFile file(app.engine().platform);
    if (file.exists() || !player.signedOut()) {
        EXPECT_TRUE(file.read()) << replay << player.trail();
    }
    app.logged.clear();
}

class RandomInput : public AppTest, public testing::WithParamInterface<std::string> {};

TEST_P(RandomInput, LeavesTheAppWhole) {
    playAndCheck(*this, GetParam(), runSeed, framesPerScene);
}

INSTANTIATE_TEST_SUITE_P(App, RandomInput, testing::ValuesIn(everySceneName()), readableSceneName);

}  // namespace
}  // namespace tembarol

/*
 * Checks the sound recipes, from text through parsing to samples, and the mixer that plays such
 * samples. Waveforms are not compared value by value; the tests measure loudness by the peak,
 * pitch by the zero crossings in a second, and clicks by the largest step between neighbours.
 */
#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "platform/desktop/desktop_files.h"
#include "support/temp_folder.h"

namespace tembarol::audio {
namespace {

Samples render(std::string_view text) {
    return synthesise(parseRecipe(text));
}

float peak(std::span<const float> samples) {
    // Needs at least one sample, as the maximum of an empty range is undefined.
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

float largestJump(const Samples& samples) {
    Samples jumps(samples.size());
    std::adjacent_difference(samples.begin(), samples.end(), jumps.begin());
    // adjacent_difference copies the first sample to the front, which is no jump, so it is left
    // out. For 0.5, 0.6, 0.4 it gives 0.5, 0.1, -0.2, and the result is 0.2.
    return peak(std::span(jumps).subspan(1));
}

std::span<const float> second(const Samples& samples, int index) {
    return std::span(samples).subspan(index * sampleRate, sampleRate);
}

int cycles(std::span<const float> samples) {
    int count = 0;
    // A rise through zero comes once per cycle, so over one second the count is the pitch in
    // hertz, give or take a cycle at the edges.
    for (std::size_t i = 1; i < samples.size(); ++i) count += samples[i - 1] < 0 && samples[i] >= 0;
    return count;
}

TEST(Recipes, EveryShippedOneRendersCleanly) {
    TempFolder data;
    const DesktopFiles files(data.path());
    const auto names = files.listContent("sounds");
    ASSERT_THAT(names, testing::Contains("music/calm.sound"));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Recipe recipe = parseRecipe(files.readContent("sounds/" + name).value());
        const Samples samples = synthesise(recipe);
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 1; }));
        EXPECT_NEAR(peak(samples), recipe.level, 1e-3);
        EXPECT_NEAR(samples.back(), recipe.loop > 0 ? samples.front() : 0, 0.03) << "it clicks at its end";
    }
}

TEST(Recipes, PatternsGiveTheirPitchesAtTheirTimes) {
    const Samples samples = render("tempo 120\nloop 20 # twice\nsine step=2 release=0.003 A4 - | . F#3 100>400");
    ASSERT_EQ(samples.size(), 10u * sampleRate);
    // At tempo 120 a step of 2 beats lasts one second, so the five steps run twice in the loop of
    // 20 beats. The - holds A4, | takes no time and the dot is silent. The glide rises by equal
    // ratios: 300 / ln 4 is about 216 cycles, where an even rise would give 250.
    const int expected[] = {440, 440, 0, 185, 216};
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(cycles(second(samples, i)), expected[i % 5], 3) << "second " << i;
    EXPECT_LT(largestJump(samples), 0.04);
}

TEST(Recipes, FaultsAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "no voices"},
        {"\nkazoo C4", "line 2: 'kazoo'"},
        {"sine C", "'C' is not a note"},
        {"sine C4>", "not a number"},
        {"sine step=0 C4", "'0' is not a number"},
        {"sine colour=3 C4", "'colour'"},
        {"sine - .", "no notes"},
        {"loop 1\nsine", "no notes"},
        {"sine C4\nloop 4", "before the voices"},
        {"loop 1\nsine step=1 C4 D4", "longer than the loop"},
        {"sine step=40 C4 -", "longer than a minute"},
    };
    for (const auto& [text, fault] : cases)
        EXPECT_THAT([&] { parseRecipe(text); }, testing::ThrowsMessage<BadRecipe>(testing::HasSubstr(fault))) << text;
}

struct MixerTest : testing::Test {
    Samples listen() {
        Samples output(sampleRate);
        mixer.fill(output);
        return output;
    }

    Mixer mixer;
    std::promise<Samples> promise;
    // Made from the promise above, so the two members must stay in this order. Being shared, one
    // tone can be added to the mixer many times.
    std::shared_future<Samples> tone = promise.get_future();
    std::shared_ptr<Controls> controls = std::make_shared<Controls>();
};

TEST_F(MixerTest, WaitsForSamplesThenFollowsTheControlsWithoutClicks) {
    controls->loop = true;
    mixer.add(tone, controls);
    EXPECT_EQ(peak(listen()), 0);
    promise.set_value(render("sine step=0.3 release=0.003 100"));
    EXPECT_NEAR(cycles(listen()), 100, 4);
    controls->pitch = 2;
    Samples heard = listen();
    EXPECT_NEAR(cycles(heard), 200, 8);

    controls->stopped = true;
    // The second after the stop is joined to the one before it, so that the seam is measured too:
    // the sound has to fade out, not break off.
    std::ranges::copy(listen(), std::back_inserter(heard));
    EXPECT_LT(largestJump(heard), 0.03);
    EXPECT_EQ(peak(listen()), 0);
}

TEST_F(MixerTest, ACrowdOfSoundsStaysInRangeAndEnds) {
    promise.set_value(render("sine 100"));
    // A hundred equal tones would add up far beyond 1, so the mix has to be held in range and
    // still come out loud.
    for (int i = 0; i < 100; ++i) mixer.add(tone, controls);
    EXPECT_THAT(peak(listen()), testing::AllOf(testing::Gt(0.9), testing::Le(1)));
    EXPECT_EQ(peak(listen()), 0);
}

}  // namespace
}  // namespace tembarol::audio

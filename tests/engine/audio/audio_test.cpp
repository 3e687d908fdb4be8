/*
 * Checks which sounds are heard and counted, and how long they last, through the audio service and
 * the sources attached to scene objects. A source can be paused, looped and pitched, and its loop
 * ends with its object, while a one-shot sound plays on without it. The tests step time by hand
 * and then ask what is audible, playing or counted.
 */
#include "engine/audio/audio.h"

#include "engine/engine_fixture.h"

namespace tembarol {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct AudioTest : EngineTest {
    AudioSource& source(AudioSource::Options options) { return scene.add("Sound").attach<AudioSource>(options); }

    Audio& audio = engine.service<Audio>();
};

TEST_F(AudioTest, CountsOnlyWhatCouldBeHeard) {
    AudioSource& quiet = source({.clip = "pop", .mute = true});
    quiet.play();
    quiet.playOneShot("pop");
    audio.play("pop", {.volume = 0});
    stepSeconds(1);
    // Of these three only the last can be heard, so the count ends at 1. It also shows that
    // playSound does not heed the mute of the source it is given, since quiet is muted throughout.
    for (const auto& [volume, muted] : {std::pair{0.f, false}, {1.f, true}, {0.5f, false}}) {
        audio.volume = volume;
        audio.muted = muted;
        playSound(quiet, "pop");
        stepSeconds(1);
    }
    EXPECT_EQ(audio.timesPlayed("pop"), 1);
}

TEST_F(AudioTest, ASourcePlaysInRealTimeAtItsPitchAndResumesAfterAPause) {
    engine.time.scale = 0;
    const float length = audio.length("fanfare");
    AudioSource& sound = source({.clip = "fanfare"});
    sound.play();
    stepSeconds(length / 2);
    sound.pause();
    EXPECT_FALSE(sound.playing());
    stepSeconds(length);

    // Half the clip is left, and pitch 2 plays it in a quarter of the length: of a 4 second clip,
    // 2 remain and take 1. The checks lie 0.1 seconds either side of that end.
    sound.play();
    sound.pitch = 2;
    stepSeconds(length / 4 - 0.1f);
    EXPECT_TRUE(sound.playing());
    stepSeconds(0.2f);
    EXPECT_FALSE(sound.playing());
    EXPECT_EQ(audio.timesPlayed("fanfare"), 1);
}

TEST_F(AudioTest, ALoopEndsWithItsObjectButAOneShotOutlivesTheScene) {
    AudioSource& music = source({.clip = "pop", .loop = true, .playOnStart = true});
    stepSeconds(2);
    EXPECT_TRUE(audio.audible("pop"));
    music.object().hide();
    // Playing on a hidden object does nothing. The count of 2 below is the first start and the one
    // that show() brings about.
    music.play();
    EXPECT_FALSE(audio.audible("pop"));
    music.object().show();
    EXPECT_EQ(audio.timesPlayed("pop"), 2);

    playSound(music, "win");
    scene.load("Two");
    step(2);
    EXPECT_FALSE(audio.audible("pop"));
    EXPECT_TRUE(audio.audible("win"));
}

TEST_F(AudioTest, AMutedScreenIsSilentButForSoundsPlayedAlwaysUntilTheNextLoad) {
    AudioSource& music = source({.clip = "pop", .loop = true, .playOnStart = true});
    step();
    audio.muted = true;
    playSound(music, "win");
    playSound(music, "fanfare", {.always = true});
    step();
    EXPECT_FALSE(audio.audible("pop"));
    EXPECT_FALSE(audio.audible("win"));
    EXPECT_TRUE(audio.audible("fanfare"));

    scene.load("Two");
    step();
    // The load lifts the mute, but win was started under it and stays silent. Only the new play()
    // below is heard and counted.
    EXPECT_FALSE(audio.muted);
    EXPECT_FALSE(audio.audible("win")) << "a sound stays as its screen had it";
    audio.play("win");
    step();
    EXPECT_TRUE(audio.audible("win"));
    EXPECT_EQ(audio.timesPlayed("pop"), 1);
    EXPECT_EQ(audio.timesPlayed("win"), 1);
    EXPECT_EQ(audio.timesPlayed("fanfare"), 1);
}

TEST_F(AudioTest, AMissingClipIsLoggedOnce) {
    // Reported although it is never played. Its error comes last while the source was made first,
    // so it arises in the step and not on attaching.
    source({.clip = "unplayed"});
    for (const char* name : {"nothing", "nothing", "../sounds/pop", ""}) audio.play(name);
    step();
    EXPECT_THAT(logged.errors(), ElementsAre(HasSubstr("nothing"), HasSubstr("../sounds"), HasSubstr("unplayed")));
    logged.clear();
}

TEST_F(AudioTest, BehavesAlikeWithAndWithoutADevice) {
    for (const char* driver : {"none of that name", "dummy"}) {
        // SDL takes the driver's name from the environment, so it has to be set before open().
        // Without a device the sound must still run to its end in time.
        setenv("SDL_AUDIODRIVER", driver, 1);
        audio.open();
        EXPECT_EQ(logged.contains("no sound device"), driver != std::string("dummy"));
        AudioSource& sound = source({.clip = "coin", .playOnStart = true});
        step();
        EXPECT_TRUE(sound.playing());
        stepSeconds(1);
        EXPECT_FALSE(sound.playing());
        logged.clear();
    }
}

}  // namespace
}  // namespace tembarol

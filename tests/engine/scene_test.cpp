/*
 * Steps a scene frame by frame and checks when behaviours are created, started, updated and
 * destroyed, and what hiding, loading, time scale and errors do to their sequences and delayed
 * calls. Small behaviours record what reaches them, in their own counters or in storage that
 * outlives them where their object gets removed. A load or a destruction takes effect within a
 * later step(), so what is checked before that step matters as much as what is checked after it.
 */
#include "engine/engine_fixture.h"
#include "engine/scene/tween.h"

namespace tembarol {
namespace {

using testing::ElementsAre;
using Diary = std::shared_ptr<std::vector<std::string>>;

// Shares the diary with the test, so that the entry written on destruction can still be read once
// the behaviour is gone.
struct Diarist : Behaviour {
    explicit Diarist(Diary diary) : diary(std::move(diary)) {}
    void note(const std::string& what) { diary->push_back(object().name + " " + what); }
    void onCreate() override { note("create"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    Diary diary;
};

struct Counter : Behaviour {
    void update() override { ++updates; }
    void fixedUpdate() override { ++fixedSteps; }

    // Never ends by itself. The increment runs after a wait is over, so waits holds completed
    // waits, not the one in progress. The parameter is taken by value because it has to live in
    // the coroutine's frame across suspensions.
    Sequence count(Wait wait) {
        for (;; ++waits) co_await wait;
    }
    // The right side of += is evaluated first, so waits is read after the resume. Two sequences
    // suspended here at once therefore both count.
    Sequence add(Pending<int> result) { waits += co_await result; }
    // Awaits one result twice: the second add finds it already there. SequenceEnd leaves the
    // sequence early without counting as an error.
    Sequence addTwice(Pending<int> result, bool endBetween) {
        co_await add(result);
        if (endBetween) throw SequenceEnd("reply too short");
        co_await add(result);
    }

    int updates = 0, fixedSteps = 0, waits = 0;
};

using SceneTest = EngineTest;

TEST_F(SceneTest, CreatesEverythingBeforeItStartsAnythingAndStartsHiddenObjectsWhenShown) {
    const Diary diary = std::make_shared<Diary::element_type>();
    buildTwo = [&](Scene& two) {
        two.add("a").attach<Diarist>(diary);
        // Hidden before its first frame, so it is created with the rest but its start is held back
        // until show().
        two.add("b").hide().attach<Diarist>(diary);
    };
    scene.load("Deux");
    step();
    EXPECT_EQ(scene.name(), "Deux");
    scene.find("b")->show();
    scene.find("a")->destroy();
    step();
    // Destroying "a" disables it before "b" starts, but its onDestroy comes after that start, late
    // in the frame.
    EXPECT_THAT(*diary, ElementsAre("a create", "b create", "a start", "a disable", "b start", "a destroy"));
}

TEST_F(SceneTest, ALoadKeepsOnlyKeptObjectsAndEmptiesHandlesToTheRest) {
    const Ref<Object> left = scene.add("Canvas").add("child"), kept = scene.add("Kept").keep();
    scene.load("Two");
    // The load has only been requested so far; the old objects live until the step below.
    EXPECT_TRUE(left);
    step();
    EXPECT_FALSE(left);
    EXPECT_TRUE(kept);

    // A scene of unknown name leaves the current one in place and logs one error.
    scene.load("Nowhere");
    step();
    EXPECT_EQ(scene.name(), "Two");
    EXPECT_EQ(logged.errors().size(), 1u);
    logged.clear();
}

TEST_F(SceneTest, FindsByPathAcrossRootsOfOneNameAndReparentsInPlace) {
    scene.add("Canvas");
    // A second root named "Canvas". The first has no child, so find must go on to this one instead
    // of giving up at the first match.
    Object& parent = scene.add("Canvas").at(1, 2).turned(90).scaled(2).hide();
    Object& child = parent.add("child").at(1, 0).tagged("box");
    EXPECT_EQ(scene.find("Canvas/child"), &child);
    EXPECT_THAT(scene.findTagged("box"), ElementsAre(&child));
    child.setParent(nullptr);
    // Leaving the parent keeps the place in the world: (1, 0) scaled by 2 is (2, 0), turned by 90
    // degrees (0, 2), and moved by (1, 2) gives (1, 4).
    EXPECT_LT(glm::distance(child.position, Vec3{1, 4, 0}), 1e-4);
    EXPECT_TRUE(child.visible());
}

TEST_F(SceneTest, TimeScaleZeroStopsFixedStepsAndTimedWaitsOnly) {
    Counter &timed = scene.add("a").attach<Counter>(), &framed = scene.add("b").attach<Counter>();
    timed.run(timed.count(seconds(0.5f)));
    framed.run(framed.count(nextFrame()));
    // One frame more than a second, so that rounding cannot hold back the second wait of 0.5 s.
    // The 59 frames at scale 0 then make 120 in all, which updates and nextFrame() still count.
    step(61);
    engine.time.scale = 0;
    step(59);
    EXPECT_EQ(timed.updates, 120);
    EXPECT_NEAR(timed.fixedSteps, 50, 1);
    EXPECT_EQ(timed.waits, 2);
    EXPECT_EQ(framed.waits, 120);
}

TEST_F(SceneTest, HidingEndsSequencesButNotCallsAndDestroyingEndsBoth) {
    Counter& counter = scene.add("a").attach<Counter>();
    int calls = 0;
    const Job sequence = counter.run(counter.count(nextFrame()));
    counter.every(0.1f, 0.25f, [&] { ++calls; });
    // Disabling the behaviour does not end its sequence; hiding its object, below, does.
    counter.setEnabled(false);
    step();
    EXPECT_TRUE(sequence.running());
    counter.object().hide();
    stepSeconds(10);
    EXPECT_EQ(counter.waits, 1);
    // The first call comes after 0.1 s, then one every 0.25 s: 0.1 + 39 * 0.25 = 9.85 s is the
    // 40th, and the next would fall at 10.1 s, past the time stepped.
    EXPECT_EQ(calls, 40);
    counter.object().destroy();
    stepSeconds(1);
    EXPECT_EQ(calls, 40);
}

TEST_F(SceneTest, SequencesNestWaitForResultsAndEndQuietly) {
    Counter& counter = scene.add("a").attach<Counter>();
    const Pending<int> result;
    counter.run(counter.addTwice(result, false));
    counter.run(counter.addTwice(result, true));
    step(2);
    result.resolve(10);
    step();
    // The first sequence adds 10 twice, the second adds it once and ends: 20 + 10. One step is
    // enough for both awaits.
    EXPECT_EQ(counter.waits, 30);
}

TEST_F(SceneTest, AFaultyStepIsLoggedAndTheFrameGoesOn) {
    // Attached before the counter, so the failure comes first in the frame and the counter's
    // update shows that the frame was not cut short.
    scene.add("a").attach<EveryFrame>([](Object&, const Time&) { Ref<Object>()->hide(); });
    Counter& counter = scene.add("b").attach<Counter>();
    step();
    EXPECT_EQ(counter.updates, 1);
    EXPECT_THAT(logged.errors(), ElementsAre("use of an empty handle"));
    logged.clear();
}

TEST_F(SceneTest, OverlappingTweensLeaveTheObjectWhereTheLastOneSays) {
    Object& object = scene.add("a").scaled(2);
    tween::move(object, {9, 0, 0}, {.seconds = 5});
    tween::popIn(object);
    step(5);
    // The first move has most of its 5 seconds left. Were it not replaced, it would still be
    // pulling the object away when the position is checked.
    tween::move(object, {0, 3, 0});
    tween::punch(object);
    stepSeconds(1);
    EXPECT_EQ(object.position, Vec3(0, 3, 0));
    // The punch starts while popIn is still changing the scale, yet must return to the object's
    // own 2, not to the value it found on the way.
    EXPECT_EQ(object.scale, Vec3(2));
}

// A screen that asks at its start to be replaced, while its request is answered within the next frame.
struct Gate : Behaviour {
    explicit Gate(Pending<int> reply) : reply(std::move(reply)) {}
    void onStart() override {
        scene().load("One");
        // Both are started after the load request, on a screen that is already departing.
        run(onReply());
        every(0, 1.f / 60, [this] { ++calls; });
    }
    void update() override { ++updates; }
    Sequence onReply() {
        const int answer = co_await reply;
        // Would turn the pending load of "One" into "Deux", so the scene's final name tells
        // whether the sequence was resumed.
        if (answer == 1) scene().load("Deux");
    }

    Pending<int> reply;
    int updates = 0, calls = 0;
};

TEST_F(SceneTest, AScreenThatHasAskedToBeReplacedNoLongerActsButWhatOutlivesItGoesOn) {
    const Pending<int> reply;
    Ref<Gate> gate;
    buildTwo = [&](Scene& two) { gate = two.add("Screen").attach<Gate>(reply); };
    Counter& kept = scene.add("Kept").keep().attach<Counter>();
    kept.run(kept.count(nextFrame()));
    bool handled = false;
    reply.then([&](int) { handled = true; });

    scene.load("Two");
    // Builds "Two" and starts the gate, which asks for "One" at once. The gate is still there
    // after this step, but departing.
    step();
    ASSERT_TRUE(gate);
    EXPECT_TRUE(scene.leaving());
    EXPECT_TRUE(scene.departing(gate->object()));
    EXPECT_FALSE(scene.departing(kept.object()));
    const int keptUpdates = kept.updates, keptWaits = kept.waits;
    // The answer comes in before the frame, as the app's own server gives it.
    reply.resolve(1);
    step();
    // A plain callback on the reply belongs to no object of the screen, so it runs although the
    // gate's own sequence does not.
    EXPECT_TRUE(handled);
    EXPECT_EQ(scene.name(), "One");
    EXPECT_FALSE(gate);
    EXPECT_EQ(kept.updates, keptUpdates + 1);
    EXPECT_EQ(kept.waits, keptWaits + 1);
}

// Counts into numbers that outlive it.
struct Watcher : Behaviour {
    explicit Watcher(std::array<int, 3>& counts) : counts(counts) {}
    void onStart() override {
        run(watch());
        every(0, 1.f / 60, [this] { ++counts[2]; });
    }
    void update() override { ++counts[0]; }
    // Counts after the wait, so the frame that starts the sequence adds nothing.
    Sequence watch() {
        for (;;) {
            co_await nextFrame();
            ++counts[1];
        }
    }

    std::array<int, 3>& counts;  // Updates, resumed sequences, delayed calls.
};

TEST_F(SceneTest, FromALoadRequestOnWhatItRemovesIsStillForTheRestOfTheFrame) {
    bool leave = false;
    std::array<int, 3> counts{};
    // Added before the watcher, so its load request comes ahead of the watcher's turn in the same
    // frame.
    scene.add("a").attach<EveryFrame>([&](Object& object, const Time&) {
        if (leave) object.scene().load("Two");
    });
    scene.add("b").attach<Watcher>(counts);
    step();
    // The first frame brings the update; the sequence and the delayed call both wait for the next
    // one.
    EXPECT_THAT(counts, ElementsAre(1, 0, 0));
    leave = true;
    step();
    EXPECT_EQ(scene.name(), "Two");
    EXPECT_THAT(counts, ElementsAre(1, 0, 0));
}

}  // namespace
}  // namespace tembarol

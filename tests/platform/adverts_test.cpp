/*
 * Runs the placeholder adverts on simulated time and compares the events they raise, in order, as
 * one string. watch subscribes to an advert's events, the test then acts on it, and run polls for
 * a stretch of time and hands back what was raised.
 */
#include <utility>

#include <gtest/gtest.h>

#include "platform/desktop/placeholder_adverts.h"

namespace tembarol {
namespace {

struct Placeholders : testing::Test {
    std::unique_ptr<Advert> watch(AdvertKind kind) {
        auto advert = adverts.create(kind);
        const std::pair<Event<>&, const char*> named[] = {
            {advert->loaded, "loaded"},     {advert->failedToLoad, "failedToLoad"},
            {advert->opened, "opened"},     {advert->failedToShow, "failedToShow"},
            {advert->watched, "watched"},   {advert->clicked, "clicked"},
            {advert->rewarded, "rewarded"}, {advert->closed, "closed"}};
        // The name is copied as a pointer to a literal, so it stays valid after this array is
        // gone.
        for (const auto& each : named)
            each.first.add([this, name = each.second] { (events += events.empty() ? "" : " ") += name; });
        return advert;
    }

    /// The events raised in that time.
    std::string run(float seconds) {
        // Calls such as present or close must not raise events themselves, so nothing may have
        // gathered since the last run.
        EXPECT_EQ(events, "") << "raised outside a poll";
        // 0.125 is exact in binary, so the countdown gathers no rounding error and run(1) makes
        // exactly 8 polls.
        for (; seconds > 0; seconds -= 0.125f) adverts.poll(0.125f);
        return std::exchange(events, {});
    }

    PlaceholderAdverts adverts;
    std::string events;
};

TEST_F(Placeholders, ARewardedAdvertGoesRoundItsLifeCycle) {
    const auto advert = watch(AdvertKind::Rewarded);
    advert->present();
    // Presenting before the load is done fails, but the load still completes within the same
    // second.
    EXPECT_EQ(run(1), "failedToShow loaded");
    for (int round = 0; round < 2; ++round) {
        advert->present();
        EXPECT_FALSE(advert->ready());
        // A minute passes without a closed event: a rewarded advert waits for close. The second
        // close below adds no event, and the reload at the end is what makes the next round
        // possible.
        EXPECT_EQ(run(60), "opened watched");
        EXPECT_EQ(adverts.showing(), AdvertKind::Rewarded);
        adverts.click();
        adverts.close();
        adverts.close();
        EXPECT_EQ(run(1), "clicked rewarded closed loaded");
    }
}

TEST_F(Placeholders, OneAdvertCoversTheScreenAtATimeBesideTheBanner) {
    const auto first = watch(AdvertKind::Interstitial), second = watch(AdvertKind::Rewarded);
    const auto banner = watch(AdvertKind::Banner);
    run(1);
    for (Advert* advert : {first.get(), second.get(), banner.get()}) advert->present();
    // The first advert opens, the second fails because the screen is taken, and the banner opens
    // regardless. The failed one stays loaded.
    EXPECT_EQ(run(1), "opened watched failedToShow opened watched");
    EXPECT_TRUE(second->ready());

    adverts.close();
    adverts.clickBanner();
    EXPECT_EQ(run(1), "closed clicked loaded");
    EXPECT_TRUE(adverts.bannerShowing());
}

TEST_F(Placeholders, AnAppOpenAdvertLoadsWhenAskedAndClosesByItself) {
    const auto advert = watch(AdvertKind::AppOpen);
    adverts.initialized.add([&] { advert->load(); });
    advert->loaded.add([&] { advert->present(); });
    EXPECT_EQ(run(1), "loaded opened watched");
    EXPECT_EQ(run(60), "closed");
}

TEST_F(Placeholders, FailedLoadsAreRetriedSlowlyUntilAdvertsAreBack) {
    adverts.setAvailable(false);
    const auto advert = watch(AdvertKind::Interstitial);
    // Only two attempts fit into 40 seconds, yet once adverts are available the load succeeds
    // within one.
    EXPECT_EQ(run(40), "failedToLoad failedToLoad");
    adverts.setAvailable(true);
    EXPECT_EQ(run(1), "loaded");
}

TEST_F(Placeholders, ADestroyedAdvertLeavesTheScreenAndRaisesNothingMore) {
    auto advert = watch(AdvertKind::Rewarded);
    run(1);
    // Destroys the advert from inside its own event. The watched event that normally follows must
    // then not come.
    advert->opened.add([&] { advert.reset(); });
    advert->present();
    EXPECT_EQ(run(1), "opened");
    EXPECT_EQ(adverts.showing(), std::nullopt);
}

}  // namespace
}  // namespace tembarol

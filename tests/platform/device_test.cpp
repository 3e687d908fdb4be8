/*
 * Exercises the desktop platform on a headless device with a hand-driven clock. The tests act
 * through the platform interface or the device, move time on by polling, and read back what the
 * device recorded.
 */
#include <gmock/gmock.h>

#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/headless_device.h"
#include "temporary_folder.h"

namespace tembarol {
namespace {

using testing::ElementsAre;

// The order of the members matters: desktop is given the folder, device and clock, so they are
// built before it and destroyed after it.
struct OnADevice : testing::Test {
    TemporaryFolder data;
    HeadlessDevice device;
    ManualClock clock;
    DesktopPlatform desktop{{.dataFolder = data.path(), .device = device, .clock = clock}};
    Platform& platform = desktop.platform();
};

TEST_F(OnADevice, OnlyWebPagesReachTheBrowser) {
    // Besides other schemes, this covers an address without a host, a text that a command would
    // take for an option, and characters with a meaning to a shell. The scheme may be in capitals,
    // and an accepted address is passed on unaltered.
    for (const char* refused : {"", "file:///etc/passwd", "javascript:alert(1)//https://a", "--help", "https://",
                                "https://a.example/x y", "https://a.example/\n", "https://$(id)/"})
        EXPECT_FALSE(device.openBrowser(refused)) << refused;
    EXPECT_TRUE(device.openBrowser("HTTPS://example.org/ç?a=1&b=2"));
    EXPECT_THAT(device.openedPages(), ElementsAre("HTTPS://example.org/ç?a=1&b=2"));
}

TEST_F(OnADevice, NumbersFollowTheCulture) {
    device.setDecimalSeparator(',');
    // No float is exactly 0.3, so the sum has to be rounded to read 0,3. Negative zero loses its
    // sign.
    const std::pair<float, const char*> cases[] = {{12.5f, "12,5"}, {3, "3"},         {0.1f + 0.2f, "0,3"},
                                                   {-0.f, "0"},     {1e10f, "1E+10"}, {-1234567, "-1234567"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(device.formatNumber(value), text);
}

TEST_F(OnADevice, TheDesktopIdIsDrawnOncePerDataFolder) {
    // Each device is a temporary, so the second can only know the id from the data folder.
    const std::string id = DesktopDevice(data.path(), true).id();
    EXPECT_EQ(DesktopDevice(data.path(), true).id(), id);
    EXPECT_NE(DesktopDevice(data.path() / "other", true).id(), id);

    // A stored id that is not in the expected form is not used; a proper one takes its place.
    platform.files.writeData("device-id", "\x01\xff");
    EXPECT_THAT(DesktopDevice(data.path(), true).id(), testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST_F(OnADevice, ANotificationShowsWhenDueIfItMay) {
    std::vector<std::string> notices;
    device.notice.add([&](std::string text) { notices.push_back(text); });
    const auto schedule = [&](const char* text, const char* channel) {
        platform.notifications.schedule({.text = text, .fireTime = clock.now().plusSeconds(2), .channel = channel});
    };
    const auto runFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            // Due times are taken from this clock, so it has to advance along with the polls.
            clock.advance(1. / 60);
            desktop.poll(1.f / 60);
        }
    };
    platform.notifications.registerChannel({.id = "news"});
    schedule("not permitted", "news");
    // 120 frames reach the due time of two seconds, so this notice had its chance and was held
    // back for want of permission.
    runFrames(120);

    platform.notifications.requestPermission();
    schedule("cancelled", "news");
    platform.notifications.cancelAll();
    schedule("unknown channel", "other");
    schedule("shown", "news");
    // 119 frames come to about 1.98 seconds, just short of the due time. The one frame after that
    // completes the two seconds.
    runFrames(119);
    EXPECT_THAT(notices, ElementsAre());
    runFrames(1);
    EXPECT_THAT(notices, ElementsAre("shown"));
    // The cancelled notice and the one for an unregistered channel must not linger in the queue
    // either.
    EXPECT_TRUE(desktop.notifications().pending().empty());
}

TEST_F(OnADevice, ThePushTokenReachesAHandlerAddedAfterTheCheck) {
    std::vector<std::string> tokens;
    const Pending<bool> check = platform.push.checkDependencies();
    desktop.poll(0);
    ASSERT_TRUE(check.ready());
    platform.push.tokenReceived.add([&](const std::string& token) { tokens.push_back(token); });
    // Several polls, to show that the token is delivered once and not on each of them.
    for (int frame = 0; frame < 3; ++frame) desktop.poll(0);
    // A second LocalPush on the same device yields the same token, while a changed device id
    // yields another.
    EXPECT_THAT(tokens, ElementsAre(LocalPush(device).token()));

    device.setId("another");
    EXPECT_NE(desktop.push().token(), tokens.at(0));
}

}  // namespace
}  // namespace tembarol

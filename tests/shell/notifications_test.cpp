/*
 * Runs the app on a new device in each test to check which reminder is left waiting after the app
 * loses focus, and how the push token gets into the settings and the sign-in request.
 */
#include "shell/start/notifications.h"
#include "shell/keys.h"
#include "support/app_test.h"

namespace tembarol {
namespace {

using testing::AnyOfArray;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

TEST(Notifications, LeavingKeepsOneComeBackReminderTwoHoursAhead) {
    TestApp app;
    app.signIn();
    LocalNotifications& notifications = app.desktop().notifications();
    EXPECT_TRUE(notifications.permitted());
    EXPECT_EQ(notifications.channels().at("default_channel").name, "Default Channel");

    // Focus is lost twice, ten minutes apart. The one reminder left must count from the second
    // time: had the first been kept, its fireTime would be 600 seconds too early.
    app.device().focusChanged(false);
    app.clock().advance(600);
    app.device().focusChanged(true);
    app.device().focusChanged(false);
    ASSERT_THAT(notifications.pending(), SizeIs(1));
    const Notification& reminder = notifications.pending()[0];
    EXPECT_EQ(reminder.title, "Tembarol");
    EXPECT_THAT(reminder.text, AnyOfArray(NotificationController::messages));
    EXPECT_EQ(reminder.channel, "default_channel");
    EXPECT_EQ(reminder.fireTime, app.clock().now().plusSeconds(2 * 3600));

    // Coming back cancels nothing.
    app.device().focusChanged(true);
    EXPECT_THAT(notifications.pending(), SizeIs(1));
}

TEST(Notifications, PushTokenReachesTheSignInAndTheSettings) {
    TestApp app;
    app.signIn();
    const std::string token = app.desktop().push().token();
    EXPECT_EQ(app.settings().get(key::token), token);
    EXPECT_THAT(app.desktop().push().topics(), Contains("topluBildirim"));
    EXPECT_THAT(app.logged.lines(), Contains("Haz?r olan mesajlar : "));
    // Looks for the token inside each line, so it may not turn up as part of a longer message
    // either.
    EXPECT_THAT(app.logged.lines(), Not(Contains(HasSubstr(token))));
}

TEST(Notifications, SignInBeforeAnyTokenSendsAnEmptyOne) {
    TestApp app;
    // Must come before signIn, whose request carries the token. The parameter is still sent, with
    // nothing after its equals sign.
    app.desktop().push().setAvailable(false);
    app.signIn();
    EXPECT_THAT(app.http().requests("giriskontrol.php"), ElementsAre(HasSubstr("&token=&")));
    EXPECT_THAT(app.desktop().push().topics(), Contains("topluBildirim"));
}

}  // namespace
}  // namespace tembarol

/*
 * Covers the help texts with their links, the contact form and what a guest can reach. The form's
 * tests read the current check code from its behaviour, type it back and look both at the result
 * label and at the requests that left the app. The order matters in the main form test: refused
 * entries come first and must send nothing, then one message goes out, and a second try in the
 * same visit must not.
 */
#include "account/help_pages.h"
#include "account_fixture.h"
#include "shell/keys.h"

namespace tembarol {
namespace {

using account::ContactMessageForm;
using testing::HasSubstr;

struct HelpTest : AppTest {
    std::string code() { return behaviour<ContactMessageForm>().checkCode(); }
    // Fills all three fields again on every call, so nothing typed earlier leaks into the next
    // try. The two steps give the request time to finish.
    void send(std::string_view subject, std::string_view message, std::string_view typed) {
        type("konu", subject);
        type("mesaj", message);
        type("guvenlik", typed);
        tap("gonder");
        step(2);
    }
};

TEST_F(HelpTest, HelpTextFollowsTheLanguageAndTheLinksOpen) {
    for (const auto& [code, start] : {std::pair{"tr", "NASIL PUAN KAZANIRIM?"}, {"gb", "HOW DO I EARN POINTS?"}}) {
        settings().set(key::dil, code);
        open("BilgiSayfasi");
        step(2);
        EXPECT_THAT(text("t1"), testing::StartsWith(start)) << code;
    }
    const Addresses& to = engine().platform.addresses;
    for (const auto& [button, page] : {std::pair{"whatsappAC", to.support_page},
                                       {"instagram", to.social_page},
                                       {"websitesi", to.web_site},
                                       {"telegramgrup", to.group_page},
                                       {"telegramkanal", to.channel_page}}) {
        tap(button);
        EXPECT_EQ(device().openedPages().back(), page) << button;
    }
}

TEST_F(HelpTest, ContactFormSendsOneMessagePerVisit) {
    signIn();
    open("destek");
    step(2);
    const std::string first = code();
    EXPECT_GE(std::stoi(first), 1001);
    EXPECT_LE(std::stoi(first), 9999);
    // Codes start at 1001, so 1000 is wrong whatever code was drawn.
    send("Konu", "Mesaj", "1000");
    EXPECT_EQ(text("sonuc"), "Güvenlik kodu yanlış.");
    send("", "Mesaj", first);
    EXPECT_EQ(text("sonuc"), "Konu ve mesaj boş bırakılamaz.");
    EXPECT_TRUE(http().requests("mesaj.php").empty());

    // The apostrophe is sent as a backquote, `%60`, and the `&` in the message as `%26`, which
    // keeps it from starting a new parameter.
    send("'", "Ödemem gelmedi & bekliyorum", first);
    EXPECT_EQ(text("sonuc"), "Mesajın gönderildi. Teşekkürler!");
    EXPECT_THAT(http().requests("mesaj.php"),
                testing::ElementsAre(HasSubstr("&konu=%60&mesaj=%C3%96demem%20gelmedi%20%26%20bekliyorum")));
    EXPECT_EQ(text("konu"), "");
    EXPECT_NE(code(), first);
    EXPECT_FALSE(visible("gonder"));

    // A second message needs a second visit.
    type("konu", "Yine");
    type("mesaj", "Ben");
    type("guvenlik", code());
    // The send button is hidden by now, so the handler is called directly. It must hold back the
    // second message by itself, even with filled fields and a valid code.
    behaviour<ContactMessageForm>().gonderartik();
    step(2);
    EXPECT_EQ(http().requests("mesaj.php").size(), 1u);
    EXPECT_EQ(text("sonuc"), "Mesajın gönderildi. Teşekkürler!");
}

TEST_F(HelpTest, FailedMessageKeepsItsTextsAndTheSendButton) {
    signIn();
    open("destek");
    step(2);
    http().refuse("mesaj.php");
    send("Konu", "Mesaj", code());
    EXPECT_EQ(text("sonuc"), "Bir hata oluştu. Lütfen tekrar dene.");
    EXPECT_EQ(text("konu"), "Konu");
    EXPECT_EQ(text("mesaj"), "Mesaj");
    EXPECT_TRUE(visible("gonder"));
    // Ends the refusal. The next tap types nothing, so it succeeds only if the texts and the check
    // code outlived the failure.
    http().forgetAnswers();
    tap("gonder");
    step(2);
    EXPECT_EQ(text("sonuc"), "Mesajın gönderildi. Teşekkürler!");
}

TEST_F(HelpTest, GuestCannotSendAndEveryWayLeads) {
    signIn();
    // An id of 0 makes the player a guest. It is set after the sign-in, which would give an id,
    // and before the load, so that the page opens with it.
    behaviour<DontDestroy>().sayi = 0;
    load("destek");
    step(2);
    EXPECT_FALSE(object("gonder").get<ui::Button>()->interactable);
    EXPECT_TRUE(visible("GuestHint"));
    EXPECT_FALSE(visible("OfflineHint"));
    tap("CanliDestek");
    step(2);
    EXPECT_EQ(scene().name(), "CanliDestek");
    load("bilgi2");
    step(2);
    tap("girisBtn");
    step(2);
    EXPECT_EQ(scene().name(), "login");
}

}  // namespace
}  // namespace tembarol

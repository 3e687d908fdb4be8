/*
 * Tests the news, notification and horoscope pages, and the function that cuts the daily comment
 * out of a horoscope page. That function is tested alone with small and very large inputs, while
 * the screens run in the app against the test server or a prepared reply. The screen tests also
 * cover what shows when a request is refused, the device is offline or the page has an unexpected
 * layout.
 */
#include "account/info_pages.h"
#include "account/horoscope_text.h"
#include "account_fixture.h"
#include "shell/adverts/ad_caller.h"
#include "shell/keys.h"

namespace tembarol {
namespace {

using account::horoscopeComment;
using account::HoroscopeScreen;

constexpr std::string_view open = R"(<div class="horoscope-detail-tab-content">)";

TEST(HoroscopeComment, TakesTheSecondParagraphCleanedUp) {
    struct Case {
        std::string page;
        std::optional<std::string> comment;
    };
    const std::string start(open);
    // The comment is the second closed paragraph after the marker; paragraphs before it do not
    // count. In the fourth case the bold tags go, `&nbsp;` leaves a space, and `&amp;` vanishes
    // but leaves the spaces on both sides, hence the double space. `&#38;` and `&x1;` stay, and so
    // does a tag broken over two lines. A second paragraph that never closes gives no comment.
    const Case cases[] = {
        {start + "<p>bir</p></div>", std::nullopt},
        {"<div><p>a</p><p>b</p></div>", std::nullopt},
        {start + "<p>bir</p><p class=\"x\">iki</p><p>üç</p></div>", "iki"},
        {start + "<p>1</p>\n<p>  <b>Şans</b>&nbsp;seninle &amp; &#38; &x1; </p></div>", "Şans seninle  &#38; &x1;"},
        {start + "<p>1</p><p>a <br\n> b</p></div>", "a <br\n> b"},
        {start + "<p>1</p><p>yarım", std::nullopt},
        {"<p>dışarıda</p><p>dışarıda</p>" + start + "<p>1</p><p>içeride</p></div><p>x</p>", "içeride"},
    };
    for (const Case& one : cases) EXPECT_EQ(horoscopeComment(one.page), one.comment) << one.page;
}

TEST(HoroscopeComment, SurvivesAMegabyteOfHostileMarkup) {
    constexpr std::size_t megabyte = 1 << 20;
    const std::string start(open);
    // Each filler opens something again and again without closing it. A scan that starts over at
    // every opening would take time that grows with the square of the length, and this test would
    // crawl.
    for (const std::string& filler : {std::string("<"), std::string("<p"), std::string("&a"), std::string("<p>")}) {
        std::string page = start + "<p>1</p><p>";
        while (page.size() < megabyte) page += filler;
        page += "</p></div>";
        const auto comment = horoscopeComment(page);
        ASSERT_TRUE(comment.has_value()) << filler;
        EXPECT_LE(comment->size(), megabyte);
    }
    std::string unclosed = start;
    while (unclosed.size() < megabyte) unclosed += "<p><p>";
    EXPECT_EQ(horoscopeComment(unclosed), std::nullopt);
}

struct InfoPagesTest : AppTest {};

TEST_F(InfoPagesTest, NewsShowsTheServersTextAndPushesTheCounter) {
    signIn();
    settings().set(key::ReklamSayisi, 100);
    // Reset here because the sign-in has run scenes that may have moved the counter. The page must
    // then raise it to 5 within 35 seconds.
    behaviour<aDCaller>().reklamsayisi = 0;
    open("gundem");
    stepSeconds(2);
    EXPECT_THAT(text("sonuc"), testing::StartsWith("Tembarol Gündem"));
    stepSeconds(33);
    EXPECT_EQ(behaviour<aDCaller>().reklamsayisi, 5);

    http().refuse("habercek.php");
    load("gundem");
    stepSeconds(2);
    EXPECT_EQ(text("sonuc"), account::pageFailed);
}

TEST_F(InfoPagesTest, NotificationsComeFromTheAccountInTheRightLabel) {
    signIn();
    for (const std::string_view code : {"tr", "kr"}) {
        settings().set(key::dil, code);
        load("bildirimler");
        step(3);
        // Korean text goes to `t3` and Turkish to `t2`; the other label must be hidden, so the two
        // checks below are opposites.
        const bool plain = code == "kr";
        EXPECT_EQ(visible("t3"), plain) << code;
        EXPECT_EQ(visible("t2"), !plain) << code;
        EXPECT_THAT(text(plain ? "t3" : "t2"), testing::HasSubstr("Tembarol'a hoş geldin")) << code;
    }
    device().setOnline(false);
    settings().set(key::dil, "tr");
    load("bildirimler");
    step(3);
    EXPECT_EQ(text("t2"), "Henüz bildirimin yok.");
    key(KeyCode::Escape);
    step(2);
    EXPECT_EQ(scene().name(), "AnaProfil");
}

TEST_F(InfoPagesTest, HoroscopeFetchesTheSignsPageAndTheCommentOfTheDay) {
    open("astronomi");
    step(2);
    EXPECT_FALSE(visible("yorum"));
    tap("koc");
    EXPECT_TRUE(visible("yorum"));
    stepSeconds(1.5f);
    const std::string comment = text("sonuc");
    EXPECT_THAT(comment, testing::HasSubstr("Günün rengi:"));
    EXPECT_THAT(comment, testing::Not(testing::HasSubstr("<")));
    EXPECT_EQ(http().requests("burc/1").size(), 1u);
    tap("kapat");
    EXPECT_FALSE(visible("yorum"));
    // Closing puts the loading text back, so the next sign does not open with the old comment.
    EXPECT_EQ(text("sonuc"), "Yükleniyor...");

    behaviour<HoroscopeScreen>().sec("gunes");
    stepSeconds(1.5f);
    EXPECT_EQ(http().requests("burc/1").size(), 2u) << "an unknown sign fetches the last page again";

    tap("kapat");
    // This reply lacks the marker the comment is searched from, so the screen has to show its own
    // message.
    http().answer("burc/12", "<html>başka bir düzen</html>");
    tap("balik");
    stepSeconds(1.5f);
    EXPECT_EQ(text("sonuc"), HoroscopeScreen::notFound);
}

}  // namespace
}  // namespace tembarol

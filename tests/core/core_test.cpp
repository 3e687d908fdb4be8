#include <gmock/gmock.h>

#include "core/curve.h"
#include "core/date_time.h"
#include "core/event.h"
#include "core/random.h"
#include "core/text.h"

namespace tembarol {
namespace {

using testing::ElementsAre;

TEST(Text, CasesTurkishLetters) {
    EXPECT_EQ(text::upper("ığdır ili şçöü"), "IĞDIR İLİ ŞÇÖÜ");
    EXPECT_EQ(text::lower("IĞDIR İLİ"), "ığdır ili");
}

TEST(Text, ReplacesInvalidUtf8AndKeepsTheRest) {
    EXPECT_EQ(text::sanitized("aç€🙂"), "aç€🙂");
    EXPECT_EQ(text::decode("a\xC3"), U"a\uFFFD");
    EXPECT_EQ(text::decode("\xC0\xAFz"), U"\uFFFD\uFFFDz");
    EXPECT_EQ(text::decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

TEST(Text, ParsesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(text::toInt(" -12\n"), -12);
    EXPECT_EQ(text::toInt("+7"), 7);
    for (const char* bad : {"", "1.5", "12x", "+-1", "99999999999"}) EXPECT_EQ(text::toInt(bad), std::nullopt) << bad;
    EXPECT_EQ(text::toFloat("nan"), std::nullopt);
}

TEST(Text, SplitsAndEncodes) {
    EXPECT_THAT(text::split("5~elma~~", '~'), ElementsAre("5", "elma", "", ""));
    EXPECT_EQ(text::percentEncode("a b&=ç~"), "a%20b%26%3D%C3%A7~");
}

TEST(DateTime, ReadsOnlyRealMoments) {
    EXPECT_EQ(DateTime::parse("2026-02-28T23:30:00")->plusSeconds(3600).date(), "01.03.2026");
    EXPECT_FALSE(DateTime::parse("2026-02-31T10:00:00"));
    EXPECT_FALSE(DateTime::parse("yesterday"));
}

TEST(Random, RepeatsFromASeedAndReachesBothBounds) {
    Random one(7), two(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int value = one.between(-1, 2);
        EXPECT_EQ(value, two.between(-1, 2));
        seen.insert(value);
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
}

TEST(Curve, EasesStartAndEndWhereTheyShould) {
    for (Ease ease : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::Back, Ease::Bounce, Ease::Elastic}) {
        EXPECT_NEAR(eased(ease, 0), 0, 1e-5);
        EXPECT_EQ(eased(ease, 1), 1);
    }
    const Curve curve({{0, 2}, {1, 4}, {3, 0}}, Ease::Linear);
    EXPECT_THAT((std::vector{curve(-1), curve(0.5f), curve(2), curve(9)}), ElementsAre(2, 3, 2, 0));
}

TEST(Event, HandlersAndHandlesEndWithTheirOwner) {
    Event<int> event;
    int sum = 0;
    Ref<Tracked> handle;
    {
        Tracked owner;
        handle = owner;
        event.add(owner, [&](int value) { sum += value; });
        event(2);
    }
    event(5);
    EXPECT_EQ(sum, 2);
    EXPECT_FALSE(handle);
    EXPECT_THROW(*handle, std::logic_error);
}

}  // namespace
}  // namespace tembarol

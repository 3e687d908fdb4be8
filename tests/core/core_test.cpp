/*
 * Checks small general tools: Turkish text, dates, seeded random numbers, curves, owned event
 * handlers, and the limits on JSON, pictures and log lines. The tests share no state, and where a
 * rule has many edge cases a table pairs an input with the verdict it must get. Two helpers
 * assemble picture headers byte by byte, so a size can be declared without a picture behind it.
 */
#include <gmock/gmock.h>

#include "core/curve.h"
#include "core/date_time.h"
#include "core/event.h"
#include "core/json_limits.h"
#include "core/log.h"
#include "core/picture_header.h"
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
    // C0 can begin no valid sequence, so it and the AF after it are replaced one by one, and
    // decoding resumes at z.
    EXPECT_EQ(text::decode("\xC0\xAFz"), U"\uFFFD\uFFFDz");
    // These bytes would spell the surrogate U+D800, which UTF-8 forbids; each byte gets its own
    // mark.
    EXPECT_EQ(text::decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

TEST(Text, ParsesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(text::toInt(" -12\n"), -12);
    EXPECT_EQ(text::toInt("+7"), 7);
    for (const char* bad : {"", "1.5", "12x", "+-1", "99999999999"}) EXPECT_EQ(text::toInt(bad), std::nullopt) << bad;
    EXPECT_EQ(text::toFloat("nan"), std::nullopt);
}

TEST(Text, SplitsAndEncodes) {
    // Empty fields are kept, even the last, so the number of fields is the number of separators
    // plus one.
    EXPECT_THAT(text::split("5~elma~~", '~'), ElementsAre("5", "elma", "", ""));
    EXPECT_EQ(text::percentEncode("a b&=ç~"), "a%20b%26%3D%C3%A7~");
}

TEST(DateTime, ReadsOnlyRealMoments) {
    // 2026 is no leap year: 23:30 on 28 February plus 3600 seconds is 00:30 on 1 March.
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
    // Halfway between keys the value is halfway too: 3 between 2 and 4, then 2 between 4 and 0.
    // Before the first key and after the last the curve holds the end value.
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
    // The owner is gone, so its handler must not run: the sum stays 2 instead of becoming 7.
    event(5);
    EXPECT_EQ(sum, 2);
    EXPECT_FALSE(handle);
    EXPECT_THROW(*handle, std::logic_error);
}

TEST(JsonLimits, RefuseOnlyTextsTooDeepOrTooLarge) {
    const JsonLimits limits{.maxBytes = 40, .maxDepth = 3};
    // The flag says whether the text fits. Brackets inside strings add no depth, and closers
    // without an opener are no ground for refusal, as only depth and size are judged.
    const std::pair<std::string, bool> cases[] = {
        {"[[[1]]]", true},
        {R"({"a":[{"b":2}]})", true},
        {"[[[[1]]]]", false},
        {R"({"a":{"b":{"c":{}}}})", false},
        {"[1],[2],[3],[4]", true},  // Depth, not count.
        {R"(["[[[[", "{{{{"])", true},
        {R"(["\"[[[[", 1])", true},
        {R"(["\\", [[[[]]]]])", false},  // The string ends after its escaped backslash.
        {std::string(41, ' '), false},
        {"]]]]][[[", true},
    };
    for (const auto& [text, fits] : cases) EXPECT_EQ(!jsonRefusal(text, limits), fits) << text;
    EXPECT_THAT(*jsonRefusal(std::string(600, '['), {}), testing::HasSubstr("deeper than 512"));
}

std::string pngHeader(int width, int height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The explicit length keeps the zero bytes, at the first of which a plain literal would end.
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    for (const int side : {width, height})
        for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(side >> shift & 0xFF);
    return bytes;
}

std::string jpegHeader(int width, int height) {
    // An application segment to skip, fill bytes, then a progressive frame.
    std::string bytes(
        "\xFF\xD8\xFF\xE0\x00\x04"
        "ab\xFF\xFF\xC2\x00\x11\x08",
        14);
    // A JPEG frame gives the height before the width, each in two bytes with the high one first:
    // 300 is 01 2C.
    for (const int side : {height, width}) bytes += {static_cast<char>(side >> 8), static_cast<char>(side & 0xFF)};
    return bytes + std::string(10, '\0');
}

TEST(PictureHeader, ReadsTheDeclaredSizeAndRefusesWhatIsTooLarge) {
    EXPECT_EQ(declaredPictureSize(pngHeader(60000, 7))->width, 60000);
    EXPECT_EQ(declaredPictureSize(jpegHeader(300, 20000))->height, 20000);
    EXPECT_EQ(declaredPictureSize(jpegHeader(300, 20000))->width, 300);
    // The limit is 4096 on either side, itself allowed. Headers cut short before the size is
    // complete are refused as well.
    const std::pair<std::string, bool> cases[] = {
        {pngHeader(4096, 4096), true},
        {pngHeader(4097, 10), false},
        {pngHeader(10, 60000), false},
        {pngHeader(0, 10), false},
        {pngHeader(-1, 10), false},  // 4294967295 wide.
        {pngHeader(10, 10).substr(0, 20), false},
        {jpegHeader(4096, 1), true},
        {jpegHeader(1, 4097), false},
        {jpegHeader(10, 10).substr(0, 12), false},
        {std::string("\xFF\xD8\xFF\xDA\x00\x02", 6) + jpegHeader(10, 10), false},  // Data before any frame.
        {"<svg width='60000'/>", false},
    };
    for (const auto& [bytes, fits] : cases) EXPECT_EQ(fitsDecoding(bytes), fits) << testing::PrintToString(bytes);
}

TEST(Log, ALongLineIsCutOnACharacterAndSaysHowLongItWas) {
    const log::Recorder recorder;
    // The ş takes two bytes and would straddle the limit, so the cut falls before it. The length
    // reported is that of the whole text: 999 + 2 + 5000 = 6001.
    log::info("{}", std::string(log::maxLineBytes - 1, 'a') + "ş" + std::string(5000, 'b'));
    const std::string line = recorder.lines().at(0);
    EXPECT_LT(line.size(), log::maxLineBytes + 40);
    EXPECT_THAT(line, testing::EndsWith(std::string(log::maxLineBytes - 1, 'a') + "... (6001 bytes in all)"));
    // A line of exactly the limit stays whole, with no note added.
    log::info("{}", std::string(log::maxLineBytes, 'c'));
    EXPECT_EQ(recorder.lines().at(1), std::string(log::maxLineBytes, 'c'));
}

}  // namespace
}  // namespace tembarol

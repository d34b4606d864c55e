/*
 * Checks the functions that turn values into the text people read, and typed text back into
 * values. Amounts are whole atoms, 100'000'000 to one coin, and must survive the way to text and
 * back without rounding. Counts, sizes and times are checked for their exact wording at the points
 * where a unit or digit changes. The last tests cut UTF-8 text by bytes and by characters, valid
 * or not. The functions are called directly, and no test depends on another.
 */
#include <gmock/gmock.h>

#include <limits>

#include "core/format.hpp"
#include "core/text.hpp"

namespace vesk {
namespace {

constexpr Amount kLargest = std::numeric_limits<Amount>::max();

TEST(Amounts, AreWrittenExactlyAndReadBack) {
    const std::vector<std::pair<Amount, std::string>> cases{
        {0, "0"},
        {1, "0.00000001"},
        {10'000'000, "0.1"},
        {100'000'000, "1"},
        {99'999'999, "0.99999999"},
        {1'250'000'000, "12.5"},
        {123'456'789, "1.23456789"},
        {2'000'000'000'000, "20000"},
        {9'007'199'254'740'993, "90071992.54740993"},  // no double holds this one
        {kLargest, "92233720368.54775807"},
    };
    for (const auto& [atoms, text] : cases) {
        // Each text is the shortest form, without trailing zeros, so both directions can use the
        // same table.
        EXPECT_EQ(format_vsk(atoms), text);
        EXPECT_EQ(parse_vsk(text), atoms);
    }
}

TEST(Amounts, AreReadAsTyped) {
    EXPECT_EQ(parse_vsk(".5"), 50'000'000);
    EXPECT_EQ(parse_vsk("3."), 300'000'000);
    EXPECT_EQ(parse_vsk("0012.50000000"), 1'250'000'000);
    EXPECT_EQ(parse_vsk("7"), 700'000'000);
    EXPECT_EQ(parse_vsk("0"), 0);
    // A failed parse would become -1 and show up as a wrong text.
    EXPECT_EQ(format_vsk(parse_vsk("12.50").value_or(-1)), "12.5");
    // Nine decimals are refused, not rounded, as an atom is the eighth.
    for (const char* text : {"", ".", "1.123456789", "1.2.3", "-1", "1e3", " 1"}) EXPECT_FALSE(parse_vsk(text)) << text;
    // Too much is capped at the largest amount. The second text is 2^64 + 1 atoms, which would
    // wrap round to 1 in 64 bits; the third is one atom past the limit.
    for (const char* text : {"99999999999999999999", "184467440737.09551617", "92233720368.54775808"}) {
        EXPECT_EQ(parse_vsk(text), kLargest) << text;
    }
}

TEST(Numbers, AreGroupedPaddedAndRounded) {
    EXPECT_EQ(thousands(999), "999");
    EXPECT_EQ(thousands(1000), "1,000");
    EXPECT_EQ(thousands("2430118"), "2,430,118");
    EXPECT_EQ(thousands(1234567), "1,234,567");
    EXPECT_EQ(thousands(0), "0");
    // Longer numbers aren't cut: the parts are 05, 00, 10 and 123.
    EXPECT_EQ(pad2(5) + pad2(0) + pad2(10) + pad2(123), "050010123");
    EXPECT_EQ(kilobytes(341'220), "341.2 KB");
    // 339.95 rounds up to 340.0, and a decimal of zero is dropped.
    EXPECT_EQ(kilobytes(339'950), "340 KB");
    EXPECT_EQ(kilobytes(49), "0 KB");
    // Too large for a 64-bit integer, and still written without an exponent.
    EXPECT_EQ(num_str(1e21), "1000000000000000000000");
    EXPECT_EQ(num_str(-0.0), "0");
    for (const char* text : {"", "12x", "nan", "inf"}) EXPECT_FALSE(to_number(text)) << text;
}

TEST(Times, UseTheirLargestUnits) {
    struct Case {
        double secs;
        const char* age;
        const char* span;
    };
    // Parts of a unit are dropped, not rounded: 59.9 is "59s" and 86'399 is still "23h 59m". Spans
    // pad their second unit and ages don't.
    for (const auto [secs, age, span] : {Case{-5, "just now", "0s"},
                                         {0, "just now", "0s"},
                                         {59.9, "just now", "59s"},
                                         {61, "1m ago", "1m 01s"},
                                         {60, "1m ago", "1m 00s"},
                                         {3600, "1h 0m ago", "1h 00m"},
                                         {3725, "1h 2m ago", "1h 02m"},
                                         {86'399, "23h 59m ago", "23h 59m"},
                                         {7200, "2h 0m ago", "2h 00m"},
                                         {86'400, "1d ago", "1d 00h"},
                                         {90'061, "1d ago", "1d 01h"},
                                         {864'000, "10d ago", "10d 00h"}}) {
        EXPECT_EQ(ago(1e6 - secs, 1e6), age);
        EXPECT_EQ(duration(secs), span);
    }
    // Far beyond any integer type, so the form alone is checked.
    EXPECT_THAT(duration(1e300), testing::MatchesRegex("[0-9]+d [0-9]{2}h"));
}

TEST(Utf8, IsNeverCutInsideACharacter) {
    const std::string text = "a·…𝄞";  // one to four bytes
    // Entry n is the result for a limit of n bytes. The characters end at bytes 1, 3, 6 and 10, so
    // a limit of 5 gives "a·".
    const std::vector<std::string> heads{"", "a", "a", "a·", "a·", "a·", "a·…", "a·…", "a·…", "a·…", text};
    const std::vector<std::string> tails{"", "", "", "", "𝄞", "𝄞", "𝄞", "…𝄞", "…𝄞", "·…𝄞", text};
    for (std::size_t bytes = 0; bytes <= text.size(); ++bytes) {
        EXPECT_EQ(utf8_head(text, bytes), heads[bytes]);
        EXPECT_EQ(utf8_tail(text, bytes), tails[bytes]);
    }
    EXPECT_EQ(utf8_chop(text), "a·…");
}

TEST(Utf8, TakesEachInvalidByteAsACharacter) {
    // Stray, cut short, overlong, a surrogate, and beyond the last code point.
    for (const std::string_view bytes : {"\x80\xBF", "\xE2\x80", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(utf8_length(bytes), bytes.size());
        // Removing the last character takes a single byte here, so repeated chopping always gets
        // to the end of broken text.
        EXPECT_EQ(utf8_chop(bytes).size(), bytes.size() - 1);
    }
}

}  // namespace
}  // namespace vesk

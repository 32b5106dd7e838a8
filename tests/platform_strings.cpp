// Text helpers: text-to-integer, substrings, trimming, Latin-1 conversion.
#include <gtest/gtest.h>

#include "platform/platform.h"

namespace marindel {
namespace {

// StrToInt skips leading blanks, takes one sign, then reads $ as hex and % as binary. It reads
// digits until the first that does not fit, and gives 0 when there are none. Results wrap to 32
// bits: 4294967297 = 2^32 + 1 gives 1.
TEST(PlatformStrings, StrToIntCases) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"280", 280},
        {"-1", -1},
        {"+12", 12},
        {" 7a", 7},             // blank, digit, letter
        {"\t  42\r", 42},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"$ff", 255},
        {"$1G", 1},
        {"-$10", -16},
        {"%101", 5},
        {"%102", 2},            // stops at the first non-binary digit
        {"2147483647", 2147483647},
        {"2147483648", -2147483647 - 1},   // wraps at 32 bits
        {"4294967297", 1},
        {"$FFFFFFFF", -1},
        {"12 34", 12},
        {"- 5", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(StrToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(PlatformStrings, SubstringsAndTrim) {
    // Mid counts from 1. A start past the end gives an empty result, and start 0 gives one
    // character fewer than asked.
    EXPECT_EQ(Mid("Marindel", 1, 4), "Mari");
    EXPECT_EQ(Mid("Marindel", 5), "ndel");
    EXPECT_EQ(Mid("Marindel", 8, 5), "l");
    EXPECT_EQ(Mid("Marindel", 9, 1), "");
    EXPECT_EQ(Mid("Marindel", 0, 2), "M");
    EXPECT_EQ(Left("abc", 2), "ab");
    EXPECT_EQ(Left("abc", 9), "abc");
    EXPECT_EQ(Left("abc", -1), "");
    EXPECT_EQ(Right("abc", 2), "bc");
    EXPECT_EQ(Right("abc", 5), "abc");
    EXPECT_EQ(Trim(" \t x y \r\n"), "x y");
    EXPECT_EQ(Trim("   "), "");
    // Upper also raises Latin-1 letters, for example 0xe4 to 0xc4, and leaves 0xf7 as it is.
    EXPECT_EQ(Upper("abz\xe4\xf7"), "ABZ\xc4\xf7");
    EXPECT_EQ(Str(-17), "-17");
}

TEST(PlatformStrings, Latin1RoundTrip) {
    // Characters outside Latin-1 and invalid bytes are dropped, not replaced.
    EXPECT_EQ(Utf8ToLatin1("A\xc3\xa4\xc3\x9f"), "A\xe4\xdf");     // A, a-umlaut, sharp s
    EXPECT_EQ(Utf8ToLatin1("x\xe2\x82\xacy"), "xy");                // euro sign dropped
    EXPECT_EQ(Utf8ToLatin1("\xff" "ok"), "ok");                     // stray byte dropped
    EXPECT_EQ(Latin1ToUtf8("A\xe4\xdf"), "A\xc3\xa4\xc3\x9f");
}

}  // namespace
}  // namespace marindel

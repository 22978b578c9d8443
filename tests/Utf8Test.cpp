// The one UTF-8 decoder: strict, so that no two byte sequences stand for one character.
#include "questions/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quandrix {
namespace {

struct Utf8Case {
    const char* what;
    std::string bytes;
    std::size_t taken; // 0: not UTF-8
    char32_t codePoint;
};

class Utf8Decoding : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decoding, TakesOnlyTheShortestFormOfAUnicodeScalar) {
    char32_t cp = 0;
    EXPECT_EQ(decodeUtf8(GetParam().bytes, cp), GetParam().taken);
    if (GetParam().taken) {
        EXPECT_EQ(cp, GetParam().codePoint);
        std::string again;
        appendUtf8(again, cp);
        EXPECT_EQ(again, GetParam().bytes.substr(0, GetParam().taken));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Core, Utf8Decoding,
    testing::Values(Utf8Case{"ascii", "A", 1, 'A'}, Utf8Case{"two bytes", "\xC3\xA9", 2, 0xE9},
                    Utf8Case{"three bytes", "\xE2\x82\xAC!", 3, 0x20AC},
                    Utf8Case{"four bytes", "\xF0\x9F\x98\x80", 4, 0x1F600},
                    Utf8Case{"overlong slash", "\xC0\xAF", 0, 0}, Utf8Case{"overlong nul", "\xC0\x80", 0, 0},
                    Utf8Case{"overlong three", "\xE0\x80\xAF", 0, 0}, Utf8Case{"overlong four", "\xF0\x80\x80\xAF", 0, 0},
                    Utf8Case{"surrogate", "\xED\xA0\x80", 0, 0}, Utf8Case{"past Unicode", "\xF4\x90\x80\x80", 0, 0},
                    Utf8Case{"cut short", "\xE2\x82", 0, 0}, Utf8Case{"lone continuation", "\x80", 0, 0},
                    Utf8Case{"a Windows 1252 e acute", "\xE9t\xE9", 0, 0}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(Utf8, AWholeTextIsUtf8OnlyWhenEveryCharacterIs) {
    EXPECT_TRUE(isUtf8("Zo\xC3\xAB \xE2\x80\x93 ok"));
    EXPECT_FALSE(isUtf8("Zo\xC3\xAB \xED\xB0\x80"));
}

} // namespace
} // namespace quandrix

/*
 * Checks the text codec. DecodeTextFile must recognise UTF-8 with and without a byte-order mark,
 * UTF-16 in either byte order, an 8-bit fallback and binary data, and EncodeTextFile must write
 * each Unicode form back so that decoding returns the same text and form. Other tests fix how
 * broken input becomes U+FFFD, how text is cut by characters or by UTF-16 units without splitting
 * a surrogate pair, and how LeadingInt reads and clamps a leading number.
 */
#include "model/text_codec.h"

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::wstring text;
    TextEncoding encoding;
    bool readable;
};
// Makes gtest print only the case's name in a failure message, not its raw bytes.
void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }


class DecodeTextFileTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTextFileTest, ReadsEachFormOfFile) {
    const DecodeCase& c = GetParam();
    const DecodedText decoded = DecodeTextFile(c.bytes);
    EXPECT_EQ(decoded.readable, c.readable);
    EXPECT_EQ(decoded.text, c.text);
    // The form is compared only for readable input, so the unreadable cases' encoding field goes
    // unchecked.
    if (c.readable) {
        EXPECT_EQ(static_cast<int>(decoded.encoding), static_cast<int>(c.encoding));
    }
}

// Cases holding zero bytes are built with an explicit length, because a char pointer would stop at
// the first zero. OddUtf16 has five bytes, so after the mark one byte cannot make a whole UTF-16
// unit.
INSTANTIATE_TEST_SUITE_P(
    Forms, DecodeTextFileTest,
    ::testing::Values(
        DecodeCase{"Utf8", "a=\xE4\xB8\xAD\r\n", L"a=\u4E2D\r\n", TextEncoding::Utf8, true},
        DecodeCase{"Utf8Bom", "\xEF\xBB\xBF" "a=1", L"a=1", TextEncoding::Utf8Bom, true},
        DecodeCase{"Utf16Le", std::string("\xFF\xFE" "a\0=\0\x2D\x4E", 8), L"a=\u4E2D", TextEncoding::Utf16Le, true},
        DecodeCase{"Utf16Be", std::string("\xFE\xFF\0a\0=\x4E\x2D", 8), L"a=\u4E2D", TextEncoding::Utf16Be, true},
        // Not UTF-8: an older tool's 8-bit code page, read as Latin-1 by default.
        DecodeCase{"Legacy", "a=caf\xE9", L"a=caf\u00E9", TextEncoding::Legacy8Bit, true},
        DecodeCase{"OverlongIsNotUtf8", "\xC0\xAF", L"\u00C0\u00AF", TextEncoding::Legacy8Bit, true},
        DecodeCase{"BinaryData", std::string("a=1\0\x01", 5), L"", TextEncoding::Utf8, false},
        DecodeCase{"OddUtf16", std::string("\xFF\xFE" "a\0=", 5), L"", TextEncoding::Utf16Le, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextCodecTest, ChineseAndCharactersBeyondTheBasicPlaneSurviveEveryForm) {
    const std::wstring text = L"\u4E2D\u6587 \U0001F5B1 x";
    EXPECT_EQ(Utf8ToWide(WideToUtf8(text)), text);
    for (TextEncoding form : {TextEncoding::Utf8, TextEncoding::Utf8Bom, TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
        const DecodedText back = DecodeTextFile(EncodeTextFile(text, form));
        EXPECT_EQ(back.text, text);
        EXPECT_EQ(static_cast<int>(back.encoding), static_cast<int>(form));
    }
    // A legacy file is rewritten as UTF-8.
    EXPECT_EQ(EncodeTextFile(L"caf\u00E9", TextEncoding::Legacy8Bit), "caf\xC3\xA9");
    // Counts characters, not units: two Chinese characters, space, the emoji, space and x make 6.
    EXPECT_EQ(CharacterCount(text), 6u);
}

TEST(TextCodecTest, BrokenInputBecomesReplacementCharactersNotGarbage) {
    // The stray 0xFF gives one U+FFFD, and the two bytes of a cut-off three-byte sequence give one
    // each.
    EXPECT_EQ(Utf8ToWide("a\xFF" "b\xE4\xB8"), L"a\uFFFDb\uFFFD\uFFFD");
    std::wstring lone = L"x";
    lone += static_cast<wchar_t>(0xD800);
    // A lone high surrogate is written as the UTF-8 bytes of U+FFFD, so the output stays valid.
    EXPECT_EQ(WideToUtf8(lone), "x\xEF\xBF\xBD");
    EXPECT_TRUE(IsValidUtf8(WideToUtf8(lone)));
}

TEST(TextCodecTest, CuttingKeepsWholeCharacters) {
    const std::wstring text = L"ab\U0001F5B1cd";
    // A limit of 3 characters keeps a, b and the emoji whole.
    EXPECT_EQ(CutToCharacters(text, 3), L"ab\U0001F5B1");
    EXPECT_EQ(CutToCharacters(text, 2), L"ab");
    EXPECT_EQ(CutToCharacters(text, 99), text);
}

TEST(TextCodecTest, CuttingToUtf16UnitsCountsAPairAsTwoOnEveryPlatform) {
    const std::wstring text = L"ab\U0001F5B1cd";
    // The emoji counts as two units, so 4 keeps it, while 3 would end inside the pair.
    EXPECT_EQ(CutToUtf16Units(text, 4), L"ab\U0001F5B1");
    EXPECT_EQ(CutToUtf16Units(text, 3), L"ab");  // half a pair is never kept
    EXPECT_EQ(CutToUtf16Units(text, 5), L"ab\U0001F5B1c");
    EXPECT_EQ(CutToUtf16Units(text, 99), text);
}

TEST(TextCodecTest, LeadingIntReadsLikeTheRuntimeConversion) {
    // Spaces are skipped, a sign is read, reading stops at the first non-digit, no digits gives 0,
    // and out-of-range values clamp to the int limits.
    const std::pair<std::wstring, int> cases[] = {
        {L"", 0},          {L"abc", 0},       {L"12x", 12},         {L"-1", -1},
        {L"  42", 42},     {L"+7", 7},        {L"-", 0},            {L"1e", 1},
        {L"99999999999", 2147483647},         {L"-99999999999", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(LeadingInt(text), value) << "text: " << WideToUtf8(text);
}

}  // namespace

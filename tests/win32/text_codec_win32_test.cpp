#include <windows.h>

#include <gtest/gtest.h>

#include "model/text_codec.h"

namespace {

// Bytes that are not UTF-8 are an older tool's text in the system code page.
TEST(SystemCodePageTest, LegacyFilesReadInTheSystemCodePage) {
    UseSystemCodePageForLegacyText();
    const DecodedText decoded = DecodeTextFile("[S]\r\nk=caf\xE9 \xB5\r\n");
    SetLegacyTextDecoder(nullptr);
    EXPECT_EQ(static_cast<int>(decoded.encoding), static_cast<int>(TextEncoding::Legacy8Bit));
    wchar_t expected[8] = {};
    ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, "caf\xE9 \xB5", 6, expected, 8), 6) << "code page " << GetACP();
    EXPECT_EQ(decoded.text, std::wstring(L"[S]\r\nk=") + expected + L"\r\n") << "code page " << GetACP();
    if (GetACP() == 1252) {
        EXPECT_EQ(decoded.text, L"[S]\r\nk=caf\u00E9 \u00B5\r\n");
    }
}

}  // namespace

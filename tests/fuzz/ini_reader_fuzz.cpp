// Any bytes as an INI file: reading, editing and writing never crash, and keep their promises.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "store/ini_file.h"
#include "model/text_codec.h"
#include "fuzz_require.h"

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// A name as the program writes one: not empty, no blanks at its ends, none of the characters that
// shape an INI line. Anything else falls back to `fallback`.
std::wstring PlainName(const std::wstring& name, const wchar_t* shaping, const wchar_t* fallback) {
    const bool plain = !name.empty() && !IsBlank(name.front()) && !IsBlank(name.back()) &&
                       name.find_first_of(shaping) == std::wstring::npos && name.find(L'\0') == std::wstring::npos;
    return plain ? name : fallback;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    IniFile ini = IniFile::FromBytes(bytes);
    const DecodedText decoded = DecodeTextFile(bytes);
    const std::wstring& text = decoded.text;

    // Nothing read is lost: the document is the file's text, line for line.
    if (decoded.readable) REQUIRE(ini.Text() == text);

    // Keys the program uses, and names taken from the input itself.
    const std::wstring section = text.substr(0, text.size() % 7);
    const std::wstring key = text.substr(text.size() / 2, 5);
    for (const std::wstring& s : {std::wstring(L"KeyFunc"), section})
        for (const std::wstring& k : {std::wstring(L"key1"), key}) {
            REQUIRE(CharacterCount(ini.GetString(s, k)) <= IniFile::kValueLength);
            (void)ini.GetInt(s, k);
        }

    // A value written reads back as written (up to a NUL, line breaks as spaces), whatever the document
    // held before, also after the document went through its file form.
    const std::wstring value = text.substr(text.size() / 3, 40);
    const std::wstring newSection = PlainName(section, L"[]\r\n", L"S");
    const std::wstring newKey = PlainName(key, L"=[;#\r\n", L"k");
    ini.SetString(newSection, newKey, value);
    ini.SetString(L"KeyFunc", L"key1", L"\u5DE6\u952E");
    std::wstring expected = value.substr(0, value.find(L'\0'));
    for (wchar_t& c : expected)
        if (c == L'\r' || c == L'\n') c = L' ';
    const IniFile again = IniFile::FromBytes(ini.Bytes());
    REQUIRE(again.GetString(newSection, newKey, 1000) == expected);
    REQUIRE(again.GetString(L"keyfunc", L"KEY1") == L"\u5DE6\u952E");
    return 0;
}

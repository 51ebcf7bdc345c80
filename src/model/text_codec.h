#pragma once
// The one place where text crosses between bytes and the program's wide strings. Wide strings are
// UTF-16 where wchar_t is 16 bits (Windows) and UTF-32 elsewhere; both are handled here.
#include <string>

// Strict UTF-8 check (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(const std::string& bytes);

// UTF-8 to wide text; an invalid sequence becomes U+FFFD.
std::wstring Utf8ToWide(const std::string& bytes);

// Wide text to UTF-8; a lone surrogate becomes U+FFFD, so the result is always valid UTF-8.
std::string WideToUtf8(const std::wstring& text);

// Number of characters (code points) in a wide text, and the text cut to at most `count` of them
// without splitting a surrogate pair.
size_t CharacterCount(const std::wstring& text);
std::wstring CutToCharacters(const std::wstring& text, size_t count);
// The text cut to at most `units` UTF-16 code units, what a fixed-size Windows text field holds,
// without splitting a surrogate pair.
std::wstring CutToUtf16Units(const std::wstring& text, size_t units);

// Two names are the same when they differ at most in the case of ASCII letters (the rule of INI
// sections and keys, and of the program names of the application rules).
bool SameNameIgnoringCase(const std::wstring& a, const std::wstring& b);

// The leading decimal number of a text, as the C runtime's text-to-integer conversion reads it:
// blanks skipped, an optional sign, then digits ("12x" -> 12, "abc" -> 0, "-1" -> -1); a value
// beyond the range of int is held at the nearest end of it.
int LeadingInt(const std::wstring& text);

// How a text file was stored, so a rewrite can keep the form it found.
enum class TextEncoding { Utf8, Utf8Bom, Utf16Le, Utf16Be, Legacy8Bit };

struct DecodedText {
    std::wstring text;
    TextEncoding encoding = TextEncoding::Utf8;
    bool readable = true;  // false: binary data (NUL bytes) or a broken UTF-16 body
};

// A whole text file's bytes: UTF-8 with or without BOM, UTF-16 with BOM, and otherwise 8-bit text
// in the legacy code page (older tools wrote the system code page).
DecodedText DecodeTextFile(const std::string& bytes);

// The bytes of a text file in the given form. Legacy 8-bit files are written back as UTF-8: the
// reader recognises it and nothing typed in the program is lost to a narrow code page.
std::string EncodeTextFile(const std::wstring& text, TextEncoding encoding);

// Turns 8-bit text that is not UTF-8 into wide text. Latin-1 by default; the Windows program
// installs the system code page (UseSystemCodePageForLegacyText) at start.
using LegacyTextDecoder = std::wstring (*)(const std::string& bytes);
void SetLegacyTextDecoder(LegacyTextDecoder decoder);
std::wstring DecodeLegacyText(const std::string& bytes);

#ifdef _WIN32
// Windows build only (text_codec_win32.cpp): decode legacy text with the system code page.
void UseSystemCodePageForLegacyText();
#endif

/*
 * Converts between bytes and the program's wide text: strict UTF-8 in both directions, UTF-16
 * bodies in either byte order, and a replaceable decoder for 8-bit text that is neither. Every
 * path goes one code point at a time. DecodeUtf8At and CodePointAt read a code point, and
 * AppendCodePoint and AppendUtf8 write one, so the same surrogate and range rules hold in each
 * direction. DecodeTextFile chooses the form from a BOM, a NUL byte or UTF-8 validity, and
 * EncodeTextFile writes that form back. Legacy text goes through one process-wide function
 * pointer, which is Latin-1 until SetLegacyTextDecoder replaces it.
 */
#include "model/text_codec.h"

#include <climits>
#include <cstdint>

namespace {

// Stands in for every byte or unit that is not a valid code point, so decoding and encoding never
// fail part-way.
constexpr char32_t kReplacement = 0xFFFD;
// Fixed at compile time: with a 16-bit wchar_t, surrogate pairs are built and read; otherwise each
// wchar_t holds a whole code point.
constexpr bool kWideIsUtf16 = sizeof(wchar_t) == 2;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Decodes one UTF-8 sequence at bytes[i]; returns its length, or 0 when it is not valid.
size_t DecodeUtf8At(const std::string& bytes, size_t i, char32_t& out) {
    // Reads each byte as unsigned, so comparisons with 0x80 and above work whether char is signed
    // or not.
    const auto at = [&](size_t k) { return static_cast<uint8_t>(bytes[k]); };
    const uint8_t lead = at(i);
    size_t length;
    char32_t c;
    // Lead bytes 0xC0, 0xC1 and 0xF5..0xFF, and continuation bytes 0x80..0xBF in lead position,
    // never start a valid sequence and fall through to 0.
    if (lead < 0x80) {
        out = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input is invalid; nothing is read past the end.
    if (i + length > bytes.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        // Each continuation byte must be 10xxxxxx, and its low six bits are shifted in: E2 82 AC
        // gives 0x2, then 0x82, then 0x20AC.
        if ((at(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (at(i + k) & 0x3F);
    }
    // The smallest value each length may carry, indexed by length; a value below it is an overlong
    // form, e.g. E0 80 80 decodes to 0 and is rejected.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || c > 0x10FFFF || IsSurrogate(c)) return 0;
    out = c;
    return length;
}

void AppendCodePoint(std::wstring& out, char32_t c) {
    // Example: U+1F600 minus 0x10000 is 0xF600, so the high unit is 0xD800 + 0x3D = 0xD83D and the
    // low unit is 0xDC00 + 0x200 = 0xDE00.
    if (kWideIsUtf16 && c > 0xFFFF) {
        c -= 0x10000;
        out += static_cast<wchar_t>(0xD800 + (c >> 10));
        out += static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
    } else {
        out += static_cast<wchar_t>(c);
    }
}

// Reads one code point of wide text at text[i]; returns the number of wchar_t it used.
size_t CodePointAt(const std::wstring& text, size_t i, char32_t& out) {
    const char32_t c = static_cast<char32_t>(text[i]) & (kWideIsUtf16 ? 0xFFFF : 0xFFFFFFFF);
    // A high surrogate joins only with a following low one; alone, or when it is the last unit, it
    // is read as one unit and becomes U+FFFD below.
    if (kWideIsUtf16 && c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
        const char32_t low = static_cast<char32_t>(text[i + 1]) & 0xFFFF;
        if (low >= 0xDC00 && low <= 0xDFFF) {
            out = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            return 2;
        }
    }
    out = (IsSurrogate(c) || c > 0x10FFFF) ? kReplacement : c;
    return 1;
}

// The input comes from CodePointAt, which already limits it to U+10FFFF with no surrogates, so
// four bytes always suffice.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16 body (after the BOM); false when its length is odd.
bool DecodeUtf16(const std::string& bytes, size_t start, bool bigEndian, std::wstring& out) {
    // An odd byte count cannot be whole units; DecodeTextFile then marks the file unreadable.
    if ((bytes.size() - start) % 2 != 0) return false;
    std::u16string units;
    units.reserve((bytes.size() - start) / 2);
    for (size_t i = start; i < bytes.size(); i += 2) {
        // The byte order decides which byte of each pair is the high one: the little-endian bytes
        // 41 00 give 0x0041.
        const auto hi = static_cast<uint8_t>(bytes[bigEndian ? i : i + 1]);
        const auto lo = static_cast<uint8_t>(bytes[bigEndian ? i + 1 : i]);
        units += static_cast<char16_t>((hi << 8) | lo);
    }
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        // Pairs are joined and lone surrogates replaced before AppendCodePoint splits them again,
        // so text read from a file never holds an unpaired surrogate.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (IsSurrogate(c)) {
            c = kReplacement;
        }
        AppendCodePoint(out, c);
    }
    return true;
}

std::wstring Latin1ToWide(const std::string& bytes) {
    std::wstring out;
    out.reserve(bytes.size());
    // The uint8_t cast maps bytes above 0x7F to 0x80..0xFF instead of sign-extending them.
    for (char b : bytes) out += static_cast<wchar_t>(static_cast<uint8_t>(b));
    return out;
}

// Starts as Latin-1, so legacy text decodes even before a system code page is installed.
LegacyTextDecoder g_legacyDecoder = Latin1ToWide;

}  // namespace

bool IsValidUtf8(const std::string& bytes) {
    char32_t c;
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = DecodeUtf8At(bytes, i, c);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::wstring Utf8ToWide(const std::string& bytes) {
    std::wstring out;
    out.reserve(bytes.size());
    char32_t c;
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = DecodeUtf8At(bytes, i, c);
        // An invalid sequence skips only its lead byte, and the next byte is tried as a new lead:
        // C3 41 gives U+FFFD then 'A'.
        if (length == 0) {
            AppendCodePoint(out, kReplacement);
            ++i;
        } else {
            AppendCodePoint(out, c);
            i += length;
        }
    }
    return out;
}

std::string WideToUtf8(const std::wstring& text) {
    std::string out;
    out.reserve(text.size());
    char32_t c;
    for (size_t i = 0; i < text.size();) {
        i += CodePointAt(text, i, c);
        AppendUtf8(out, c);
    }
    return out;
}

size_t CharacterCount(const std::wstring& text) {
    size_t count = 0;
    char32_t c;
    // Each pass counts one code point; a surrogate pair counts once.
    for (size_t i = 0; i < text.size(); ++count) i += CodePointAt(text, i, c);
    return count;
}

std::wstring CutToCharacters(const std::wstring& text, size_t count) {
    size_t i = 0;
    char32_t c;
    // Stops after `count` code points or at the end, so the cut always falls between code points;
    // a count of 0 gives empty text.
    for (size_t kept = 0; i < text.size() && kept < count; ++kept) i += CodePointAt(text, i, c);
    return text.substr(0, i);
}

std::wstring CutToUtf16Units(const std::wstring& text, size_t units) {
    size_t i = 0, used = 0;
    char32_t c;
    while (i < text.size()) {
        const size_t length = CodePointAt(text, i, c);
        // Counts UTF-16 units whatever the width of wchar_t. With one unit left, a character above
        // U+FFFF is dropped whole, not half kept.
        const size_t needs = c > 0xFFFF ? 2 : 1;
        if (used + needs > units) break;
        used += needs;
        i += length;
    }
    return text.substr(0, i);
}

DecodedText DecodeTextFile(const std::string& bytes) {
    DecodedText result;
    const auto startsWith = [&](const char* bom, size_t n) { return bytes.compare(0, n, bom, n) == 0; };
    // The UTF-16 BOMs are checked first because their bodies contain NUL bytes, which the next
    // check would reject. Input shorter than a BOM fails the compare.
    if (startsWith("\xFF\xFE", 2) || startsWith("\xFE\xFF", 2)) {
        const bool bigEndian = bytes[0] == '\xFE';
        result.encoding = bigEndian ? TextEncoding::Utf16Be : TextEncoding::Utf16Le;
        result.readable = DecodeUtf16(bytes, 2, bigEndian, result.text);
        // A broken body leaves no partial text, but the encoding still records the BOM that was
        // found.
        if (!result.readable) result.text.clear();
        return result;
    }
    // A NUL byte never belongs to an 8-bit text file: this is something else, not to be edited.
    if (bytes.find('\0') != std::string::npos) {
        result.readable = false;
        return result;
    }
    // After a UTF-8 BOM the body is decoded leniently, with bad bytes becoming U+FFFD. Without a
    // BOM, a single invalid byte sends the whole file to the legacy decoder. Empty input ends as
    // Utf8 with empty text.
    if (startsWith("\xEF\xBB\xBF", 3)) {
        result.encoding = TextEncoding::Utf8Bom;
        result.text = Utf8ToWide(bytes.substr(3));
    } else if (IsValidUtf8(bytes)) {
        result.encoding = TextEncoding::Utf8;
        result.text = Utf8ToWide(bytes);
    } else {
        result.encoding = TextEncoding::Legacy8Bit;
        result.text = DecodeLegacyText(bytes);
    }
    return result;
}

std::string EncodeTextFile(const std::wstring& text, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be) {
        const bool bigEndian = encoding == TextEncoding::Utf16Be;
        // The BOM goes first, so DecodeTextFile reads the same byte order back.
        std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        const auto put = [&](char16_t unit) {
            // put writes one unit in the chosen order: 0x20AC becomes 20 AC big-endian and AC 20
            // little-endian.
            const char hi = static_cast<char>(unit >> 8), lo = static_cast<char>(unit & 0xFF);
            out += bigEndian ? hi : lo;
            out += bigEndian ? lo : hi;
        };
        char32_t c;
        for (size_t i = 0; i < text.size();) {
            i += CodePointAt(text, i, c);
            if (c > 0xFFFF) {
                c -= 0x10000;
                put(static_cast<char16_t>(0xD800 + (c >> 10)));
                put(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
            } else {
                put(static_cast<char16_t>(c));
            }
        }
        return out;
    }
    // Utf8, Utf8Bom and Legacy8Bit all take this path; only Utf8Bom gets the three BOM bytes.
    const std::string body = WideToUtf8(text);
    return encoding == TextEncoding::Utf8Bom ? "\xEF\xBB\xBF" + body : body;
}

bool SameNameIgnoringCase(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    // Only A..Z fold, so letters outside ASCII must match exactly.
    const auto fold = [](wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + 32) : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

int LeadingInt(const std::wstring& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t' || text[i] == L'\r' || text[i] == L'\n')) ++i;
    bool negative = false;
    // Only one sign is taken; a second sign, or any non-digit, ends the number, so "+-5" gives 0.
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) negative = text[i++] == L'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        value = value * 10 + (text[i] - L'0');
        // INT_MAX + 1 itself is kept, so "-2147483648" becomes INT_MIN exactly; the break also
        // keeps long long from overflowing on long runs of digits.
        if (value > static_cast<long long>(INT_MAX) + 1) break;  // held at the end of the range, never wrapped
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// A null decoder restores Latin-1, so the pointer is never null when DecodeLegacyText calls it.
void SetLegacyTextDecoder(LegacyTextDecoder decoder) { g_legacyDecoder = decoder ? decoder : Latin1ToWide; }

// The pointer is read at each call, so a decoder installed later applies to every file decoded
// after it.
std::wstring DecodeLegacyText(const std::string& bytes) { return g_legacyDecoder(bytes); }

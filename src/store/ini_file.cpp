/*
 * Holds an INI file as a list of lines, each with its text, its own line end, its kind and its
 * trimmed name, so Text() gives back the file as it was read plus any edits. Load reads the bytes,
 * FromBytes decodes them and keeps the encoding, and Parse splits the text into lines. Lookups
 * find the first header of a section and search its body up to the next header. SetString and
 * RemoveKey edit lines and set changed_, which Save checks before it writes the file atomically in
 * the kept encoding. A file that cannot be decoded loads empty but flagged, and Save copies it
 * aside before it writes.
 */
#include "store/ini_file.h"

#include "store/store_file.h"
#include "model/text_codec.h"

namespace {

constexpr size_t npos = std::wstring::npos;

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// Only spaces and tabs count as blanks: "\t a \t" gives "a", and a line of blanks gives "".
std::wstring Trim(const std::wstring& text) {
    size_t first = 0, last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}


// "[name]" (blanks allowed around and inside the brackets) gives true and the trimmed name.
bool SectionHeader(const std::wstring& line, std::wstring& name) {
    const std::wstring text = Trim(line);
    if (text.size() < 2 || text.front() != L'[') return false;
    const size_t close = text.find(L']');
    if (close == npos) return false;
    // Text after ']' is ignored, so "[Apps] x" names Apps. "[]" is a section with an empty name.
    name = Trim(text.substr(1, close - 1));
    return true;
}

bool IsComment(const std::wstring& line) {
    const std::wstring text = Trim(line);
    return !text.empty() && (text[0] == L';' || text[0] == L'#');
}

// "key=value": the trimmed key; false for lines that hold no key.
bool KeyOf(const std::wstring& line, std::wstring& key) {
    // Comments are checked first, so ";a=b" holds no key.
    if (IsComment(line)) return false;
    const size_t equals = line.find(L'=');
    if (equals == npos) return false;
    key = Trim(line.substr(0, equals));
    // An empty key ("=1") or one that starts with '[' (such as "[x=1", which has no ']') leaves
    // the line as Other.
    return !key.empty() && key.front() != L'[';
}

bool IsQuote(wchar_t c) { return c == L'"' || c == L'\''; }

// The value part of a key line as a profile-string read gives it: blanks around it removed, then
// one pair of matching quotes around it removed.
std::wstring StoredValue(const std::wstring& raw) {
    std::wstring value = Trim(raw);
    // Quotes go only when both ends hold the same quote: "'a'" gives a, while a value that opens
    // with ' and closes with " is kept whole.
    if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

// The text written for a value, so that StoredValue gives the value back: a value ends at a NUL
// character, as a C string does; line breaks would start new lines in the file and become spaces;
// a value with blanks at an end, or that a reader would take as quoted, is put in double quotes.
std::wstring ValueForFile(const std::wstring& value) {
    // With no NUL, find returns npos and substr keeps the whole value.
    std::wstring text = value.substr(0, value.find(L'\0'));
    for (wchar_t& c : text)
        if (c == L'\r' || c == L'\n') c = L' ';
    // " a" is written as "\" a\"", and StoredValue strips the quotes back to " a". "'x'" is
    // written as "\"'x'\"", so only the outer double quotes come off on reading.
    const bool needsQuotes =
        !text.empty() && (IsBlank(text.front()) || IsBlank(text.back()) ||
                          (text.size() >= 2 && IsQuote(text.front()) && text.back() == text.front()));
    return needsQuotes ? L'"' + text + L'"' : text;
}

}  // namespace

IniFile::IniFile(std::wstring path) : path_(std::move(path)), encoding_(static_cast<int>(TextEncoding::Utf8)) {}

IniFile IniFile::Load(const std::wstring& path) {
    IniFile ini(path);
    const FileBytes file = ReadWholeFile(path);
    // A missing file is not unreadable; the first Save creates it.
    if (file.status == FileReadStatus::Missing) return ini;
    if (file.status == FileReadStatus::Failed) {
        ini.unreadable_ = true;
        return ini;
    }
    return FromBytes(file.bytes, path);
}

IniFile IniFile::FromBytes(const std::string& bytes, std::wstring path) {
    IniFile ini(std::move(path));
    const DecodedText decoded = DecodeTextFile(bytes);
    if (!decoded.readable) {
        // Bytes that cannot be decoded flag the file, unless there were no bytes.
        ini.unreadable_ = !bytes.empty();
        return ini;
    }
    // The decoded encoding is kept so that Bytes writes the file back in the same form.
    ini.encoding_ = static_cast<int>(decoded.encoding);
    ini.Parse(decoded.text);
    return ini;
}

IniFile::Line IniFile::MakeLine(std::wstring text, std::wstring end) {
    Line line{std::move(text), std::move(end), LineKind::Other, {}};
    // The section test comes first, so "[a=b]" is a header, not a key.
    if (SectionHeader(line.text, line.name))
        line.kind = LineKind::Section;
    else if (KeyOf(line.text, line.name))
        line.kind = LineKind::Key;
    return line;
}

void IniFile::Parse(const std::wstring& text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of(L"\r\n", start);
        if (end == npos) {
            lines_.push_back(MakeLine(text.substr(start), L""));
            break;
        }
        // "\r\n" is one line end, and a lone "\r" or "\n" ends a line by itself. "a\r\r\nb" gives
        // "a" ending "\r", "" ending "\r\n", and "b" with no end. A trailing line end adds no
        // empty last line.
        const size_t endLength = (text[end] == L'\r' && end + 1 < text.size() && text[end + 1] == L'\n') ? 2 : 1;
        lines_.push_back(MakeLine(text.substr(start, end - start), text.substr(end, endLength)));
        start = end + endLength;
    }
}

size_t IniFile::FindSection(const std::wstring& section) const {
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == LineKind::Section && SameNameIgnoringCase(lines_[i].name, section)) return i + 1;
    return npos;
}

size_t IniFile::FindKey(size_t body, const std::wstring& key) const {
    // The scan stops at the next header of any name.
    for (size_t i = body; i < lines_.size() && lines_[i].kind != LineKind::Section; ++i)
        if (lines_[i].kind == LineKind::Key && SameNameIgnoringCase(lines_[i].name, key)) return i;
    return npos;
}

std::wstring IniFile::GetString(const std::wstring& section, const std::wstring& key, size_t maxLength) const {
    const size_t body = FindSection(section);
    if (body == npos) return {};
    const size_t line = FindKey(body, key);
    if (line == npos) return {};
    const std::wstring& text = lines_[line].text;
    // A Key line always holds '=', and the value is everything after the first '='; it is cut to
    // maxLength characters, 49 by default.
    return CutToCharacters(StoredValue(text.substr(text.find(L'=') + 1)), maxLength);
}

int IniFile::GetInt(const std::wstring& section, const std::wstring& key) const {
    return LeadingInt(GetString(section, key));
}

bool IniFile::HasKey(const std::wstring& section, const std::wstring& key) const {
    const size_t body = FindSection(section);
    return body != npos && FindKey(body, key) != npos;
}

std::wstring IniFile::NewLineEnd() const {
    // New lines take the first line end found in the file, or "\r\n" when no line has one.
    for (const Line& line : lines_)
        if (!line.end.empty()) return line.end;
    return L"\r\n";
}

void IniFile::SetString(const std::wstring& section, const std::wstring& key, const std::wstring& value) {
    const std::wstring text = ValueForFile(value);
    size_t body = FindSection(section);
    if (body != npos) {
        const size_t line = FindKey(body, key);
        if (line != npos) {
            std::wstring& current = lines_[line].text;
            // Keep the key as the file spells it and the blanks after "=".
            size_t valueStart = current.find(L'=') + 1;
            while (valueStart < current.size() && IsBlank(current[valueStart])) ++valueStart;
            // Blanks after '=' are skipped so they stay on the line. Comparing the stored forms
            // means setting "dpiosd = 1" to 1 changes nothing and leaves changed_ false.
            if (StoredValue(current.substr(valueStart)) == StoredValue(text)) return;
            current = current.substr(0, valueStart) + text;
            changed_ = true;
            return;
        }
    }
    const std::wstring end = NewLineEnd();
    changed_ = true;
    if (body == npos) {
        // An unterminated last line gets a line end first, so the new header does not join it.
        if (!lines_.empty() && lines_.back().end.empty()) lines_.back().end = end;
        lines_.push_back(MakeLine(L"[" + section + L"]", end));
        lines_.push_back(MakeLine(key + L"=" + text, end));
        return;
    }
    // After the section's last non-blank line, so blank lines that part sections stay in place.
    size_t insertAt = body;
    // insertAt ends after the body's last non-blank line, comments included. With a body of "a=1",
    // a blank line and then the next header, the key goes after "a=1" and the blank line stays
    // before the header.
    for (size_t i = body; i < lines_.size() && lines_[i].kind != LineKind::Section; ++i)
        if (!Trim(lines_[i].text).empty()) insertAt = i + 1;
    // The line before the new key may be the file's unterminated last line; it gets a line end
    // first.
    if (insertAt > 0 && lines_[insertAt - 1].end.empty()) lines_[insertAt - 1].end = end;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), MakeLine(key + L"=" + text, end));
}

std::vector<IniFile::Entry> IniFile::Entries() const {
    std::vector<Entry> entries;
    std::wstring section;
    size_t sectionLine = 0;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == LineKind::Section) {
            section = line.name;
            // sectionLine is the header's line from 1; entries before any header keep the section
            // "" and 0.
            sectionLine = i + 1;
            continue;
        }
        if (Trim(line.text).empty() || IsComment(line.text)) continue;
        // Lines that are not keys are kept with isKey false, so a reader can refuse them by line
        // number.
        Entry entry{i + 1, section, sectionLine, Trim(line.text), line.kind == LineKind::Key, {}, {}};
        if (entry.isKey) {
            entry.key = line.name;
            entry.value = StoredValue(line.text.substr(line.text.find(L'=') + 1));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool IniFile::RemoveKey(const std::wstring& section, const std::wstring& key) {
    bool removed = false;
    bool inSection = false;
    for (size_t i = 0; i < lines_.size();) {
        const Line& line = lines_[i];
        // inSection is updated at every header, so the key goes from every section of that name;
        // keys before the first header are never removed.
        if (line.kind == LineKind::Section) inSection = SameNameIgnoringCase(line.name, section);
        if (inSection && line.kind == LineKind::Key && SameNameIgnoringCase(line.name, key)) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
            removed = changed_ = true;
            // erase moves the next line into i, so i is not advanced.
            continue;
        }
        ++i;
    }
    return removed;
}

void IniFile::SetInt(const std::wstring& section, const std::wstring& key, int value) {
    SetString(section, key, std::to_wstring(value));
}

std::wstring IniFile::Text() const {
    std::wstring text;
    for (const Line& line : lines_) {
        text += line.text;
        text += line.end;
    }
    return text;
}

std::string IniFile::Bytes() const { return EncodeTextFile(Text(), static_cast<TextEncoding>(encoding_)); }

bool IniFile::Save() {
    // Nothing changed: true without touching the disk, even for a file that does not exist.
    if (!changed_) return true;
    if (unreadable_) {
        // The undecodable file is copied aside before it is replaced; when that copy fails the
        // file is left as it was.
        if (!KeepUnreadableCopy(path_)) return false;
    }
    if (!WriteFileAtomically(path_, Bytes())) return false;
    // Clearing both flags means a second Save writes nothing and makes no second copy.
    changed_ = false;
    unreadable_ = false;
    return true;
}

#pragma once
// A private-profile INI file held in memory: read whole, edited in place, written back whole.
// Sections and keys match without regard to ASCII case; comments, blank lines, unknown keys and
// line ends are kept; a save writes the file once, atomically, and only when something changed.
#include <cstddef>
#include <string>
#include <vector>

class IniFile {
public:
    // Values read the way a 50-character profile-string buffer reads them.
    static constexpr size_t kValueLength = 49;

    // Reads the file at `path`; a missing file is an empty document (created by the first save).
    static IniFile Load(const std::wstring& path);
    // A document from a file's bytes, saved to `path`.
    static IniFile FromBytes(const std::string& bytes, std::wstring path = {});
    // An empty document that is saved to `path`.
    explicit IniFile(std::wstring path = {});

    // The value of section/key with surrounding blanks and one pair of surrounding quotes removed,
    // at most `maxLength` characters; empty when the file, the section or the key is missing.
    std::wstring GetString(const std::wstring& section, const std::wstring& key,
                           size_t maxLength = kValueLength) const;
    // The leading decimal number of GetString ("12x" -> 12, "abc" -> 0, "-1" -> -1).
    int GetInt(const std::wstring& section, const std::wstring& key) const;
    bool HasKey(const std::wstring& section, const std::wstring& key) const;

    // Every line that is neither blank nor a comment and no section header, in file order, with
    // the section it stands in (empty before the first header): what a reader that checks each
    // line of a file needs.
    struct Entry {
        size_t lineNumber = 0;  // from 1
        std::wstring section;   // as the file spells it
        size_t sectionLine = 0; // the line of its header (0 before the first)
        std::wstring text;      // the line, trimmed
        bool isKey = false;     // "key=value"
        std::wstring key;       // trimmed
        std::wstring value;     // as GetString reads it, not cut
    };
    std::vector<Entry> Entries() const;
    // Removes every line of `key` in every section of that name; true when one went.
    bool RemoveKey(const std::wstring& section, const std::wstring& key);

    // Replaces the value in place, or appends the key to the end of its section, or appends the
    // section to the end of the file. A value ends at a NUL character; line breaks in it would
    // start new lines in the file and are turned into spaces; a value with blanks at an end or in
    // quotes is written in quotes, so that it reads back as it was given.
    void SetString(const std::wstring& section, const std::wstring& key, const std::wstring& value);
    void SetInt(const std::wstring& section, const std::wstring& key, int value);

    // Writes the file when something changed; true when the file on disk holds this document.
    // A file that existed but could not be read as text is first copied aside (KeepUnreadableCopy);
    // when that copy cannot be made nothing is written.
    bool Save();

    bool Changed() const { return changed_; }
    bool WasUnreadable() const { return unreadable_; }
    const std::wstring& Path() const { return path_; }
    // The whole document as text, and as the bytes Save writes (in the form the file had).
    std::wstring Text() const;
    std::string Bytes() const;

private:
    enum class LineKind { Other, Section, Key };  // Other: blank, comment or anything unknown
    struct Line {
        std::wstring text;
        std::wstring end;   // "\r\n", "\n", "\r" or empty on an unterminated last line
        LineKind kind = LineKind::Other;
        std::wstring name;  // the section's or the key's name, trimmed
    };
    static Line MakeLine(std::wstring text, std::wstring end);

    void Parse(const std::wstring& text);
    // Index of the first line of the section's body (after its header), or npos.
    size_t FindSection(const std::wstring& section) const;
    // Index of the key's line within the section whose body starts at `body`, or npos.
    size_t FindKey(size_t body, const std::wstring& key) const;
    std::wstring NewLineEnd() const;

    std::wstring path_;
    std::vector<Line> lines_;
    int encoding_ = 0;  // TextEncoding of the file read, kept on rewrite
    bool changed_ = false;
    bool unreadable_ = false;
};

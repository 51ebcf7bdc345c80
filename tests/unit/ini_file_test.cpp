/*
 * Tests IniFile, the store's reader and writer of INI text. Load reads a file into memory, and
 * section and key names are matched without regard to case. Get calls read from that copy; Set
 * calls change it and mark it Changed. Save writes the copy back only when something changed,
 * keeping every untouched line, comment, line end and text encoding. Values are written so that
 * they cannot add lines. A file that is not text is moved aside before it is replaced, and
 * StoreFilesWritten counts the writes that really happen.
 */
#include "store/ini_file.h"

#include <gtest/gtest.h>

#include "store/store_file.h"
#include "support/temp_folder.h"

namespace {

class IniFileTest : public ::testing::Test {
protected:
    // Joins the temporary folder and the name into the wide path that IniFile takes.
    std::wstring File(const std::string& name) { return JoinPath(dir.Wide(), Utf8ToWide(name)); }
    TempFolder dir;
};

TEST_F(IniFileTest, AnEditKeepsEverythingItDidNotTouch) {
    // This input mixes CRLF ends, a comment before any section, mixed-case names, spaces around
    // '=', and no line end after the last line.
    const std::string original =
        "; written by hand\r\n"
        "[Extra]\r\n"
        "Unknown = keep me\r\n"
        "\r\n"
        "[keyfunc]\r\n"
        "KEY1 = old\r\n"
        "# another comment\r\n"
        "key2=two\r\n"
        "\r\n"
        "[Tail]\r\n"
        "last=1";
    dir.Write("a.ini", original);
    IniFile ini = IniFile::Load(File("a.ini"));
    EXPECT_EQ(ini.GetString(L"KeyFunc", L"key1"), L"old");
    // key1 is found under [keyfunc] despite the case. key3 goes into the same section through
    // "KEYFUNC", and the missing [Light] section is created.
    ini.SetString(L"KeyFunc", L"key1", L"new");
    ini.SetString(L"KEYFUNC", L"key3", L"three");
    ini.SetString(L"Light", L"LightMode", L"2");
    ASSERT_TRUE(ini.Save());
    // The original "KEY1 = " spelling is kept and key3 is placed after key2, ahead of the blank
    // line. The new section is appended at the end, and the last line gains a CRLF.
    EXPECT_EQ(dir.Read("a.ini"),
              "; written by hand\r\n"
              "[Extra]\r\n"
              "Unknown = keep me\r\n"
              "\r\n"
              "[keyfunc]\r\n"
              "KEY1 = new\r\n"
              "# another comment\r\n"
              "key2=two\r\n"
              "key3=three\r\n"
              "\r\n"
              "[Tail]\r\n"
              "last=1\r\n"
              "[Light]\r\n"
              "LightMode=2\r\n");
}

TEST_F(IniFileTest, ReadsLikeAProfileStringBuffer) {
    const std::string sixty(60, 'x');
    dir.Write("b.ini", "[S]\nempty=\nlong=" + sixty + "\nnum=12x\nneg=-1\nword=abc\n ; k=comment\n");
    const IniFile ini = IniFile::Load(File("b.ini"));
    EXPECT_EQ(ini.GetString(L"S", L"missing"), L"");
    EXPECT_EQ(ini.GetString(L"Nope", L"long"), L"");
    EXPECT_EQ(ini.GetString(L"S", L"empty"), L"");
    // Names match without regard to case. By default only 49 characters come back, while a limit
    // of 1000 returns all 60.
    EXPECT_EQ(ini.GetString(L"s", L"LONG"), std::wstring(49, L'x'));
    EXPECT_EQ(ini.GetString(L"S", L"long", 1000), std::wstring(60, L'x'));
    // GetInt reads leading digits and a minus sign: "12x" gives 12, "-1" gives -1, and "abc" gives
    // 0.
    EXPECT_EQ(ini.GetInt(L"S", L"num"), 12);
    EXPECT_EQ(ini.GetInt(L"S", L"neg"), -1);
    EXPECT_EQ(ini.GetInt(L"S", L"word"), 0);
    // A line that starts with a blank and then ';' is a comment, so it yields no key.
    EXPECT_FALSE(ini.HasKey(L"S", L"; k"));
    EXPECT_EQ(IniFile::Load(File("absent.ini")).GetString(L"S", L"num"), L"");
}

TEST_F(IniFileTest, WritesOnlyWhenSomethingChanged) {
    // Built from a path without loading, so the section and key are new and the first Save must
    // write.
    IniFile ini(File("c.ini"));
    ini.SetInt(L"S", L"a", 1);
    const auto before = StoreFilesWritten();
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(StoreFilesWritten(), before + 1);
    EXPECT_EQ(dir.Read("c.ini"), "[S]\r\na=1\r\n");

    IniFile again = IniFile::Load(File("c.ini"));
    // The same value under differently cased names is not a change, so Save succeeds and the write
    // counter stays put.
    again.SetInt(L"s", L"A", 1);
    EXPECT_FALSE(again.Changed());
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(StoreFilesWritten(), before + 1);
    EXPECT_EQ(dir.List(), std::vector<std::string>{"c.ini"});  // no temporary left behind
}

TEST_F(IniFileTest, ChineseTextSurvivesAWriteAndARead) {
    IniFile ini(File("zh.ini"));
    ini.SetString(L"KeyFunc", L"key1", L"\u5DE6\u952E\u5355\u51FB");
    ASSERT_TRUE(ini.Save());
    // The wide text is written as UTF-8 with no byte-order mark.
    EXPECT_EQ(dir.Read("zh.ini"), "[KeyFunc]\r\nkey1=\xE5\xB7\xA6\xE9\x94\xAE\xE5\x8D\x95\xE5\x87\xBB\r\n");
    EXPECT_EQ(IniFile::Load(File("zh.ini")).GetString(L"KeyFunc", L"key1"), L"\u5DE6\u952E\u5355\u51FB");
}

TEST_F(IniFileTest, AUtf16FileStaysUtf16AndKeepsItsLineEnds) {
    // This file is UTF-16LE with LF ends. After the edit it stays UTF-16LE, and the new line also
    // ends with LF.
    dir.Write("w.ini", EncodeTextFile(L"[S]\nk=\u4E2D\n", TextEncoding::Utf16Le));
    IniFile ini = IniFile::Load(File("w.ini"));
    EXPECT_EQ(ini.GetString(L"S", L"k"), L"\u4E2D");
    ini.SetString(L"S", L"j", L"\u6587");
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(dir.Read("w.ini"), EncodeTextFile(L"[S]\nk=\u4E2D\nj=\u6587\n", TextEncoding::Utf16Le));
}

TEST_F(IniFileTest, AValueCannotStartNewLinesInTheFile) {
    IniFile ini(File("n.ini"));
    // Each CR and LF becomes a space, so this value cannot create a [KeyFunc] line or a key2.
    ini.SetString(L"KeyFunc", L"key1", L"a\r\n[KeyFunc]\r\nkey2=b");
    ini.SetString(L"KeyFunc", L"key3", std::wstring(L"c\0d", 3));  // a C string ends at NUL
    ASSERT_TRUE(ini.Save());
    const IniFile back = IniFile::Load(File("n.ini"));
    EXPECT_EQ(back.GetString(L"KeyFunc", L"key2"), L"");
    EXPECT_EQ(back.GetString(L"KeyFunc", L"key1", 100), L"a  [KeyFunc]  key2=b");
    EXPECT_EQ(back.GetString(L"KeyFunc", L"key3"), L"c");
}

TEST_F(IniFileTest, QuotesAndOuterBlanksReadLikeAProfileStringAndSurviveAWrite) {
    // Reading strips a matching pair of double or single quotes and keeps blanks inside them. A
    // lone quote or a mixed pair is kept as it is.
    dir.Write("q.ini", "[S]\nspaced=\"Firmware \"\nsingle='x'\nodd=\"x\nmixed=\"x'\n");
    const IniFile read = IniFile::Load(File("q.ini"));
    EXPECT_EQ(read.GetString(L"S", L"spaced"), L"Firmware ");
    EXPECT_EQ(read.GetString(L"S", L"single"), L"x");
    EXPECT_EQ(read.GetString(L"S", L"odd"), L"\"x");
    EXPECT_EQ(read.GetString(L"S", L"mixed"), L"\"x'");

    // Each of these values has outer blanks or quotes that could be lost when written bare. A
    // round trip must return them exactly.
    const std::wstring values[] = {L" lead", L"trail ", L"\"quoted\"", L"'a'", L"\"", L"''", L"Ctrl+'", L"a\"b"};
    IniFile ini(File("r.ini"));
    for (size_t i = 0; i < std::size(values); ++i) ini.SetString(L"S", L"k" + std::to_wstring(i), values[i]);
    ASSERT_TRUE(ini.Save());
    const IniFile back = IniFile::Load(File("r.ini"));
    for (size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(back.GetString(L"S", L"k" + std::to_wstring(i)), values[i]);
        // Reloading for each value makes the Changed check compare against the file as written.
        // Setting the same value again must not count as a change.
        IniFile again = IniFile::Load(File("r.ini"));
        again.SetString(L"S", L"k" + std::to_wstring(i), values[i]);
        EXPECT_FALSE(again.Changed()) << i;
    }
}

TEST_F(IniFileTest, AFileThatIsNotTextIsKeptAsideBeforeItIsReplaced) {
    // The length 8 is needed because the literal holds a NUL byte.
    const std::string binary("\x01\x02\0\x03junk", 8);
    dir.Write("bad.ini", binary);
    IniFile ini = IniFile::Load(File("bad.ini"));
    EXPECT_TRUE(ini.WasUnreadable());
    EXPECT_EQ(ini.GetString(L"S", L"k"), L"");
    ini.SetInt(L"S", L"k", 5);
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(dir.Read("bad.ini"), "[S]\r\nk=5\r\n");
    const std::vector<std::string> names = dir.List();
    ASSERT_EQ(names.size(), 2u);
    // The aside copy keeps the original bytes under the file name followed by ".unreadable-".
    EXPECT_EQ(names[1].rfind("bad.ini.unreadable-", 0), 0u);
    EXPECT_EQ(dir.Read(names[1]), binary);
}

TEST_F(IniFileTest, AWriteIntoAMissingFolderIsLostAndCreatesNothing) {
    // Saving into a folder that does not exist fails and creates no folder.
    IniFile ini(File("nowhere/x.ini"));
    ini.SetInt(L"S", L"k", 1);
    EXPECT_FALSE(ini.Save());
    EXPECT_FALSE(dir.Exists("nowhere"));
}

}  // namespace

/*
 * Tests the macro store's two files in a profile folder: the JSON document of macros and the INI
 * line of their names. Each test saves through the fixture's store or writes file text by hand,
 * then reloads and compares field by field. Macro fills every field with a fixed value so a round
 * trip shows any field that is lost. The parameterised suites feed damaged and partly understood
 * files. They check that whatever can be read loads, and that the original text is copied to a
 * file named "macroInfo.json.unreadable-…" before the next save replaces it. MacroLibraryFromJson
 * is also called directly, so its fit result can be checked.
 */
#include "store/macro_files.h"

#include <gtest/gtest.h>

#include "support/store_fixture.h"

namespace {

// The event count is read before the events are moved in, because a moved-from vector's size is
// not to be relied on; with TwoKeyEvents macrokeynum comes out 3.
MacroEntry Macro(const std::wstring& name, std::vector<MacroEvent> events) {
    MacroEntry entry;
    entry.name = name;
    entry.strno = L"A1b2C3d4E5f6G7h8I9j0";
    entry.cyclenum = 3;
    entry.cyclemode = 2;
    entry.delaymode = 1;
    entry.delaytime = 10;
    entry.bytenum = 42;
    entry.macrokeynum = static_cast<int>(events.size());
    entry.events = std::move(events);
    return entry;
}

// Three events, a "Time" entry between two "A" entries, so each round-trip check can tell the
// middle event (keycode "120") from the last (flag "2").
std::vector<MacroEvent> TwoKeyEvents() {
    return {{L"A", L"4", L"1", 0, 0}, {L"Time", L"120", L"9", 0, 0}, {L"A", L"4", L"2", 0, 0}};
}

class MacroFilesTest : public StoreTest {
protected:
    // Every test in this fixture reads and writes under Profile_zh; nothing else is created here.
    void SetUp() override { dir.MakeFolder("Profile_zh"); }
    // The library is reset first so nothing from the earlier state survives a load. Names are
    // loaded second because they are laid in order onto entries already loaded, and extra names
    // are dropped.
    void Reload() {
        macros = MacroLibrary();
        store.LoadMacroLibrary();
        store.LoadMacroNames();
    }
};

// Members are written in the byte order of their keys, so "10" to "12" come before "2" and
// "number" comes last. Loading still gives numeric order, m1 to m12; delaytime = k tags each entry
// so a shuffle would show.
TEST_F(MacroFilesTest, TwelveMacrosAreWrittenInByteOrderAndLoadBackInLibraryOrder) {
    for (int k = 1; k <= 12; ++k) {
        macros.entries.push_back(Macro(L"m" + std::to_wstring(k), TwoKeyEvents()));
        macros.entries.back().delaytime = k;
    }
    macros.number = 12;
    macros.macrosn = 12;
    store.SaveMacroLibrary();
    store.SaveMacroNames();

    const std::string text = dir.Read("Profile_zh/macroInfo.json");
    std::vector<size_t> at;
    // Each search string carries a newline and eight spaces of indent, so it matches only members
    // at macro level, not the numbered events nested one level deeper.
    for (const char* member : {"\n        \"1\": {", "\n        \"10\":", "\n        \"11\":", "\n        \"12\":",
                               "\n        \"2\":", "\n        \"9\":", "\n        \"number\": 12"})
        at.push_back(text.find(member));
    for (size_t i = 0; i < at.size(); ++i) ASSERT_NE(at[i], std::string::npos) << i;
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    EXPECT_EQ(text.back(), '}');
    // The names are joined by '#' on one line, with CRLF line ends and macrosn on its own line.
    EXPECT_EQ(dir.Read("Profile_zh/macroname.ini"), "[Macro]\r\nmacroname=m1#m2#m3#m4#m5#m6#m7#m8#m9#m10#m11#m12\r\nmacrosn=12\r\n");

    Reload();
    ASSERT_EQ(macros.entries.size(), 12u);
    EXPECT_EQ(macros.number, 12);
    EXPECT_EQ(macros.macrosn, 12);
    for (int k = 1; k <= 12; ++k) {
        const MacroEntry& entry = macros.entries[static_cast<size_t>(k - 1)];
        EXPECT_EQ(entry.name, L"m" + std::to_wstring(k));
        EXPECT_EQ(entry.delaytime, k);
        EXPECT_EQ(entry.bytenum, 42);
        EXPECT_EQ(entry.cyclemode, 2);
        EXPECT_EQ(entry.macrokeynum, 3);
        ASSERT_EQ(entry.events.size(), 3u);
        EXPECT_EQ(entry.events[1].keycode, L"120");
        EXPECT_EQ(entry.events[2].flag, L"2");
    }
}

// The layout is four-space indentation with keys sorted. Each macro's numbered events sit before
// its named members, because "1" sorts before "bytenum". bytenum is written as a string while the
// other counts are numbers. "number" comes out as 2, the two entries given.
TEST_F(MacroFilesTest, TheDocumentHasTheFileLayout) {
    macros.entries = {Macro(L"empty", {}), Macro(L"moves", {{L"L: 3", L"5", L"10", 253, 4}})};
    EXPECT_EQ(MacroLibraryToJson(macros),
              "{\n"
              "    \"macroinfo\": {\n"
              "        \"1\": {\n"
              "            \"bytenum\": \"42\",\n"
              "            \"cyclemode\": 2,\n"
              "            \"cyclenum\": 3,\n"
              "            \"delaymode\": 1,\n"
              "            \"delaytime\": 10,\n"
              "            \"macrokeynum\": 0,\n"
              "            \"strno\": \"A1b2C3d4E5f6G7h8I9j0\"\n"
              "        },\n"
              "        \"2\": {\n"
              "            \"1\": {\n"
              "                \"flag\": \"10\",\n"
              "                \"ix\": 253,\n"
              "                \"iy\": 4,\n"
              "                \"keycode\": \"5\",\n"
              "                \"keyname\": \"L: 3\"\n"
              "            },\n"
              "            \"bytenum\": \"42\",\n"
              "            \"cyclemode\": 2,\n"
              "            \"cyclenum\": 3,\n"
              "            \"delaymode\": 1,\n"
              "            \"delaytime\": 10,\n"
              "            \"macrokeynum\": 1,\n"
              "            \"strno\": \"A1b2C3d4E5f6G7h8I9j0\"\n"
              "        },\n"
              "        \"number\": 2\n"
              "    }\n"
              "}");
}

// Strings and numbers are both accepted. "4x" loads as 4 and 1.5 as 1, a number given for strno or
// flag loads as its text, a missing text member loads as "null" and a missing number as 0. The fit
// is still Whole.
TEST_F(MacroFilesTest, HandEditedValuesLoadByTheirText) {
    MacroLibrary library;
    EXPECT_EQ(MacroLibraryFromJson(R"({"macroinfo": {"number": "1", "1": {
        "macrokeynum": "2", "strno": 12345, "bytenum": 7, "cyclenum": "4x", "delaymode": 1.5,
        "1": {"keyname": "E", "keycode": "1e", "flag": 1, "ix": "3", "iy": -2},
        "2": {"keyname": "F"}}}})", library),
              MacroFileFit::Whole);
    ASSERT_EQ(library.entries.size(), 1u);
    const MacroEntry& entry = library.entries[0];
    EXPECT_EQ(entry.strno, L"12345");
    EXPECT_EQ(entry.bytenum, 7);
    EXPECT_EQ(entry.cyclenum, 4);
    EXPECT_EQ(entry.delaymode, 1);
    EXPECT_EQ(entry.cyclemode, 0);  // missing: "null"
    ASSERT_EQ(entry.events.size(), 2u);
    EXPECT_EQ(entry.events[0].keycode, L"1e");
    EXPECT_EQ(entry.events[0].flag, L"1");
    EXPECT_EQ(entry.events[0].ix, 3);
    EXPECT_EQ(entry.events[0].iy, -2);
    EXPECT_EQ(entry.events[1].keycode, L"null");
    EXPECT_EQ(entry.events[1].ix, 0);
}

// Three save-and-load cycles check that escaping does not pile up. The last check reads the raw
// file for the name in UTF-8, with the backslash and quotes escaped JSON style.
TEST_F(MacroFilesTest, TextsKeepBackslashesQuotesAndChineseThroughEverySaveAndLoad) {
    const std::wstring name = L"\u5DE6\u952E a\\b \"q\"";
    macros.entries = {Macro(L"x", {{name, L"1", L"3", 0, 0}})};
    for (int cycle = 0; cycle < 3; ++cycle) {
        store.SaveMacroLibrary();
        Reload();
        ASSERT_EQ(macros.entries.size(), 1u);
        EXPECT_EQ(macros.entries[0].events[0].keyname, name) << "cycle " << cycle;
    }
    EXPECT_NE(dir.Read("Profile_zh/macroInfo.json").find("\"\xE5\xB7\xA6\xE9\x94\xAE a\\\\b \\\"q\\\"\""), std::string::npos);
}

// The cut counts characters, not bytes: 29 of the 40 Chinese characters survive, which is 87 bytes
// in UTF-8, and 29 of the 35 's' in strno.
TEST_F(MacroFilesTest, TextsAreCutTo29Characters) {
    macros.entries = {Macro(L"x", {{std::wstring(40, L'\u4E2D'), L"4", L"1", 0, 0}})};
    macros.entries[0].strno = std::wstring(35, L's');
    store.SaveMacroLibrary();
    Reload();
    EXPECT_EQ(macros.entries[0].events[0].keyname, std::wstring(29, L'\u4E2D'));
    EXPECT_EQ(macros.entries[0].strno, std::wstring(29, L's'));
}

// With three names and two macros, "three" is dropped while macrosn is still read as 3. Without a
// macrosn line it loads 0, and the second macro's name stays empty.
TEST_F(MacroFilesTest, NamesAreGivenInOrderAndExtraNamesIgnored) {
    dir.Write("Profile_zh/macroInfo.json", MacroLibraryToJson(MacroLibrary{{Macro(L"", {}), Macro(L"", {})}, 2, 0}));
    dir.Write("Profile_zh/macroname.ini", "[Macro]\nmacroname=one#two#three\nmacrosn=3\n");
    Reload();
    ASSERT_EQ(macros.entries.size(), 2u);
    EXPECT_EQ(macros.entries[0].name, L"one");
    EXPECT_EQ(macros.entries[1].name, L"two");
    EXPECT_EQ(macros.macrosn, 3);

    dir.Write("Profile_zh/macroname.ini", "[Macro]\nmacroname=solo\n");
    Reload();
    EXPECT_EQ(macros.entries[0].name, L"solo");
    EXPECT_EQ(macros.entries[1].name, L"");
    EXPECT_EQ(macros.macrosn, 0);
}

// 120 names of 45 'a' plus the index: ten of 46 characters, ninety of 47 and twenty of 48. Joined
// by 119 '#', the macroname value is 5,769 characters long, and the last name must still come back
// whole.
TEST_F(MacroFilesTest, LongLibrariesKeepEveryName) {
    for (int k = 0; k < 120; ++k) macros.entries.push_back(Macro(std::wstring(45, L'a') + std::to_wstring(k), {}));
    store.SaveMacroLibrary();
    store.SaveMacroNames();
    Reload();
    ASSERT_EQ(macros.entries.size(), 120u);
    EXPECT_EQ(macros.entries[119].name, std::wstring(45, L'a') + L"119");
}

// Saving an empty library writes no file: the listing still shows only the folder SetUp made.
TEST_F(MacroFilesTest, MissingFilesGiveAnEmptyLibrary) {
    Reload();
    EXPECT_TRUE(macros.entries.empty());
    EXPECT_EQ(macros.number, 0);
    EXPECT_EQ(macros.macrosn, 0);
    config.language = 3;
    store.SaveMacroLibrary();
    store.SaveMacroNames();
    EXPECT_EQ(dir.List(), std::vector<std::string>{"Profile_zh"});
}

struct DamagedCase {
    const char* name;
    std::string text;
};
// Prints the case name, so gtest reports show the case rather than the raw file bytes.
void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }


class DamagedMacroFileTest : public MacroFilesTest, public ::testing::WithParamInterface<DamagedCase> {};

// A damaged file loads as empty. The first save copies its exact text aside before replacing it;
// index 1 of the listing is that copy. The reload shows the replacement loads.
TEST_P(DamagedMacroFileTest, LoadsEmptyAndIsKeptAsideBeforeTheNextSave) {
    dir.Write("Profile_zh/macroInfo.json", GetParam().text);
    Reload();
    EXPECT_TRUE(macros.entries.empty());
    macros.entries = {Macro(L"new", TwoKeyEvents())};
    store.SaveMacroLibrary();
    const std::vector<std::string> names = dir.List("Profile_zh");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1].rfind("macroInfo.json.unreadable-", 0), 0u);
    EXPECT_EQ(dir.Read("Profile_zh/" + names[1]), GetParam().text);
    Reload();
    EXPECT_EQ(macros.entries.size(), 1u);
}

// Four kinds of damage: cut-off JSON, an array at the top, an array nested where an event value is
// expected, and binary bytes. The binary text is built with length 6 so its NUL byte is kept.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedMacroFileTest,
    ::testing::Values(DamagedCase{"Truncated", R"({"macroinfo": {"number": 1, "1": {"strno": "abc)"},
                      DamagedCase{"NotAMacroFile", R"([1, 2, 3])"},
                      DamagedCase{"NestedTooDeep", R"({"macroinfo": {"1": {"1": {"keyname": [[1]]}}}})"},
                      DamagedCase{"Binary", std::string("\x89PNG\0\x01", 6)}),
    [](const auto& info) { return std::string(info.param.name); });

// An older tool wrote the macro file in the system code page (natively Latin-1 stands in for it;
// the Windows program decodes with the real one). It loads as the INI reader reads such a file; the
// next save writes UTF-8 and keeps the original aside, once.
TEST_F(MacroFilesTest, AFileInTheSystemCodePageLoadsAndIsKeptAsideOnceWhenSavedAsUtf8) {
    // The keyname holds a single non-UTF-8 byte, which is how this file is recognised as written
    // in the system code page.
    const std::string original =
        "{\"macroinfo\": {\"number\": 2, "
        "\"1\": {\"macrokeynum\": 1, \"strno\": \"abc\", \"cyclenum\": 1, \"cyclemode\": 0, \"delaymode\": 0, "
        "\"delaytime\": 0, \"bytenum\": \"0\", \"1\": {\"keyname\": \"Caf\xE9\", \"keycode\": \"4\", \"flag\": \"1\", "
        "\"ix\": 0, \"iy\": 0}}, "
        "\"2\": {\"macrokeynum\": 0, \"strno\": \"def\", \"cyclenum\": 1, \"cyclemode\": 0, \"delaymode\": 0, "
        "\"delaytime\": 0, \"bytenum\": \"0\"}}}";
    dir.Write("Profile_zh/macroInfo.json", original);
    dir.Write("Profile_zh/macroname.ini", "[Macro]\r\nmacroname=one#two\r\nmacrosn=2\r\n");
    Reload();
    ASSERT_EQ(macros.entries.size(), 2u);
    EXPECT_EQ(macros.entries[0].events[0].keyname, L"Caf\u00E9");
    EXPECT_EQ(macros.entries[1].name, L"two");

    // Two saves in a row: only the first makes a copy, because by then the file on disk is UTF-8
    // written by the store.
    store.SaveMacroFiles();
    store.SaveMacroFiles();
    const std::vector<std::string> names = dir.List("Profile_zh");
    ASSERT_EQ(names.size(), 3u);  // the two files and one copy
    EXPECT_EQ(names[1].rfind("macroInfo.json.unreadable-", 0), 0u);
    EXPECT_EQ(dir.Read("Profile_zh/" + names[1]), original);
    EXPECT_NE(dir.Read("Profile_zh/macroInfo.json").find("Caf\xC3\xA9"), std::string::npos);
    Reload();
    ASSERT_EQ(macros.entries.size(), 2u);
    EXPECT_EQ(macros.entries[0].events[0].keyname, L"Caf\u00E9");
}

// Counts and member text here are checked only against the entries produced.
TEST_F(MacroFilesTest, ADamagedCountDoesNotInventMacros) {
    // Counts are bounded by the numbered members really there: no macro with strno "null", no event
    // that would be uploaded as 00 00 00 00.
    MacroLibrary library;
    // number says 3 but two macros are present, so two load and number is lowered to 2.
    // macrokeynum 2 with one event present becomes 1. The fit is Partly.
    EXPECT_EQ(MacroLibraryFromJson(R"({"macroinfo": {"number": 3, "1": {"strno": "a", "macrokeynum": 2,
        "1": {"keyname": "A", "keycode": "4", "flag": "1"}}, "2": {"strno": "b"}}})", library), MacroFileFit::Partly);
    ASSERT_EQ(library.entries.size(), 2u);
    EXPECT_EQ(library.number, 2);
    EXPECT_EQ(library.entries[1].strno, L"b");
    ASSERT_EQ(library.entries[0].events.size(), 1u);
    EXPECT_EQ(library.entries[0].macrokeynum, 1);
    EXPECT_EQ(library.entries[0].events[0].keyname, L"A");

    MacroLibrary huge;
    // Huge counts do not drive the loop: only the one macro and one event present load.
    EXPECT_EQ(MacroLibraryFromJson(
        R"({"macroinfo": {"number": 2000000000, "1": {"macrokeynum": 999999999, "1": {"keyname": "A"}}}})", huge),
        MacroFileFit::Partly);
    ASSERT_EQ(huge.entries.size(), 1u);
    EXPECT_EQ(huge.entries[0].events.size(), 1u);
    MacroLibrary negative;
    EXPECT_EQ(MacroLibraryFromJson(R"({"macroinfo": {"number": -5}})", negative), MacroFileFit::Partly);
    EXPECT_TRUE(negative.entries.empty());
}

// The "3" member is written before "1" in the text, yet the entries load in numeric order. The gap
// at "2" is skipped and the fit is Partly.
TEST_F(MacroFilesTest, AGapInTheNumberingLoadsTheMacrosPresentInOrder) {
    MacroLibrary library;
    EXPECT_EQ(MacroLibraryFromJson(R"({"macroinfo": {"number": 3, "3": {"strno": "c"}, "1": {"strno": "a"}}})",
                                   library),
              MacroFileFit::Partly);
    ASSERT_EQ(library.entries.size(), 2u);
    EXPECT_EQ(library.entries[0].strno, L"a");
    EXPECT_EQ(library.entries[1].strno, L"c");
}

// A file the loader took in only in part: what it understood loads, and the file itself is copied
// aside before the next save replaces it, as an unreadable one is.
struct PartlyLoadedCase {
    const char* name;
    std::string text;
    // How many macros the load is expected to keep from this file.
    size_t macrosLoaded;
};
void PrintTo(const PartlyLoadedCase& c, std::ostream* out) { *out << c.name; }

class PartlyLoadedMacroFileTest : public MacroFilesTest, public ::testing::WithParamInterface<PartlyLoadedCase> {};

// After the first save copies the partly read file aside, the new file loads whole. The second
// save therefore leaves the listing unchanged, with no second copy.
TEST_P(PartlyLoadedMacroFileTest, LoadsWhatIsThereAndIsKeptAsideBeforeTheNextSave) {
    dir.Write("Profile_zh/macroInfo.json", GetParam().text);
    Reload();
    EXPECT_EQ(macros.entries.size(), GetParam().macrosLoaded);
    macros.entries.push_back(Macro(L"new", TwoKeyEvents()));
    store.SaveMacroLibrary();
    std::vector<std::string> names = dir.List("Profile_zh");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1].rfind("macroInfo.json.unreadable-", 0), 0u);
    EXPECT_EQ(dir.Read("Profile_zh/" + names[1]), GetParam().text);
    // The file is ours now: the next save replaces it without another copy.
    Reload();
    EXPECT_EQ(macros.entries.size(), GetParam().macrosLoaded + 1);
    store.SaveMacroLibrary();
    EXPECT_EQ(dir.List("Profile_zh"), names);
}

// Partly fits include a missing "number", which loads no macro even though "1" is there. A key
// "01", which is not taken as macro 1. An extra top-level member beside "macroinfo". An event that
// is a string, which keeps its macro but not the event.
INSTANTIATE_TEST_SUITE_P(
    Files, PartlyLoadedMacroFileTest,
    ::testing::Values(
        PartlyLoadedCase{"CountAboveTheMacros", R"({"macroinfo": {"number": 3, "1": {}, "2": {}}})", 2},
        PartlyLoadedCase{"EventCountAboveTheEvents",
                         R"({"macroinfo": {"number": 1, "1": {"macrokeynum": 2, "1": {"keyname": "A"}}}})", 1},
        PartlyLoadedCase{"MacrosBeyondTheCount", R"({"macroinfo": {"number": 1, "1": {}, "2": {}}})", 1},
        PartlyLoadedCase{"NoCount", R"({"macroinfo": {"1": {"strno": "a"}}})", 0},
        PartlyLoadedCase{"MembersThatAreNotMacros", R"({"macroinfo": {"number": 1, "1": 17}})", 0},
        PartlyLoadedCase{"EventThatIsNotAnEvent", R"({"macroinfo": {"number": 1, "1": {"macrokeynum": 1, "1": "A"}}})",
                         1},
        PartlyLoadedCase{"UnknownMember", R"({"macroinfo": {"number": 0}, "settings": {"x": 1}})", 0},
        PartlyLoadedCase{"LeadingZeroName", R"({"macroinfo": {"number": 1, "01": {}}})", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

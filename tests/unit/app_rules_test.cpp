/*
 * These tests parse apps.ini text, check which lines are refused and how each refusal is worded,
 * and match program paths to profiles. They also round-trip rules through ReadAppRules and
 * WriteAppRules in a temp folder. A parse yields the rules together with one message per refused
 * line, and that message names the line number.
 */
#include <gtest/gtest.h>

#include "store/app_rules.h"
#include "store/ini_file.h"
#include "support/temp_folder.h"

namespace {

// Builds the IniFile from bytes in memory, so these tests touch no disk.
AppRulesRead Parse(const std::string& text) { return ParseAppRules(IniFile::FromBytes(text)); }

// One line of [Apps] at a time: whether it becomes a rule, and which.
TEST(AppRulesFile, EachLineOfAppsIsARuleOrLeftOut) {
    // An empty rule means the line must be refused. The cases show that profiles must be 1 to 5
    // with plain digits only, that names are trimmed and unquoted, and that names with folders,
    // wildcards, a trailing dot or no text are refused.
    struct Case {
        const char* line;
        std::optional<AppRule> rule;
    } cases[] = {
        {"game.exe=2", AppRule{L"game.exe", 2}},
        {"  Editor.EXE = 5 ", AppRule{L"Editor.EXE", 5}},
        {"notepad.exe=\"3\"", AppRule{L"notepad.exe", 3}},   // quoted as the engine writes blanks
        {"\xE6\xB8\xB8\xE6\x88\x8F.exe=1", AppRule{L"\u6e38\u620f.exe", 1}},
        {"no-extension=4", AppRule{L"no-extension", 4}},
        {"game.exe=0", std::nullopt},
        {"game.exe=6", std::nullopt},
        {"game.exe=2x", std::nullopt},
        {"game.exe=+2", std::nullopt},
        {"game.exe=-1", std::nullopt},
        {"game.exe=", std::nullopt},
        {"game.exe=99999999999", std::nullopt},
        {"game.exe", std::nullopt},                    // no value at all
        {"C:\\Games\\game.exe=2", std::nullopt},       // a folder
        {"games/game.exe=2", std::nullopt},
        {"ga*me.exe=2", std::nullopt},
        {"game.exe.=2", std::nullopt},
        {"..=2", std::nullopt},
        {"=2", std::nullopt},
    };
    for (const Case& c : cases) {
        const AppRulesRead read = Parse(std::string("[Apps]\n") + c.line + "\n");
        SCOPED_TRACE(c.line);
        if (c.rule) {
            ASSERT_EQ(read.rules.apps.size(), 1u);
            EXPECT_EQ(read.rules.apps[0], *c.rule);
            EXPECT_TRUE(read.refused.empty());
        } else {
            EXPECT_TRUE(read.rules.apps.empty());
            ASSERT_EQ(read.refused.size(), 1u);
            EXPECT_EQ(read.refused[0].rfind(L"apps.ini line 2: ", 0), 0u) << WideToUtf8(read.refused[0]);
        }
    }
}

TEST(AppRulesFile, TheDesktopIsZeroToFiveAndAnythingElseIsNamed) {
    struct Case {
        const char* text;
        int desktop;
        size_t refused;
    } cases[] = {
        {"[Setting]\ndesktop=1\n", 1, 0},
        {"[setting]\nDESKTOP=0\n", 0, 0},
        {"[Setting]\ndesktop=5\n", 5, 0},
        {"[Setting]\ndesktop=6\n", 0, 1},
        {"[Setting]\ndesktop=one\n", 0, 1},
        {"[Setting]\ndesktop=2\ndesktop=3\n", 2, 1},       // the first counts
        {"[Setting]\nlanguage=1\n", 0, 1},                 // config.ini's keys do not belong here
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const AppRulesRead read = Parse(c.text);
        EXPECT_EQ(read.rules.desktop, c.desktop);
        EXPECT_EQ(read.refused.size(), c.refused);
    }
}

TEST(AppRulesFile, AFileOfGoodAndBadLinesKeepsTheGoodOnesInOrderAndNamesEachBadOneOnce) {
    const AppRulesRead read = Parse(
        "; my games\n"
        "stray=1\n"
        "[Apps]\n"
        "game.exe=2\n"
        "GAME.EXE=3\n"
        "editor.exe=3\n"
        "just a line\n"
        "[Other]\n"
        "x=1\n"
        "[Apps]\n"
        "late.exe=4\n"
        "[Setting]\n"
        "desktop=1\n");
    EXPECT_EQ(read.rules.apps, (std::vector<AppRule>{{L"game.exe", 2}, {L"editor.exe", 3}}));
    EXPECT_EQ(read.rules.desktop, 1);
    EXPECT_EQ(read.refused, (std::vector<std::wstring>{
                                L"apps.ini line 2: stray=1: not in [Apps] or [Setting]",
                                L"apps.ini line 5: GAME.EXE=3: the program is given on line 4",
                                L"apps.ini line 7: just a line: not a name=value line",
                                L"apps.ini line 9: x=1: not in [Apps] or [Setting]",
                                L"apps.ini line 11: late.exe=4: its section begins before, on line 3",
                            }));
}

TEST(AppRulesMatching, ARuleMatchesTheFileNameWithoutRegardToCaseElseTheDesktopDecides) {
    AppRules rules{{{L"game.exe", 2}, {L"Editor.exe", 3}}, 1};
    EXPECT_EQ(ProfileForProgram(rules, L"C:\\Games\\GAME.EXE"), 2);
    EXPECT_EQ(ProfileForProgram(rules, L"/opt/editor.EXE"), 3);
    EXPECT_EQ(ProfileForProgram(rules, L"editor.exe"), 3);
    EXPECT_EQ(ProfileForProgram(rules, L"C:\\windows\\explorer.exe"), 1);
    // Only the final path component is matched, so a folder named like a rule does not count.
    EXPECT_EQ(ProfileForProgram(rules, L"C:\\game.exe\\other.exe"), 1);  // a folder's name is no match
    EXPECT_EQ(ProfileForProgram(rules, L""), 1);                         // a program we cannot name
    // Without a desktop profile, a program with no rule gets no profile at all.
    rules.desktop = kNoDesktopProfile;
    EXPECT_EQ(ProfileForProgram(rules, L"C:\\windows\\explorer.exe"), std::nullopt);
    EXPECT_EQ(ProfileForProgram(rules, L"game.exe"), 2);
}

TEST(AppRulesFile, AMissingOrUnreadableFileHoldsNoRules) {
    TempFolder dir;
    AppRulesRead read = ReadAppRules(dir.Wide());
    EXPECT_TRUE(read.rules.apps.empty());
    EXPECT_EQ(read.rules.desktop, 0);
    EXPECT_TRUE(read.refused.empty());
    // A folder named apps.ini exists but cannot be read, which gives one refusal, no rules and
    // desktop 0.
    dir.MakeFolder("apps.ini");  // there, but no file to read
    read = ReadAppRules(dir.Wide());
    EXPECT_TRUE(read.rules.apps.empty());
    EXPECT_EQ(read.refused.size(), 1u);
}

TEST(AppRulesFile, AWriteChangesOnlyTheRulesAndKeepsTheUsersOtherLines) {
    TempFolder dir;
    dir.Write("apps.ini",
              "; my games\r\n[Apps]\r\ngame.exe=2\r\nold.exe=4\r\nbroken line\r\nold.exe=1\r\n[Setting]\r\ndesktop=0\r\n");
    const AppRules rules{{{L"game.exe", 5}, {L"new.exe", 1}}, 3};
    ASSERT_TRUE(WriteAppRules(dir.Wide(), rules));
    EXPECT_EQ(dir.Read("apps.ini"),
              "; my games\r\n[Apps]\r\ngame.exe=5\r\nbroken line\r\nnew.exe=1\r\n[Setting]\r\ndesktop=3\r\n");
    const AppRulesRead read = ReadAppRules(dir.Wide());
    EXPECT_EQ(read.rules.apps, rules.apps);
    EXPECT_EQ(read.rules.desktop, 3);
    // The write leaves no temporary file behind in the folder.
    EXPECT_EQ(dir.List(), std::vector<std::string>{"apps.ini"});  // no temporary file left
}

// A file with an empty [Apps] header and its rules under a second one: the reader reads the
// second; every write, removing all rules included, is what the next read gives.
TEST(AppRulesFile, AWriteIsWhatIsReadWhenTheRulesStandUnderASecondAppsHeader) {
    const std::string file = "[Apps]\r\n[Setting]\r\ndesktop=1\r\n[Apps]\r\ngame.exe=2\r\nother.exe=3\r\n";
    // Three writes in turn: one removes every rule, one keeps a single changed rule, and one adds
    // a rule and changes the desktop.
    const AppRules writes[] = {
        {{}, 1},
        {{{L"other.exe", 4}}, 1},
        {{{L"game.exe", 2}, {L"new.exe", 1}}, 0},
    };
    for (const AppRules& rules : writes) {
        SCOPED_TRACE(rules.apps.size());
        TempFolder dir;
        dir.Write("apps.ini", file);
        ASSERT_EQ(ReadAppRules(dir.Wide()).rules.apps.size(), 2u);
        ASSERT_TRUE(WriteAppRules(dir.Wide(), rules));
        const AppRulesRead read = ReadAppRules(dir.Wide());
        EXPECT_EQ(read.rules.apps, rules.apps) << dir.Read("apps.ini");
        EXPECT_EQ(read.rules.desktop, rules.desktop);
        EXPECT_TRUE(read.refused.empty()) << WideToUtf8(read.refused.front());
    }
}

TEST(AppRulesFile, AWriteMakesTheFileWhenThereIsNone) {
    TempFolder dir;
    ASSERT_TRUE(WriteAppRules(dir.Wide(), AppRules{{{L"game.exe", 2}}, 0}));
    // A new file is made with CRLF endings, [Apps] first and [Setting] after it.
    EXPECT_EQ(dir.Read("apps.ini"), "[Apps]\r\ngame.exe=2\r\n[Setting]\r\ndesktop=0\r\n");
}

}  // namespace

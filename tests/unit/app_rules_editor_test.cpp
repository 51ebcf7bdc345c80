/*
 * These tests drive AppRulesEditor against a view that records what it was last shown and counts
 * clears and refusals. Every change must reach apps.ini and the callback at once.
 */
#include <gtest/gtest.h>

#include "app/app_profiles/app_rules_editor.h"
#include "support/temp_folder.h"

namespace {

// Keeps only the latest rows, selection, profile, program list and desktop, plus counters for
// cleared and refused names.
struct RecordingRulesView : AppRulesView {
    void ShowRules(const std::vector<std::wstring>& r, std::optional<size_t> s) override { rows = r, selected = s; }
    void ShowRuleProfile(std::optional<int> p) override { ruleProfile = p; }
    void ShowPrograms(const std::vector<std::wstring>& n) override { programs = n; }
    void ShowDesktop(int d) override { desktop = d; }
    void ClearTypedName() override { ++cleared; }
    void RefuseTypedName() override { ++refused; }
    std::vector<std::wstring> rows, programs;
    std::optional<size_t> selected;
    std::optional<int> ruleProfile;
    int desktop = -1, cleared = 0, refused = 0;
};

TEST(AppRulesChoices, ProgramsWithAWindowOnceEachSortedWithoutThoseThatHaveARule) {
    const AppRules rules{{{L"Game.exe", 2}}, 0};
    // Paths reduce to file names. Duplicates that differ only in case keep their first spelling,
    // GAME.EXE drops out because Game.exe has a rule, and the empty path is dropped. The sort
    // ignores case, which puts Zed.exe last.
    EXPECT_EQ(ProgramChoices({L"C:\\w\\notepad.exe", L"C:\\g\\GAME.EXE", L"C:\\b\\Zed.exe", L"C:\\w\\NOTEPAD.exe",
                              L"C:\\a\\alpha.exe", L""},
                             rules),
              (std::vector<std::wstring>{L"alpha.exe", L"notepad.exe", L"Zed.exe"}));
}

TEST(AppRulesEditing, EachChangeIsWrittenAtOnceAndHandedOn) {
    TempFolder dir;
    dir.Write("apps.ini", "[Apps]\r\ngame.exe=2\r\n[Setting]\r\ndesktop=1\r\n");
    RecordingRulesView view;
    std::vector<AppRules> handed;
    AppRulesEditor editor(view, dir.Wide(), [&](const AppRules& rules) { handed.push_back(rules); });
    editor.Open({L"C:\\w\\notepad.exe", L"C:\\g\\game.exe"}, 3);
    // A rule row shows its profile as "ProfileN"; profile 5 shows as "Standard".
    EXPECT_EQ(view.rows, std::vector<std::wstring>{L"game.exe\tProfile2"});
    EXPECT_EQ(view.ruleProfile, 2);
    EXPECT_EQ(view.programs, std::vector<std::wstring>{L"notepad.exe"});
    EXPECT_EQ(view.desktop, 1);

    editor.SelectProgram(0);
    // An empty name adds the selected program under the profile in use.
    editor.Add(L"");  // from the list: the profile in use (3)
    EXPECT_EQ(view.rows, (std::vector<std::wstring>{L"game.exe\tProfile2", L"notepad.exe\tProfile3"}));
    EXPECT_EQ(view.selected, 1u);
    EXPECT_TRUE(view.programs.empty());
    editor.ChooseProfile(5);
    EXPECT_EQ(view.rows[1], L"notepad.exe\tStandard");
    editor.Add(L"  D:\\Games\\Racer.exe ");  // a typed path: its file name
    editor.Add(L"bad|name.exe");
    EXPECT_EQ(view.refused, 1);
    // The duplicate selects the existing game.exe row, so RemoveSelected then removes game.exe.
    editor.Add(L"GAME.exe");  // already there: selected, not added
    EXPECT_EQ(view.selected, 0u);
    editor.RemoveSelected();
    editor.ChooseDesktop(0);
    EXPECT_EQ(dir.Read("apps.ini"), "[Apps]\r\nnotepad.exe=5\r\nRacer.exe=3\r\n[Setting]\r\ndesktop=0\r\n");
    // Five changes are handed on: Add, ChooseProfile, the Racer Add, RemoveSelected and
    // ChooseDesktop. The refused name and the duplicate hand on nothing.
    ASSERT_EQ(handed.size(), 5u);
    EXPECT_EQ(handed.back().apps, (std::vector<AppRule>{{L"notepad.exe", 5}, {L"Racer.exe", 3}}));
    EXPECT_EQ(handed.back().desktop, 0);
    EXPECT_EQ(view.cleared, 2);
}

}  // namespace

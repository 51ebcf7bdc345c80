// The application rules dialog as Windows delivers its messages: it lists the rules of apps.ini and
// the programs with a window, adds a typed name or a listed program, changes a rule's profile,
// removes a rule and sets the desktop's choice, each written to the file at once and handed on;
// kept as screenshots in both languages with the real skin
// (build/win/screenshots/app_rules_<zh|en>.bmp).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/app_profiles/app_rules_dlg_win32.h"
#include "page_host/resource_ids.h"
#include "support/temp_folder.h"
#include "support/test_window_win32.h"
#include "ui/ui_fonts_win32.h"

namespace {

std::vector<std::wstring> Rows(HWND list) {
    std::vector<std::wstring> rows;
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t text[MAX_PATH] = {};
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        rows.push_back(text);
    }
    return rows;
}

class AppRulesDlgTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        GetCurrentDirectoryW(MAX_PATH, previousFolder);
        SetCurrentDirectoryW(VELMORA_PRODUCT_DIR);  // the skin is resolved against the working folder
        dir.Write("apps.ini", "[Apps]\r\ngame.exe=2\r\n[Setting]\r\ndesktop=1\r\n");
        dlg.Show();
        PumpMessages();
        ASSERT_NE(dlg.Window(), nullptr);
    }
    void TearDown() override { SetCurrentDirectoryW(previousFolder); }
    static void SetUpTestSuite() { host = (new TestWindow(1200, 728, L"velmora app rules"))->hwnd; }

    HWND Item(int id) { return GetDlgItem(dlg.Window(), id); }
    void Click(int id) {
        SendMessageW(Item(id), BM_CLICK, 0, 0);
        PumpMessages();
    }
    void Pick(int listId, int row) {
        SendMessageW(Item(listId), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
        SendMessageW(dlg.Window(), WM_COMMAND, MAKEWPARAM(listId, LBN_SELCHANGE), reinterpret_cast<LPARAM>(Item(listId)));
    }
    wchar_t previousFolder[MAX_PATH] = {};
    TempFolder dir;
    const UiFontSet fonts;
    std::vector<AppRules> handed;
    AppRulesDlg dlg{{host, fonts, dir.Wide(), [this] { return GetParam(); }, [] { return 3; },
                     [this](const AppRules& rules) { handed.push_back(rules); }}};
    static inline HWND host = nullptr;
};

TEST_P(AppRulesDlgTest, ListsEditsAndWritesTheRulesAtOnce) {
    EXPECT_EQ(Rows(Item(IDC_APP_RULES_LIST)), std::vector<std::wstring>{L"game.exe\tProfile2"});
    EXPECT_EQ(SendMessageW(Item(IDC_APP_RULES_LIST), LB_GETCURSEL, 0, 0), 0);
    // The programs with a window now never include this one, nor one that has a rule.
    for (const std::wstring& name : Rows(Item(IDC_APP_PROGRAMS_LIST))) {
        EXPECT_NE(name, L"win32_tests.exe");
        EXPECT_NE(name, L"game.exe");
    }
    const std::wstring language = GetParam() == 0 ? L"zh" : L"en";
    SaveClientBmp(std::wstring(VELMORA_SCREENSHOT_DIR) + L"/app_rules_" + language + L".bmp", ReadClient(dlg.Window()));

    SetDlgItemTextW(dlg.Window(), IDC_APP_NAME, L"C:\\Games\\Racer.exe");
    Click(IDC_APP_ADD);
    EXPECT_EQ(Rows(Item(IDC_APP_RULES_LIST)), (std::vector<std::wstring>{L"game.exe\tProfile2", L"Racer.exe\tProfile3"}));
    EXPECT_EQ(WindowText(Item(IDC_APP_NAME)), L"");
    Click(IDC_APP_RULE_PROFILE_1 + 4);
    EXPECT_EQ(Rows(Item(IDC_APP_RULES_LIST))[1], L"Racer.exe\tStandard");
    Pick(IDC_APP_RULES_LIST, 0);
    Click(IDC_APP_REMOVE);
    Click(IDC_APP_DESKTOP_0);
    EXPECT_EQ(dir.Read("apps.ini"), "[Apps]\r\nRacer.exe=5\r\n[Setting]\r\ndesktop=0\r\n");
    ASSERT_EQ(handed.size(), 4u);
    EXPECT_EQ(handed.back().apps, (std::vector<AppRule>{{L"Racer.exe", 5}}));

    // A name no file can have is refused and stays in the box.
    SetDlgItemTextW(dlg.Window(), IDC_APP_NAME, L"a|b.exe");
    Click(IDC_APP_ADD);
    EXPECT_EQ(WindowText(Item(IDC_APP_NAME)), L"a|b.exe");
    EXPECT_EQ(handed.size(), 4u);

    // The close button hides it; the next opening reads the file again.
    Click(IDC_APP_CLOSE);
    EXPECT_FALSE(Shown(dlg.Window()));
    dir.Write("apps.ini", "[Apps]\r\nnotepad.exe=4\r\n");
    dlg.Show();
    PumpMessages();
    EXPECT_TRUE(Shown(dlg.Window()));
    EXPECT_EQ(Rows(Item(IDC_APP_RULES_LIST)), std::vector<std::wstring>{L"notepad.exe\tProfile4"});
}

INSTANTIATE_TEST_SUITE_P(Languages, AppRulesDlgTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "zh" : "en"; });

}  // namespace

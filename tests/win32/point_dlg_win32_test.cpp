// The pointer page's real dialog under Wine: built from its template, driven with the messages a
// user's typing and clicking produce, checked on its controls, the simulated mouse's report log
// and the profile file.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "page_host/resource_ids.h"
#include "model/monotonic_clock.h"
#include "pages/pointer/point_dlg_win32.h"
#include "store/profile_store.h"
#include "support/bmp_builder.h"
#include "support/pointer_test_data.h"
#include "support/sim_fixture.h"
#include "support/temp_folder.h"
#include "support/test_window_win32.h"
#include "ui/ht_button_win32.h"
#include "ui/ui_fonts_win32.h"

namespace {

constexpr int kEnglish = 1;


class PointDlgTest : public SimMouseTest {
protected:
    void SetUp() override {
        // The slider's track and thumb, in the working folder as the skin would be.
        folder.Write("UI1/point/SysMS_Thur00.bmp", Bytes(MakeBmp({312, 36, 24, 0, 40, 0, 0x404040})));
        folder.Write("UI1/point/SysMS_Thur01.bmp", Bytes(MakeBmp({312, 36, 24, 0, 40, 0, 0x2040E0})));
        folder.Write("UI1/point/sliderbt.bmp", Bytes(MakeBmp({12, 36, 24, 0, 40, 0, 0xFFFFFF})));
        folder.MakeFolder("Profile_en");
        GetCurrentDirectoryW(MAX_PATH, previousFolder);
        SetCurrentDirectoryW(folder.Wide().c_str());

        SetShippedPointerSettings(profile);
        SaveProfile();

        ASSERT_NE(host, nullptr);
        sim.SetStage(0x12);  // the mouse is on level 3 at rate index 1
        Connect(LinkState::Direct);
        dlg.Open();
        page = dlg.Window();
        ASSERT_NE(page, nullptr);
        PumpMessages();
    }
    void TearDown() override { SetCurrentDirectoryW(previousFolder); }

    // One stand-in main dialog for the suite: a visible top-level window takes Wine seconds to go.
    static void SetUpTestSuite() { host = (new TestWindow(1200, 728))->hwnd; }
    // Not destroyed: the process ends right after the suite, and that is quicker in Wine.

    static std::string Bytes(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }
    void SaveProfile() {
        SaveProfileSettings(folder.Wide(), kEnglish, 0, profile);
        ++saves;
    }
    int saves = 0;
    ProfileSettings Stored() const { return LoadProfileSettings(folder.Wide(), kEnglish, 0); }
    std::string ProfileFile() const { return folder.Read("Profile_en/Profile1.ini"); }
    HWND Item(int id) const { return GetDlgItem(page, id); }
    HWND Box(int level) const { return Item(IDC_POINT_VALUE_FIRST + level); }

    // The box's text selected and typed over key by key; no keys: the selection erased.
    void Type(int level, const std::wstring& keys) {
        HWND box = Box(level);
        SetFocus(box);
        SendMessageW(box, EM_SETSEL, 0, -1);
        if (keys.empty()) SendMessageW(box, WM_CHAR, VK_BACK, 0);
        for (wchar_t c : keys) SendMessageW(box, WM_CHAR, c, 0);
        PumpMessages();
    }
    void Click(HWND window) {
        SendMessageW(window, BM_CLICK, 0, 0);
        PumpMessages();
    }
    void Drag(std::vector<int> xs) {
        HWND slider = Item(IDC_POINT_DPI_SLIDER);
        SendMessageW(slider, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(xs.front(), 18));
        for (size_t i = 1; i < xs.size(); ++i) SendMessageW(slider, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(xs[i], 18));
        SendMessageW(slider, WM_LBUTTONUP, 0, MAKELPARAM(xs.back(), 18));
        PumpMessages();
    }
    static std::string Table(int level, std::vector<int> dpi, int count) { return DpiTableLine(level, dpi, count); }

    TempFolder folder;
    wchar_t previousFolder[MAX_PATH] = {};
    ProfileSettings profile;
    const UiFontSet fonts;
    PointDlg dlg{{host, fonts, profile, link, [this] { SaveProfile(); }, [] { return kEnglish; }, &MonotonicMilliseconds}};
    static inline HWND host = nullptr;
    HWND page = nullptr;
};

TEST_F(PointDlgTest, OpeningBuildsThePageAndShowsTheMousesStage) {
    RECT place{};
    GetWindowRect(page, &place);
    MapWindowPoints(HWND_DESKTOP, host, reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, 108);
    EXPECT_EQ(place.top, 54);
    EXPECT_EQ(place.right - place.left, 1091);
    EXPECT_EQ(place.bottom - place.top, 625);
    EXPECT_TRUE(Shown(page));
    EXPECT_EQ(GetParent(page), host);

    EXPECT_EQ(WindowText(Box(0)), L"400");
    EXPECT_EQ(WindowText(Box(4)), L"4800");
    EXPECT_STREQ(CHTButton::Of(Item(IDC_POINT_RATE_FIRST))->Caption(), L"125HZ");
    EXPECT_STREQ(CHTButton::Of(Item(IDC_POINT_RATE_LAST))->Caption(), L"1000HZ");
    EXPECT_STREQ(CHTButton::Of(Item(IDC_POINT_DPI_COUNT))->Caption(), L"5");
    // The read of the stage, after nothing was sent while building.
    EXPECT_EQ(Log(), (std::vector<std::string>{"SET " + Padded("51 07", 21), "GET " + Padded("51 07", 21)}));
    EXPECT_EQ(dlg.Logic()->CurrentDpiLevel(), 2);
    EXPECT_EQ(CHTButton::Of(Item(IDC_POINT_RATE_FIRST + 1))->TextStyle, 4);  // the mouse's rate, highlighted
    EXPECT_EQ(CHTButton::Of(Item(IDC_POINT_RATE_FIRST + 2))->TextStyle, 3);
    EXPECT_EQ(Stored().reportRateChoice, 2);

    RECT slider{};
    GetWindowRect(Item(IDC_POINT_DPI_SLIDER), &slider);
    EXPECT_EQ(slider.right - slider.left, 312);
}

TEST_F(PointDlgTest, TypedValuesFollowTheBoxRules) {
    sim.ClearReports();
    Type(1, L"30000");
    EXPECT_EQ(WindowText(Box(1)), L"26000");
    EXPECT_EQ(Stored().DPIValue[1], 26000);
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().back(), Table(1, {400, 26000, 1600, 3200, 4800}, 5));

    Type(3, L"0800");
    EXPECT_EQ(WindowText(Box(3)), L"800");
    EXPECT_EQ(Stored().DPIValue[3], 800);
    EXPECT_EQ(dlg.Logic()->CurrentDpiLevel(), 3);

    sim.ClearReports();
    Type(0, L"");  // emptied
    EXPECT_EQ(Stored().DPIValue[0], 0);
    EXPECT_EQ(Log().back(), Table(0, {0, 26000, 1600, 800, 4800}, 5));
}

TEST_F(PointDlgTest, TheSliderDragsTheCurrentLevel) {
    Type(4, L"20000");
    sim.ClearReports();
    Drag({400});  // the right end from a high value
    EXPECT_EQ(WindowText(Box(4)), L"26000");
    EXPECT_EQ(Stored().DPIValue[4], 26000);
    EXPECT_EQ(Log().back(), Table(4, {400, 800, 1600, 3200, 26000}, 5));

    // Filled up to the thumb at the right end of the track.
    const ClientPixels drawn = ReadClient(Item(IDC_POINT_DPI_SLIDER));
    EXPECT_EQ(drawn.At(150, 18), RGB(0x20, 0x40, 0xE0));
    EXPECT_EQ(drawn.At(305, 18), RGB(0xFF, 0xFF, 0xFF));

    sim.ClearReports();
    Drag({0});  // the left end
    EXPECT_EQ(WindowText(Box(4)), L"100");
    EXPECT_EQ(Stored().DPIValue[4], 100);

    sim.ClearReports();
    Drag({305});  // from a low value the right end is ignored
    EXPECT_EQ(WindowText(Box(4)), L"100");
    EXPECT_TRUE(Log().empty());

    saves = 0;
    Sleep(60);  // the last table went out over 50 ms ago: the press's value may go at once
    Drag({100, 200, -30});  // the pointer leaves the slider to the left: the left end
    EXPECT_EQ(WindowText(Box(4)), L"100");
    // The first position at once; the next waits its 50 ms (unless the machine was that slow
    // between two moves); the release sends the last at once. One write, at the release.
    ASSERT_GE(Log().size(), 2u);
    EXPECT_LE(Log().size(), 3u);
    EXPECT_EQ(Log().front(), Table(4, {400, 800, 1600, 3200, 8100}, 5));
    EXPECT_EQ(Log().back(), Table(4, {400, 800, 1600, 3200, 100}, 5));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Stored().DPIValue[4], 100);
}

TEST_F(PointDlgTest, TheCountPopupChoosesTheLevelsInUse) {
    dlg.ShowDeviceDpiState(4, 1);
    sim.ClearReports();
    Click(Item(IDC_POINT_DPI_COUNT));
    HWND choice = dlg.DpiNumChoiceWindow();
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(Shown(choice));
    EXPECT_STREQ(CHTButton::Of(GetDlgItem(choice, IDC_DPINUM_FIRST + 2))->Caption(), L"3");

    Click(GetDlgItem(choice, IDC_DPINUM_FIRST + 2));
    EXPECT_FALSE(Shown(choice));
    EXPECT_FALSE(Shown(Box(3)));
    EXPECT_FALSE(Shown(Box(4)));
    EXPECT_TRUE(Shown(Item(IDC_POINT_COVER_FIRST + 4)));
    EXPECT_FALSE(Shown(Item(IDC_POINT_COVER_FIRST + 2)));
    EXPECT_STREQ(CHTButton::Of(Item(IDC_POINT_DPI_COUNT))->Caption(), L"3");
    EXPECT_EQ(Log(), std::vector<std::string>{Table(2, {400, 800, 1600, 3200, 4800}, 3)});
    EXPECT_EQ(Stored().DPINum, 3);

    Click(Item(IDC_POINT_DPI_COUNT));
    SendMessageW(page, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(700, 500));  // the page's own surface
    EXPECT_FALSE(Shown(choice));
}

TEST_F(PointDlgTest, TheResetsAndTheRateButtons) {
    Type(0, L"1234");
    sim.ClearReports();
    Click(Item(IDC_POINT_RESET_DPI));
    EXPECT_EQ(Log(), std::vector<std::string>{"SET 51 40 01 01 01 90 01 20 03 40 06 80 0C C0 12 05 00 00 00 00 00"});
    EXPECT_EQ(WindowText(Box(0)), L"400");
    EXPECT_EQ(Stored().DPIValue[0], 400);

    sim.ClearReports();
    const std::string before = ProfileFile();
    Click(Item(IDC_POINT_RATE_FIRST + 2));
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded("51 41 02", 21)});
    EXPECT_EQ(ProfileFile(), before);
    EXPECT_EQ(CHTButton::Of(Item(IDC_POINT_RATE_FIRST + 2))->TextStyle, 4);

    sim.ClearReports();
    Click(Item(IDC_POINT_RESET_RATE));
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded("51 41 01", 21)});
    EXPECT_EQ(Stored().reportRateChoice, 1);
}

TEST_F(PointDlgTest, AStageReportKeepsTheCaretsBoxAndItsText) {
    SetFocus(Box(1));
    PumpMessages();
    sim.ClearReports();
    dlg.ShowDeviceDpiState(4, 0);
    PumpMessages();  // the hidden button's command arrives
    EXPECT_EQ(dlg.Logic()->CurrentDpiLevel(), 4);
    EXPECT_EQ(GetFocus(), Box(1));
    EXPECT_EQ(CHTButton::Of(Item(IDC_POINT_RATE_FIRST))->TextStyle, 4);
    EXPECT_TRUE(Log().empty());
}

TEST_F(PointDlgTest, AnotherProfileIsShownAfterASwitch) {
    profile.DPIValue[0] = 1100;
    profile.reportRate[0] = 250;
    profile.DPINum = 2;
    dlg.ReloadFromProfile();
    EXPECT_EQ(WindowText(Box(0)), L"1100");
    EXPECT_STREQ(CHTButton::Of(Item(IDC_POINT_RATE_FIRST))->Caption(), L"250HZ");
    EXPECT_FALSE(Shown(Box(2)));
    EXPECT_EQ(dlg.Logic()->CurrentDpiLevel(), 1);
}

}  // namespace

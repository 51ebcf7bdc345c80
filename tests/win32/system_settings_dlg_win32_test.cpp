// The Windows mouse settings page and the restore-defaults dialog under Wine: built from their
// templates, driven with real messages, checked on their controls' pixels, the simulated mouse's
// report log, the profile file and Windows' own settings as this process sees them.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "page_host/resource_ids.h"
#include "pages/system/factory_reset_dlg_win32.h"
#include "pages/system/system_settings_dlg_win32.h"
#include "pages/system/windows_mouse_settings_win32.h"
#include "store/profile_store.h"
#include "store/read_write_ini.h"
#include "support/bmp_builder.h"
#include "support/sim_fixture.h"
#include "support/temp_folder.h"
#include "support/test_window_win32.h"
#include "ui/ht_button_win32.h"
#include "ui/ui_fonts_win32.h"

namespace {

constexpr int kEnglish = 1;
// Fills the "off" switch image, so a switch pixel of this colour means the control shows radiobt0.
constexpr COLORREF kOff = RGB(0x40, 0x40, 0x40);
// Fills the "on" switch image. It is distinct from kOff and kPicture, so one pixel is enough to
// tell which image a control shows.
constexpr COLORREF kOn = RGB(0x20, 0xC0, 0x60);
constexpr COLORREF kPicture = RGB(0x30, 0x60, 0x90);


// A window's rectangle in its parent's client pixels: x, y, width, height.
std::vector<int> PlaceOf(HWND window) {
    // Right and bottom hold width and height here, as the expected lists show, for example 10, 10
    // for a switch. The result compares directly against a literal vector.
    const RECT r = ChildPlace(window);
    return {r.left, r.top, r.right, r.bottom};
}

// Windows' pointer settings as this process sees them.
struct WindowsValues {
    int speed = 0;
    int acceleration[3] = {};
    UINT wheel = 0;
    UINT doubleClick = 0;

    // Each field comes from its own query. SPI_GETMOUSE fills all three ints: the two thresholds
    // and the acceleration.
    static WindowsValues Read() {
        WindowsValues v;
        SystemParametersInfoW(SPI_GETMOUSESPEED, 0, &v.speed, 0);
        SystemParametersInfoW(SPI_GETMOUSE, 0, v.acceleration, 0);
        SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &v.wheel, 0);
        v.doubleClick = GetDoubleClickTime();
        return v;
    }
    // SPI_SETMOUSESPEED takes the speed in the pointer argument itself, hence the cast. With
    // SPIF_UPDATEINIFILE the speed and wheel values persist, which is how TearDown puts the user's
    // settings back.
    void Write(UINT flags) const {
        SystemParametersInfoW(SPI_SETMOUSESPEED, speed, reinterpret_cast<PVOID>(static_cast<INT_PTR>(speed)), flags);
        SystemParametersInfoW(SPI_SETMOUSE, 0, const_cast<int*>(acceleration), 0);
        SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, wheel, nullptr, flags);
        SetDoubleClickTime(doubleClick);
    }
};

std::string Bytes(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }
std::string Solid(int width, int height, COLORREF c) {
    // COLORREF keeps red in its low byte, so it is repacked to 0x00RRGGBB. For example, kOn
    // RGB(0x20, 0xC0, 0x60) becomes 0x20C060.
    const uint32_t fill = (uint32_t{GetRValue(c)} << 16) | (uint32_t{GetGValue(c)} << 8) | GetBValue(c);
    return Bytes(MakeBmp({width, height, 24, 0, 40, 0, fill}));
}

// Each test gets a temporary current folder with two-colour switch images, a help picture and a
// saved profile, plus a direct link to the simulated mouse. TearDown puts back Windows' pointer
// values and the previous folder.
class SystemSettingsDlgTest : public SimMouseTest {
protected:
    void SetUp() override {
        // Switch images of two plain colours, so their pixels say which one a control shows.
        folder.Write("UI1/syset/radiobt0.bmp", Solid(10, 10, kOff));
        folder.Write("UI1/syset/radiobt1.bmp", Solid(10, 10, kOn));
        folder.Write("UI1/en/prompt2.bmp", Solid(476, 205, kPicture));
        folder.MakeFolder("Profile_en");
        GetCurrentDirectoryW(MAX_PATH, previousFolder);
        // With the temporary folder current, relative paths resolve into it; the previous folder
        // is kept for TearDown.
        SetCurrentDirectoryW(folder.Wide().c_str());
        // Read before any test writes, so TearDown can restore exactly these values.
        original = WindowsValues::Read();

        // Lift low, sensors 1 and 2 on, sensor 3 off: the first test expects exactly these switch
        // colours.
        profile.liftvalue = 0;
        profile.sensor1 = 1, profile.sensor2 = 1, profile.sensor3 = 0;
        SaveProfile();
        ASSERT_NE(host, nullptr);
        // Clicks on the page reach the simulated mouse through this link and show up in Log().
        Connect(LinkState::Direct);
    }
    void TearDown() override {
        // The page is hidden before Windows' values are restored, and the directory is restored
        // last.
        dlg.Show(false);
        original.Write(SPIF_UPDATEINIFILE);
        SetCurrentDirectoryW(previousFolder);
    }

    // gtest runs this before any fixture object is built, so `host` is already set when `dlg`
    // captures it. One host window serves every test and is never deleted.
    static void SetUpTestSuite() { host = (new TestWindow(1200, 728))->hwnd; }

    void SaveProfile() { SaveProfileSettings(folder.Wide(), kEnglish, 0, profile); }
    // Reads back from disk, so tests check what the save callback wrote, not the in-memory struct.
    ProfileSettings Stored() const { return LoadProfileSettings(folder.Wide(), kEnglish, 0); }

    // What the main window does on the navigation button: show, then read Windows' values.
    void Open() {
        dlg.Show(true);
        dlg.OnOpened();
        page = dlg.Window();
        ASSERT_NE(page, nullptr);
        PumpMessages();
    }
    HWND Item(int id) const { return GetDlgItem(page, id); }
    void Click(int id) {
        // BM_CLICK is handled synchronously; the pump then delivers anything the click posted.
        SendMessageW(Item(id), BM_CLICK, 0, 0);
        PumpMessages();
    }
    // (5, 5) is the middle of a 10 × 10 switch, so it reads kOn or kOff.
    COLORREF SwitchColour(int id) const { return ReadClient(Item(id)).At(5, 5); }

    // The apply timers fire after half a second; the workers then run on their own threads, and
    // broadcast to this thread's windows, so keep the messages flowing while waiting.
    void WaitForApply() {
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < 5000) {
            PumpMessages();
            SystemSettingsPage& logic = dlg.Logic();
            // The first 700 ms always count as pending, so the 500 ms timers have fired and
            // started their workers before WorkerRunning is trusted. For example, at 300 ms it
            // keeps waiting; at 800 ms with workers 0 to 2 stopped, it returns. Unsigned tick
            // subtraction stays correct across wraparound.
            const bool pending = GetTickCount() - start < 700 || logic.WorkerRunning(0) || logic.WorkerRunning(1) ||
                                 logic.WorkerRunning(2);
            if (!pending) return;
            Sleep(20);
        }
        ADD_FAILURE() << "the apply workers did not end";
    }

    TempFolder folder;
    wchar_t previousFolder[MAX_PATH] = {};
    WindowsValues original;
    ProfileSettings profile;
    WindowsMouseSettingsWin32 windows;
    // The save callback writes the profile file, so Stored() sees each change a click makes. The
    // language callback fixes English.
    SystemSettingsDlg dlg{{host, profile, link, windows, [this] { SaveProfile(); }, [] { return kEnglish; }}};
    // Must stay static, because SetUpTestSuite sets it before any fixture exists.
    static inline HWND host = nullptr;
    HWND page = nullptr;
};

TEST_F(SystemSettingsDlgTest, ThePageIsPlacedWithItsControlsAndShowsTheProfile) {
    dlg.Create();
    ASSERT_NE(dlg.Window(), nullptr);
    EXPECT_FALSE(Shown(dlg.Window()));  // created hidden
    Open();
    EXPECT_EQ(GetParent(page), host);
    // The page sits in the host at x 108, y 54.
    EXPECT_EQ(PlaceOf(page), (std::vector<int>{108, 54, 1091, 625}));
    EXPECT_EQ(PlaceOf(Item(IDC_SYSSET_LIFT_HIGH)), (std::vector<int>{83, 129, 10, 10}));
    EXPECT_EQ(PlaceOf(Item(IDC_SYSSET_SENSOR3)), (std::vector<int>{161, 210, 10, 10}));
    EXPECT_EQ(PlaceOf(Item(IDC_SYSSET_SCROLL_SCREEN)), (std::vector<int>{12, 421, 10, 10}));
    EXPECT_EQ(PlaceOf(Item(IDC_SYSSET_CONTROL_PANEL)), (std::vector<int>{49, 292, 146, 14}));
    EXPECT_EQ(PlaceOf(Item(IDC_SYSSET_HELP2)), (std::vector<int>{247, 178, 16, 16}));
    EXPECT_EQ(PlaceOf(Item(IDC_SYSSET_PICTURE2)), (std::vector<int>{263, 133, 476, 205}));
    EXPECT_FALSE(Shown(Item(IDC_SYSSET_PICTURE1)));
    EXPECT_FALSE(Shown(Item(IDC_SYSSET_PICTURE2)));

    EXPECT_EQ(SwitchColour(IDC_SYSSET_LIFT_LOW), kOn);
    EXPECT_EQ(SwitchColour(IDC_SYSSET_LIFT_HIGH), kOff);
    EXPECT_EQ(SwitchColour(IDC_SYSSET_SENSOR2), kOn);
    EXPECT_EQ(SwitchColour(IDC_SYSSET_SENSOR3), kOff);
    // Opening the page reads settings but sends no report to the mouse.
    EXPECT_TRUE(Log().empty());
}

TEST_F(SystemSettingsDlgTest, ClicksOnLiftOffAndSensorsReachTheMouseAndTheFile) {
    Open();
    Click(IDC_SYSSET_LIFT_HIGH);
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded("51 42 02 01 01 02", 21)});
    EXPECT_EQ(Stored().liftvalue, 1);
    EXPECT_EQ(SwitchColour(IDC_SYSSET_LIFT_HIGH), kOn);
    EXPECT_EQ(SwitchColour(IDC_SYSSET_LIFT_LOW), kOff);

    // Cleared so the next check sees only the two sensor reports.
    sim.ClearReports();
    Click(IDC_SYSSET_SENSOR2);
    // A second click turns sensor 2 back on, so two reports are logged and the file ends with
    // sensor2 = 1, as it began.
    Click(IDC_SYSSET_SENSOR2);
    EXPECT_EQ(Log(), (std::vector<std::string>{"SET " + Padded("51 42 02 01 02 02", 21),
                                               "SET " + Padded("51 42 02 01 01 02", 21)}));
    EXPECT_EQ(Stored().sensor2, 1);
    EXPECT_EQ(SwitchColour(IDC_SYSSET_SENSOR2), kOn);
}

TEST_F(SystemSettingsDlgTest, DefaultAndApplyChangeWindowsSettings) {
    // Windows' values are set away from the defaults: speed 4, 7 wheel lines, acceleration off,
    // 300 ms double-click.
    WindowsValues before = original;
    before.speed = 4;
    before.wheel = 7;
    before.acceleration[0] = before.acceleration[1] = before.acceleration[2] = 0;
    before.doubleClick = 300;
    before.Write(SPIF_UPDATEINIFILE);
    Open();
    EXPECT_EQ(SwitchColour(IDC_SYSSET_PRECISION), kOff);
    EXPECT_EQ(dlg.Logic().PointerSpeed(), 4);

    // Default gives speed 10, 3 lines, 700 ms and acceleration off, as checked below.
    Click(IDC_SYSSET_DEFAULT);
    WaitForApply();
    WindowsValues after = WindowsValues::Read();
    EXPECT_EQ(after.speed, 10);
    EXPECT_EQ(after.wheel, 3u);
    EXPECT_EQ(after.doubleClick, 700u);
    EXPECT_EQ(std::vector<int>(after.acceleration, after.acceleration + 3), (std::vector<int>{0, 0, 0}));

    Click(IDC_SYSSET_PRECISION);
    EXPECT_EQ(SwitchColour(IDC_SYSSET_PRECISION), kOn);
    // Changed behind the page's back, to show that an apply writes 700 ms again.
    SetDoubleClickTime(300);
    Click(IDC_SYSSET_APPLY);
    WaitForApply();
    after = WindowsValues::Read();
    EXPECT_EQ(std::vector<int>(after.acceleration, after.acceleration + 3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(after.doubleClick, 700u);  // every apply
    // Windows-side settings send nothing to the mouse.
    EXPECT_TRUE(Log().empty());
}

TEST_F(SystemSettingsDlgTest, OneScreenPerNotchShowsTickedAndApplyKeepsIt) {
    WindowsValues before = original;
    // WHEEL_PAGESCROLL must show as the one-screen switch ticked and survive an apply unchanged.
    before.wheel = WHEEL_PAGESCROLL;
    before.Write(SPIF_UPDATEINIFILE);
    Open();
    EXPECT_EQ(SwitchColour(IDC_SYSSET_SCROLL_SCREEN), kOn);
    Click(IDC_SYSSET_APPLY);
    WaitForApply();
    EXPECT_EQ(WindowsValues::Read().wheel, WHEEL_PAGESCROLL);

    Click(IDC_SYSSET_SCROLL_SCREEN);
    EXPECT_EQ(SwitchColour(IDC_SYSSET_SCROLL_SCREEN), kOff);
    Click(IDC_SYSSET_APPLY);
    WaitForApply();
    // Unticking one-screen and applying gives 1 line per notch.
    EXPECT_EQ(WindowsValues::Read().wheel, 1u);
}

TEST_F(SystemSettingsDlgTest, TheHelpButtonShowsItsPictureAndAClickOnThePageHidesIt) {
    Open();
    Click(IDC_SYSSET_HELP2);
    ASSERT_TRUE(Shown(Item(IDC_SYSSET_PICTURE2)));
    EXPECT_EQ(ReadClient(Item(IDC_SYSSET_PICTURE2)).At(200, 100), kPicture);
    // (600, 500) lies below the picture, which spans y 133 to 338, so this is a click on the page
    // itself.
    SendMessageW(page, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(600, 500));
    EXPECT_FALSE(Shown(Item(IDC_SYSSET_PICTURE2)));

    Click(IDC_SYSSET_HELP1);
    EXPECT_TRUE(Shown(Item(IDC_SYSSET_PICTURE1)));
    // A second click on the same help button hides its picture again.
    Click(IDC_SYSSET_HELP1);
    EXPECT_FALSE(Shown(Item(IDC_SYSSET_PICTURE1)));
}

// ---- The restore-defaults dialog

class FactoryResetDlgTest : public SystemSettingsDlgTest {
protected:
    void SetUp() override {
        // Runs the page fixture first, so the reset dialog shares its folder, link and open page.
        SystemSettingsDlgTest::SetUp();
        config.language = kEnglish;
        config.currprofile = 0;
        // Key names "Key 1" onward; after the reset, KeyText[6] must hold "Key 7" from these
        // words.
        for (int k = 1; k <= kButtonCount; ++k) words.SetWord(LanguageSection::MouseDefault, k, L"Key " + std::to_wstring(k));
        // These values differ from the defaults so that the reset visibly restores them. LightMode
        // and the report rate are set to show that the reset leaves them alone.
        profile.keyreply = 2;
        profile.FuncType[0] = 5;
        profile.DPIValue[0] = 9000;
        profile.liftvalue = 1;
        profile.LightMode = 3;
        profile.reportRateChoice = 2;
        SaveProfile();
        Open();
        // Only reports sent by the dialog remain in Log().
        sim.ClearReports();
    }

    // Runs the dialog; while it is open, `act` gets its window (from the modal loop's timer).
    int RunWith(std::function<void(HWND)> act) {
        // A TIMERPROC carries no user data, so the action and fixture are passed through members
        // and the static `current`.
        pendingAct = std::move(act);
        current = this;
        // A thread timer with no window still fires inside Run's modal loop, 100 ms after it
        // starts.
        SetTimer(nullptr, 0, 100, &FactoryResetDlgTest::OnTimer);
        // Blocks until the dialog closes and returns the closing button's id.
        return resetDlg.Run(host);
    }
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
        // Killed first, so the action runs at most once.
        KillTimer(nullptr, id);
        HWND dialog = current->resetDlg.Window();
        if (!dialog) return;
        // Moved out, so a later timer finds nothing left to run.
        auto act = std::move(current->pendingAct);
        if (act) act(dialog);
    }

    AppConfig config;
    LanguageTables words;
    MacroLibrary macros;
    CReadWrite_ini store{folder.Wide(), config, words, profile, macros};
    // Counts calls of the reset dialog's pointer-restore callback; a confirm must make exactly
    // one.
    int pointerRestores = 0;
    // Read through the dialog's language callback; 0 gives Chinese captions.
    int language = kEnglish;
    const UiFontSet fonts;
    // Given the page's logic, so a confirmed reset also redraws the page's switches, as checked at
    // the end.
    FactoryResetDlg resetDlg{{profile, words, nullptr, [this] { ++pointerRestores; }, dlg.Logic(), [this] { SaveProfile(); },
                              link},
                             fonts, [this] { return language; }};
    std::function<void(HWND)> pendingAct;
    static inline FactoryResetDlgTest* current = nullptr;
};

TEST_F(FactoryResetDlgTest, ConfirmRestoresTheProfileAndSendsOneFactoryReset) {
    std::vector<int> place;
    std::wstring captions[2];
    const int result = RunWith([&](HWND dialog) {
        RECT r{}, owner{};
        GetWindowRect(dialog, &r);
        GetWindowRect(host, &owner);
        place = {r.left - owner.left, r.top - owner.top, r.right - r.left, r.bottom - r.top};
        captions[0] = CHTButton::Of(GetDlgItem(dialog, IDC_FACTORY_CONFIRM))->Caption();
        captions[1] = CHTButton::Of(GetDlgItem(dialog, IDC_FACTORY_CANCEL))->Caption();
        EXPECT_EQ(PlaceOf(GetDlgItem(dialog, IDC_FACTORY_CANCEL)), (std::vector<int>{172, 131, 63, 18}));
        SendMessageW(GetDlgItem(dialog, IDC_FACTORY_CONFIRM), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(result, IDC_FACTORY_CONFIRM);
    // The dialog's offset from the host's top-left and its size, in screen pixels.
    EXPECT_EQ(place, (std::vector<int>{850, 450, 328, 215}));
    EXPECT_EQ(captions[0], L"Confirm");
    EXPECT_EQ(captions[1], L"Cancel");

    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded("51 0B AA", 21)});
    EXPECT_EQ(pointerRestores, 1);
    const ProfileSettings stored = Stored();
    EXPECT_EQ(stored.keyreply, 8);
    EXPECT_EQ(stored.FuncType[0], 0);
    EXPECT_EQ(stored.KeyText[6], L"Key 7");
    EXPECT_EQ(stored.liftvalue, 0);
    EXPECT_EQ(stored.sensor3, 1);
    EXPECT_EQ(stored.LightMode, 3);
    EXPECT_EQ(stored.reportRateChoice, 2);
    // The page reflects the reset without being reopened.
    EXPECT_EQ(SwitchColour(IDC_SYSSET_LIFT_LOW), kOn);
    EXPECT_EQ(SwitchColour(IDC_SYSSET_SENSOR3), kOn);
}

TEST_F(FactoryResetDlgTest, CancelAndEscapeChangeAndSendNothing) {
    const std::string before = folder.Read("Profile_en/Profile1.ini");
    // Chinese captions for this run.
    language = 0;
    std::wstring captions[2];
    EXPECT_EQ(RunWith([&](HWND dialog) {
                  captions[0] = CHTButton::Of(GetDlgItem(dialog, IDC_FACTORY_CONFIRM))->Caption();
                  captions[1] = CHTButton::Of(GetDlgItem(dialog, IDC_FACTORY_CANCEL))->Caption();
                  SendMessageW(GetDlgItem(dialog, IDC_FACTORY_CANCEL), BM_CLICK, 0, 0);
              }),
              IDC_FACTORY_CANCEL);
    EXPECT_EQ(captions[0], L"确认");
    EXPECT_EQ(captions[1], L"取消");
    // IDCANCEL is what Escape sends; it still ends with the cancel button's id.
    EXPECT_EQ(RunWith([](HWND dialog) { SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0); }), IDC_FACTORY_CANCEL);
    // The file is byte-identical, so neither close path saved anything.
    EXPECT_EQ(folder.Read("Profile_en/Profile1.ini"), before);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(pointerRestores, 0);
    EXPECT_EQ(SwitchColour(IDC_SYSSET_LIFT_HIGH), kOn);
}

}  // namespace

// The light page's real dialog under Wine, with the real skin and the shipped words: clicked,
// dragged and typed into with the messages a user's mouse and keyboard produce, and judged by the
// simulated mouse's report log and the profile file. Its screenshots, with the effect popup open,
// are kept for a person to look at (build/win/screenshots/light_page_<zh|en>.bmp).
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "page_host/resource_ids.h"
#include "pages/light/color_dlg_win32.h"
#include "model/monotonic_clock.h"
#include "store/profile_store.h"
#include "support/key_page_words.h"
#include "support/sim_fixture.h"
#include "support/temp_folder.h"
#include "support/test_window_win32.h"
#include "ui/ht_button_win32.h"
#include "ui/skin_image_win32.h"
#include "ui/ui_fonts_win32.h"

namespace {

constexpr int kBrightness = 40, kSpeed = 90;
constexpr int kSliderY = 8;

// The pixels of a skin file, as the program loads it from the working folder.
struct FilePixels {
    explicit FilePixels(const std::wstring& path) : image(LoadSkinImage(path)), dc(CreateCompatibleDC(nullptr)) {
        if (image) old = SelectObject(dc, image);
    }
    ~FilePixels() {
        if (old) SelectObject(dc, old);
        DeleteDC(dc);
        if (image) DeleteObject(image);
    }
    COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }
    HBITMAP image;
    HDC dc;
    HGDIOBJ old = nullptr;
};

std::string Report(const std::string& leading) { return "SET " + Padded(leading, 21); }
std::string Hex(int value) { return HexOf({static_cast<uint8_t>(value)}); }

class ColorDlgTest : public SimMouseTest {
protected:
    void SetUp() override {
        GetCurrentDirectoryW(MAX_PATH, previousFolder);
        SetCurrentDirectoryW(VELMORA_PRODUCT_DIR);  // the skin is resolved against the working folder
        words = LoadLanguageTables(VELMORA_PRODUCT_DIR, kEnglish);
        folder.MakeFolder("Profile_en");
        profile.LightMode = 1;
        profile.ColorIndex = 2;
        profile.LightLevel = kBrightness;
        profile.SpeedLevel = kSpeed;
        profile.RGBR = 10, profile.RGBG = 20, profile.RGBB = 30;
        Connect(LinkState::Direct);
    }
    void TearDown() override {
        dlg.reset();
        SetCurrentDirectoryW(previousFolder);
    }

    static void SetUpTestSuite() { host = (new TestWindow(1200, 728, L"velmora light page"))->hwnd; }
    // Not destroyed: the process ends right after the suite, and that is quicker in Wine.

    // The page over the profile file, as a fresh start of the program makes it, and shown.
    void Start() {
        dlg.reset();
        profile = Stored();
        dlg = std::make_unique<ColorDlg>(ColorDlg::Services{host, fonts, profile, words, link, [this] { SaveProfile(); },
                                                            &MonotonicMilliseconds});
        dlg->Create();
        dlg->Show(true);
        page = dlg->Window();
        ASSERT_NE(page, nullptr);
        PumpMessages();
        sim.ClearReports();
    }
    void StartWith(int mode) {
        profile.LightMode = mode;
        SaveProfile();
        Start();
    }

    void SaveProfile() { SaveProfileSettings(folder.Wide(), kEnglish, 0, profile); }
    ProfileSettings Stored() const { return LoadProfileSettings(folder.Wide(), kEnglish, 0); }
    std::string ProfileFile() const { return folder.Read("Profile_en/Profile1.ini"); }
    HWND Item(int id) const { return GetDlgItem(page, id); }
    HWND Preset(int index) const { return Item(IDC_COLOR_PRESET_FIRST + index); }

    void Click(HWND window) {
        SendMessageW(window, BM_CLICK, 0, 0);
        PumpMessages();
    }
    // Press at the first x, move through the others, release at the last.
    void Drag(int sliderId, std::vector<int> xs) {
        HWND slider = Item(sliderId);
        PostMessageW(slider, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(xs.front(), kSliderY));
        for (size_t i = 1; i < xs.size(); ++i) PostMessageW(slider, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(xs[i], kSliderY));
        PostMessageW(slider, WM_LBUTTONUP, 0, MAKELPARAM(xs.back(), kSliderY));
        PumpMessages();
    }
    // The box's text selected and typed over key by key.
    void Type(int boxId, const std::wstring& keys) {
        HWND box = Item(boxId);
        SetFocus(box);
        SendMessageW(box, EM_SETSEL, 0, -1);
        for (wchar_t c : keys) SendMessageW(box, WM_CHAR, c, 0);
        PumpMessages();
    }
    void ChooseMode(int mode) {
        Click(Item(IDC_COLOR_MODE));
        ASSERT_NE(dlg->EffectWindow(), nullptr);
        Click(GetDlgItem(dlg->EffectWindow(), IDC_COLOREFFECT_FIRST + mode));
    }

    // Which image a preset shows, told from its pixels on the screen: 0 normal, 1 selected.
    int PresetImage(int index) {
        const ClientPixels shown = ReadClient(Preset(index));
        int matches[2] = {};
        for (int state = 0; state < 2; ++state) {
            const FilePixels file(L"UI1\\color\\colorbt" + std::to_wstring(index + 1) + L"_" + std::to_wstring(state) + L".bmp");
            for (int y = 0; y < shown.height; ++y)
                for (int x = 0; x < shown.width; ++x) matches[state] += shown.At(x, y) == file.At(x, y);
        }
        const int all = shown.width * shown.height;
        if (matches[1] == all && matches[0] < all) return 1;
        if (matches[0] == all && matches[1] < all) return 0;
        return -1;
    }
    std::vector<int> PresetImages() {
        std::vector<int> images;
        for (int i = 0; i < 7; ++i) images.push_back(PresetImage(i));
        return images;
    }

    TempFolder folder;
    wchar_t previousFolder[MAX_PATH] = {};
    LanguageTables words;
    ProfileSettings profile;
    const UiFontSet fonts;
    std::unique_ptr<ColorDlg> dlg;
    static inline HWND host = nullptr;
    HWND page = nullptr;
};

const std::vector<int> kNoneSelected(7, 0);

TEST_F(ColorDlgTest, BuildsThePageFromTheProfile) {
    StartWith(1);
    RECT place{};
    GetWindowRect(page, &place);
    MapWindowPoints(HWND_DESKTOP, host, reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, 108);
    EXPECT_EQ(place.top, 54);
    EXPECT_EQ(place.right - place.left, 1091);
    EXPECT_EQ(place.bottom - place.top, 625);

    EXPECT_STREQ(CHTButton::Of(Item(IDC_COLOR_MODE))->Caption(), L"Static");
    EXPECT_EQ(PresetImages(), (std::vector<int>{0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(WindowText(Item(IDC_COLOR_RED)), L"");  // a preset profile shows no numbers
    const int sliders[] = {IDC_COLOR_BAR_SLIDER, IDC_COLOR_LEVEL_SLIDER, IDC_COLOR_SPEED_SLIDER};
    const int sliderTops[] = {366, 475, 541};
    for (int s = 0; s < 3; ++s) {
        RECT r{};
        GetWindowRect(Item(sliders[s]), &r);
        MapWindowPoints(HWND_DESKTOP, page, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, 7);
        EXPECT_EQ(r.top, sliderTops[s]);
        EXPECT_EQ(r.right - r.left, 260);
    }
    EXPECT_EQ(dlg->Logic().SliderValue(light_page::Slider::ColourBar), 5);
    EXPECT_EQ(dlg->Logic().SliderValue(light_page::Slider::Brightness), kBrightness);
    EXPECT_TRUE(Log().empty());
}

TEST_F(ColorDlgTest, ModeZeroIgnoresEverySliderPresetAndColourPick) {
    StartWith(0);
    const std::string before = ProfileFile();
    for (int i = 0; i < 7; ++i) Click(Preset(i));
    Drag(IDC_COLOR_BAR_SLIDER, {40, 150});
    Drag(IDC_COLOR_LEVEL_SLIDER, {200, 20});
    Drag(IDC_COLOR_SPEED_SLIDER, {30, 240});
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(ProfileFile(), before);
    EXPECT_EQ(PresetImages(), kNoneSelected);
    EXPECT_EQ(WindowText(Item(IDC_COLOR_RED)), L"");

    // The mode popup still works.
    ChooseMode(2);
    EXPECT_EQ(Log(), (std::vector<std::string>{Report("51 22 01 02")}));
    EXPECT_EQ(Stored().LightMode, 2);
    EXPECT_STREQ(CHTButton::Of(Item(IDC_COLOR_MODE))->Caption(), L"Breathing");
    EXPECT_FALSE(IsWindowVisible(dlg->EffectWindow()));
    EXPECT_EQ(PresetImage(2), 1);  // the profile's preset is marked again with the lights on
}

TEST_F(ColorDlgTest, ModeFourTakesBrightnessAndSpeedButNoColour) {
    StartWith(4);
    Click(Preset(5));
    Drag(IDC_COLOR_BAR_SLIDER, {40, 150});
    EXPECT_TRUE(Log().empty());

    // Pressed at x 60 (55), dragged to 130 (128); pressed at 100 (97), dragged to the right end.
    Drag(IDC_COLOR_LEVEL_SLIDER, {60, 130});
    Drag(IDC_COLOR_SPEED_SLIDER, {100, 253});
    EXPECT_EQ(Log(), (std::vector<std::string>{Report("51 23 01 04 37"), Report("51 23 01 04 80"),
                                               Report("51 27 01 04 61"), Report("51 27 01 04 FF")}));
    const ProfileSettings stored = Stored();
    EXPECT_EQ(stored.LightLevel, 128);
    EXPECT_EQ(stored.SpeedLevel, 255);
    EXPECT_EQ(stored.ColorIndex, 2);
    EXPECT_EQ(stored.RGBR, 10);
    EXPECT_EQ(PresetImages(), (std::vector<int>{0, 0, 1, 0, 0, 0, 0}));
}

TEST_F(ColorDlgTest, AColourPickDropsThePresetAndItsNumbersShowAfterARestart) {
    StartWith(1);
    Drag(IDC_COLOR_BAR_SLIDER, {60});
    // The colour the skin's row holds 10 pixels right of the pointer.
    const FilePixels background(L"UI1\\color\\colordlgbg.bmp");
    const COLORREF c = background.At(70, 360);
    EXPECT_EQ(Log(), (std::vector<std::string>{Report("51 24 01 01 " + Hex(GetRValue(c))),
                                               Report("51 25 01 01 " + Hex(GetGValue(c))),
                                               Report("51 26 01 01 " + Hex(GetBValue(c)))}));
    const ProfileSettings stored = Stored();
    EXPECT_EQ(stored.ColorIndex, -1);
    EXPECT_EQ(stored.RGBR, GetRValue(c));
    EXPECT_EQ(stored.RGBG, GetGValue(c));
    EXPECT_EQ(stored.RGBB, GetBValue(c));
    EXPECT_EQ(PresetImages(), kNoneSelected);
    EXPECT_EQ(WindowText(Item(IDC_COLOR_GREEN)), std::to_wstring(GetGValue(c)));

    Start();  // a new page over the same files
    EXPECT_EQ(WindowText(Item(IDC_COLOR_RED)), std::to_wstring(GetRValue(c)));
    EXPECT_EQ(WindowText(Item(IDC_COLOR_GREEN)), std::to_wstring(GetGValue(c)));
    EXPECT_EQ(WindowText(Item(IDC_COLOR_BLUE)), std::to_wstring(GetBValue(c)));
    EXPECT_EQ(PresetImages(), kNoneSelected);
    EXPECT_TRUE(Log().empty());

    // A preset again: sent red, green, blue; the numbers stay.
    Click(Preset(6));
    EXPECT_EQ(Log(), (std::vector<std::string>{Report("51 24 01 01 FF"), Report("51 25 01 01 63"), Report("51 26 01 01 47")}));
    EXPECT_EQ(Stored().ColorIndex, 6);
    EXPECT_EQ(PresetImage(6), 1);
    EXPECT_EQ(WindowText(Item(IDC_COLOR_RED)), std::to_wstring(GetRValue(c)));
}

TEST_F(ColorDlgTest, Typing300Leaves255AndSendsNothing) {
    StartWith(1);
    const std::string before = ProfileFile();
    Type(IDC_COLOR_RED, L"300");
    EXPECT_EQ(WindowText(Item(IDC_COLOR_RED)), L"255");
    Type(IDC_COLOR_BLUE, L"42");
    EXPECT_EQ(WindowText(Item(IDC_COLOR_BLUE)), L"42");
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(ProfileFile(), before);
}

TEST_F(ColorDlgTest, TheBrightnessThumbAtItsLeftEndSendsOne) {
    StartWith(2);
    Drag(IDC_COLOR_LEVEL_SLIDER, {130, 0});
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().back(), Report("51 23 01 02 01"));
    EXPECT_EQ(Stored().LightLevel, 1);

    // Dragged on past the page's edge, the thumb stays at the end and the value at 1.
    Drag(IDC_COLOR_LEVEL_SLIDER, {130, -40});
    EXPECT_EQ(Log().back(), Report("51 23 01 02 01"));
    EXPECT_EQ(Stored().LightLevel, 1);
    for (const std::string& line : Log()) EXPECT_NE(line, Report("51 23 01 02 00"));
}

// As the main window runs them: a profile switch, then a language switch that loaded the other
// language's words and profile. Neither sends anything.
TEST_F(ColorDlgTest, SwitchesShowTheNewProfileAndWords) {
    StartWith(1);
    ChooseMode(1);  // the popup exists from now on
    sim.ClearReports();
    const std::string before = ProfileFile();

    profile.LightMode = 3;
    profile.ColorIndex = -1;
    profile.RGBR = 7, profile.RGBG = 8, profile.RGBB = 9;
    profile.LightLevel = 250;
    dlg->ReloadFromProfile();
    EXPECT_STREQ(CHTButton::Of(Item(IDC_COLOR_MODE))->Caption(), L"Spectrum Cycle");
    EXPECT_EQ(WindowText(Item(IDC_COLOR_BLUE)), L"9");
    EXPECT_EQ(PresetImages(), kNoneSelected);
    EXPECT_EQ(dlg->Logic().SliderValue(light_page::Slider::Brightness), 250);

    const std::wstring firstEntry = CHTButton::Of(GetDlgItem(dlg->EffectWindow(), IDC_COLOREFFECT_FIRST))->Caption();
    words = LoadLanguageTables(VELMORA_PRODUCT_DIR, kChinese);
    profile.LightMode = 6;
    profile.ColorIndex = 1;
    dlg->ApplyLanguage();
    // The other language's profile holds another mode: the button names it in the new words,
    // while the popup keeps the words it was first opened with.
    EXPECT_EQ(std::wstring(CHTButton::Of(Item(IDC_COLOR_MODE))->Caption()), words.Word(LanguageSection::ColorDlg, 7));
    EXPECT_EQ(std::wstring(CHTButton::Of(GetDlgItem(dlg->EffectWindow(), IDC_COLOREFFECT_FIRST))->Caption()), firstEntry);
    EXPECT_EQ(WindowText(Item(IDC_COLOR_BLUE)), L"");
    EXPECT_EQ(PresetImages(), (std::vector<int>{0, 1, 0, 0, 0, 0, 0}));

    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(ProfileFile(), before);
}

// The page with the effect popup open, in each language, for a person to look at.
class ColorDlgScreenshot : public ColorDlgTest, public ::testing::WithParamInterface<int> {};

TEST_P(ColorDlgScreenshot, ThePageWithItsEffectPopup) {
    const int language = GetParam();
    words = LoadLanguageTables(VELMORA_PRODUCT_DIR, language);
    profile = LoadProfileSettings(VELMORA_PRODUCT_DIR, language, 0);
    profile.LightMode = 1;
    profile.ColorIndex = -1;
    profile.RGBR = 0, profile.RGBG = 200, profile.RGBB = 255;
    SaveProfile();
    Start();
    Click(Item(IDC_COLOR_MODE));
    ASSERT_TRUE(IsWindowVisible(dlg->EffectWindow()));

    const ClientPixels shot = ReadClient(host);
    const std::wstring name = language == kEnglish ? L"en" : L"zh";
    EXPECT_TRUE(SaveClientBmp(std::wstring(VELMORA_SCREENSHOT_DIR) + L"/light_page_" + name + L".bmp", shot));

    constexpr int kPageX = 108, kPageY = 54;
    const FilePixels background(L"UI1\\color\\colordlgbg.bmp");
    EXPECT_EQ(shot.At(kPageX + 70, kPageY + 360), background.At(70, 360));  // the colour row
    EXPECT_EQ(shot.At(kPageX + 900, kPageY + 600), background.At(900, 600));
    // The popup's seven entries fill it; the last one ends at its bottom edge.
    const FilePixels entry(L"UI1\\coloreffect\\bt0.bmp");
    EXPECT_EQ(shot.At(kPageX + 280 + 170, kPageY + 138 + 181), entry.At(170, 25));
    EXPECT_STREQ(CHTButton::Of(GetDlgItem(dlg->EffectWindow(), IDC_COLOREFFECT_FIRST + 3))->Caption(),
                 words.Word(LanguageSection::ColorDlg, 4).c_str());
    EXPECT_EQ(WindowText(Item(IDC_COLOR_GREEN)), L"200");
}

INSTANTIATE_TEST_SUITE_P(LightPage, ColorDlgScreenshot, ::testing::Values(kChinese, kEnglish),
                         [](const auto& info) { return std::string(info.param == kEnglish ? "English" : "Chinese"); });

}  // namespace

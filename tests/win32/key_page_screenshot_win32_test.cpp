// The key page with the real skin and the shipped words, in Chinese and English: the key-function
// panel and each choice panel open in turn, kept as screenshots for a person to look at
// (build/win/screenshots/key_page_<language>_<panel>.bmp), with the pixels that show the skin
// was drawn checked against the skin files.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "page_host/resource_ids.h"
#include "pages/keys/combo_dlg_win32.h"
#include "pages/keys/fire_key_dlg_win32.h"
#include "pages/keys/key_dlg_win32.h"
#include "pages/keys/key_panels_dlg_win32.h"
#include "store/profile_store.h"
#include "support/key_page_words.h"
#include "support/sim_fixture.h"
#include "support/store_fixture.h"
#include "support/test_window_win32.h"
#include "ui/skin_image_win32.h"
#include "ui/ui_fonts_win32.h"

namespace {

COLORREF PixelOfFile(const std::wstring& path, int x, int y) {
    HBITMAP image = LoadSkinImage(path);
    if (!image) return CLR_INVALID;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, image);
    const COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(image);
    return c;
}

class KeyPageScreenshot : public SimMouseTest, protected StoreRecords, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        GetCurrentDirectoryW(MAX_PATH, previousFolder);
        SetCurrentDirectoryW(VELMORA_PRODUCT_DIR);  // the skin is resolved against the working folder
        config.language = GetParam();
        words = LoadLanguageTables(VELMORA_PRODUCT_DIR, config.language);
        profile = LoadProfileSettings(VELMORA_PRODUCT_DIR, config.language, 0);
        dir.MakeFolder(config.language == kEnglish ? "Profile_en" : "Profile_zh");  // saves go here
        macros.entries = {MacroOf(L"Reload", L"AAAAAAAAAAAAAAAAAAAA", 4), MacroOf(L"Build order", L"BBBBBBBBBBBBBBBBBBBB", 6),
                          MacroOf(L"\u8fde\u62db", L"CCCCCCCCCCCCCCCCCCCC", 2)};
        Connect(LinkState::Direct);
        dlg.Create();
        dlg.Show(true);
        PumpMessages();
    }
    void TearDown() override { SetCurrentDirectoryW(previousFolder); }

    static void SetUpTestSuite() { host = (new TestWindow(1200, 728, L"velmora key page"))->hwnd; }

    ClientPixels Shot(const std::wstring& name) {
        PumpMessages();
        const ClientPixels shot = ReadClient(host);
        const std::wstring language = config.language == kEnglish ? L"en" : L"zh";
        SaveClientBmp(std::wstring(VELMORA_SCREENSHOT_DIR) + L"/key_page_" + language + L"_" + name + L".bmp", shot);
        return shot;
    }
    void Click(HWND window) {
        SendMessageW(window, BM_CLICK, 0, 0);
        PumpMessages();
    }
    HWND Category(int id) { return GetDlgItem(dlg.Panels().KeyFunctionWindow(), id); }

    wchar_t previousFolder[MAX_PATH] = {};
    KeyCaptureHook hook;
    const UiFontSet fonts;
    KeyDlg dlg{{host, fonts, profile, config, words, macros, link, store, hook}};
    static inline HWND host = nullptr;
};

TEST_P(KeyPageScreenshot, TheKeyFunctionPanelAndEachChoicePanel) {
    constexpr int kPageX = 108, kPageY = 54;
    Click(GetDlgItem(dlg.Window(), IDC_KEY_FUNC_FIRST + 1));
    ClientPixels shot = Shot(L"keyfunc");
    // The selected function button (key 1 at 19, 146) and a category face of the open panel.
    EXPECT_EQ(shot.At(kPageX + 19 + 90, kPageY + 146 + 1), PixelOfFile(L"UI1\\key\\keyfunc1.bmp", 90, 1));
    EXPECT_EQ(shot.At(kPageX + 19 + 90, kPageY + 118 + 1), PixelOfFile(L"UI1\\key\\keyfunc0.bmp", 90, 1));
    EXPECT_EQ(shot.At(kPageX + 232 + 16 + 100, kPageY + 83 + 56 + 1), PixelOfFile(L"UI1\\keyfunc\\func_choice0.bmp", 100, 1));

    const struct {
        int category;
        const wchar_t* name;
    } panels[] = {{IDC_KEYFUNC_MOUSE, L"mouse"},        {IDC_KEYFUNC_MEDIA, L"media"}, {IDC_KEYFUNC_MACRO, L"macro"},
                  {IDC_KEYFUNC_SYSKEY, L"system"},      {IDC_KEYFUNC_SENSITIVITY, L"sensitivity"},
                  {IDC_KEYFUNC_COMBO, L"combo"},        {IDC_KEYFUNC_FIREKEY, L"fire"}};
    for (const auto& panel : panels) {
        Click(Category(panel.category));
        Shot(panel.name);
    }
    // The fire-key panel is open last; its target popup beside it.
    Click(GetDlgItem(dlg.FirePanel().Window(), IDC_FIREKEY_CHOICE));
    shot = Shot(L"fire_popup");
    // Sampled above the caption: the target words ("右键连发") reach across the row's middle.
    EXPECT_EQ(shot.At(kPageX + 694 + 112, kPageY + 500 + 21 + 2), PixelOfFile(L"UI1\\firekey_choice\\bt0.bmp", 112, 2));
    dlg.HideKeyPanels();
}

INSTANTIATE_TEST_SUITE_P(KeyPage, KeyPageScreenshot, ::testing::Values(kChinese, kEnglish),
                         [](const auto& info) { return std::string(info.param == kEnglish ? "English" : "Chinese"); });

}  // namespace

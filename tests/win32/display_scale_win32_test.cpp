// The display scale under Wine: the main dialog drawn again at the scale of the monitor it was moved
// to (Wine never sends WM_DPICHANGED: the test sends it, as Windows would), and a page that lets
// its background go while hidden.
#include <gtest/gtest.h>
#include <windows.h>

#include "app/main_window/index_dlg_win32.h"
#include "app/main_window/main_window.h"
#include "page_host/program_model.h"
#include "device/simulated_mouse.h"
#include "page_host/page_frame_win32.h"
#include "page_host/resource_ids.h"
#include "support/temp_folder.h"
#include "support/test_window_win32.h"
#include "ui/display_rescale_win32.h"
#include "ui/display_scale.h"
#include "ui/skin_image_win32.h"
#include "ui/skin_paths.h"
#include "ui/ui_fonts_win32.h"

namespace {

struct Rect {
    LONG x, y, width, height;
    bool operator==(const Rect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};
std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << r.x << "," << r.y << " " << r.width << "x" << r.height;
}

Rect InParent(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

SIZE ClientSize(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return {r.right, r.bottom};
}

LONG FontHeight(HFONT font) {
    LOGFONTW lf{};
    return GetObjectW(font, sizeof(lf), &lf) ? lf.lfHeight : 0;
}

// The main dialog with the product folder's skin, and the program's answer to a change of scale.
class ScaleChange : public ::testing::Test {
protected:
    void SetUp() override {
        GetCurrentDirectoryW(MAX_PATH, previousFolder);
        SetCurrentDirectoryW(VELMORA_PRODUCT_DIR);  // the skin is resolved against the working folder
        folder.Write("config.ini", "[Setting]\nlanguage=1\ncurrprofile=0\n");
        sim.PlugMouse(true);
        dialog = indexDlg.Create(window);
        ASSERT_NE(dialog, nullptr);
        PumpMessages();
    }
    void TearDown() override {
        ApplyDisplayScale(100, fonts, dialog);
        window.StopMonitor();
        SetCurrentDirectoryW(previousFolder);
    }

    // What Windows sends when the window lands on a monitor of `dpi`.
    void MoveToMonitorOf(int dpi) {
        RECT suggested{30, 40, 30 + 1200 * dpi / 96, 40 + 728 * dpi / 96};
        SendMessageW(dialog, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        PumpMessages();
    }

    wchar_t previousFolder[MAX_PATH] = {};
    TempFolder folder;
    SimulatedMouse sim;
    ProgramModel model{sim, folder.Wide()};
    UiFontSet fonts;
    IndexDlg indexDlg{{GetModuleHandleW(nullptr), fonts, SIZE{1280, 1024}, nullptr, {},
                       [this](int percent) { ApplyDisplayScale(percent, fonts, dialog); }}};
    MainWindow window{model, indexDlg};
    HWND dialog = nullptr;
};

TEST_F(ScaleChange, TheWindowIsDrawnAgainAtTheScaleOfItsNewMonitor) {
    HWND close = GetDlgItem(dialog, IDC_INDEX_CLOSE);
    CHTButton* closeButton = CHTButton::Of(close);
    ASSERT_NE(closeButton, nullptr);
    ASSERT_EQ(InParent(close), (Rect{1154, 16, 21, 21}));
    const HFONT captionAt100 = fonts.Caption20;
    ASSERT_EQ(FontHeight(captionAt100), 20);

    const struct {
        int dpi;
        int percent;
        SIZE client;
        Rect closePlace;
        LONG captionHeight;
    } steps[] = {
        {144, 150, {1800, 1092}, {1731, 24, 32, 32}, 30},
        {168, 200, {2400, 1456}, {2308, 32, 42, 42}, 40},  // 175%: drawn at 200%
        {96, 100, {1200, 728}, {1154, 16, 21, 21}, 20},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.dpi);
        MoveToMonitorOf(s.dpi);
        EXPECT_EQ(display_scale::Current(), s.percent);
        const SIZE client = ClientSize(dialog);
        EXPECT_EQ(client.cx, s.client.cx);
        EXPECT_EQ(client.cy, s.client.cy);
        EXPECT_EQ(InParent(close), s.closePlace);
        // The button draws its image as read at the new scale: the control's size.
        const SIZE image = BitmapSize(closeButton->Image());
        EXPECT_EQ(image.cx, s.closePlace.width);
        EXPECT_EQ(image.cy, s.closePlace.height);
        EXPECT_EQ(FontHeight(fonts.Caption20), s.captionHeight);
    }
    EXPECT_EQ(FontHeight(captionAt100), 0) << "the fonts of an earlier scale are let go";
}

TEST_F(ScaleChange, AMonitorOfTheSameScaleOnlyMovesTheWindow) {
    const HFONT caption = fonts.Caption20;
    MoveToMonitorOf(100);  // 104%: drawn at the next scale up
    EXPECT_EQ(display_scale::Current(), 125);
    MoveToMonitorOf(120);
    EXPECT_EQ(display_scale::Current(), 125);
    EXPECT_NE(fonts.Caption20, caption);
    const HFONT at125 = fonts.Caption20;
    MoveToMonitorOf(110);
    EXPECT_EQ(fonts.Caption20, at125) << "nothing is made again for the same scale";
    RECT r{};
    GetWindowRect(dialog, &r);
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
}

// A page's background is read when the page paints and let go when it hides.
TEST(PageFrameBackground, LetGoWhileThePageIsHidden) {
    TestWindow host(1200, 728);
    const std::wstring product = VELMORA_PRODUCT_DIR;
    int reads = 0;
    PageFrame page(
        IDD_POINT, host.hwnd,
        [&]() -> std::optional<std::wstring> {
            ++reads;
            return product + L"\\" + *skin::LanguageSkinPath(0, L"keydlgbg.bmp");
        },
        nullptr, nullptr);
    const auto shown = [&](bool on) {
        page.Show(on);
        RedrawWindow(page.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        PumpMessages();
    };
    shown(true);
    EXPECT_EQ(reads, 1);
    shown(false);
    shown(true);
    EXPECT_EQ(reads, 2) << "read again after the page was hidden";
    EXPECT_NE(page.Background(), nullptr);
}

}  // namespace

// CHTButton on real windows under Wine: clicks still reach the parent, images resize the control,
// the plain look stands in for a missing image, hover swaps the image, and captions are placed by
// their text style.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "support/test_window_win32.h"
#include "ui/caption_style.h"
#include "ui/ht_button_win32.h"
#include "ui/skin_button_win32.h"
#include "ui/ui_fonts_win32.h"

namespace {

// Every command the parent records is matched against this id.
constexpr int kId = 1500;
// Each colour differs from the others, so a sampled pixel shows which image or text was drawn.
constexpr COLORREF kNormal = RGB(20, 90, 160);
constexpr COLORREF kHover = RGB(200, 40, 40);
constexpr COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kDarkGrey = caption_style::kDarkGrey;

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The control starts at 120x30, the size the plain-look test samples within.
        control = window.AddButton(kId, 10, 10, 120, 30);
        ASSERT_TRUE(button.Attach(control));
    }
    void TearDown() override {
        // The bitmaps made by Image stay alive for the whole test and are deleted only here.
        for (HBITMAP b : images) DeleteObject(b);
    }
    // Each bitmap is kept in `images` so TearDown can delete it.
    HBITMAP Image(int w, int h, COLORREF c) {
        images.push_back(SolidBitmap(w, h, c));
        return images.back();
    }
    SIZE ClientSize() const {
        RECT r{};
        GetClientRect(control, &r);
        return SIZE{r.right, r.bottom};
    }

    // Members are destroyed in reverse order, so the button goes before the window it is attached
    // to.
    const UiFontSet fonts;
    TestWindow window{400, 200};
    HWND control = nullptr;
    CHTButton button;
    std::vector<HBITMAP> images;
};

TEST_F(ButtonTest, AClickStillReachesTheParentAsACommandWithTheId) {
    ASSERT_TRUE(button.SetImage(Image(60, 20, kNormal)));
    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, Point(5, 5));
    SendMessageW(control, WM_LBUTTONUP, 0, Point(5, 5));
    SendMessageW(control, BM_CLICK, 0, 0);
    PumpMessages();
    // One command comes from the down and up pair, and one from BM_CLICK.
    ASSERT_EQ(window.commands.size(), 2u);
    for (const ReceivedCommand& c : window.commands) {
        EXPECT_EQ(c.id, kId);
        EXPECT_EQ(c.notification, BN_CLICKED);
    }
}

TEST_F(ButtonTest, AQuickSecondPressIsASecondClick) {
    ASSERT_TRUE(button.SetImage(Image(60, 20, kNormal)));
    // What Windows sends for two quick presses: the second press comes as a double click.
    for (UINT press : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}) {
        SendMessageW(control, press, MK_LBUTTON, Point(5, 5));
        SendMessageW(control, WM_LBUTTONUP, 0, Point(5, 5));
    }
    PumpMessages();
    ASSERT_EQ(window.commands.size(), 2u);
    for (const ReceivedCommand& c : window.commands) EXPECT_EQ(c.notification, BN_CLICKED);
}

TEST_F(ButtonTest, AttachTakesOverTheControlAsAnOwnerDrawnButton) {
    // BS_TYPEMASK keeps only the button-type bits of the style.
    EXPECT_EQ(GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
    EXPECT_EQ(GetPropW(control, L"CHTButton"), &button);
    // A result of 1 reports the background erase as handled.
    EXPECT_EQ(SendMessageW(control, WM_ERASEBKGND, reinterpret_cast<WPARAM>(GetDC(control)), 0), 1);
}

TEST(CHTButtonAttach, RefusesSomethingThatIsNotAWindow) {
    CHTButton button;
    EXPECT_FALSE(button.Attach(nullptr));
    EXPECT_FALSE(button.Attach(reinterpret_cast<HWND>(static_cast<INT_PTR>(0x7FFF0))));
    EXPECT_EQ(button.Window(), nullptr);
    // SetImage also fails when no window is attached.
    EXPECT_FALSE(button.SetImage(nullptr));
}

TEST(CHTButtonAttach, TheDestructorGivesTheControlItsProcedureBack) {
    TestWindow window(200, 100);
    HWND control = window.AddButton(kId, 0, 0, 50, 20);
    // The procedure before Attach is kept so the check after the destructor can compare against
    // it.
    const LONG_PTR original = GetWindowLongPtrW(control, GWLP_WNDPROC);
    {
        CHTButton button;
        ASSERT_TRUE(button.Attach(control));
        EXPECT_NE(GetWindowLongPtrW(control, GWLP_WNDPROC), original);
    }
    // Leaving the scope ran the destructor, which must put back both the procedure and the
    // property.
    EXPECT_EQ(GetWindowLongPtrW(control, GWLP_WNDPROC), original);
    EXPECT_EQ(GetPropW(control, L"CHTButton"), nullptr);
    SendMessageW(control, BM_CLICK, 0, 0);  // still a working button
    PumpMessages();
    EXPECT_EQ(window.commands.size(), 1u);
}

TEST_F(ButtonTest, SetImageResizesTheControlToTheImageWithoutMovingIt) {
    RECT before{};
    GetWindowRect(control, &before);
    ASSERT_TRUE(button.SetImage(Image(37, 14, kNormal)));
    // The client area takes the image's size, 37x14, while the window keeps its top-left corner.
    EXPECT_EQ(ClientSize().cx, 37);
    EXPECT_EQ(ClientSize().cy, 14);
    RECT after{};
    GetWindowRect(control, &after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_TRUE(button.InImageMode());

    ASSERT_TRUE(button.SetImage(Image(50, 26, kNormal)));  // swapping images resizes again
    EXPECT_EQ(ClientSize().cx, 50);
    EXPECT_EQ(ClientSize().cy, 26);
}

TEST_F(ButtonTest, AMissingImageLeavesThePlainLook) {
    EXPECT_FALSE(button.SetImage(nullptr));
    EXPECT_FALSE(button.InImageMode());
    // With no image the control stays 120x30, so the points (60,3) and (60,26) lie near its top
    // and bottom.
    const ClientPixels px = ReadClient(control);
    // A near-white gradient, darker towards the bottom, inside a white outline.
    const COLORREF top = px.At(60, 3);
    const COLORREF bottom = px.At(60, 26);
    EXPECT_EQ(top, RGB(255, 255, 255));
    // The bottom is near white, with red at least 234, and darker than the pure white top.
    EXPECT_GE(GetRValue(bottom), 234);
    EXPECT_LT(GetRValue(bottom), GetRValue(top));
    EXPECT_FALSE(px.Contains(kNormal));
}

TEST_F(ButtonTest, ANullImageLaterKeepsThePreviousImage) {
    ASSERT_TRUE(button.SetImage(Image(40, 20, kNormal)));
    // A null image is refused, but the earlier 40x20 image, its size and image mode all remain.
    EXPECT_FALSE(button.SetImage(nullptr));
    EXPECT_TRUE(button.InImageMode());
    EXPECT_EQ(ClientSize().cx, 40);
    EXPECT_EQ(ReadClient(control).At(20, 10), kNormal);
}

TEST_F(ButtonTest, HoverShowsTheHoverImageAndLeavingShowsTheNormalOne) {
    ASSERT_TRUE(button.SetImage(Image(40, 20, kNormal)));
    // HoverImage is a public member set directly, with no resize.
    button.HoverImage = Image(40, 20, kHover);
    EXPECT_EQ(ReadClient(control).At(20, 10), kNormal);

    SendMessageW(control, WM_MOUSEMOVE, 0, Point(5, 5));
    EXPECT_TRUE(button.IsHot());
    EXPECT_EQ(ReadClient(control).At(20, 10), kHover);

    SendMessageW(control, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(button.IsHot());
    EXPECT_EQ(ReadClient(control).At(20, 10), kNormal);
}

TEST_F(ButtonTest, WithoutAHoverImageHoveringKeepsTheNormalImage) {
    ASSERT_TRUE(button.SetImage(Image(40, 20, kNormal)));
    SendMessageW(control, WM_MOUSEMOVE, 0, Point(5, 5));
    EXPECT_TRUE(button.IsHot());
    EXPECT_EQ(ReadClient(control).At(20, 10), kNormal);
}

TEST_F(ButtonTest, AnEmptyCaptionDrawsNoText) {
    ASSERT_TRUE(button.SetImage(Image(100, 26, kNormal)));
    button.SetCaption(L"", 0, fonts.Caption20);
    const ClientPixels px = ReadClient(control);
    // Every pixel keeps the image colour, so no text was drawn at all.
    for (COLORREF c : px.pixels) ASSERT_EQ(c, kNormal);
}

TEST_F(ButtonTest, ALongCaptionIsCutTo255CharactersAndClippedToTheButton) {
    ASSERT_TRUE(button.SetImage(Image(100, 26, kNormal)));
    const std::wstring text(300, L'W');
    button.SetCaption(text.c_str(), 2, fonts.Caption20);
    // 300 characters are cut to the first 255.
    EXPECT_EQ(std::wstring(button.Caption()), std::wstring(255, L'W'));
    const ClientPixels px = ReadClient(control);
    EXPECT_EQ(px.width, 100);
    EXPECT_TRUE(px.Contains(kWhite));
    // Text reaches the right edge: the caption is cut by the button, not wrapped or shortened.
    bool rightEdgeHasText = false;
    // Column width-2 is scanned top to bottom. Any pixel other than the image colour there means
    // the text runs to the right side.
    for (int y = 0; y < px.height; ++y) rightEdgeHasText |= px.At(px.width - 2, y) != kNormal;
    EXPECT_TRUE(rightEdgeHasText);
}

TEST_F(ButtonTest, TheWindowTextTakesOverTheCaption) {
    ASSERT_TRUE(button.SetImage(Image(100, 26, kNormal)));
    button.SetCaption(L"caption", 0, fonts.Caption20);
    SetWindowTextW(control, L"window text");
    // The caption is checked after the control is read back, and the window text is expected to
    // have replaced the caption set above.
    ReadClient(control);
    EXPECT_EQ(std::wstring(button.Caption()), L"window text");
}

// Leftmost and rightmost columns holding text (pixels other than the image colour).
std::pair<int, int> TextColumns(const ClientPixels& px, COLORREF background) {
    // Starting with left at the width and right at -1 means a picture with no text gives left >
    // right, which the caller's ASSERT_LE catches.
    int left = px.width, right = -1;
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x)
            if (px.At(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

TEST_F(ButtonTest, EachTextStylePlacesAndColoursTheCaption) {
    ASSERT_TRUE(button.SetImage(Image(160, 26, kNormal)));
    button.HoverImage = Image(160, 26, kHover);
    for (int style = 0; style < caption_style::kStyleCount; ++style) {
        SCOPED_TRACE(style);
        const caption_style::Rule rule = caption_style::RuleOf(style);
        button.SetCaption(L"Hi", style, fonts.Caption20);
        const ClientPixels px = ReadClient(control);
        EXPECT_TRUE(px.Contains(rule.normalColour));
        const auto [left, right] = TextColumns(px, kNormal);
        ASSERT_LE(left, right);
        if (rule.align == caption_style::Align::Left) {
            EXPECT_GE(left, rule.leftInset);
            // A left-aligned caption must start within 4 pixels to the right of its inset.
            EXPECT_LE(left, rule.leftInset + 4);
        } else {
            // For centred text the two margins are compared. For example, with width 160, left 60
            // and right 97, the margins are 60 and 62, which differ by 2.
            EXPECT_LE(std::abs(left - (px.width - 1 - right)), 3);  // as much room left as right
        }

        // Each pass hovers and then leaves, so the next style starts from the normal image.
        SendMessageW(control, WM_MOUSEMOVE, 0, Point(5, 5));
        const ClientPixels hovered = ReadClient(control);
        EXPECT_TRUE(hovered.Contains(kDarkGrey));  // over the hover image always dark grey
        EXPECT_FALSE(hovered.Contains(kWhite));
        SendMessageW(control, WM_MOUSELEAVE, 0, 0);
    }
}

TEST_F(ButtonTest, ASkinPairGivesTheNormalImageAndOnlyALoadedHoverImage) {
    // An empty pair sets nothing and reports failure.
    EXPECT_FALSE(ApplySkinPair(button, SkinImagePair{}));  // both missing: plain look
    EXPECT_FALSE(button.InImageMode());
    EXPECT_EQ(button.HoverImage, nullptr);

    const HBITMAP normal = Image(30, 12, kNormal);
    // A pair with only a normal image succeeds and leaves HoverImage null.
    EXPECT_TRUE(ApplySkinPair(button, SkinImagePair{normal, nullptr}));
    EXPECT_EQ(button.HoverImage, nullptr);
    const HBITMAP hover = Image(30, 12, kHover);
    EXPECT_TRUE(ApplySkinPair(button, SkinImagePair{normal, hover}));
    EXPECT_EQ(button.HoverImage, hover);
    // The control takes the normal image's 30-pixel width.
    EXPECT_EQ(ClientSize().cx, 30);
}

TEST(SkinPair, MissingFilesGiveNullImages) {
    // A folder that does not exist gives null for both images.
    const SkinImagePair pair = LoadSkinPair(L"no_such_folder", L"nothing");
    EXPECT_EQ(pair.normal, nullptr);
    EXPECT_EQ(pair.hover, nullptr);
}

}  // namespace

// The image slider on a real window: presses and drags give values inside the range, a slider
// with a minimum of 0 reports 1, an inert slider ignores the mouse, and the three images are drawn
// where the value puts them.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <utility>
#include <vector>

#include "support/test_window_win32.h"
#include "ui/image_slider_win32.h"

namespace {

// Colours of the three solid bitmaps; the drawing test tells fill, thumb and track apart by these
// exact pixel values, so they must stay distinct.
constexpr COLORREF kTrack = RGB(60, 60, 60);
constexpr COLORREF kFill = RGB(0, 200, 120);
constexpr COLORREF kThumb = RGB(250, 250, 250);

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Track and fill match the 260 by 16 placement, and the thumb is a 16 pixel square, so the
        // thumb covers 16 columns in the drawn client area.
        images = {SolidBitmap(260, 16, kTrack), SolidBitmap(260, 16, kFill), SolidBitmap(16, 16, kThumb)};
    }
    // The slider is destroyed first, so it is gone before the bitmaps it was given are deleted.
    void TearDown() override {
        slider.reset();
        DeleteObject(images.track);
        DeleteObject(images.fill);
        DeleteObject(images.thumb);
    }
    void Make(int minimum, int maximum, int value) {
        ImageSlider::Options o;
        o.id = 3034;
        // A width of 260 makes client x run from 0 to 259, which is why the tests press at 0 and
        // 259 for the two ends.
        o.place = Placement{7, 40, 260, 16};
        o.images = images;
        o.minimum = minimum;
        o.maximum = maximum;
        o.value = value;
        o.xLimit = 429;
        // The lambda reads the member on each call, so a test can set `inert` after Make and the
        // slider sees it.
        o.inert = [this] { return inert; };
        // Records every report as (value, pointer x) in the order the slider makes them.
        o.action = [this](int v, int x) { actions.emplace_back(v, x); };
        slider = ImageSlider::Create(window.hwnd, GetModuleHandleW(nullptr), std::move(o));
        ASSERT_TRUE(slider);
    }
    LRESULT Send(UINT message, int x, int y = 8) {
        // MK_LBUTTON marks the button as held for presses and moves, as real mouse input does; a
        // release carries no button flag.
        return SendMessageW(slider->Window(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, Point(x, y));
    }

    TestWindow window{300, 100};
    ImageSlider::Images images;
    std::unique_ptr<ImageSlider> slider;
    bool inert = false;
    std::vector<std::pair<int, int>> actions;
};

TEST_F(SliderTest, IsAStaticControlWithTheSlidersStyleAndId) {
    Make(1, 255, 5);
    wchar_t name[32] = {};
    GetClassNameW(slider->Window(), name, 32);
    EXPECT_EQ(std::wstring(name), L"Static");
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrW(slider->Window(), GWL_STYLE)), ImageSlider::kStyle);
    EXPECT_EQ(GetDlgCtrlID(slider->Window()), 3034);
}

// Both presses are released, so each press and release pair adds exactly one report.
TEST_F(SliderTest, PressingEitherEndGivesTheEndsOfTheRange) {
    Make(1, 255, 50);
    Send(WM_LBUTTONDOWN, 0);
    Send(WM_LBUTTONUP, 0);
    EXPECT_EQ(slider->Value(), 1);
    Send(WM_LBUTTONDOWN, 259);
    Send(WM_LBUTTONUP, 259);
    EXPECT_EQ(slider->Value(), 255);
    // The second member of each report is the pointer's x, 0 and 259, not a position worked out
    // from the value.
    EXPECT_EQ(actions, (std::vector<std::pair<int, int>>{{1, 0}, {255, 259}}));
}

TEST_F(SliderTest, ADragFollowsThePointerAndEndsWithTheButton) {
    Make(1, 255, 50);
    Send(WM_LBUTTONDOWN, 60);
    // The press takes mouse capture, and the moves that follow drive the value until the release
    // gives it back.
    EXPECT_EQ(GetCapture(), slider->Window());
    Send(WM_MOUSEMOVE, 130);
    // A pointer at x 130 gives the value 128, the same value the drawing test places with its
    // thumb's left edge at 122.
    EXPECT_EQ(slider->Value(), 128);
    Send(WM_LBUTTONUP, 130);
    EXPECT_NE(GetCapture(), slider->Window());
    const size_t count = actions.size();
    Send(WM_MOUSEMOVE, 200);  // no longer dragging
    EXPECT_EQ(slider->Value(), 128);
    EXPECT_EQ(actions.size(), count);
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.back(), std::make_pair(128, 130));
}

TEST_F(SliderTest, ASliderFromZeroReportsOneInsteadOfZero) {
    Make(0, 255, 100);
    Send(WM_LBUTTONDOWN, 0);
    Send(WM_LBUTTONUP, 0);
    EXPECT_EQ(slider->Value(), 1);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].first, 1);
}

TEST_F(SliderTest, AnInertSliderIgnoresPressesAndMoves) {
    Make(1, 255, 50);
    inert = true;
    // An ignored message still answers 1; no capture is taken, so no drag can begin.
    EXPECT_EQ(Send(WM_LBUTTONDOWN, 200), 1);
    EXPECT_NE(GetCapture(), slider->Window());
    EXPECT_EQ(Send(WM_MOUSEMOVE, 220), 1);
    Send(WM_LBUTTONUP, 220);
    // The value set in Make stays at 50, and the action is never called.
    EXPECT_EQ(slider->Value(), 50);
    EXPECT_TRUE(actions.empty());
}

TEST_F(SliderTest, ADragPastTheLeftEdgeDoesNotJumpToTheEnd) {
    Make(1, 255, 50);
    Send(WM_LBUTTONDOWN, 60);
    const int before = slider->Value();
    const size_t count = actions.size();
    Send(WM_MOUSEMOVE, -5);  // reads as 65531
    EXPECT_EQ(slider->Value(), before);
    EXPECT_EQ(actions.size(), count);
    // The release ends the drag, so no capture is left behind for the next test.
    Send(WM_LBUTTONUP, 0);
}

TEST_F(SliderTest, DrawsFillUpToTheThumbAndTrackAfterIt) {
    Make(1, 255, 128);  // thumb left edge at 122
    const ClientPixels px = ReadClient(slider->Window());
    EXPECT_EQ(px.At(60, 8), kFill);
    EXPECT_EQ(px.At(121, 8), kFill);
    // The thumb covers columns 122 to 137, sixteen pixels, the width of its bitmap; fill ends just
    // before it and track begins just after it.
    EXPECT_EQ(px.At(122, 8), kThumb);
    EXPECT_EQ(px.At(137, 8), kThumb);
    EXPECT_EQ(px.At(138, 8), kTrack);
    EXPECT_EQ(px.At(250, 8), kTrack);

    slider->SetValue(1);  // thumb at the left end, no fill to speak of
    const ClientPixels low = ReadClient(slider->Window());
    // At the lowest value the thumb sits at the left edge, so a pixel at x 1 is thumb and a pixel
    // at x 60 is already track.
    EXPECT_EQ(low.At(1, 8), kThumb);
    EXPECT_EQ(low.At(60, 8), kTrack);
}

}  // namespace

// The image slider's rules: thumb position for a value, value for a drag position, the x limit,
// the inert rule and the mouse's lowest level.
#include <gtest/gtest.h>

#include "ui/image_slider_model.h"

namespace {

// The light page's sliders: a 260-pixel track with a 16-pixel thumb, 1..255, x limit 429.
constexpr SliderGeometry kTrack{260, 16, 16, 16};

ImageSliderModel Dragged(int minimum, int maximum, int value, int xLimit = 429) {
    ImageSliderModel model(minimum, maximum, value, xLimit);
    model.SetGeometry(kTrack);
    EXPECT_TRUE(model.Press(false));
    return model;
}

TEST(ImageSliderModel, ThumbSitsAtTheValuesShareOfTheTravel) {
    struct Row { int value; int left; };
    // p = trunc((value - 1) / 254 × 242) + 1
    const Row rows[] = {{1, 1}, {255, 243}, {128, 122}, {5, 4}, {-7, 1}, {999, 243}};
    for (const Row& r : rows) {
        ImageSliderModel model(1, 255, r.value, 429);
        model.SetGeometry(kTrack);
        EXPECT_EQ(model.ThumbLeft(), r.left) << r.value;
    }
}

TEST(ImageSliderModel, DraggingPastEitherEndClampsToTheRange) {
    struct Row { int x; int value; };
    const Row rows[] = {
        {0, 1},      // past the left end
        {9, 1},      // the leftmost thumb centre
        {251, 255},  // the rightmost thumb centre
        {400, 255},  // past the right end, still left of the x limit
        {130, 128},  // trunc((130 - 9) / 242 × 254 + 1)
    };
    for (const Row& r : rows) {
        ImageSliderModel model = Dragged(1, 255, 50);
        EXPECT_EQ(model.Move(r.x, false), ImageSliderModel::MoveResult::Changed) << r.x;
        EXPECT_EQ(model.Value(), r.value) << r.x;
    }
}

TEST(ImageSliderModel, ARangeFromZeroNeverReportsZero) {
    ImageSliderModel model = Dragged(0, 100, 50);
    ASSERT_EQ(model.Move(0, false), ImageSliderModel::MoveResult::Changed);
    EXPECT_EQ(model.Value(), 1);
}

TEST(ImageSliderModel, AMoveToWhereTheThumbAlreadyIsChangesNothing) {
    ImageSliderModel model = Dragged(1, 255, 128);
    const int centre = model.ThumbLeft() + kTrack.thumbWidth / 2;
    EXPECT_EQ(model.Move(centre, false), ImageSliderModel::MoveResult::Unchanged);
    EXPECT_EQ(model.Value(), 128);

    ImageSliderModel negative = Dragged(1, 255, -1);
    EXPECT_EQ(negative.Move(100, false), ImageSliderModel::MoveResult::Unchanged);
    EXPECT_EQ(negative.Value(), -1);
}

TEST(ImageSliderModel, MovesAtOrPastTheXLimitArePassedOn) {
    ImageSliderModel model = Dragged(1, 255, 50, 429);
    EXPECT_EQ(model.Move(429, false), ImageSliderModel::MoveResult::PassOn);
    // A drag past the left edge reads as a large unsigned x: left alone, not a jump to the end.
    EXPECT_EQ(model.Move(65530, false), ImageSliderModel::MoveResult::PassOn);
    EXPECT_EQ(model.Value(), 50);
    EXPECT_EQ(model.Move(428, false), ImageSliderModel::MoveResult::Changed);
}

TEST(ImageSliderModel, AnInertSliderTakesNoPressAndNoMove) {
    ImageSliderModel model(1, 255, 50, 429);
    model.SetGeometry(kTrack);
    EXPECT_FALSE(model.Press(true));
    EXPECT_FALSE(model.Dragging());
    EXPECT_EQ(model.Move(100, true), ImageSliderModel::MoveResult::Inert);
    EXPECT_EQ(model.Value(), 50);

    // Turning inert in the middle of a drag stops the changes at once.
    ImageSliderModel dragged = Dragged(1, 255, 50);
    EXPECT_EQ(dragged.Move(100, true), ImageSliderModel::MoveResult::Inert);
    EXPECT_EQ(dragged.Value(), 50);
}

TEST(ImageSliderModel, OnlyADragMovesTheValue) {
    ImageSliderModel model(1, 255, 50, 429);
    model.SetGeometry(kTrack);
    EXPECT_EQ(model.Move(100, false), ImageSliderModel::MoveResult::NotDragging);
    ASSERT_TRUE(model.Press(false));
    EXPECT_EQ(model.Move(100, false), ImageSliderModel::MoveResult::Changed);
    model.Release();
    EXPECT_EQ(model.Move(200, false), ImageSliderModel::MoveResult::NotDragging);
}

TEST(ImageSliderModel, WithoutImagesThereIsNoTravelAndNoDivisionByZero) {
    ImageSliderModel model(1, 255, 50, 429);  // no geometry: the images failed to load
    EXPECT_EQ(model.ThumbLeft(), 1);
    ASSERT_TRUE(model.Press(false));
    EXPECT_EQ(model.Move(10, false), ImageSliderModel::MoveResult::Unchanged);
    EXPECT_EQ(model.Value(), 50);

    ImageSliderModel flat(7, 7, 7, 429);  // an empty range
    flat.SetGeometry(kTrack);
    EXPECT_EQ(flat.ThumbLeft(), 1);
    ASSERT_TRUE(flat.Press(false));
    flat.Move(200, false);
    EXPECT_EQ(flat.Value(), 7);
}

}  // namespace

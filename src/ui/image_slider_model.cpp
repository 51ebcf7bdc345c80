/*
 * Maps slider values to thumb positions and drag positions back to values, all in design pixels;
 * Move runs each dragged pointer x through ValueAt.
 */
#include "ui/image_slider_model.h"

#include <algorithm>

// Track 100 and thumb 20 give travel 78; range 0..10 and value 5 then give share 0.5, p 39 and a
// left edge of 40. No travel or an empty range gives 1.
int ImageSliderModel::ThumbLeft() const {
    const int travel = geometry_.Travel();
    if (travel <= 0 || maximum_ == minimum_) return 1;
    const double share = static_cast<double>(value_ - minimum_) / (maximum_ - minimum_);
    // A value outside the range (set from a damaged profile) still draws the thumb on the track.
    const int p = static_cast<int>(share * travel);
    return std::clamp(p, 0, travel) + 1;
}

bool ImageSliderModel::Press(bool inert) {
    if (inert) return false;
    dragging_ = true;
    grabOffset_ = 0;
    return true;
}

// Takes the thumb's centre: centre 50, half 10 and travel 78 give (50-10-1)/78 = 0.5, so value 5,
// the inverse of ThumbLeft.
int ImageSliderModel::ValueAt(int clampedX) const {
    const int travel = geometry_.Travel();
    if (travel <= 0) return minimum_;
    const int half = geometry_.thumbWidth / 2;
    const double share = static_cast<double>(clampedX - half - 1) / travel;
    const int value = static_cast<int>(share * (maximum_ - minimum_) + minimum_);
    return std::clamp(value, std::min(minimum_, maximum_), std::max(minimum_, maximum_));
}

ImageSliderModel::MoveResult ImageSliderModel::Move(int x, bool inert) {
    if (inert) return MoveResult::Inert;
    if (!dragging_) return MoveResult::NotDragging;
    if (x >= xLimit_) return MoveResult::PassOn;
    const int half = geometry_.thumbWidth / 2;
    const int low = half + 1;
    const int high = std::max(low, geometry_.trackWidth - half - 1);
    // Centres run from 11 to 89 on that track; grabOffset_ is only ever set to 0, so the pointer
    // is taken as the centre.
    const int clamped = std::clamp(x - grabOffset_, low, high);
    if (clamped == ThumbLeft() + half || value_ < 0) return MoveResult::Unchanged;
    const int value = ValueAt(clamped);
    // The mouse takes no level 0: a slider that reaches 0 reports 1.
    value_ = value == 0 ? 1 : value;
    return MoveResult::Changed;
}

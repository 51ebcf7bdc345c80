#pragma once
// The decisions of the image slider: where the fill ends and the thumb sits for a value, which
// value a drag position picks, and what a press or a move does. The Win32 control only feeds it
// mouse messages and draws the three images where it says.

struct SliderGeometry {
    int trackWidth = 0;   // W, from the track image
    int trackHeight = 0;  // H
    int thumbWidth = 0;   // T, from the thumb image
    int thumbHeight = 0;  // U
    // Without images (or with a thumb as wide as the track) there is no travel to map values onto.
    int Travel() const { return trackWidth - thumbWidth - 2; }
};

class ImageSliderModel {
public:
    ImageSliderModel(int minimum, int maximum, int value, int xLimit)
        : minimum_(minimum), maximum_(maximum), value_(value), xLimit_(xLimit) {}

    void SetGeometry(const SliderGeometry& g) { geometry_ = g; }
    const SliderGeometry& Geometry() const { return geometry_; }
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    int Value() const { return value_; }
    void SetValue(int value) { value_ = value; }
    bool Dragging() const { return dragging_; }

    // Left edge of the thumb, which is also the width of the fill drawn from the left.
    int ThumbLeft() const;

    // A press starts a drag unless the slider is inert; the caller then captures the mouse and
    // handles the press position as a move.
    bool Press(bool inert);
    void Release() { dragging_ = false; }

    enum class MoveResult {
        Inert,        // swallowed, answer 1
        NotDragging,  // answer 0
        PassOn,       // at or past the x limit: the control's own procedure gets the message
        Unchanged,    // the thumb is already there (or the value is negative): nothing happens
        Changed,      // Value() is the new value: repaint and run the action with it and the raw x
    };
    MoveResult Move(int x, bool inert);

private:
    int ValueAt(int clampedX) const;

    int minimum_;
    int maximum_;
    int value_;
    int xLimit_;
    SliderGeometry geometry_;
    bool dragging_ = false;
    int grabOffset_ = 0;  // where in the thumb it was grabbed; the thumb is always taken by its centre
};

// A page whose own rules decide a slider's drag (the pointer page's DPI slider): presses, moves
// and releases go to it, and the slider shows the value it reports. Positions are the slider's
// client x, read signed.
class SliderDriver {
public:
    virtual ~SliderDriver() = default;
    virtual void OnSliderPressed(int x) = 0;
    // False when the move was ignored: the slider's own handling must not see it either.
    virtual bool OnSliderMoved(int x) = 0;
    virtual void OnSliderReleased() = 0;
    virtual int SliderValue() const = 0;
};

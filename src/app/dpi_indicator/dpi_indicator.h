#pragma once
// The DPI indicator: a small picture over everything that tells the DPI the mouse changed to with
// its own button. This file decides when it shows, what it shows and how it fades; the window
// (dpi_indicator_win32) only draws and counts the steps it is given.
#include <optional>
#include <string>
#include <vector>

#include "model/mouse_record.h"
#include "store/language_tables.h"

namespace dpi_indicator {

// What the indicator shows. `dpi` is the value the mouse holds at `level`; without it the level
// number stands in its place.
struct Content {
    std::optional<int> dpi;
    int level = 0;       // 0-based
    int levelCount = 0;  // the marks drawn; `level` + 1 of them lit
    std::wstring title;  // the text it shows, also its window title: "1600 DPI", "DPI level 3"

    friend bool operator==(const Content& a, const Content& b) {
        return a.dpi == b.dpi && a.level == b.level && a.levelCount == b.levelCount && a.title == b.title;
    }
};

// What to show for the mouse now using `level`, from what it holds: its DPI table gives the value
// and the number of levels; without a table the value is unknown and five marks are drawn.
Content ContentFor(int level, const MouseRecord& held, const LanguageTables& words);

// Follows the levels status reports bring, turn by turn (a turn applies every report that waited,
// and shows only what the last of them left). A level is a change only when one was known before:
// the first report after a connection, which the record starts empty for, only sets what is known.
class LevelChangeWatch {
public:
    // A status report told `level`; `known` is what was known before it.
    void OnReported(const std::optional<int>& known, int level);
    // What is known was forgotten (a new connection, the mouse gone): a change waiting in this turn
    // speaks of a connection that is over.
    void OnForgotten() { changed_.reset(); }
    // The end of a turn: the level to show, if a report of the turn changed it.
    std::optional<int> TakeChange();
    // A change waits to be taken.
    bool Waiting() const { return changed_.has_value(); }

private:
    std::optional<int> changed_;
};

// How long it shows and how it fades: fully drawn for kHoldMs, then kFadeSteps ever fainter
// steps of kFadeStepMs each, and then the window hides, kShownMs after it was shown. Nothing ticks before Start or after the end.
constexpr int kShownMs = 1500;
constexpr int kFadeSteps = 6;
constexpr int kFadeStepMs = 50;
constexpr int kHoldMs = kShownMs - kFadeSteps * kFadeStepMs;

struct FadeStep {
    int alpha = 0;    // 0..255 of the whole window
    int nextMs = 0;   // when the next step comes; 0 when this step ends the showing (hide now)
};

class Fade {
public:
    // Shown afresh (also while showing: a new change starts the time again).
    FadeStep Start();
    // The step the window's timer brings; after the last, the window hides and nothing ticks.
    FadeStep Tick();
    bool Running() const { return step_ >= 0; }
    // Past the hold: the window is fainter than full strength.
    bool Fading() const { return step_ > 0; }

private:
    int step_ = -1;  // -1 not shown, 0 held, 1..kFadeSteps fading
};

// Where the parts of the picture go. The picture is the plate; on it one line of glyphs (the
// digits and the "DPI" word, or the level word and the level's digits) centred over a row of marks.
enum class PartKind { Plate, Digit, DpiWord, LevelWord, MarkLit, MarkUnlit };

struct PartSizes {
    int plateWidth = 0, plateHeight = 0;
    int digitWidth = 0, digitHeight = 0;
    int dpiWordWidth = 0, levelWordWidth = 0;  // as high as a digit
    int markWidth = 0, markHeight = 0;
    int gap = 0;           // between the number and its word, and between marks
    int lineTop = 0;       // the glyph line's top on the plate
    int marksTop = 0;      // the marks' top on the plate
};

struct PlacedPart {
    PartKind kind;
    int digit = 0;  // for a Digit
    int x = 0, y = 0;

    friend bool operator==(const PlacedPart& a, const PlacedPart& b) {
        return a.kind == b.kind && a.digit == b.digit && a.x == b.x && a.y == b.y;
    }
};

// The parts in drawing order, the plate first at (0, 0).
std::vector<PlacedPart> Layout(const Content& content, const PartSizes& sizes);

// The indicator's top-left corner: at the bottom centre of the work area, `margin` above its edge.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
struct Point {
    int x = 0, y = 0;
};
Point PlaceOnWorkArea(const Rect& workArea, int width, int height, int margin);

}  // namespace dpi_indicator

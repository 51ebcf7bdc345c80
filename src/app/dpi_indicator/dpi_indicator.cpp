/*
 * Works out what the DPI indicator shows and where. ContentFor takes the value and the number of
 * marks from the mouse's DPI table. Layout places the plate, glyphs and marks, and PlaceOnWorkArea
 * places the window. LevelChangeWatch keeps only the last change of a turn. Fade gives the
 * window's alpha and the time to its next timer step, from Start until a step with nextMs 0 says
 * to hide.
 */
#include "app/dpi_indicator/dpi_indicator.h"

#include <algorithm>

#include "page_host/program_terms.h"

namespace dpi_indicator {

Content ContentFor(int level, const MouseRecord& held, const LanguageTables& words) {
    Content content;
    // A level outside 0..kDpiLevelCount-1 is drawn at the nearest end.
    content.level = std::clamp(level, 0, kDpiLevelCount - 1);
    content.levelCount = kDpiLevelCount;
    if (const std::optional<HeldDpiTable>& table = held.DpiTable()) {
        const int value = table->values[content.level];
        // A value of 0 or less leaves dpi empty, so the level's number is shown instead.
        if (value > 0) content.dpi = value;
        // A level beyond the count the mouse was given still shows lit.
        content.levelCount = std::clamp(table->count, content.level + 1, kDpiLevelCount);
    }
    content.title = DpiText(content.dpi, content.level, words);
    return content;
}

void LevelChangeWatch::OnReported(const std::optional<int>& known, int level) {
    // The first report after a connection has no known level and changes nothing. A later change
    // in the same turn overwrites an earlier one.
    if (known && *known != level) changed_ = level;
}

std::optional<int> LevelChangeWatch::TakeChange() {
    std::optional<int> change = changed_;
    changed_.reset();
    return change;
}

FadeStep Fade::Start() {
    step_ = 0;
    // Full strength for the hold; Tick counts the steps on from 0.
    return {255, kHoldMs};
}

FadeStep Fade::Tick() {
    if (step_ < 0) return {0, 0};
    ++step_;
    if (step_ > kFadeSteps) {
        step_ = -1;
        return {0, 0};
    }
    // Alpha falls in sevenths: step 1 gives 255*6/7 = 218, and step 6 gives 36. The seventh tick
    // hides the window, 1200 + 6*50 = 1500 ms after Start.
    return {255 * (kFadeSteps + 1 - step_) / (kFadeSteps + 1), kFadeStepMs};
}

namespace {

int Digits(int value, std::vector<int>& out) {
    const std::wstring text = std::to_wstring(value);
    for (wchar_t c : text) out.push_back(c - L'0');
    return static_cast<int>(text.size());
}

}  // namespace

std::vector<PlacedPart> Layout(const Content& content, const PartSizes& sizes) {
    std::vector<PlacedPart> parts{{PartKind::Plate, 0, 0, 0}};

    std::vector<int> digits;
    // The digits of the DPI value, or of the 1-based level.
    const int count = Digits(content.dpi ? *content.dpi : content.level + 1, digits);
    const int number = count * sizes.digitWidth;
    const int word = content.dpi ? sizes.dpiWordWidth : sizes.levelWordWidth;
    // Centres the line. With a plate 120 wide, digits 10 wide, a gap of 4 and a word 30 wide,
    // "1600 DPI" is 40 + 4 + 30 = 74 wide and starts at 23.
    int x = (sizes.plateWidth - (number + sizes.gap + word)) / 2;
    // "1600 DPI" reads number first; the level reads word first ("LEVEL 3").
    auto placeNumber = [&] {
        for (int d : digits) {
            parts.push_back({PartKind::Digit, d, x, sizes.lineTop});
            x += sizes.digitWidth;
        }
    };
    auto placeWord = [&] {
        parts.push_back({content.dpi ? PartKind::DpiWord : PartKind::LevelWord, 0, x, sizes.lineTop});
        x += word;
    };
    if (content.dpi) {
        placeNumber();
        x += sizes.gap;
        placeWord();
    } else {
        placeWord();
        x += sizes.gap;
        placeNumber();
    }

    // At least one mark is drawn, even with a count of 0.
    const int marks = std::max(content.levelCount, 1);
    int mx = (sizes.plateWidth - (marks * sizes.markWidth + (marks - 1) * sizes.gap)) / 2;
    for (int i = 0; i < marks; ++i) {
        parts.push_back({i <= content.level ? PartKind::MarkLit : PartKind::MarkUnlit, 0, mx, sizes.marksTop});
        mx += sizes.markWidth + sizes.gap;
    }
    return parts;
}

Point PlaceOnWorkArea(const Rect& workArea, int width, int height, int margin) {
    const int x = workArea.left + (workArea.right - workArea.left - width) / 2;
    const int y = std::max(workArea.top, workArea.bottom - margin - height);
    // The window keeps `margin` above the bottom edge, but its top never goes above the work
    // area's top.
    return {x, y};
}

}  // namespace dpi_indicator

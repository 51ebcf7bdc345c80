#pragma once
// What the mouse holds, as far as this program can know: every setting it was sent since it was
// connected (each only once the send went through), and the DPI level and report rate it reports
// itself. What was never sent, or may have changed since, is unknown. A new connection, the mouse
// going away and a factory reset empty it; a mouse asleep keeps its settings, and the record too.
// Owned by the UI thread.
#include <optional>
#include <string>
#include <vector>

#include "model/key_function_type.h"
#include "model/macro_model.h"
#include "model/profile_settings.h"

// The DPI table as last sent: level, five values, level count.
struct HeldDpiTable {
    int level = 0;
    int values[kDpiLevelCount] = {};
    int count = 0;
};
bool operator==(const HeldDpiTable& a, const HeldDpiTable& b);
inline bool operator!=(const HeldDpiTable& a, const HeldDpiTable& b) { return !(a == b); }

struct HeldLiftAndSensors {
    int liftvalue = 0;
    int sensor1 = 0;
    int sensor2 = 0;
    int sensor3 = 0;
};
bool operator==(const HeldLiftAndSensors& a, const HeldLiftAndSensors& b);
inline bool operator!=(const HeldLiftAndSensors& a, const HeldLiftAndSensors& b) { return !(a == b); }

// One button's function as the mouse was told it. Only what its reports carry is kept, so two
// assignments the mouse cannot tell apart compare equal: a combination by its text, a fire key by
// target, time and count, a macro by the steps and repeat its upload carries.
struct HeldButton {
    bool factoryDefault = false;  // given back its own function (no type or index then)
    int type = 0;                 // KeyFunctionType
    int index = 0;
    std::wstring comboText;
    int firetime = 0;
    int firecycle = 0;
    std::wstring macroNo;
    int macroCycleMode = 0;
    int macroCycleNum = 0;
    // A macro's steps: flag, key code and movement, as the upload reads them.
    struct Step {
        std::wstring flag;
        std::wstring keycode;
        int ix = 0;
        int iy = 0;
    };
    std::vector<Step> macroSteps;
};
bool operator==(const HeldButton::Step& a, const HeldButton::Step& b);
bool operator==(const HeldButton& a, const HeldButton& b);
inline bool operator!=(const HeldButton& a, const HeldButton& b) { return !(a == b); }

// What assigning `type` and `index` to button `key` of `profile` tells the mouse; `macros` gives a
// macro's steps (none when the library lacks it).
HeldButton HeldButtonFor(KeyFunctionType type, int index, const ProfileSettings& profile, const MacroLibrary& macros,
                         int key);
// The same for the function the profile gives button `key`.
HeldButton HeldButtonOf(const ProfileSettings& profile, const MacroLibrary& macros, int key);
// The button's own factory function.
HeldButton FactoryButton();

class MouseRecord {
public:
    // Nothing is known any more: a new connection, the mouse gone, a factory reset.
    void Forget() { *this = MouseRecord{}; }
    bool Empty() const;

    // A DPI table went through; it also makes its level the one the mouse uses.
    void NoteDpiTable(const HeldDpiTable& table);
    // A report-rate choice went through; the mouse now runs at it.
    void NoteReportRate(int rateIndex);
    void NoteKeyResponse(int keyreply);
    void NoteButton(int key, const HeldButton& button);
    // Every button was given back its own function.
    void NoteButtonsReset();
    void NoteLiftAndSensors(const HeldLiftAndSensors& values);
    // The mouse reported the level it uses and its report rate (a status report or a read).
    void NoteMouseReports(int level, int rateIndex);
    // A send of that setting failed: what the mouse holds of it is unknown again.
    void ForgetDpiTable() { dpiTable_.reset(); }
    void ForgetReportRate() { reportRate_.reset(); }
    void ForgetKeyResponse() { keyResponse_.reset(); }
    void ForgetButton(int key);
    void ForgetLiftAndSensors() { liftAndSensors_.reset(); }

    const std::optional<HeldDpiTable>& DpiTable() const { return dpiTable_; }
    const std::optional<int>& ReportRate() const { return reportRate_; }
    const std::optional<int>& KeyResponse() const { return keyResponse_; }
    const std::optional<HeldButton>& Button(int key) const;
    const std::optional<HeldLiftAndSensors>& LiftAndSensors() const { return liftAndSensors_; }
    // The DPI level the mouse uses (0..4), as it reported it or was last told.
    const std::optional<int>& MouseLevel() const { return mouseLevel_; }
    // The DPI the mouse uses: the value it holds at the level it uses; unknown unless both are.
    std::optional<int> DpiInUse() const;

private:
    std::optional<HeldDpiTable> dpiTable_;
    std::optional<int> reportRate_;
    std::optional<int> keyResponse_;
    std::optional<HeldButton> buttons_[kButtonCount];
    std::optional<HeldLiftAndSensors> liftAndSensors_;
    std::optional<int> mouseLevel_;
};

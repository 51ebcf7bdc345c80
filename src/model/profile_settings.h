#pragma once
// Everything one profile holds about the mouse. Field names are the profile file's keys; buttons
// are 0..6 here and 1..7 in the file, DPI levels 0..4 here and 1..5 in the file.
#include <string>

constexpr int kButtonCount = 7;
constexpr int kDpiLevelCount = 5;
constexpr int kReportRateCount = 3;
// A DPI level holds any whole number up to this (a value box may be emptied to 0).
constexpr int kMaxDpiValue = 26000;
// The profile shown as "Standard" (index 4): its buttons and key response are fixed; nothing
// the user does, on the key page or by importing a file, changes them.
constexpr int kLockedProfile = 4;

struct ProfileSettings {
    std::wstring KeyText[kButtonCount];   // label of each button's function
    int FuncType[kButtonCount] = {};      // KeyFunctionType
    int FuncIndex[kButtonCount] = {};     // index inside the type's table
    std::wstring MacroNo[kButtonCount];   // strno of the assigned macro
    int Firetime[kButtonCount] = {};
    int Firecycle[kButtonCount] = {};
    int MacrocycleMode[kButtonCount] = {};  // carried from file to file only
    int keyreply = 0;
    int DPIValue[kDpiLevelCount] = {};
    int DPINum = 0;
    int reportRate[kReportRateCount] = {};  // labels of the report-rate buttons
    int ColorIndex = 0;
    int LightMode = 0;
    int LightLevel = 0;
    int liftvalue = 0;
    int sensor1 = 0;
    int sensor2 = 0;
    int sensor3 = 0;
    int reportRateChoice = 0;
    int SpeedLevel = 0;
    int RGBR = 0;
    int RGBG = 0;
    int RGBB = 0;
};

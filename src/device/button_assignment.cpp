#include "device/button_assignment.h"

#include "device/feature_report.h"
#include "device/macro_upload.h"
#include "model/key_names.h"

namespace {

// Byte positions of the assignment report.
constexpr size_t kButtonAt = 2;
constexpr size_t kClassAt = 4;
constexpr size_t kParametersAt = 5;

// What the mouse calls each kind of function.
namespace function_class {
constexpr uint8_t kFactoryDefault = 0;
constexpr uint8_t kMouse = 1;
constexpr uint8_t kCombo = 2;
constexpr uint8_t kMedia = 3;
constexpr uint8_t kSensitivity = 5;
constexpr uint8_t kFire = 7;
constexpr uint8_t kSystemKey = 8;
constexpr uint8_t kDisabled = 9;
}  // namespace function_class

// A button bit, then signed wheel steps (0x02 = +2, 0xFE = -2).
constexpr uint8_t kMouseFunctions[key_function::kMouseFunctionCount][3] = {
    {0x01, 0x00, 0x00}, {0x02, 0x00, 0x00}, {0x04, 0x00, 0x00}, {0x08, 0x00, 0x00}, {0x10, 0x00, 0x00},
    {0x80, 0x00, 0x00}, {0x00, 0x02, 0x00}, {0x00, 0xFE, 0x00}, {0x00, 0x00, 0xFE}, {0x00, 0x00, 0x02},
};

// Consumer page usages, sent low byte first (the class already says "consumer", so no page byte):
// volume up, volume down, mute, consumer control configuration, play/pause, previous track, next
// track, stop.
constexpr uint16_t kMediaUsages[key_function::kMediaKeyCount] = {
    0x00E9, 0x00EA, 0x00E2, 0x0183, 0x00CD, 0x00B6, 0x00B5, 0x00B7,
};

// A usage page, then either a consumer usage (low byte first) or a keyboard modifier byte and
// usage: brightness up and down, calculator, this computer, home, mail, then F5, Alt+Tab, Ctrl+C,
// Ctrl+X and Ctrl+V.
constexpr uint8_t kSystemKeys[key_function::kSystemKeyCount][3] = {
    {0x0C, 0x6F, 0x00}, {0x0C, 0x70, 0x00}, {0x0C, 0x92, 0x01}, {0x0C, 0x94, 0x01},
    {0x0C, 0x23, 0x02}, {0x0C, 0x8A, 0x01}, {0x07, 0x00, 0x3E}, {0x07, 0x04, 0x2B},
    {0x07, 0x01, 0x06}, {0x07, 0x01, 0x1B}, {0x07, 0x01, 0x19},
};

// The five buttons a fire key can repeat.
constexpr uint8_t kFireTargets[key_function::kFireKeyCount] = {0x01, 0x02, 0x04, 0x08, 0x10};
constexpr uint8_t kFireMarker = 0x01;

struct Modifier {
    const wchar_t* word;
    uint8_t bit;
};
constexpr Modifier kModifiers[] = {{L"Ctrl", 0x01}, {L"Shift", 0x02}, {L"Alt", 0x04}, {L"Win", 0x08}};

bool InRange(int index, int count) { return index >= 0 && index < count; }

void PutThree(report::LongReport& r, const uint8_t (&bytes)[3]) {
    for (size_t i = 0; i < 3; ++i) r[kParametersAt + i] = bytes[i];
}

}  // namespace

ComboBytes ParseComboText(const std::wstring& text) {
    ComboBytes out;
    std::wstring rest = text;
    if (rest.empty() || rest.back() != L'+') rest.push_back(L'+');

    int plainKeys = 0;
    size_t start = 0;
    while (start < rest.size()) {
        const size_t plus = rest.find(L'+', start);
        std::wstring name = rest.substr(start, plus - start);
        start = plus + 1;
        // A key whose own name ends in "+" (the keypad's "Num+") keeps it: the plus belongs to the
        // name when the next one is a separator or the end of the text.
        const std::wstring withPlus = name + L'+';
        if (LookupKeyByName(withPlus) >= 0 && (start == rest.size() || rest[start] == L'+')) {
            name = withPlus;
            ++start;
        }
        bool isModifier = false;
        for (const Modifier& m : kModifiers) {
            if (name == m.word) {
                out.modifiers = static_cast<uint8_t>(out.modifiers + m.bit);
                isModifier = true;
            }
        }
        if (isModifier) continue;
        // An unknown name keeps its slot as it was but still counts as a key.
        const int entry = LookupKeyByName(name);
        if (entry >= 0) (plainKeys == 0 ? out.firstKey : out.secondKey) = KeyNameTable[entry].usage;
        ++plainKeys;
    }
    return out;
}

void WriteKeyFunction(DeviceLink& link, const ProfileSettings& profile, const MacroLibrary& macros, int key,
                      KeyFunctionType type, int index) {
    const int button = ButtonCode(key);
    if (button < 0) return;
    MouseRecord& record = link.Record();
    if (type == KeyFunctionType::MacroKey) {
        // A macro that is not in the library sends nothing: the button keeps what it had.
        if (!FindMacro(macros, profile.MacroNo[key])) return;
        if (WriteMacro(link, macros, profile.MacroNo[key], key)) record.NoteButton(key, HeldButtonFor(type, index, profile, macros, key));
        else record.ForgetButton(key);
        return;
    }

    report::LongReport r = report::MakeLong(command::kButtonAssignment);
    r[kButtonAt] = static_cast<uint8_t>(button);
    switch (type) {
        case KeyFunctionType::MouseFunction:
            if (!InRange(index, key_function::kMouseFunctionCount)) return;
            r[kClassAt] = function_class::kMouse;
            PutThree(r, kMouseFunctions[index]);
            break;
        case KeyFunctionType::MediaKey:
            if (!InRange(index, key_function::kMediaKeyCount)) return;
            r[kClassAt] = function_class::kMedia;
            report::PutLe16(r, kParametersAt, kMediaUsages[index]);
            break;
        case KeyFunctionType::SystemKey:
            if (!InRange(index, key_function::kSystemKeyCount)) return;
            r[kClassAt] = function_class::kSystemKey;
            PutThree(r, kSystemKeys[index]);
            break;
        case KeyFunctionType::Sensitivity:
            if (!InRange(index, key_function::kSensitivityCount)) return;
            r[kClassAt] = function_class::kSensitivity;
            r[kParametersAt] = static_cast<uint8_t>(index + 1);
            break;
        case KeyFunctionType::ComboKey: {
            const ComboBytes combo = ParseComboText(profile.KeyText[key]);
            r[kClassAt] = function_class::kCombo;
            r[kParametersAt] = combo.modifiers;
            r[kParametersAt + 1] = combo.firstKey;
            r[kParametersAt + 2] = combo.secondKey;
            break;
        }
        case KeyFunctionType::FireKey:
            if (!InRange(index, key_function::kFireKeyCount)) return;
            r[kClassAt] = function_class::kFire;
            r[kParametersAt] = kFireMarker;
            r[kParametersAt + 1] = kFireTargets[index];
            report::PutLe16(r, kParametersAt + 2, static_cast<unsigned>(profile.Firetime[key]));
            report::PutLe16(r, kParametersAt + 4, static_cast<unsigned>(profile.Firecycle[key]));
            break;
        case KeyFunctionType::Disable:
            r[kClassAt] = function_class::kDisabled;
            break;
        case KeyFunctionType::MacroKey:  // handled above
        default:
            return;  // no function of the mouse answers to any other type
    }
    if (link.SendFeature(r.data(), r.size())) record.NoteButton(key, HeldButtonFor(type, index, profile, macros, key));
    else record.ForgetButton(key);
}

void WriteKeyDefault(DeviceLink& link, int key) {
    const int button = ButtonCode(key);
    if (button < 0) return;
    report::LongReport r = report::MakeLong(command::kButtonAssignment);
    r[kButtonAt] = static_cast<uint8_t>(button);
    r[kClassAt] = function_class::kFactoryDefault;
    if (link.SendFeature(r.data(), r.size())) link.Record().NoteButton(key, FactoryButton());
    else link.Record().ForgetButton(key);
}

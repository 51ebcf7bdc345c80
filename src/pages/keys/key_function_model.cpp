/*
 * Turns a choice for the button being edited into profile fields, a label, a report to the mouse
 * and a saved profile. Each public assignment first checks that a button is current and that its
 * arguments are in range, and otherwise returns with nothing changed. It then writes FuncType,
 * FuncIndex and KeyText, plus MacroNo or the fire fields where they apply, and hands over to
 * Finish. Finish runs the shared tail in a fixed order: the label callback, the device report,
 * then the profile save. The free functions build the names and labels that both this model and
 * the key page draw.
 */
#include "pages/keys/key_function_model.h"

#include "device/button_assignment.h"
#include "device/macro_upload.h"
#include "model/text_codec.h"

namespace {

// SetKeyFunction accepts only the four table types and Disable. A table index is valid from 0 to
// below that table's count, so a mouse-function index of -1 or kMouseFunctionCount is refused.
// Disable accepts any index.
bool Covers(KeyFunctionType type, int index) {
    switch (type) {
        case KeyFunctionType::MouseFunction: return index >= 0 && index < key_function::kMouseFunctionCount;
        case KeyFunctionType::MediaKey: return index >= 0 && index < key_function::kMediaKeyCount;
        case KeyFunctionType::SystemKey: return index >= 0 && index < key_function::kSystemKeyCount;
        case KeyFunctionType::Sensitivity: return index >= 0 && index < key_function::kSensitivityCount;
        case KeyFunctionType::Disable: return true;
        default: return false;  // macros, combinations and fire keys carry more than an index
    }
}

}  // namespace

std::wstring DisableLabel(int language) {
    return language == kLanguageChinese ? L"\u7981\u7528" : L"Disable";
}

// Words are 1-based within their sections, so index 0 of a table reads word 1 of that table's
// section.
std::wstring FunctionName(const LanguageTables& words, int language, KeyFunctionType type, int index) {
    switch (type) {
        case KeyFunctionType::MouseFunction: return words.Word(LanguageSection::MouseKeyDlg, index + 1);
        case KeyFunctionType::MediaKey: return words.Word(LanguageSection::MediaDlg, index + 1);
        case KeyFunctionType::SystemKey: return words.Word(LanguageSection::SystemKeyDlg, index + 1);
        case KeyFunctionType::Sensitivity: return words.Word(LanguageSection::SensitivityDlg, index + 1);
        case KeyFunctionType::FireKey: return words.Word(LanguageSection::FireKeyDlg, index + 1);
        case KeyFunctionType::Disable: return DisableLabel(language);
        default: return {};
    }
}

std::wstring KeyLabel(const ProfileSettings& profile, const LanguageTables& words, int key) {
    // An out-of-range key gives an empty label instead of reading past the profile arrays.
    if (key < 0 || key >= kButtonCount) return {};
    // Example: a name "Left" and a function text "Disable" give "Left   Disable", 14 characters,
    // which is kept whole; only a label longer than 49 characters loses its tail.
    return CutToCharacters(words.Word(LanguageSection::KeyDlg, key + 1) + key_label::kSeparator + profile.KeyText[key],
                           key_label::kLength);
}

KeyFunctionModel::KeyFunctionModel(ProfileSettings& profile, const AppConfig& config, const LanguageTables& words,
                                   const MacroLibrary& macros, DeviceLink& link, CReadWrite_ini& store)
    : profile_(profile), config_(config), words_(words), macros_(macros), link_(link), store_(store) {}

void KeyFunctionModel::SetCurrentKey(int key) {
    // An out-of-range key is ignored, so the previous button, or kNoKey, stays current.
    if (key >= 0 && key < kButtonCount) currentKey_ = key;
}

void KeyFunctionModel::SetKeyFunction(KeyFunctionType type, int index) {
    // Without a chosen button, or with a refused index, nothing is written, so the profile, the
    // label and the mouse all keep the old function.
    if (!HasKey() || !Covers(type, index)) return;
    profile_.FuncType[currentKey_] = static_cast<int>(type);
    profile_.FuncIndex[currentKey_] = index;
    profile_.KeyText[currentKey_] = FunctionName(words_, config_.language, type, index);
    Finish(type, index);
}

void KeyFunctionModel::AssignMacro(int position) {
    if (!HasKey() || position < 0 || position >= static_cast<int>(macros_.entries.size())) return;
    const MacroEntry& macro = macros_.entries[static_cast<size_t>(position)];
    // A macro the mouse cannot take in one upload (a hand-edited file) would leave the button
    // bound to nothing it can play: the button keeps its function.
    if (!FitsOneUpload(macro)) return;
    profile_.MacroNo[currentKey_] = macro.strno;
    profile_.KeyText[currentKey_] = macro.name;
    profile_.FuncType[currentKey_] = static_cast<int>(KeyFunctionType::MacroKey);
    // FuncIndex -1 marks a macro assignment, and MacroNo holds which macro it is.
    profile_.FuncIndex[currentKey_] = -1;
    Finish(KeyFunctionType::MacroKey, 0);
}

void KeyFunctionModel::AssignCombo(const std::wstring& text) {
    if (!HasKey() || text.empty()) return;
    profile_.FuncType[currentKey_] = static_cast<int>(KeyFunctionType::ComboKey);
    profile_.FuncIndex[currentKey_] = 0;
    profile_.KeyText[currentKey_] = text;
    Finish(KeyFunctionType::ComboKey, 0);
}

void KeyFunctionModel::AssignFireKey(int choice, int firecycle, int firetime) {
    if (!HasKey() || choice < 0 || choice >= key_function::kFireKeyCount) return;
    profile_.Firecycle[currentKey_] = firecycle;
    // Firecycle is stored as given, but a fire time below 1 becomes 1, so both 0 and -5 store 1.
    profile_.Firetime[currentKey_] = firetime < 1 ? 1 : firetime;
    profile_.FuncType[currentKey_] = static_cast<int>(KeyFunctionType::FireKey);
    profile_.FuncIndex[currentKey_] = choice;
    profile_.KeyText[currentKey_] = FunctionName(words_, config_.language, KeyFunctionType::FireKey, choice);
    Finish(KeyFunctionType::FireKey, choice);
}

void KeyFunctionModel::RestoreFactoryFunction() {
    if (!HasKey()) return;
    profile_.KeyText[currentKey_] = words_.Word(LanguageSection::MouseDefault, currentKey_ + 1);
    profile_.FuncType[currentKey_] = static_cast<int>(KeyFunctionType::MouseFunction);
    // The factory function of button k is mouse function k, with word k+1 of the MouseDefault
    // section as its text; button 2, for instance, gets mouse function 2 and word 3.
    profile_.FuncIndex[currentKey_] = currentKey_;
    // The true flag makes Finish send the default report instead of a function report.
    Finish(KeyFunctionType::MouseFunction, currentKey_, true);
}

void KeyFunctionModel::Finish(KeyFunctionType type, int index, bool factoryDefault) {
    // The label goes out first, built from the fields just set. Then exactly one report, either
    // default or function, reaches the mouse, and only after that is the profile file saved.
    if (showLabel_) showLabel_(currentKey_, KeyLabel(profile_, words_, currentKey_));
    if (factoryDefault) WriteKeyDefault(link_, currentKey_);
    else WriteKeyFunction(link_, profile_, macros_, currentKey_, type, index);
    store_.SaveProfile();
}

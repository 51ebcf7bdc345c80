#pragma once
// Assigning a function to the button being edited: the profile fields, the label the key page
// shows, the report to the mouse and the profile file, always in this order. The choice panels
// end in one of these operations.
#include <functional>
#include <string>

#include "device/device_link.h"
#include "model/key_function_type.h"
#include "model/macro_model.h"
#include "store/app_config.h"
#include "store/language_tables.h"
#include "model/profile_settings.h"
#include "store/read_write_ini.h"

namespace key_label {
constexpr size_t kLength = 49;  // characters of a label that are kept
constexpr const wchar_t* kSeparator = L"   ";
}  // namespace key_label

// The label of a disabled button in the interface language.
std::wstring DisableLabel(int language);
// The name of function `index` of `type` in the current words: word index + 1 of the type's
// section, or the disable label. Empty for a missing word and for the types named elsewhere
// (macro, combination).
std::wstring FunctionName(const LanguageTables& words, int language, KeyFunctionType type, int index);
// What the key page shows on the function button of `key`: the button's name, three spaces and
// its function's label, at most 49 characters.
std::wstring KeyLabel(const ProfileSettings& profile, const LanguageTables& words, int key);

class KeyFunctionModel {
public:
    // The key page shows `label` on the function button of `key`.
    using ShowLabelFn = std::function<void(int key, const std::wstring& label)>;

    static constexpr int kNoKey = -1;

    KeyFunctionModel(ProfileSettings& profile, const AppConfig& config, const LanguageTables& words,
                     const MacroLibrary& macros, DeviceLink& link, CReadWrite_ini& store);

    void SetLabelView(ShowLabelFn showLabel) { showLabel_ = std::move(showLabel); }

    // The button being edited, 0..6; kNoKey until the key page picks one. Every assignment
    // applies to it, and none is made without one.
    int CurrentKey() const { return currentKey_; }
    void SetCurrentKey(int key);
    const ProfileSettings& Profile() const { return profile_; }

    // A function of the mouse-function, media, system-key or sensitivity tables, or Disable.
    // A missing word still assigns, with an empty name.
    void SetKeyFunction(KeyFunctionType type, int index);
    // The macro at `position` of the library: uploaded to the button instead of an assignment.
    void AssignMacro(int position);
    // A combination text such as "Ctrl+Shift+A"; nothing for an empty text.
    void AssignCombo(const std::wstring& text);
    // Fire key `choice` (0..4) with the panel's count and time (time at least 1).
    void AssignFireKey(int choice, int firecycle, int firetime);
    // The button's factory function: mouse function `CurrentKey`, sent as "back to your own".
    void RestoreFactoryFunction();

private:
    bool HasKey() const { return currentKey_ >= 0 && currentKey_ < kButtonCount; }
    // The steps every assignment shares once its fields are set: label shown, report sent, saved.
    void Finish(KeyFunctionType type, int index, bool factoryDefault = false);

    ProfileSettings& profile_;
    const AppConfig& config_;
    const LanguageTables& words_;
    const MacroLibrary& macros_;
    DeviceLink& link_;
    CReadWrite_ini& store_;
    ShowLabelFn showLabel_;
    int currentKey_ = kNoKey;
};

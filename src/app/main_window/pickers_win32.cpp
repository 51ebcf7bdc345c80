/*
 * Builds and runs the two skinned picker dialogs of the main dialog, which differ only in the
 * PickerKind they are made from. Create allocates a Picker, CreateDialogParamW hands it to
 * PickerProc through WM_INITDIALOG, and PickerProc keeps it in the window's user data. Build then
 * loads the skin images and attaches a CHTButton to each button of the template. A click hides the
 * picker and passes the button's index to onPick, and WM_NCDESTROY frees the Picker along with its
 * buttons.
 */
#include "app/main_window/pickers_win32.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window/index_layout.h"
#include "page_host/program_terms.h"
#include "page_host/resource_ids.h"
#include "ui/display_scale.h"
#include "ui/ht_button_win32.h"
#include "ui/place_window_win32.h"
#include "ui/skin_background_win32.h"
#include "ui/skin_button_win32.h"
#include "ui/skin_image_win32.h"
#include "ui/skin_paths.h"

namespace {

constexpr int kCaptionStyle = 4;

// One button of a picker: the template's control id, the caption drawn on it, and the placement it
// is moved to.
struct PickerButton {
    int id;
    std::wstring caption;
    Placement place;
};

// What tells one picker from the other.
struct PickerKind {
    int templateId;
    const wchar_t* background;  // under UI1
    const wchar_t* folder;
    const wchar_t* buttonStem;  // "<stem>0.bmp"/"<stem>1.bmp" pairs, or null for the one image below
    const wchar_t* buttonImage;
    bool traceCaptions;         // the language picker notes each caption on the debugger channel
    std::vector<PickerButton> buttons;
};

// A picker window's state; `buttons` keeps the attached CHTButton objects alive as long as the
// window.
struct Picker {
    const PickerKind* kind = nullptr;
    std::function<void(int)> onPick;
    HFONT captionFont = nullptr;
    HBITMAP background = nullptr;
    std::vector<std::unique_ptr<CHTButton>> buttons;
};

// Built once on first use: four buttons stacked 28 pixels apart and 26 high, so profile index 3
// sits at y = 84.
const PickerKind& ProfileKind() {
    static const PickerKind kind = [] {
        PickerKind k{IDD_PROFILE_PICKER, L"profilebg.bmp", L"Profile", nullptr, L"bt.bmp", false, {}};
        for (int i = 0; i < 4; ++i)
            k.buttons.push_back({IDC_PROFILE_FIRST + i, ProfileButtonLabel(i), {0, 28 * i, 112, 26}});
        return k;
    }();
    return kind;
}

// Two buttons, 26 high, at y = 0 and y = 26, which fill the 85 by 52 size that
// ShowLanguagePickerUnder gives the window.
const PickerKind& LanguageKind() {
    static const PickerKind kind{IDD_LANG_PICKER, L"langbg.bmp", L"lang", L"langbt", nullptr, true,
                                 {{IDC_LANG_ZH, LanguageButtonCaption(0), {0, 0, 85, 26}},
                                  {IDC_LANG_EN, LanguageButtonCaption(1), {0, 26, 85, 26}}}};
    return kind;
}

// Runs during WM_INITDIALOG. Every button shares the one normal/selected image pair, and buttons
// the template lacks, or that cannot be attached, are skipped.
void Build(HWND window, Picker& picker) {
    const PickerKind& kind = *picker.kind;
    picker.background = LoadSkinImage(skin::SkinPath(kind.folder, kind.background));
    SkinImagePair pair;
    // With a stem, the pair is loaded from its two images; without one, only the normal image is
    // set.
    if (kind.buttonStem) {
        pair = LoadSkinPair(kind.folder, kind.buttonStem);
    } else {
        pair.normal = LoadSkinImage(skin::SkinPath(kind.folder, kind.buttonImage));
    }
    for (const PickerButton& b : kind.buttons) {
        HWND control = GetDlgItem(window, b.id);
        auto button = std::make_unique<CHTButton>();
        if (!control || !button->Attach(control)) continue;
        ApplySkinPair(*button, pair);
        PlaceWindow(control, b.place);
        button->SetCaption(b.caption.c_str(), kCaptionStyle, picker.captionFont);
        if (kind.traceCaptions) OutputDebugStringW((b.caption + L"\n").c_str());
        picker.buttons.push_back(std::move(button));
    }
}

INT_PTR CALLBACK PickerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Before WM_INITDIALOG the user data is still zero, so `picker` is null for any earlier
    // message; the WM_PAINT and WM_COMMAND branches allow for that.
    auto* picker = reinterpret_cast<Picker*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_INITDIALOG:
            picker = reinterpret_cast<Picker*>(lParam);
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(picker));
            Build(window, *picker);
            return TRUE;
        case WM_PAINT:
            return PaintSkinBackground(window, picker ? picker->background : nullptr);
        // The index passed to onPick is the button's position in the kind's list, not its control
        // id. The picker is hidden before the callback runs.
        case WM_COMMAND:
            if (picker) {
                const std::vector<PickerButton>& buttons = picker->kind->buttons;
                for (size_t i = 0; i < buttons.size(); ++i) {
                    if (buttons[i].id != LOWORD(wParam)) continue;
                    ShowWindow(window, SW_HIDE);
                    if (picker->onPick) picker->onPick(static_cast<int>(i));
                }
            }
            return TRUE;
        // Returning TRUE keeps the default erase from painting over the skinned background.
        case WM_ERASEBKGND:
        case WM_TIMER:
            return TRUE;
        case WM_NCDESTROY:
            // The picker's state lives exactly as long as its window.
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            delete picker;
            return FALSE;
        default:
            return FALSE;
    }
}

// `captionFont` is only stored; the picker does not own it. The instance handle is taken from the
// main dialog so that the template is found in the same module.
HWND Create(HWND mainDialog, const PickerKind& kind, HFONT captionFont, std::function<void(int)> onPick) {
    auto* picker = new Picker{&kind, std::move(onPick), captionFont, nullptr, {}};
    auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(mainDialog, GWLP_HINSTANCE));
    HWND window = CreateDialogParamW(instance, MAKEINTRESOURCEW(kind.templateId), mainDialog, PickerProc,
                                     reinterpret_cast<LPARAM>(picker));
    if (!window) delete picker;
    return window;
}

}  // namespace

HWND CreateProfilePicker(HWND mainDialog, HFONT captionFont, std::function<void(int)> onPick) {
    return Create(mainDialog, ProfileKind(), captionFont, std::move(onPick));
}

HWND CreateLanguagePicker(HWND mainDialog, HFONT captionFont, std::function<void(int)> onPick) {
    return Create(mainDialog, LanguageKind(), captionFont, std::move(onPick));
}

// Shown first and then moved to the layout's profile-picker placement over the main dialog.
void ShowProfilePickerInPlace(HWND picker) {
    if (!picker) return;
    ShowWindow(picker, SW_SHOW);
    PlaceWindow(picker, index_layout::kProfilePickerPlace);
}

// GetWindowRect gives screen coordinates. The picker opens at the button's left edge, 2 design
// pixels below its bottom, and its 85 by 52 design size is scaled to device pixels.
void ShowLanguagePickerUnder(HWND picker, HWND languageButton) {
    constexpr SIZE kLanguagePickerSize = {85, 52};
    RECT button{};
    GetWindowRect(languageButton, &button);
    wchar_t line[64];
    std::swprintf(line, 64, L"TEST:%ld-%ld\n", button.left, button.top);
    OutputDebugStringW(line);
    if (!picker) return;
    ShowWindow(picker, SW_SHOW);
    MoveWindow(picker, button.left, button.bottom + display_scale::ToDevice(2),
               display_scale::ToDevice(static_cast<int>(kLanguagePickerSize.cx)),
               display_scale::ToDevice(static_cast<int>(kLanguagePickerSize.cy)), TRUE);
}

/*
 * Shows the new-macro prompt as a modal dialog and keeps the typed name valid. Run stores the
 * position and language and blocks in DialogBoxParamW. It hands the dialog procedure this object
 * together with dialog_, Build and Handle, which reach the window through dialog_. Build loads the
 * skin images once and reuses them on later runs, but creates new buttons and brushes on every
 * run. Each edit of the name box goes through TidyMacroName. Confirm passes a non-empty name to
 * the callback and closes the dialog, and Run then drops everything that belonged to that run.
 */
#include "pages/macro/new_macro_dlg_win32.h"

#include "page_host/resource_ids.h"
#include "pages/macro/new_macro_name.h"
#include "ui/display_scale.h"
#include "ui/owned_dialog_proc_win32.h"
#include "ui/place_window_win32.h"
#include "ui/skin_background_win32.h"
#include "ui/skin_paths.h"

namespace {

// Skin folder that holds the dialog's background and button images.
const wchar_t kFolder[] = L"newmacro";
// Unscaled dialog size; Build converts it with display_scale::ToDevice before sizing the window.
constexpr SIZE kSize{328, 150};
constexpr Placement kPromptPlace{30, 30, 270, 18};
constexpr Placement kNamePlace{30, 60, 270, 18};
constexpr Placement kConfirmPlace{94, 100, 63, 18};
constexpr Placement kCancelPlace{172, 100, 63, 18};
// Caption style passed to SetCaption for both buttons.
constexpr int kButtonStyle = 6;
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Background colour of the prompt text; promptBrush_ fills the rest of the prompt in the same
// colour.
constexpr COLORREF kNearBlack = RGB(13, 13, 13);
// The name box is dark like the key page's fields; the skin paints its frame in the same colour.
constexpr COLORREF kBoxFace = RGB(20, 22, 26);

// The captions of one language.
struct Words {
    const wchar_t* prompt;
    const wchar_t* confirm;
    const wchar_t* cancel;
};
// Indexed by the language value; Build reads it only for 0 and 1, which are the only two entries.
const Words kWords[] = {
    {L"\u8BF7\u8F93\u5165\u5B8F\u7684\u540D\u79F0", L"\u786E\u8BA4", L"\u53D6\u6D88"},
    {L"Please enter a name for the macro", L"Confirm", L"Cancel"},
};

// Reserves one extra character for the terminator, then trims to the count GetWindowTextW actually
// copied. For "abc" that is a 4-character buffer trimmed to 3, and an empty or failed read gives
// an empty string.
std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, &text[0], static_cast<int>(text.size()))));
    return text;
}

}  // namespace

// Returns only after EndDialog, from Confirm or cancel, has closed the dialog.
void NewMacroDlg::Run(HWND owner, POINT screenTopLeft, int language) {
    place_ = screenTopLeft;
    language_ = language;
    using Self = NewMacroDlg;
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_NEWMACRO), owner,
                    &OwnedDialogProc<Self, &Self::dialog_, &Self::Build, &Self::Handle>,
                    reinterpret_cast<LPARAM>(this));
    // The owner takes clicks again from here on.
    OutputDebugStringW(L"MacroDlg: new-macro dialog closed\n");
    // The dialog's controls are gone by now, so the button objects of this run are dropped and
    // Build makes new ones next time.
    dialog_ = nullptr;
    confirmButton_.reset();
    cancelButton_.reset();
    // The brushes were returned to the controls throughout the run and are deleted only now. They
    // are reset to null so a second Run starts clean.
    for (HBRUSH* brush : {&promptBrush_, &boxBrush_}) {
        if (*brush) DeleteObject(*brush);
        *brush = nullptr;
    }
}

void NewMacroDlg::Build() {
    // The images are loaded only while background_ is still null, so a failed background load is
    // tried again on the next run.
    if (!background_) {
        background_ = images_.Load(skin::SkinPath(kFolder, L"newmarcrobg.bmp"));
        buttonImages_ = images_.LoadPair(kFolder, L"bt");
    }
    confirmButton_ = std::make_unique<CHTButton>();
    cancelButton_ = std::make_unique<CHTButton>();
    promptBrush_ = CreateSolidBrush(kNearBlack);
    boxBrush_ = CreateSolidBrush(kBoxFace);
    // Places the dialog at the given screen point unscaled; only its size is scaled for the
    // display.
    SetWindowPos(dialog_, HWND_TOP, place_.x, place_.y, display_scale::ToDevice(static_cast<int>(kSize.cx)),
                 display_scale::ToDevice(static_cast<int>(kSize.cy)), 0);
    PlaceWindow(GetDlgItem(dialog_, IDC_NEWMACRO_PROMPT), kPromptPlace);
    PlaceWindow(GetDlgItem(dialog_, IDC_NEWMACRO_NAME), kNamePlace);
    MakeSkinButton(*confirmButton_, dialog_, IDC_NEWMACRO_CONFIRM, buttonImages_, kConfirmPlace);
    MakeSkinButton(*cancelButton_, dialog_, IDC_NEWMACRO_CANCEL, buttonImages_, kCancelPlace);
    // Fonts are set before the texts and captions below are written.
    SendDlgItemMessageW(dialog_, IDC_NEWMACRO_NAME, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Caption20), FALSE);
    SendDlgItemMessageW(dialog_, IDC_NEWMACRO_PROMPT, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Caption20), FALSE);
    // Any other language keeps the template's prompt and leaves both buttons without captions.
    if (language_ == 0 || language_ == 1) {
        const Words& words = kWords[language_];
        SetDlgItemTextW(dialog_, IDC_NEWMACRO_PROMPT, words.prompt);
        confirmButton_->SetCaption(words.confirm, kButtonStyle, fonts_.Caption20);
        cancelButton_->SetCaption(words.cancel, kButtonStyle, fonts_.Caption20);
    }
    SetFocus(GetDlgItem(dialog_, IDC_NEWMACRO_NAME));  // typing goes into the name box
    OutputDebugStringW(L"MacroDlg: new-macro dialog shown\n");
}

INT_PTR NewMacroDlg::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // The skin background paints the whole dialog, and its result is returned as the message
        // result.
        case WM_PAINT:
            return PaintSkinBackground(dialog_, background_);
        // Skips the default erase, so the painting is left to WM_PAINT.
        case WM_ERASEBKGND:
            return TRUE;
        // The prompt is drawn white on near-black, and the returned brush fills the rest of the
        // control.
        case WM_CTLCOLORSTATIC: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, kWhite);
            SetBkColor(dc, kNearBlack);
            return reinterpret_cast<INT_PTR>(promptBrush_);
        }
        // The name box is drawn white on kBoxFace, matching the skin frame around it.
        case WM_CTLCOLOREDIT: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, kWhite);
            SetBkColor(dc, kBoxFace);
            return reinterpret_cast<INT_PTR>(boxBrush_);
        }
        // Every command, handled or not, is reported as processed.
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            const int code = HIWORD(wParam);
            if (id == IDC_NEWMACRO_NAME && code == EN_CHANGE) OnNameChanged();
            else if (id == IDC_NEWMACRO_CONFIRM && code == BN_CLICKED) Confirm();
            else if (id == IDOK) Confirm();  // Enter in the name box
            else if ((id == IDC_NEWMACRO_CANCEL && code == BN_CLICKED) || id == IDCANCEL) EndDialog(dialog_, IDCANCEL);
            return TRUE;
        }
        // Unhandled messages return FALSE, so the default dialog handling runs for them.
        default:
            (void)lParam;
            return FALSE;
    }
}

// Rewrites the box only when tidying changes the text. The rewrite raises EN_CHANGE again, and
// that pass finds the text tidy and stops. Typing "a#b" gives "ab" with the caret at position 2.
void NewMacroDlg::OnNameChanged() {
    HWND box = GetDlgItem(dialog_, IDC_NEWMACRO_NAME);
    const std::wstring typed = TextOf(box);
    const std::wstring tidy = TidyMacroName(typed);
    if (tidy == typed) {
        OutputDebugStringW((L"MacroDlg: name box " + tidy + L"\n").c_str());
        return;
    }
    SetWindowTextW(box, tidy.c_str());  // reports a change again, which finds it tidy
    // Puts the caret after the last character so typing continues at the end of the tidied text.
    const LPARAM end = static_cast<LPARAM>(tidy.size());
    SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(end), end);
}

// Tidies the box text again before using it. On an empty name the dialog stays open and nothing is
// handed on.
void NewMacroDlg::Confirm() {
    const std::wstring name = TidyMacroName(TextOf(GetDlgItem(dialog_, IDC_NEWMACRO_NAME)));
    if (name.empty()) return;
    // The callback is optional; without one, confirming only closes the dialog.
    if (confirm_) confirm_(name);
    EndDialog(dialog_, IDOK);
}

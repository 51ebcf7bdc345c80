/*
 * Draws the key-combination child panel of the key page and sends its input to the combination
 * logic reached through KeyPanels. Build creates the panel and its skinned buttons, and it stores
 * logic_ first because OnMessage ignores every message while logic_ is null. Clicks on the
 * modifier, clear and confirm buttons, and key events that arrive as WM_COPYDATA, go to
 * logic_->Combo() or logic_->OnComboConfirm(). The logic then redraws the panel through
 * ShowCombination and ShowModifier. StartKeyCapture makes the panel window the hook's target, and
 * StopKeyCapture removes the hook for that window.
 */
#include "pages/keys/combo_dlg_win32.h"

#include "page_host/resource_ids.h"
#include "ui/skin_button_win32.h"
#include "ui/skin_paths.h"
#include "ui/ui_fonts_win32.h"

namespace {

const wchar_t kFolder[] = L"combo";

// The panel is placed in key-page pixels, its controls in panel pixels.
constexpr Placement kPanelPlace{464, 440, 250, 75};
constexpr Placement kDisplayPlace{8, 10, 179, 26};
constexpr Placement kConfirmPlace{234, 8, 12, 12};
constexpr Placement kClearPlace{213, 8, 12, 12};
// Modifier buttons sit in one row 41 pixels apart: button m starts at x = 8 + 41*m, so the fourth
// (m = 3) starts at 131, each 38 wide and 19 high.
constexpr int kModifierLeft = 8, kModifierStep = 41, kModifierTop = 44;
constexpr SIZE kModifierSize{38, 19};
constexpr int kDisplayStyle = 6;
constexpr int kModifierStyleOff = 0, kModifierStyleOn = 4;  // white on the dark face, dark on the lit one

}  // namespace

ComboDlg::ComboDlg(KeyCaptureHook& hook, const UiFontSet& fonts) : hook_(hook), fonts_(fonts) {}

void ComboDlg::Build(HWND page, KeyPanels& logic) {
    logic_ = &logic;
    // If the dialog cannot be created, Build stops before any button exists; the Show methods
    // check each button's Window() and then do nothing.
    if (!panel_.Create(IDD_COMBO, page, [this](UINT m, WPARAM w, LPARAM l) { return OnMessage(m, w, l); })) return;
    HWND panel = panel_.Window();
    panel_.SetBackground(images_.Load(skin::SkinPath(kFolder, L"combobg.bmp")));
    MakeSkinButton(display_, panel, IDC_COMBO_DISPLAY, {images_.Load(skin::SkinPath(kFolder, L"combokey.bmp")), nullptr},
                   kDisplayPlace);
    MakeSkinButton(confirm_, panel, IDC_COMBO_CONFIRM, images_.LoadPair(kFolder, L"closebt"), kConfirmPlace);
    MakeSkinButton(clear_, panel, IDC_COMBO_CLEAR, images_.LoadPair(kFolder, L"refreshbt"), kClearPlace);
    // The pair is kept because ShowModifier swaps between its normal face (off) and its hover face
    // (on); the buttons are made with the normal face only.
    modifierImages_ = images_.LoadPair(kFolder, L"bt");
    // Button IDs run consecutively from IDC_COMBO_CTRL, which lets OnMessage turn an ID back into
    // the modifier index by subtraction.
    for (int m = 0; m < combo::kModifierCount; ++m)
        MakeSkinButton(modifiers_[m], panel, IDC_COMBO_CTRL + m, {modifierImages_.normal, nullptr},
                       Placement{kModifierLeft + kModifierStep * m, kModifierTop, kModifierSize.cx, kModifierSize.cy});
}

void ComboDlg::Show(bool shown) {
    if (shown) OutputDebugStringW(L"KeyDlg: choice panel 161 shown\n");
    panel_.Show(shown, kPanelPlace);
}

INT_PTR ComboDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!logic_) return FALSE;
    switch (message) {
        case WM_COPYDATA:
            // Any process may send WM_COPYDATA: only the hook's block counts.
            if (auto event = KeyEventFromCopyData(lParam)) logic_->Combo().OnKeyEvent(*event);
            return TRUE;
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            // Only clicks act; every other notification is still reported as handled.
            if (HIWORD(wParam) != BN_CLICKED) return TRUE;
            // The range test keeps the other IDs of the panel away from OnModifier, which checks
            // the index again on its own.
            if (id >= IDC_COMBO_CTRL && id < IDC_COMBO_CTRL + combo::kModifierCount)
                logic_->Combo().OnModifier(id - IDC_COMBO_CTRL);
            else if (id == IDC_COMBO_CLEAR)
                logic_->Combo().Clear();
            else if (id == IDC_COMBO_CONFIRM)
                logic_->OnComboConfirm();
            return TRUE;  // the display does nothing
        }
        default:
            return FALSE;
    }
}

void ComboDlg::ShowCombination(const std::wstring& text) {
    if (display_.Window()) display_.SetCaption(text.c_str(), kDisplayStyle, fonts_.Caption20);
}

void ComboDlg::ShowModifier(int modifier, const std::wstring& caption, bool on) {
    // modifier indexes the array directly, so it must be 0..kModifierCount-1; ComboPanel checks it
    // in OnModifier and loops within that range in ShowTexts.
    CHTButton& button = modifiers_[modifier];
    if (!button.Window()) return;
    button.SetImage(on ? modifierImages_.hover : modifierImages_.normal);
    button.SetCaption(caption.c_str(), on ? kModifierStyleOn : kModifierStyleOff, fonts_.Small15);
}

void ComboDlg::StartKeyCapture() {
    if (panel_.Window()) hook_.Install(panel_.Window());
}

// Unlike StartKeyCapture, this does not test the panel window first; RemoveFor is given whatever
// Window() returns.
void ComboDlg::StopKeyCapture() { hook_.RemoveFor(panel_.Window()); }

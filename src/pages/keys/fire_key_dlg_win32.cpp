/*
 * Draws the fire-key panel, with its two number edits, and a popup of five target buttons; both
 * are child dialogs of the key page. Clicks and edit changes are relayed to logic_->Fire() or
 * logic_->OnFireConfirm(). FireKeyPanel calls back through the view methods to read and write edit
 * text, caption the title and choice buttons, show or size the popup and mark a target. Every
 * placement of the popup or of a target uses popupWidth_, which SetChoicePopupWidth changes. The
 * edits are painted grey with white text through WM_CTLCOLOREDIT, using a brush made in Build and
 * deleted in the destructor.
 */
#include "pages/keys/fire_key_dlg_win32.h"

#include <string>

#include "page_host/resource_ids.h"
#include "ui/place_window_win32.h"
#include "ui/skin_button_win32.h"
#include "ui/skin_paths.h"
#include "ui/ui_fonts_win32.h"

namespace {

const wchar_t kFolder[] = L"firekey";
const wchar_t kPopupFolder[] = L"firekey_choice";

// The panel and the popup are placed in key-page pixels, their controls in their own.
constexpr Placement kPanelPlace{464, 500, 220, 75};
// The popup's top-left corner; its width is whatever popupWidth_ holds when it is shown.
constexpr POINT kPopupAt{694, 500};
constexpr int kPopupHeight = 105;
// Targets stack in rows of 21 pixels: target i sits at y = 21*i, so the five rows fill the popup's
// 105 pixels.
constexpr int kTargetHeight = 21;
constexpr Placement kTitlePlace{8, 14, 67, 19};
constexpr Placement kChoicePlace{117, 14, 67, 19};
constexpr Placement kConfirmPlace{204, 8, 12, 12};
constexpr Placement kClearPlace{190, 8, 12, 12};
constexpr Placement kCountPlace{38, 43, 38, 19};
constexpr Placement kTimePlace{117, 43, 50, 19};
constexpr COLORREF kEditText = RGB(255, 255, 255);
constexpr COLORREF kEditGrey = RGB(109, 109, 109);
constexpr int kTitleStyle = 6, kChoiceStyle = 0, kTargetStyle = 5;

}  // namespace

FireKeyDlg::FireKeyDlg(const AppConfig& config, const UiFontSet& fonts) : config_(config), fonts_(fonts) {}

// The brush is made only when the panel dialog was created, so it can still be null here.
FireKeyDlg::~FireKeyDlg() {
    if (editBrush_) DeleteObject(editBrush_);
}

void FireKeyDlg::Build(HWND page, KeyPanels& logic) {
    logic_ = &logic;
    if (panel_.Create(IDD_FIREKEY, page, [this](UINT m, WPARAM w, LPARAM) { return OnPanelMessage(m, w); })) {
        HWND panel = panel_.Window();
        // The background is set from the current language before the controls are placed.
        ApplyLanguage();
        editBrush_ = CreateSolidBrush(kEditGrey);
        const SkinImagePair faces = images_.LoadPair(kFolder, L"keytype");
        MakeSkinButton(title_, panel, IDC_FIREKEY_TITLE, {faces.normal, nullptr}, kTitlePlace);
        MakeSkinButton(choice_, panel, IDC_FIREKEY_CHOICE, {faces.hover, nullptr}, kChoicePlace);
        MakeSkinButton(confirm_, panel, IDC_FIREKEY_CONFIRM, images_.LoadPair(kFolder, L"closebt"), kConfirmPlace);
        MakeSkinButton(clear_, panel, IDC_FIREKEY_CLEAR, images_.LoadPair(kFolder, L"refreshbt"), kClearPlace);
        // The two edits come from the dialog template; this loop only places them, caps their
        // input and gives them the text font when one exists.
        for (auto [edit, place] : {std::pair{FireEdit::Count, kCountPlace}, std::pair{FireEdit::Time, kTimePlace}}) {
            PlaceWindow(Edit(edit), place, false);
            // Typing is capped at kReadLength (9) characters, the same count ReadEdit keeps.
            SendMessageW(Edit(edit), EM_LIMITTEXT, fire_key::kReadLength, 0);
            if (fonts_.Text18) SendMessageW(Edit(edit), WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Text18), FALSE);
        }
    }
    // The popup is built even if the panel failed. Its handler passes target i (IDs consecutive
    // from IDC_FIREKEY_CHOICE_FIRST) to OnChoice on a click and reports every WM_COMMAND as
    // handled.
    if (popup_.Create(IDD_FIREKEY_CHOICE, page, [this](UINT m, WPARAM w, LPARAM) -> INT_PTR {
            const int target = LOWORD(w) - IDC_FIREKEY_CHOICE_FIRST;
            if (m == WM_COMMAND && HIWORD(w) == BN_CLICKED && target >= 0 && target < 5 && logic_)
                logic_->Fire().OnChoice(target);
            return m == WM_COMMAND;
        })) {
        popup_.SetBackground(images_.Load(skin::SkinPath(kPopupFolder, L"firekey_choicebg.bmp")));
        targetImages_ = images_.LoadPair(kPopupFolder, L"bt");
        // Targets start at popupWidth_'s initial width; ShowTexts later sets the language's width
        // through SetChoicePopupWidth.
        for (int i = 0; i < 5; ++i)
            MakeSkinButton(targets_[i], popup_.Window(), IDC_FIREKEY_CHOICE_FIRST + i, targetImages_,
                           Placement{0, kTargetHeight * i, popupWidth_, kTargetHeight});
    }
}

void FireKeyDlg::ApplyLanguage() {
    // The previous background is released before the new language's image is loaded; the load is
    // skipped when LanguageSkinPath finds no path.
    images_.Release(background_);
    if (auto path = skin::LanguageSkinPath(config_.language, L"firekeybg.bmp")) background_ = images_.Load(*path);
    panel_.SetBackground(background_);
}

void FireKeyDlg::Show(bool shown) {
    if (shown) OutputDebugStringW(L"KeyDlg: choice panel 164 shown\n");
    panel_.Show(shown, kPanelPlace);
}

INT_PTR FireKeyDlg::OnPanelMessage(UINT message, WPARAM wParam) {
    switch (message) {
        // Returning the brush makes the edit paint its background grey, with white text set on its
        // device context.
        case WM_CTLCOLOREDIT: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, kEditText);
            SetBkColor(dc, kEditGrey);
            return reinterpret_cast<INT_PTR>(editBrush_);
        }
        case WM_COMMAND: {
            if (!logic_) return TRUE;
            const int id = LOWORD(wParam), code = HIWORD(wParam);
            // An edit change goes to OnEditChanged, which may write back through SetEditText; that
            // write raises EN_CHANGE again before it returns, so the rules run on the new text.
            if (id == IDC_FIREKEY_CYCLE || id == IDC_FIREKEY_TIME) {
                if (code == EN_CHANGE) logic_->Fire().OnEditChanged(id == IDC_FIREKEY_CYCLE ? FireEdit::Count : FireEdit::Time);
                return TRUE;
            }
            if (code != BN_CLICKED) return TRUE;
            if (id == IDC_FIREKEY_CHOICE) logic_->Fire().OnChoiceButton();
            else if (id == IDC_FIREKEY_CLEAR) logic_->Fire().OnClear();
            else if (id == IDC_FIREKEY_CONFIRM) logic_->OnFireConfirm();
            return TRUE;  // the title does nothing
        }
        default:
            return FALSE;
    }
}

HWND FireKeyDlg::Edit(FireEdit edit) const {
    return panel_.Item(edit == FireEdit::Count ? IDC_FIREKEY_CYCLE : IDC_FIREKEY_TIME);
}

// The buffer holds length + 1 characters for the terminator, then shrinks to the count
// GetWindowTextW copied, so an empty edit gives an empty string.
std::wstring FireKeyDlg::EditText(FireEdit edit) {
    HWND box = Edit(edit);
    if (!box) return {};
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(box, &text[0], static_cast<int>(text.size()))));
    return text;
}

void FireKeyDlg::SetEditText(FireEdit edit, const std::wstring& text) {
    HWND box = Edit(edit);
    if (!box) return;
    SetWindowTextW(box, text.c_str());  // the edit reports the change before this returns
    // Typing goes on after what the panel wrote.
    const LPARAM end = GetWindowTextLengthW(box);
    // Both ends of the selection at the length leave a caret with nothing selected.
    SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(end), end);
}

void FireKeyDlg::SetTitle(const std::wstring& text) {
    if (!title_.Window()) return;
    // English titles take the smaller font, other languages the caption font.
    HFONT font = config_.language == kLanguageEnglish ? fonts_.Small15 : fonts_.Caption20;
    title_.SetCaption(text.c_str(), kTitleStyle, font);
}

void FireKeyDlg::SetChoiceCaption(const std::wstring& text) {
    if (choice_.Window()) choice_.SetCaption(text.c_str(), kChoiceStyle, fonts_.Small15);
}

void FireKeyDlg::ShowChoicePopup(bool shown) {
    popup_.Show(shown, Placement{kPopupAt.x, kPopupAt.y, popupWidth_, kPopupHeight});
}

void FireKeyDlg::SetChoiceWord(int choice, const std::wstring& text) {
    if (choice >= 0 && choice < 5 && targets_[choice].Window())
        targets_[choice].SetCaption(text.c_str(), kTargetStyle, fonts_.Caption20);
}

void FireKeyDlg::MarkChoice(int choice) {
    // The marked target keeps the face the pointer gives a target, as a chosen list entry does.
    for (int i = 0; i < 5; ++i) {
        if (!targets_[i].Window()) continue;
        targets_[i].SetImage(i == choice ? targetImages_.hover : targetImages_.normal);
        PlaceWindow(targets_[i].Window(), Placement{0, kTargetHeight * i, popupWidth_, kTargetHeight});
    }
}

void FireKeyDlg::SetChoicePopupWidth(int width) {
    popupWidth_ = width;
    for (int i = 0; i < 5; ++i)
        PlaceWindow(targets_[i].Window(), Placement{0, kTargetHeight * i, width, kTargetHeight});
    // A popup already on screen is placed again at the new width at once; a hidden one takes the
    // width when next shown.
    if (popup_.Shown()) ShowChoicePopup(true);
}

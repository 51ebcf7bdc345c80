/*
 * Builds the key page's Win32 child dialogs: the key-function panel, four list panels of functions
 * and the macro list. It passes their clicks to the KeyPanels logic and carries out that logic's
 * KeyPanelsView calls to show, caption and mark them. Build must run once the page window exists;
 * until then logic_ is null and the handlers drop clicks, and each setter checks its control's
 * window, so calls before Build or after a failed creation do nothing. The combination and
 * fire-key panels are shown through the showOther_ callback instead.
 */
#include "pages/keys/key_panels_dlg_win32.h"

#include <string>

#include "page_host/resource_ids.h"
#include "ui/gdi_scope_win32.h"
#include "ui/place_window_win32.h"
#include "ui/skin_button_win32.h"
#include "ui/skin_list_win32.h"
#include "ui/skin_paths.h"
#include "ui/ui_fonts_win32.h"

namespace {

const wchar_t kKeyFunctionFolder[] = L"keyfunc";

// Panels are placed in key-page pixels, their controls in panel pixels.
constexpr Placement kKeyFunctionPlace{232, 83, 220, 530};
constexpr Placement kTitlePlace{14, 10, 150, 16};
constexpr Placement kClosePlace{195, 10, 15, 15};
constexpr Placement kRestorePlace{175, 11, 12, 12};
constexpr Placement kDisablePlace{14, 492, 179, 26};
constexpr int kCategoryLeft = 16, kCategoryWidth = 179, kCategoryHeight = 26;
// Tops of the category buttons, indexed by the category's integer value, so this order must match
// KeyCategory's.
constexpr int kCategoryTop[kKeyCategoryCount] = {56, 110, 172, 232, 296, 358, 426};
// Category ids are consecutive. BuildKeyFunction gives category c the id kCategoryFirstId + c, and
// OnKeyFunctionMessage turns an id back into a category by subtracting kCategoryFirstId.
constexpr int kCategoryFirstId = IDC_KEYFUNC_MOUSE;  // 1013..1019 in category order

constexpr Placement kMacroListPlace{464, 229, 123, 199};
constexpr Placement kMacroListBox{6, 5, 111, 200};

// A list panel's title fills row 0 and entry i fills row i + 1. For example, entry 2 sits at y =
// 26 × 3 = 78 in panel pixels.
constexpr int kListRowHeight = 26;
// Caption styles: white on the dark category faces, dark on the selected one and on list entries.
constexpr int kTitleStyle = 2;
constexpr int kCategoryStyle = 3, kCategorySelectedStyle = 4;
constexpr int kDisableStyle = 0;
constexpr int kListTitleStyle = 6, kListEntryStyle = 4;

// Writes to the debugger's output with a "KeyDlg: " prefix and a newline.
void Trace(const std::wstring& what) { OutputDebugStringW((L"KeyDlg: " + what + L"\n").c_str()); }

}  // namespace

// One list of functions: its template, its controls and its skin folder.
struct KeyPanelsDlg::ListPanel {
    KeyCategory category;
    int templateId;
    int titleId;
    int firstEntryId;
    const wchar_t* folder;
    const wchar_t* background;  // null: the title and the entries cover the panel
    Placement place;
    ChildDialog dialog;
    CHTButton title;
    // Only ListEntryCount(category) of these are created, so every list's count must fit in
    // kSystemKeyCount.
    CHTButton entries[key_function::kSystemKeyCount];
    SkinImagePair entryImages;
};

// Only records the four list panels here; their windows are created later by Build.
KeyPanelsDlg::KeyPanelsDlg(const AppConfig& config, const UiFontSet& fonts) : config_(config), fonts_(fonts) {
    auto list = [this](KeyCategory c, int templateId, int titleId, int firstId, const wchar_t* folder,
                       const wchar_t* background, Placement place) {
        // Each panel is held by unique_ptr so its address stays fixed when the vector grows.
        // BuildList's message lambda captures the panel by reference and would otherwise dangle.
        lists_.push_back(std::unique_ptr<ListPanel>(
            new ListPanel{c, templateId, titleId, firstId, folder, background, place, {}, {}, {}, {}}));
    };
    list(KeyCategory::Mouse, IDD_MOUSEFUNC, IDC_MOUSEFUNC_TITLE, IDC_MOUSEFUNC_FIRST, L"mousefunc", nullptr,
         Placement{464, 139, 179, 286});
    list(KeyCategory::Media, IDD_MEDIAKEY, IDC_MEDIAKEY_TITLE, IDC_MEDIAKEY_FIRST, L"mediakey", L"mediafuncbg.bmp",
         Placement{464, 193, 179, 234});
    list(KeyCategory::System, IDD_SYSKEY, IDC_SYSKEY_TITLE, IDC_SYSKEY_FIRST, L"syskey", L"syskeyfuncbg.bmp",
         Placement{464, 315, 200, 312});
    list(KeyCategory::Sensitivity, IDD_SENSITIVITY, IDC_SENSITIVITY_TITLE, IDC_SENSITIVITY_FIRST, L"sensiti",
         L"sensitibg.bmp", Placement{464, 378, 179, 104});
}

KeyPanelsDlg::~KeyPanelsDlg() {
    if (listBrush_) DeleteObject(listBrush_);
}

// logic_ is set before any panel is created, so a click on a new panel already reaches the logic.
void KeyPanelsDlg::Build(HWND page, KeyPanels& logic) {
    logic_ = &logic;
    BuildKeyFunction(page);
    for (auto& list : lists_) BuildList(page, *list);
    BuildMacroList(page);
}

void KeyPanelsDlg::BuildKeyFunction(HWND page) {
    // If the dialog can't be created, none of its buttons are made. Later calls then find no
    // windows and do nothing.
    if (!keyFunction_.Create(IDD_KEYFUNC, page, [this](UINT m, WPARAM w, LPARAM) { return OnKeyFunctionMessage(m, w); }))
        return;
    HWND panel = keyFunction_.Window();
    // Loads the language background before the buttons are placed on it.
    ApplyLanguage();
    categoryImages_ = images_.LoadPair(kKeyFunctionFolder, L"func_choice");
    MakeSkinButton(title_, panel, IDC_KEYFUNC_TITLE, {images_.Load(skin::SkinPath(kKeyFunctionFolder, L"titlebt.bmp")), nullptr},
                   kTitlePlace);
    MakeSkinButton(close_, panel, IDC_KEYFUNC_CLOSE, images_.LoadPair(kKeyFunctionFolder, L"closebt"), kClosePlace);
    MakeSkinButton(restore_, panel, IDC_KEYFUNC_RESTORE, images_.LoadPair(kKeyFunctionFolder, L"refreshbt"),
                   kRestorePlace);
    // All categories start on the normal face. MarkCategory later switches one to the hover face
    // to show it is chosen.
    for (int c = 0; c < kKeyCategoryCount; ++c)
        MakeSkinButton(categories_[c], panel, kCategoryFirstId + c, {categoryImages_.normal, nullptr},
                       Placement{kCategoryLeft, kCategoryTop[c], kCategoryWidth, kCategoryHeight});
    MakeSkinButton(disable_, panel, IDC_KEYFUNC_DISABLE, {categoryImages_.normal, nullptr}, kDisablePlace);
}

void KeyPanelsDlg::BuildList(HWND page, ListPanel& list) {
    // A click on entry id firstEntryId + 3 becomes OnListEntry(category, 3). The title and any id
    // outside 0..count-1 are ignored, and every WM_COMMAND is reported as handled.
    if (!list.dialog.Create(list.templateId, page, [this, &list](UINT m, WPARAM w, LPARAM) -> INT_PTR {
            if (m != WM_COMMAND) return FALSE;
            const int index = LOWORD(w) - list.firstEntryId;
            if (HIWORD(w) == BN_CLICKED && index >= 0 && index < ListEntryCount(list.category) && logic_)
                logic_->OnListEntry(list.category, index);
            return TRUE;
        }))
        return;
    HWND panel = list.dialog.Window();
    if (list.background) list.dialog.SetBackground(images_.Load(skin::SkinPath(list.folder, list.background)));
    const int width = list.place.width;
    MakeSkinButton(list.title, panel, list.titleId, {images_.Load(skin::SkinPath(list.folder, L"titlebt.bmp")), nullptr},
                   Placement{0, 0, width, kListRowHeight});
    // The "bt" pair gives each entry its normal face and its hover face; MarkListEntry reuses the
    // hover face for the current function.
    list.entryImages = images_.LoadPair(list.folder, L"bt");
    for (int i = 0; i < ListEntryCount(list.category); ++i)
        MakeSkinButton(list.entries[i], panel, list.firstEntryId + i, list.entryImages,
                       Placement{0, kListRowHeight * (i + 1), width, kListRowHeight});
}

void KeyPanelsDlg::BuildMacroList(HWND page) {
    if (!macroList_.Create(IDD_MACRO_CHOICE, page,
                           [this](UINT m, WPARAM w, LPARAM l) { return OnMacroListMessage(m, w, l); }))
        return;
    macroList_.SetBackground(images_.Load(skin::SkinPath(L"macro_choice", L"macro_choicebg.bmp")));
    macroRowArt_ = {images_.Load(skin::SkinPath(L"macro_choice", L"bt0.bmp")),
                    images_.Load(skin::SkinPath(L"macro_choice", L"bt1.bmp"))};
    // The brush takes the well colour of the row art. The handler returns it for
    // WM_CTLCOLORLISTBOX, so the box's empty area matches its rows.
    listBrush_ = CreateSolidBrush(SkinListWellColour(macroRowArt_));
    SetUpSkinList(macroList_.Item(IDC_MACRO_CHOICE_LIST), fonts_.Text18, kMacroListBox);
}

void KeyPanelsDlg::ApplyLanguage() {
    // Releases the previous language's bitmap before loading the new one. When the language has no
    // image, the background becomes null.
    images_.Release(keyFunctionBackground_);
    if (auto path = skin::LanguageSkinPath(config_.language, L"keyfuncbg.bmp"))
        keyFunctionBackground_ = images_.Load(*path);
    keyFunction_.SetBackground(keyFunctionBackground_);
}

HWND KeyPanelsDlg::ChoiceWindow(KeyCategory category) const {
    if (category == KeyCategory::Macro) return macroList_.Window();
    const ListPanel* list = List(category);
    return list ? list->dialog.Window() : nullptr;
}

INT_PTR KeyPanelsDlg::OnKeyFunctionMessage(UINT message, WPARAM wParam) {
    if (message != WM_COMMAND) return FALSE;
    const int id = LOWORD(wParam);
    // Notifications other than clicks, and clicks arriving before Build, are swallowed as handled.
    if (HIWORD(wParam) != BN_CLICKED || !logic_) return TRUE;
    if (id >= kCategoryFirstId && id < kCategoryFirstId + kKeyCategoryCount)
        logic_->OnCategory(static_cast<KeyCategory>(id - kCategoryFirstId));
    else if (id == IDC_KEYFUNC_DISABLE)
        logic_->OnDisable();
    else if (id == IDC_KEYFUNC_CLOSE)
        logic_->OnClose();
    else if (id == IDC_KEYFUNC_RESTORE)
        logic_->OnRestore();
    return TRUE;  // the title does nothing
}

INT_PTR KeyPanelsDlg::OnMacroListMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(wParam) == IDC_MACRO_CHOICE_LIST && logic_) {
                // Every notification from the list reads the current selection with LB_GETCURSEL
                // rather than using the notification code. LB_ERR, meaning no selection, is passed
                // on as -1.
                const LRESULT selection = SendMessageW(macroList_.Item(IDC_MACRO_CHOICE_LIST), LB_GETCURSEL, 0, 0);
                logic_->OnMacroListNotified(selection == LB_ERR ? -1 : static_cast<int>(selection));
            }
            return TRUE;
        case WM_CTLCOLORLISTBOX:
            return reinterpret_cast<INT_PTR>(listBrush_);
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            // Only the macro list's owner-drawn rows are painted here. The row whose index equals
            // currentMacro_ gets the current-macro look.
            if (item.CtlID != IDC_MACRO_CHOICE_LIST) return FALSE;
            DrawSkinListArtRow(item, fonts_.Text18, skin_list::kTextLeft, macroRowArt_,
                               static_cast<int>(item.itemID) == currentMacro_);
            return TRUE;
        }
        default:
            return FALSE;
    }
}

// Linear search over the four list panels; returns null for Macro and for every category without a
// list.
KeyPanelsDlg::ListPanel* KeyPanelsDlg::List(KeyCategory category) {
    for (auto& list : lists_)
        if (list->category == category) return list.get();
    return nullptr;
}

const KeyPanelsDlg::ListPanel* KeyPanelsDlg::List(KeyCategory category) const {
    for (const auto& list : lists_)
        if (list->category == category) return list.get();
    return nullptr;
}

void KeyPanelsDlg::ShowKeyFunctionPanel(bool shown) {
    // Traces only a real change of visibility, so repeated calls leave no extra lines.
    if (shown != keyFunction_.Shown()) Trace(shown ? L"key-function panel shown" : L"key-function panel hidden");
    keyFunction_.Show(shown, kKeyFunctionPlace);
}

void KeyPanelsDlg::SetKeyFunctionTitle(const std::wstring& text) {
    if (title_.Window()) title_.SetCaption(text.c_str(), kTitleStyle, fonts_.Small15);
}

void KeyPanelsDlg::SetCategoryCaption(KeyCategory category, const std::wstring& text) {
    CHTButton& button = categories_[static_cast<int>(category)];
    // Keeps the button's present text style, which MarkCategory switches between the selected and
    // normal styles.
    if (button.Window()) button.SetCaption(text.c_str(), button.TextStyle, fonts_.Caption20);
}

void KeyPanelsDlg::MarkCategory(KeyCategory category, bool selected) {
    CHTButton& button = categories_[static_cast<int>(category)];
    if (!button.Window()) return;
    // The face, the placement and the caption style change together, so the selected category
    // reads dark on its light face.
    button.SetImage(selected ? categoryImages_.hover : categoryImages_.normal);
    PlaceWindow(button.Window(), Placement{kCategoryLeft, kCategoryTop[static_cast<int>(category)], kCategoryWidth, kCategoryHeight});
    const std::wstring caption = button.Caption();  // SetCaption copies into the same buffer
    button.SetCaption(caption.c_str(), selected ? kCategorySelectedStyle : kCategoryStyle, fonts_.Caption20);
}

void KeyPanelsDlg::SetDisableCaption(const std::wstring& text) {
    if (disable_.Window()) disable_.SetCaption(text.c_str(), kDisableStyle, fonts_.Caption20);
}

// Handles the macro list and the four lists directly. Any other category is handed to showOther_,
// and if no callback is set, nothing happens.
void KeyPanelsDlg::ShowChoicePanel(KeyCategory category, bool shown) {
    ChildDialog* dialog = nullptr;
    Placement place;
    int templateId = 0;
    if (category == KeyCategory::Macro) {
        dialog = &macroList_;
        place = kMacroListPlace;
        templateId = IDD_MACRO_CHOICE;
    } else if (ListPanel* list = List(category)) {
        dialog = &list->dialog;
        place = list->place;
        templateId = list->templateId;
    } else {
        if (showOther_) showOther_(category, shown);
        return;
    }
    // Logs the template id only when a panel is shown, not when it is hidden.
    if (shown) Trace(L"choice panel " + std::to_wstring(templateId) + L" shown");
    dialog->Show(shown, place);
}

void KeyPanelsDlg::SetListTitle(KeyCategory category, const std::wstring& text) {
    ListPanel* list = List(category);
    if (list && list->title.Window()) list->title.SetCaption(text.c_str(), kListTitleStyle, fonts_.Caption20);
}

void KeyPanelsDlg::SetListEntry(KeyCategory category, int index, const std::wstring& text) {
    ListPanel* list = List(category);
    // An index outside the list's count, or an entry that was never created, is ignored.
    if (!list || index < 0 || index >= ListEntryCount(category) || !list->entries[index].Window()) return;
    list->entries[index].SetCaption(text.c_str(), kListEntryStyle, fonts_.Caption20);
}

// Gives entry index the hover face and every other entry the normal face. An index of -1, or any
// index past the count, leaves all entries normal.
void KeyPanelsDlg::MarkListEntry(KeyCategory category, int index) {
    ListPanel* list = List(category);
    if (!list) return;
    // The current function keeps the face the pointer gives an entry, as the chosen category does.
    for (int i = 0; i < ListEntryCount(category); ++i) {
        CHTButton& entry = list->entries[i];
        if (!entry.Window()) continue;
        entry.SetImage(i == index ? list->entryImages.hover : list->entryImages.normal);
        // Each entry is placed again at its row after the face change, using the same geometry as
        // BuildList.
        PlaceWindow(entry.Window(), Placement{0, kListRowHeight * (i + 1), list->place.width, kListRowHeight});
    }
}

// If the list box doesn't exist, currentMacro_ is left unchanged as well.
void KeyPanelsDlg::FillMacroList(const std::vector<std::wstring>& names, int current) {
    HWND box = macroList_.Item(IDC_MACRO_CHOICE_LIST);
    if (!box) return;
    // currentMacro_ is stored before the box is refilled, so the WM_DRAWITEM calls caused by the
    // new rows already mark the right one.
    currentMacro_ = current;
    SendMessageW(box, LB_RESETCONTENT, 0, 0);
    for (const std::wstring& name : names) SendMessageW(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

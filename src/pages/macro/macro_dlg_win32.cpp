/*
 * Builds and runs the macro page's Win32 dialog on behalf of MacroPage. Build creates the skinned
 * buttons, the owner-drawn lists and the notice label, and places the template's boxes once
 * PageFrame has made the window; it then hands over to logic_->Build. Handle turns colour, draw,
 * copy-data, click and command messages into MacroPage calls. The MacroPageView methods carry
 * MacroPage's decisions back to the controls. Most of them find their control through Item, which
 * gives null before the frame exists, so they then do nothing or return -1 or 0.
 */
#include "pages/macro/macro_dlg_win32.h"

#include <string>

#include "page_host/resource_ids.h"
#include "ui/display_scale.h"
#include "ui/gdi_scope_win32.h"
#include "ui/place_window_win32.h"
#include "ui/skin_button_win32.h"
#include "ui/skin_list_win32.h"
#include "ui/skin_paths.h"

namespace {

// The skin folder every button image pair is loaded from.
const wchar_t kFolder[] = L"macro";

// Placements in pixels, as the skin is laid out.
constexpr POINT kNewMacroOffset{350, 250};           // the new-macro dialog, from the page's corner
// Read as left, top, width and height, as the mode buttons in Build assemble theirs.
constexpr Placement kMacroListPlace{24, 132, 111, 200};
constexpr Placement kEventListPlace{195, 132, 111, 200};
constexpr Placement kNewPlace{18, 336, 55, 26}, kDeletePlace{87, 336, 55, 26}, kSparePlace{189, 336, 55, 26};
constexpr Placement kDeleteEventPlace{258, 336, 55, 26}, kSavePlace{440, 400, 55, 26};
constexpr Placement kRecordPlace{345, 127, 89, 26};
// The m-th delay-mode button sits at top 178 + 17·m (m = 2 gives 212), and the cycle-mode buttons
// start at 252. All of them are 10 by 10.
constexpr int kModeLeft = 345, kDelayModeTop = 178, kCycleModeTop = 252, kModeStep = 17, kModeSize = 10;
constexpr Placement kFixedDelayPlace{435, 191, 41, 15}, kRepeatPlace{415, 282, 41, 15};
constexpr Placement kInsertTypePlace{346, 325, 89, 21}, kCapturedKeyPlace{346, 355, 89, 21};
// kInsertDelayPlace shares its corner (346, 355) with kCapturedKeyPlace; ShowInsertControls
// decides which of the two is visible.
constexpr Placement kInsertDelayPlace{346, 355, 41, 15}, kOkPlace{440, 355, 42, 21};
constexpr Placement kXLabelPlace{346, 348, 10, 18}, kYLabelPlace{346, 390, 10, 18};
constexpr Placement kLeftPlace{360, 348, 30, 18}, kRightPlace{398, 348, 30, 18};
constexpr Placement kUpPlace{360, 390, 30, 18}, kDownPlace{398, 390, 30, 18};
constexpr Placement kXStepPlace{380, 370, 41, 15}, kYStepPlace{380, 412, 41, 15};
// Spans x 340..490 and y 340..432, which takes in the Ok button's right edge (440 + 42 = 482) and
// the Y step box's bottom (412 + 15 = 427).
constexpr RECT kInsertArea{340, 340, 490, 432};  // every insert control, drawn again when they go
constexpr Placement kNoticePlace{18, 372, 320, 20};

// Event lines start 30 pixels in; the macro list uses skin_list::kTextLeft instead.
constexpr int kEventTextLeft = 30;  // room for the event's icon
// Caption styles passed to SetCaption: kRecordStyle is only for the record button, kButtonStyle
// for every other captioned button.
constexpr int kButtonStyle = 6, kRecordStyle = 7;
constexpr COLORREF kWhite = RGB(255, 255, 255);
// The page's grey is the skin list's face colour, so the boxes, the lists and the brush that
// paints them match.
constexpr COLORREF kGrey = skin_list::kFace;
constexpr COLORREF kNearBlack = RGB(13, 13, 13);
const wchar_t kOkCaption[] = L"Ok";

// The movement controls are shown or hidden together under one flag in ShowInsertControls.
constexpr int kMovementControls[] = {IDC_MACRO_X_LABEL, IDC_MACRO_LEFT, IDC_MACRO_RIGHT, IDC_MACRO_X_STEP,
                                     IDC_MACRO_Y_LABEL, IDC_MACRO_UP,   IDC_MACRO_DOWN,  IDC_MACRO_Y_STEP};
// The order is relied on: DrawListItem reads icons_[base + pick], with base 0 for delay, 2 for
// release and 4 for press, and pick 1 when the row is selected.
constexpr int kIconIds[] = {IDI_EVENT_DELAY,   IDI_EVENT_DELAY_SELECTED, IDI_EVENT_RELEASE,
                            IDI_EVENT_RELEASE_SELECTED, IDI_EVENT_PRESS, IDI_EVENT_PRESS_SELECTED};

// The running executable's handle, used to load the icons and create the notice label.
HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

void ShowControl(HWND window, bool shown) {
    if (window) ShowWindow(window, shown ? SW_SHOW : SW_HIDE);
}

// Returns an empty string for a null window. The buffer gets one extra character for the
// terminating null and is then cut to the count GetWindowTextW actually copied.
std::wstring TextOf(HWND window) {
    if (!window) return {};
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, &text[0], static_cast<int>(text.size()))));
    return text;
}

// Writes to the debugger output only, each line prefixed with the page's name.
void Trace(const std::wstring& line) { OutputDebugStringW((L"MacroDlg: " + line + L"\n").c_str()); }

}  // namespace

// Members are built in declaration order, so services_ is ready for frame_ and the rest. logic_ is
// built last, after the two dialogs whose callbacks forward to it; those lambdas only dereference
// logic_ when they fire. The cast picks the privately inherited view interface.
MacroDlg::MacroDlg(Services services)
    : services_(std::move(services)),
      insertTypes_(services_.words, services_.fonts, [this](int type) { logic_->ChooseInsertType(type); }),
      newMacro_(services_.fonts, [this](const std::wstring& name) { logic_->NewMacro(name); }),
      logic_(std::make_unique<MacroPage>(static_cast<MacroPageView&>(*this), services_.macros, services_.words, services_.hook.Latches(),
                                         services_.clock, services_.writeLibrary)) {}

// The hook is removed while the window still exists, since the hook is given this window as its
// target. The brush and icons made in Build are freed after the frame is destroyed.
MacroDlg::~MacroDlg() {
    if (frame_.Window()) services_.hook.RemoveFor(frame_.Window());  // a recording or key insert still running
    frame_.Destroy();
    if (grey_) DeleteObject(grey_);
    for (HICON icon : icons_)
        if (icon) DestroyIcon(icon);
}

void MacroDlg::Show(bool shown) {
    // Keys typed while the page is not shown are not the page's: it lets the keyboard go first.
    if (!shown && frame_.Window()) logic_->OnPageHidden();
    // OnPageHidden is skipped when the window does not exist yet, but the frame is still told to
    // show or hide.
    frame_.Show(shown);
}

// GA_ROOT climbs from the page to the main window, so a minimised main window counts as off screen
// even while the page itself is visible.
bool MacroDlg::OnScreen() const {
    HWND page = frame_.Window();
    return page && IsWindowVisible(page) && !IsIconic(GetAncestor(page, GA_ROOT));
}

void MacroDlg::ApplyLanguage() {
    if (!frame_.Window()) return;  // the first build loads the language's images and words
    // The background is dropped before the insert-type panel and the macro page reload their
    // words.
    frame_.ForgetBackground();
    insertTypes_.ApplyLanguage();
    logic_->ReloadMacroPage();
}

// Runs from frame_'s build callback once the dialog window exists. LoadImageW with a size of 0 by
// 0 and no LR_DEFAULTSIZE takes each icon's own size from the resource.
void MacroDlg::Build() {
    grey_ = CreateSolidBrush(kGrey);
    for (int i = 0; i < 6; ++i)
        icons_[i] = static_cast<HICON>(LoadImageW(Instance(), MAKEINTRESOURCEW(kIconIds[i]), IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR));

    SetUpSkinList(Item(IDC_MACRO_LIST), services_.fonts.Text18, kMacroListPlace);
    SetUpSkinList(Item(IDC_MACRO_EVENTS), services_.fonts.Text18, kEventListPlace);
    // Created at zero size and sized by PlaceWindow next. As a child of the page it goes away with
    // the page, and it has no id, so it is recognised by its handle.
    notice_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0,
                              frame_.Window(), nullptr, Instance(), nullptr);
    PlaceWindow(notice_, kNoticePlace);
    SendMessageW(notice_, WM_SETFONT, reinterpret_cast<WPARAM>(services_.fonts.Text18), FALSE);

    // One image pair is shared by the six plain buttons.
    const SkinImagePair bt = images_.LoadPair(kFolder, L"bt");
    MakeSkinButton(new_, frame_.Window(), IDC_MACRO_NEW, bt, kNewPlace);
    MakeSkinButton(delete_, frame_.Window(), IDC_MACRO_DELETE, bt, kDeletePlace);
    MakeSkinButton(spare_, frame_.Window(), IDC_MACRO_SPARE, bt, kSparePlace);
    MakeSkinButton(deleteEvent_, frame_.Window(), IDC_MACRO_DELETE_EVENT, bt, kDeleteEventPlace);
    MakeSkinButton(save_, frame_.Window(), IDC_MACRO_SAVE, bt, kSavePlace);
    MakeSkinButton(ok_, frame_.Window(), IDC_MACRO_INSERT_OK, bt, kOkPlace);
    // Only Ok gets a fixed caption here; the other captions come from MacroPage through
    // SetButtonCaption and ShowRecordButton.
    ok_.SetCaption(kOkCaption, kButtonStyle, services_.fonts.Caption20);
    recordImages_ = images_.LoadPair(kFolder, L"recordbt");
    // Record starts with only its normal image, and ShowRecordButton swaps in the hover image
    // while recording. The mode buttons work the same way through MarkDelayMode and MarkCycleMode.
    MakeSkinButton(record_, frame_.Window(), IDC_MACRO_RECORD, {recordImages_.normal, nullptr}, kRecordPlace);
    MakeSkinButton(capturedKey_, frame_.Window(), IDC_MACRO_CAPTURED_KEY, images_.LoadPair(kFolder, L"bts"), kCapturedKeyPlace);
    MakeSkinButton(insertType_, frame_.Window(), IDC_MACRO_INSERT_TYPE, images_.LoadPair(kFolder, L"typechoicebt"), kInsertTypePlace);
    modeImages_ = images_.LoadPair(kFolder, L"radiobt");
    for (int m = 0; m < macro_page::kModeCount; ++m) {
        // The id FIRST + m must land in the range OnCommand checks, so that m comes back as the
        // mode index.
        MakeSkinButton(delayModes_[m], frame_.Window(), IDC_MACRO_DELAY_MODE_FIRST + m, {modeImages_.normal, nullptr},
                       Placement{kModeLeft, kDelayModeTop + kModeStep * m, kModeSize, kModeSize});
        MakeSkinButton(cycleModes_[m], frame_.Window(), IDC_MACRO_CYCLE_MODE_FIRST + m, {modeImages_.normal, nullptr},
                       Placement{kModeLeft, kCycleModeTop + kModeStep * m, kModeSize, kModeSize});
    }

    // These controls come from the dialog template and are only moved to the skin's layout.
    const std::pair<int, Placement> others[] = {
        {IDC_MACRO_FIXED_DELAY, kFixedDelayPlace}, {IDC_MACRO_REPEAT_COUNT, kRepeatPlace},
        {IDC_MACRO_INSERT_DELAY, kInsertDelayPlace}, {IDC_MACRO_X_LABEL, kXLabelPlace},
        {IDC_MACRO_Y_LABEL, kYLabelPlace}, {IDC_MACRO_LEFT, kLeftPlace}, {IDC_MACRO_RIGHT, kRightPlace},
        {IDC_MACRO_UP, kUpPlace}, {IDC_MACRO_DOWN, kDownPlace}, {IDC_MACRO_X_STEP, kXStepPlace},
        {IDC_MACRO_Y_STEP, kYStepPlace}};
    for (const auto& [id, place] : others) PlaceWindow(Item(id), place);

    // Called last, because MacroPage fills the lists, boxes and captions through the view and
    // needs every control in place.
    logic_->Build();
}

// Returning FALSE leaves the message to default dialog processing. For the WM_CTLCOLOR messages
// the returned brush paints the control's background.
INT_PTR MacroDlg::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CTLCOLOREDIT:
            return ColourBox(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), true);
        case WM_CTLCOLORSTATIC:
            // The handle test keeps the notice's transparent colouring from reaching any other
            // static control.
            if (reinterpret_cast<HWND>(lParam) == notice_ && notice_) {
                // On the page's own background.
                SetTextColor(reinterpret_cast<HDC>(wParam), kWhite);
                SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
                // A null brush together with transparent mode lets the page's skin show through;
                // ShowNotice's redraw clears the old text underneath.
                return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
            }
            return ColourBox(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), false);
        case WM_CTLCOLORBTN:
            return ColourBox(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), false);
        case WM_CTLCOLORLISTBOX:
            // Both list boxes are painted in the page's grey.
            return reinterpret_cast<INT_PTR>(grey_);
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item.CtlType != ODT_LISTBOX) return FALSE;  // the skinned buttons draw themselves
            DrawListItem(item);
            return TRUE;
        }
        case WM_COPYDATA:
            // Any process may send WM_COPYDATA: only the hook's block counts.
            if (auto event = KeyEventFromCopyData(lParam)) {
                // A key typed while the page is not shown (minimised from outside the program's
                // own button) is not the page's: the capture ends instead.
                if (OnScreen())
                    logic_->OnKeyEvent(*event);
                else
                    logic_->OnPageHidden();
            }
            // The message counts as handled whether or not the block was accepted.
            return TRUE;
        case WM_LBUTTONDOWN:
            // A click on the page's bare background, not on a control.
            logic_->OnPageClicked();
            return TRUE;
        case WM_COMMAND:
            // The low word is the control id and the high word the notification code.
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        default:
            return FALSE;
    }
}

// The control handle is not used; only the edit flag chooses the background. The grey brush paints
// the part of the control outside the text.
INT_PTR MacroDlg::ColourBox(HDC dc, HWND, bool edit) {
    // Boxes: white on the page's grey; labels and direction buttons: white on near-black.
    SetTextColor(dc, kWhite);
    SetBkColor(dc, edit ? kGrey : kNearBlack);
    return reinterpret_cast<INT_PTR>(grey_);
}

// The order matters. The macro list reacts to every notification; the number boxes swallow every
// code except EN_CHANGE; everything else reacts only to BN_CLICKED.
void MacroDlg::OnCommand(int id, int code) {
    if (id == IDC_MACRO_LIST) {
        logic_->ShowSelectedMacro();  // every notice: a click, a change, the focus coming or going
        return;
    }
    const std::pair<int, MacroBox> boxes[] = {
        {IDC_MACRO_REPEAT_COUNT, MacroBox::RepeatCount}, {IDC_MACRO_FIXED_DELAY, MacroBox::FixedDelay},
        {IDC_MACRO_INSERT_DELAY, MacroBox::InsertDelay}, {IDC_MACRO_X_STEP, MacroBox::XStep},
        {IDC_MACRO_Y_STEP, MacroBox::YStep}};
    for (const auto& [boxId, box] : boxes) {
        if (id != boxId) continue;
        // EN_CHANGE also arrives from SetBoxText, so a box rule that rewrites the text runs again
        // on the new text.
        if (code == EN_CHANGE) logic_->OnBoxChanged(box);
        return;
    }
    if (code != BN_CLICKED) return;
    if (id >= IDC_MACRO_DELAY_MODE_FIRST && id <= IDC_MACRO_DELAY_MODE_LAST) {
        // The offset from FIRST is the mode index passed to MacroPage, in the range
        // 0..kModeCount-1.
        logic_->OnDelayModeButton(id - IDC_MACRO_DELAY_MODE_FIRST);
    } else if (id >= IDC_MACRO_CYCLE_MODE_FIRST && id <= IDC_MACRO_CYCLE_MODE_LAST) {
        logic_->OnCycleModeButton(id - IDC_MACRO_CYCLE_MODE_FIRST);
    } else if (id == IDC_MACRO_LEFT || id == IDC_MACRO_RIGHT || id == IDC_MACRO_UP || id == IDC_MACRO_DOWN) {
        // Any of the four direction buttons reports a change, since the step limits depend on the
        // directions.
        logic_->OnDirectionChanged();
    } else if (id == IDC_MACRO_NEW) {
        logic_->OnNewButton();
    } else if (id == IDC_MACRO_DELETE) {
        logic_->DeleteSelectedMacro();
    } else if (id == IDC_MACRO_DELETE_EVENT) {
        logic_->DeleteSelectedEvent();
    } else if (id == IDC_MACRO_SAVE) {
        logic_->OnSaveButton();
    } else if (id == IDC_MACRO_RECORD) {
        logic_->OnRecordButton();
    } else if (id == IDC_MACRO_INSERT_TYPE) {
        logic_->OnInsertTypeButton();
    } else if (id == IDC_MACRO_INSERT_OK) {
        logic_->InsertEvent();
    }
    // The edit button (1479) and the captured-key display do nothing.
}

// DrawSkinListRow draws the row and reports whether it is selected. Event lines then get an icon
// in the 30-pixel gap to the left of their text.
void MacroDlg::DrawListItem(const DRAWITEMSTRUCT& item) {
    const bool events = item.CtlID == IDC_MACRO_EVENTS;
    // A line of the macro being edited is drawn only while that macro holds events.
    const bool withText = !events || logic_->EventLinesShown();
    const bool selected =
        DrawSkinListRow(item, services_.fonts.Text18, events ? kEventTextLeft : skin_list::kTextLeft, withText);
    // itemID is -1 when an empty list draws only its focus, so there is no line to ask about.
    if (!events || !withText || item.itemID == static_cast<UINT>(-1)) return;
    const int left = item.rcItem.left, top = item.rcItem.top;
    const int pick = selected ? 1 : 0;
    switch (logic_->EventLineIcon(static_cast<int>(item.itemID))) {
        case EventIcon::Delay:
            // The delay icon is drawn as a 4 by 1 mark at (5, 10); the release and press icons
            // fill 9 by 18 from (2, 2).
            DrawIconEx(item.hDC, left + 5, top + 10, icons_[0 + pick], 4, 1, 0, nullptr, DI_NORMAL);
            break;
        case EventIcon::Release:
            DrawIconEx(item.hDC, left + 2, top + 2, icons_[2 + pick], 9, 18, 0, nullptr, DI_NORMAL);
            break;
        case EventIcon::Press:
            DrawIconEx(item.hDC, left + 2, top + 2, icons_[4 + pick], 9, 18, 0, nullptr, DI_NORMAL);
            break;
        case EventIcon::None:
            break;
    }
}

// Gives null for a value outside the enum, and BoxText and SetBoxText both accept a null window.
HWND MacroDlg::BoxWindow(MacroBox box) const {
    switch (box) {
        case MacroBox::RepeatCount: return Item(IDC_MACRO_REPEAT_COUNT);
        case MacroBox::FixedDelay: return Item(IDC_MACRO_FIXED_DELAY);
        case MacroBox::InsertDelay: return Item(IDC_MACRO_INSERT_DELAY);
        case MacroBox::XStep: return Item(IDC_MACRO_X_STEP);
        case MacroBox::YStep: return Item(IDC_MACRO_Y_STEP);
    }
    return nullptr;
}

// Only the six buttons whose captions MacroPage sets; Ok, record and the captured-key button get
// null and are captioned elsewhere.
CHTButton* MacroDlg::Captioned(MacroButton button) {
    switch (button) {
        case MacroButton::New: return &new_;
        case MacroButton::Delete: return &delete_;
        case MacroButton::Spare: return &spare_;
        case MacroButton::DeleteEvent: return &deleteEvent_;
        case MacroButton::Save: return &save_;
        case MacroButton::InsertType: return &insertType_;
    }
    return nullptr;
}

// ---- MacroPageView

void MacroDlg::ClearEventLines() { SendMessageW(Item(IDC_MACRO_EVENTS), LB_RESETCONTENT, 0, 0); }

// LB_ADDSTRING gives a negative value on failure, and then nothing is scrolled.
void MacroDlg::AppendEventLine(const std::wstring& line) {
    HWND list = Item(IDC_MACRO_EVENTS);
    const LRESULT index = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    if (index >= 0) SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);  // one line down
}

void MacroDlg::ShowCapturedKey(const std::wstring& name) {
    // The captured-key button's caption is the key's name; an empty name only clears it and is not
    // traced.
    if (capturedKey_.Window()) capturedKey_.SetCaption(name.c_str(), kButtonStyle, services_.fonts.Caption20);
    if (!name.empty()) Trace(L"captured key " + name);
}

void MacroDlg::AddMacroName(const std::wstring& name) {
    Trace(L"macro name " + name);
    SendMessageW(Item(IDC_MACRO_LIST), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

void MacroDlg::RemoveMacroName(int index) { SendMessageW(Item(IDC_MACRO_LIST), LB_DELETESTRING, static_cast<WPARAM>(index), 0); }

void MacroDlg::ClearMacroNames() {
    SendMessageW(Item(IDC_MACRO_LIST), LB_RESETCONTENT, 0, 0);
    Trace(L"macro list emptied");
}

// An index of -1 clears the list's selection.
void MacroDlg::SelectMacroName(int index) { SendMessageW(Item(IDC_MACRO_LIST), LB_SETCURSEL, static_cast<WPARAM>(index), 0); }

// Returns -1 when the list does not exist, and LB_ERR (-1) when nothing is selected.
int MacroDlg::MacroSelection() {
    HWND list = Item(IDC_MACRO_LIST);
    return list ? static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)) : -1;
}

void MacroDlg::RepaintMacroList() { InvalidateRect(Item(IDC_MACRO_LIST), nullptr, TRUE); }

void MacroDlg::InsertEventLine(int index, const std::wstring& line) {
    Trace(L"event line " + std::to_wstring(index) + L" " + line);
    // LB_INSERTSTRING with index -1 adds the line at the end.
    SendMessageW(Item(IDC_MACRO_EVENTS), LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(line.c_str()));
}

void MacroDlg::RemoveEventLine(int index) { SendMessageW(Item(IDC_MACRO_EVENTS), LB_DELETESTRING, static_cast<WPARAM>(index), 0); }

void MacroDlg::SelectEventLine(int index) { SendMessageW(Item(IDC_MACRO_EVENTS), LB_SETCURSEL, static_cast<WPARAM>(index), 0); }

// Returns 0 when the list does not exist.
int MacroDlg::EventLineCount() {
    HWND list = Item(IDC_MACRO_EVENTS);
    return list ? static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)) : 0;
}

int MacroDlg::EventSelection() {
    HWND list = Item(IDC_MACRO_EVENTS);
    return list ? static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)) : -1;
}

std::wstring MacroDlg::BoxText(MacroBox box) { return TextOf(BoxWindow(box)); }

// A rule run from inside SetWindowTextW may call this again. The caret is set by each call as it
// returns, so it ends after the final text.
void MacroDlg::SetBoxText(MacroBox box, const std::wstring& text) {
    HWND window = BoxWindow(box);
    if (!window) return;
    SetWindowTextW(window, text.c_str());  // the box reports the change before this returns
    // Typing goes on after what the page wrote, not in front of it.
    const LPARAM end = GetWindowTextLengthW(window);
    // Equal start and end positions put the caret at the end with nothing selected.
    SendMessageW(window, EM_SETSEL, static_cast<WPARAM>(end), end);
}

void MacroDlg::SetButtonCaption(MacroButton button, const std::wstring& caption) {
    CHTButton* b = Captioned(button);
    if (b && b->Window()) b->SetCaption(caption.c_str(), kButtonStyle, services_.fonts.Caption20);
}

void MacroDlg::ShowRecordButton(bool recording, const std::wstring& caption) {
    if (!record_.Window()) return;
    // The hover image marks an ongoing recording, and the normal image marks its absence.
    record_.SetImage(recording ? recordImages_.hover : recordImages_.normal);
    record_.SetCaption(caption.c_str(), kRecordStyle, services_.fonts.Caption20);
    Trace(recording ? L"recording" : L"not recording");
}

// mode indexes delayModes_ directly, so it must lie in 0..kModeCount-1; the same holds for
// MarkCycleMode.
void MacroDlg::MarkDelayMode(int mode, bool chosen) {
    if (delayModes_[mode].Window()) delayModes_[mode].SetImage(chosen ? modeImages_.hover : modeImages_.normal);
}

void MacroDlg::MarkCycleMode(int mode, bool chosen) {
    if (cycleModes_[mode].Window()) cycleModes_[mode].SetImage(chosen ? modeImages_.hover : modeImages_.normal);
}

void MacroDlg::ShowInsertTypePanel(bool shown) {
    if (frame_.Window()) insertTypes_.Show(frame_.Window(), shown);
}

// Each flag is applied on its own; nothing here keeps two overlapping controls from showing at
// once.
void MacroDlg::ShowInsertControls(const InsertControls& shown) {
    ShowControl(capturedKey_.Window(), shown.capturedKey);
    ShowControl(Item(IDC_MACRO_INSERT_DELAY), shown.delayBox);
    for (int id : kMovementControls) ShowControl(Item(id), shown.movement);
    ShowControl(ok_.Window(), shown.ok);
}

MoveDirections MacroDlg::Directions() {
    MoveDirections directions;
    // Left stays true unless Right is checked, and down is set only when Down is checked. So with
    // no button checked this reads as left and up, the same as MoveDirections' defaults.
    directions.left = IsDlgButtonChecked(frame_.Window(), IDC_MACRO_RIGHT) != BST_CHECKED;
    directions.down = IsDlgButtonChecked(frame_.Window(), IDC_MACRO_DOWN) == BST_CHECKED;
    return directions;
}

void MacroDlg::SetDirections(const MoveDirections& directions) {
    // One by one: the ids of the two groups are not contiguous ranges.
    CheckDlgButton(frame_.Window(), IDC_MACRO_LEFT, directions.left ? BST_CHECKED : BST_UNCHECKED);
    // The two buttons of each pair are always set opposite to each other.
    CheckDlgButton(frame_.Window(), IDC_MACRO_RIGHT, directions.left ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(frame_.Window(), IDC_MACRO_UP, directions.down ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(frame_.Window(), IDC_MACRO_DOWN, directions.down ? BST_CHECKED : BST_UNCHECKED);
}

void MacroDlg::FocusInsertDelayBox() {
    if (HWND box = Item(IDC_MACRO_INSERT_DELAY)) SetFocus(box);
}

void MacroDlg::RepaintInsertArea() {
    // RDW_ALLCHILDREN and RDW_UPDATENOW repaint the area and the controls in it at once, so
    // controls that were just hidden leave nothing behind.
    if (frame_.Window()) RedrawWindow(frame_.Window(), &kInsertArea, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void MacroDlg::StartKeyCapture() {
    // The hook reports keys to this window as WM_COPYDATA, which Handle passes to MacroPage
    // through KeyEventFromCopyData.
    if (frame_.Window()) services_.hook.Install(frame_.Window());
}

void MacroDlg::StopKeyCapture() {
    if (frame_.Window()) services_.hook.RemoveFor(frame_.Window());
}

void MacroDlg::ShowNotice(const std::wstring& text) {
    if (!notice_) return;
    SetWindowTextW(notice_, text.c_str());
    // A transparent label leaves its old text behind unless the page under it is drawn again.
    RECT area{};
    GetWindowRect(notice_, &area);
    // GetWindowRect gives screen coordinates; mapping both corners makes them the page's client
    // coordinates for RedrawWindow.
    MapWindowPoints(nullptr, frame_.Window(), reinterpret_cast<POINT*>(&area), 2);
    RedrawWindow(frame_.Window(), &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    if (!text.empty()) Trace(L"notice " + text);
}

// The dialog's position is the page's screen corner plus kNewMacroOffset, converted from skin
// pixels to device pixels by display_scale::ToDevice. Nothing happens before the page window
// exists.
void MacroDlg::RunNewMacroDialog() {
    if (!frame_.Window()) return;
    RECT page{};
    GetWindowRect(frame_.Window(), &page);
    // Owned by the main window, as every popup: a page is a child window and owns nothing.
    newMacro_.Run(GetAncestor(frame_.Window(), GA_ROOT),
                  POINT{page.left + display_scale::ToDevice(static_cast<int>(kNewMacroOffset.x)),
                        page.top + display_scale::ToDevice(static_cast<int>(kNewMacroOffset.y))},
                  services_.config.language);
}

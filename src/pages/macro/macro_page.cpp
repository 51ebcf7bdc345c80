#include "pages/macro/macro_page.h"

#include <algorithm>

#include "device/macro_upload.h"
#include "model/text_codec.h"
#include "pages/macro/macro_id.h"

namespace {

constexpr int kFixedDelayMode = 1;
const wchar_t kFixedDelayChoice[] = L"10";  // what choosing the fixed delay mode puts into its box
const wchar_t kDelayName[] = L"Time";

bool ValidMode(int mode) { return mode >= 0 && mode < macro_page::kModeCount; }

// MacroDlg words of the captioned buttons, in MacroButton order (the insert-type button has none).
constexpr int kButtonWord[] = {1, 2, 3, 4, 5};
constexpr int kRecordWord = 6, kStopWord = 7;
// Why a recording stopped or an insert was refused: the macro holds what one upload carries.
constexpr int kRecordingFullWord = 8, kInsertFullWord = 9;

bool IsKeyInsert(int type) { return type == insert_type::kKeyDown || type == insert_type::kKeyUp; }

bool HoldsIdentity(const MacroLibrary& library, const std::wstring& strno, int except) {
    for (int i = 0; i < static_cast<int>(library.entries.size()); ++i)
        if (i != except && library.entries[i].strno == strno) return true;
    return false;
}

}  // namespace

MacroPage::MacroPage(MacroPageView& view, MacroLibrary& library, const LanguageTables& words, KeyDownLatches& latches,
                     MillisecondClock clock, WriteLibraryFn writeLibrary)
    : view_(view),
      library_(library),
      words_(words),
      writeLibrary_(std::move(writeLibrary)),
      recorder_(buffer_, latches, std::move(clock), view) {}

void MacroPage::Build() {
    ShowCaptions();
    MarkModes(-1, -1);
    FillMacroList();
    view_.ShowInsertControls({});
}

void MacroPage::ReloadMacroPage() {
    // The main window has loaded the new language's library; a name not yet saved belonged to the
    // other language's list. Keys typed from now on are not meant for the macro being edited.
    OnPageHidden();
    unsaved_.reset();
    editingUnsaved_ = false;
    view_.ShowNotice(L"");
    ShowCaptions();
    view_.ClearEventLines();
    FillMacroList();
}

void MacroPage::ShowCaptions() {
    for (int b = 0; b < 5; ++b) view_.SetButtonCaption(static_cast<MacroButton>(b), Word(kButtonWord[b]));
    view_.SetButtonCaption(MacroButton::InsertType, L"");
    view_.ShowRecordButton(Recording(), Word(Recording() ? kStopWord : kRecordWord));
}

void MacroPage::FillMacroList() {
    view_.ClearMacroNames();
    for (const MacroEntry& entry : library_.entries) view_.AddMacroName(CutToCharacters(entry.name, macro_page::kNameLength));
}

void MacroPage::MarkModes(int delayMode, int cycleMode) {
    // A mode from a damaged file marks no button.
    for (int m = 0; m < macro_page::kModeCount; ++m) {
        view_.MarkDelayMode(m, m == delayMode);
        view_.MarkCycleMode(m, m == cycleMode);
    }
}

void MacroPage::ShowSelectedMacro() {
    MarkModes(-1, -1);
    view_.ShowNotice(L"");
    // The new macro's edits are its own: they wait aside while another macro is shown.
    if (editingUnsaved_ && unsaved_) *unsaved_ = buffer_;
    editingUnsaved_ = false;
    buffer_.events.clear();
    buffer_.macrokeynum = 0;
    const int s = view_.MacroSelection();
    const int n = static_cast<int>(library_.entries.size());
    if (s >= 0 && s < n) {
        buffer_ = library_.entries[s];
    } else if (unsaved_ && s == n) {
        buffer_ = *unsaved_;
        editingUnsaved_ = true;
    }
    view_.ClearEventLines();
    if (s < 0) {
        view_.RepaintMacroList();
        return;
    }
    MarkModes(buffer_.delaymode, buffer_.cyclemode);
    // Digits only, as the box takes them: the page's skin writes the unit beside it, and a digit
    // typed after a unit in the box would not count.
    if (buffer_.delaymode == kFixedDelayMode) view_.SetBoxText(MacroBox::FixedDelay, std::to_wstring(buffer_.delaytime));
    // The repeat count of this macro, whatever its mode: a save takes the box, and a count left
    // over from the macro shown before would otherwise go into this one.
    view_.SetBoxText(MacroBox::RepeatCount, std::to_wstring(buffer_.cyclenum));
    for (const MacroEvent& event : buffer_.events) view_.AppendEventLine(EventLineText(event, words_));
}

void MacroPage::OnNewButton() {
    if (Recording()) return;
    view_.SelectMacroName(-1);
    view_.RunNewMacroDialog();
}

bool MacroPage::NewMacro(const std::wstring& name) {
    if (unsaved_) return false;  // one new macro waits to be saved already
    if (!library_.entries.empty() && buffer_.events.empty()) return false;
    if (name.empty()) return false;

    const int bytenum = buffer_.bytenum;
    buffer_ = MacroEntry{};
    buffer_.bytenum = bytenum;
    buffer_.name = name;
    buffer_.strno = NewMacroId(library_);

    unsaved_ = buffer_;
    editingUnsaved_ = true;
    view_.ShowNotice(L"");
    view_.AddMacroName(CutToCharacters(name, macro_page::kNameLength));
    view_.SelectMacroName(ListCount() - 1);
    view_.SetBoxText(MacroBox::FixedDelay, L"");
    view_.SetBoxText(MacroBox::RepeatCount, L"1");
    MarkModes(0, 0);
    view_.ClearEventLines();
    return true;
}

void MacroPage::OnSaveButton() {
    if (Recording()) return;
    const int s = view_.MacroSelection();
    if (s < 0 || s >= ListCount()) return;
    buffer_.cyclenum = BoxValue(MacroBox::RepeatCount, 1, macro_page::kMaxRepeat);
    buffer_.delaytime = BoxValue(MacroBox::FixedDelay, 0, macro_page::kMaxFixedDelay);
    buffer_.macrokeynum = static_cast<int>(buffer_.events.size());
    const bool isNew = unsaved_ && s == ListCount() - 1;
    // A button bound to an identity plays the last macro that has it: a save never gives another
    // macro's identity to this one. A stored macro keeps its own, even one a damaged file repeats.
    const int at = isNew ? -1 : s;
    const bool ownIdentity = !isNew && library_.entries[s].strno == buffer_.strno;
    if (!ownIdentity && HoldsIdentity(library_, buffer_.strno, at)) buffer_.strno = NewMacroId(library_);
    if (isNew) {
        buffer_.name = unsaved_->name;
        library_.entries.push_back(buffer_);
        unsaved_.reset();
        editingUnsaved_ = false;
    } else {
        library_.entries[s] = buffer_;
    }
    WriteLibrary();
}

void MacroPage::DeleteSelectedMacro() {
    if (Recording()) return;
    const int s = view_.MacroSelection();
    if (s >= 0 && s < ListCount()) {
        view_.RemoveMacroName(s);
        if (unsaved_ && s == ListCount() - 1) {
            unsaved_.reset();  // the unsaved name has no entry
            editingUnsaved_ = false;
        } else {
            library_.entries.erase(library_.entries.begin() + s);
        }
        view_.ClearEventLines();  // the buffer keeps its events until the next selection
        if (library_.entries.empty()) library_.macrosn = 0;
    }
    WriteLibrary();
}

void MacroPage::DeleteSelectedEvent() {
    if (Recording()) return;
    const int e = view_.EventSelection();
    if (e < 0 || e >= static_cast<int>(buffer_.events.size())) return;
    view_.RemoveEventLine(e);
    buffer_.events.erase(buffer_.events.begin() + e);
    buffer_.macrokeynum = static_cast<int>(buffer_.events.size());
}

void MacroPage::OnRecordButton() {
    if (view_.MacroSelection() < 0) return;
    if (Recording()) {
        StopRecording();
    } else {
        HideInsertTypePanel();
        view_.ShowNotice(L"");
        recorder_.StartRecording();
        view_.StartKeyCapture();
        view_.ShowRecordButton(true, Word(kStopWord));
    }
}

void MacroPage::StopRecording() {
    recorder_.StopRecording();
    // A key insert that waits for its key keeps the keyboard.
    if (!(insertWaiting_ && IsKeyInsert(insertType_))) view_.StopKeyCapture();
    view_.ShowRecordButton(false, Word(kRecordWord));
}

void MacroPage::OnKeyEvent(const KeyEventMessage& event) {
    if (recorder_.OnKeyEvent(event) == RecordedKey::Full) {
        StopRecording();
        view_.ShowNotice(Word(kRecordingFullWord));
    }
}

void MacroPage::OnPageHidden() {
    HideInsertTypePanel();
    if (Recording()) StopRecording();
    if (insertWaiting_ && IsKeyInsert(insertType_)) EndInsert();
    view_.StopKeyCapture();
}

void MacroPage::OnDelayModeButton(int mode) {
    if (!ValidMode(mode)) return;
    for (int m = 0; m < macro_page::kModeCount; ++m) view_.MarkDelayMode(m, m == mode);
    if (mode == kFixedDelayMode) view_.SetBoxText(MacroBox::FixedDelay, kFixedDelayChoice);
    buffer_.delaymode = mode;
}

void MacroPage::OnCycleModeButton(int mode) {
    if (!ValidMode(mode)) return;
    for (int m = 0; m < macro_page::kModeCount; ++m) view_.MarkCycleMode(m, m == mode);
    buffer_.cyclemode = mode;
}

void MacroPage::OnBoxChanged(MacroBox box) {
    const std::wstring text = view_.BoxText(box);
    if (auto replaced = ApplyBoxRule(box, text, view_.Directions())) {
        view_.SetBoxText(box, *replaced);  // reports its own change
        return;
    }
    if (box == MacroBox::FixedDelay) recorder_.SetFixedDelayText(text);
}

void MacroPage::OnDirectionChanged() {
    OnBoxChanged(MacroBox::XStep);
    OnBoxChanged(MacroBox::YStep);
}

void MacroPage::OnInsertTypeButton() {
    if (Recording() || view_.MacroSelection() < 0) return;
    view_.ShowInsertTypePanel(true);
}

void MacroPage::HideInsertTypePanel() { view_.ShowInsertTypePanel(false); }

void MacroPage::OnPageClicked() { HideInsertTypePanel(); }

void MacroPage::ChooseInsertType(int type) {
    HideInsertTypePanel();
    if (Recording() || !ValidInsertType(type)) return;  // recording holds the keyboard
    view_.SetButtonCaption(MacroButton::InsertType, InsertTypeWord(words_, type));
    insertType_ = type;
    InsertControls shown;
    if (IsKeyInsert(type)) {
        shown.capturedKey = true;
        view_.ShowCapturedKey(recorder_.CapturedKeyName());
        view_.StartKeyCapture();
    } else {
        view_.StopKeyCapture();
        if (type == insert_type::kDelay) {
            shown.delayBox = true;
        } else if (type == insert_type::kMove) {
            shown.movement = true;
            view_.SetDirections(MoveDirections{true, false});
            view_.SetBoxText(MacroBox::XStep, L"1");
            view_.SetBoxText(MacroBox::YStep, L"1");
        }
    }
    shown.ok = true;
    view_.ShowInsertControls(shown);
    if (type == insert_type::kDelay) view_.FocusInsertDelayBox();
    view_.RepaintInsertArea();
    insertWaiting_ = true;
}

void MacroPage::InsertEvent() {
    if (Recording()) return;
    std::optional<MacroEvent> made;
    const int type = insertType_;
    // The event goes into the macro of the selected name; without one it would land in a macro
    // that can no longer be saved.
    if (insertWaiting_ && view_.MacroSelection() >= 0 && ValidInsertType(type)) {
        const InsertTypeInfo& info = InsertTypeOf(type);
        MacroEvent event;
        event.flag = std::to_wstring(info.flag);
        if (IsKeyInsert(type)) {
            if (!recorder_.CapturedKeyName().empty()) {
                event.keyname = recorder_.CapturedKeyName();
                event.keycode = recorder_.CapturedKeyCode();
                made = event;
            }
        } else if (type == insert_type::kDelay) {
            const std::wstring text = view_.BoxText(MacroBox::InsertDelay);
            if (!text.empty()) {
                event.keyname = kDelayName;
                event.keycode = std::to_wstring(BoxValue(MacroBox::InsertDelay, 1, macro_page::kMaxInsertDelay));
                made = event;
            }
        } else if (type == insert_type::kMove) {
            const MoveDirections directions = view_.Directions();
            made = MoveEvent(view_.BoxText(MacroBox::XStep), directions.left, view_.BoxText(MacroBox::YStep),
                             directions.down);
            view_.SetBoxText(MacroBox::XStep, L"");
            view_.SetBoxText(MacroBox::YStep, L"");
        } else {
            event.keyname = InsertTypeWord(words_, type);
            event.keycode = info.keycode;
            made = event;
        }
    }
    const int lines = view_.EventLineCount();
    const int selected = view_.EventSelection();
    const int events = static_cast<int>(buffer_.events.size());
    int at = events;  // the buffer's end, with no line or no selected line
    int line = lines;
    if (lines > 0 && selected >= 0) {
        at = std::min(selected + 1, events);
        line = selected + 1;
    }
    if (made) {
        // Refused when the macro, with it, could no longer release what it holds (this press too).
        MacroEntry grown = buffer_;
        grown.events.insert(grown.events.begin() + at, *made);
        grown.macrokeynum = static_cast<int>(grown.events.size());
        if (!FitsOneUploadClosed(grown)) {
            view_.ShowNotice(Word(kInsertFullWord));
            made.reset();
        }
    }
    if (made) {
        buffer_.events.insert(buffer_.events.begin() + at, *made);
        buffer_.macrokeynum = static_cast<int>(buffer_.events.size());
        view_.InsertEventLine(line, EventLineText(*made, words_));
        // The next insert follows this one.
        view_.SelectEventLine(line);
        recorder_.ClearCapturedKey();
    }
    EndInsert();
}

void MacroPage::EndInsert() {
    if (IsKeyInsert(insertType_)) view_.StopKeyCapture();
    view_.ShowInsertControls({});
    view_.RepaintInsertArea();
    insertWaiting_ = false;
}

EventIcon MacroPage::EventLineIcon(int index) {
    if (index < 0 || index >= static_cast<int>(buffer_.events.size()) || view_.MacroSelection() < 0)
        return EventIcon::None;
    return EventIconOf(buffer_.events[index].flag);
}

void MacroPage::WriteLibrary() {
    library_.number = static_cast<int>(library_.entries.size());
    if (writeLibrary_) writeLibrary_();
}

int MacroPage::BoxValue(MacroBox box, int lowest, int highest) {
    return std::clamp(LeadingInt(view_.BoxText(box)), lowest, highest);
}

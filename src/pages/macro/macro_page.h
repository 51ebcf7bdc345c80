#pragma once
// The macro page: the library's macros and the events of the macro being edited, side by side;
// new, delete and save of macros; recording from the keyboard with its delay modes; the repeat
// modes; deleting events and inserting single events of ten kinds. It changes only the library and
// its two files; assigning a macro to a button is the key page's.
#include <functional>
#include <optional>
#include <string>

#include "model/macro_model.h"
#include "pages/macro/key_down_latches.h"
#include "pages/macro/macro_insert_types.h"
#include "pages/macro/macro_page_view.h"
#include "pages/macro/macro_recorder.h"
#include "store/language_tables.h"

namespace macro_page {
constexpr int kModeCount = 3;
constexpr size_t kNameLength = 99;  // characters of a name in the macro list
constexpr int kMaxRepeat = 1000;
constexpr int kMaxFixedDelay = 10000;
constexpr int kMaxInsertDelay = 1000;
}  // namespace macro_page

class MacroPage {
public:
    // Writes the macro file, then the macro name file, from the library.
    using WriteLibraryFn = std::function<void()>;

    MacroPage(MacroPageView& view, MacroLibrary& library, const LanguageTables& words, KeyDownLatches& latches,
              MillisecondClock clock, WriteLibraryFn writeLibrary);

    // First build, once the dialog made its controls: captions, the macro list, insert controls
    // hidden.
    void Build();
    // After a language switch loaded the other language's words and library: captions and the
    // macro list follow; the macro being edited and a recording stay.
    void ReloadMacroPage();

    // Any notification of the macro list (a click, a change, the focus coming or going).
    void ShowSelectedMacro();

    // Buttons.
    void OnNewButton();
    // The new-macro dialog's confirm. False when refused: a new macro is already waiting to be
    // saved, or the macro being edited has no events while the library holds macros.
    bool NewMacro(const std::wstring& name);
    void OnSaveButton();
    void DeleteSelectedMacro();
    void DeleteSelectedEvent();
    void OnRecordButton();
    void OnDelayModeButton(int mode);
    void OnCycleModeButton(int mode);
    void OnInsertTypeButton();
    // A button of the insert-type panel.
    void ChooseInsertType(int type);
    // The OK button: one event of the chosen type after the selected line.
    void InsertEvent();
    // A click on the page's own surface.
    void OnPageClicked();
    void HideInsertTypePanel();

    void OnBoxChanged(MacroBox box);
    // A direction button was clicked: the step boxes are held to the new direction's limit.
    void OnDirectionChanged();
    // A key the hook reported. A recording that reaches the most events one upload carries stops.
    void OnKeyEvent(const KeyEventMessage& event);
    // The page is no longer shown (another page, minimised, the mouse gone, another language): the
    // keyboard is let go. A recording stops and keeps what it recorded; a key insert that waits for
    // its key ends without inserting.
    void OnPageHidden();

    // What the event list draws: lines only while the macro being edited has events; an icon by
    // event type only while a macro is selected.
    bool EventLinesShown() const { return !buffer_.events.empty(); }
    EventIcon EventLineIcon(int index);

    const MacroEditBuffer& Buffer() const { return buffer_; }
    bool Recording() const { return recorder_.Recording(); }
    int InsertType() const { return insertType_; }
    const std::wstring& Word(int n) const { return words_.Word(LanguageSection::MacroDlg, n); }

private:
    void ShowCaptions();
    void FillMacroList();
    void MarkModes(int delayMode, int cycleMode);
    void EndInsert();
    void WriteLibrary();
    void StopRecording();
    int ListCount() const { return static_cast<int>(library_.entries.size()) + (unsaved_ ? 1 : 0); }
    int BoxValue(MacroBox box, int lowest, int highest);

    MacroPageView& view_;
    MacroLibrary& library_;
    const LanguageTables& words_;
    WriteLibraryFn writeLibrary_;
    MacroEditBuffer buffer_;
    MacroRecorder recorder_;
    // The macro list is the library's names in order, then the new macro's name while it is unsaved.
    // The new macro is kept here, whole, while another macro is shown: its identity, events and
    // modes are its own, not whatever was selected last.
    std::optional<MacroEntry> unsaved_;
    bool editingUnsaved_ = false;  // the buffer holds the unsaved new macro
    int insertType_ = insert_type::kNone;
    bool insertWaiting_ = false;  // the OK button is shown
};

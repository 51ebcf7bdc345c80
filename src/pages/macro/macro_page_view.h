#pragma once
// What the macro page shows, in the terms of its dialog. The page decides, the dialog draws.
#include <string>

#include "pages/macro/macro_box_rules.h"
#include "pages/macro/macro_recorder.h"

// The captioned buttons whose words change with the language.
enum class MacroButton { New, Delete, Spare, DeleteEvent, Save, InsertType };

// The input controls of an insert; the OK button shows while an insert waits.
struct InsertControls {
    bool capturedKey = false;  // the key caught for a key event
    bool delayBox = false;
    bool movement = false;     // the two steps, their labels and the four direction buttons
    bool ok = false;
};

// The recorder's part (the event list's end and the captured key) comes with it.
class MacroPageView : public MacroRecorderView {
public:
    // The macro list. Selecting from here notifies nobody, as a list box selected by its owner.
    virtual void AddMacroName(const std::wstring& name) = 0;
    virtual void RemoveMacroName(int index) = 0;
    virtual void ClearMacroNames() = 0;
    virtual void SelectMacroName(int index) = 0;  // -1: none
    virtual int MacroSelection() = 0;             // -1: none
    virtual void RepaintMacroList() = 0;

    // The event list (ClearEventLines and AppendEventLine come from the recorder's view).
    virtual void InsertEventLine(int index, const std::wstring& line) = 0;
    virtual void RemoveEventLine(int index) = 0;
    virtual void SelectEventLine(int index) = 0;
    virtual int EventLineCount() = 0;
    virtual int EventSelection() = 0;  // -1: none

    // A number box. Setting its text reports the change back to the page (MacroPage::OnBoxChanged)
    // before it returns, as an edit control does.
    virtual std::wstring BoxText(MacroBox box) = 0;
    virtual void SetBoxText(MacroBox box, const std::wstring& text) = 0;

    virtual void SetButtonCaption(MacroButton button, const std::wstring& caption) = 0;
    // The record button: its idle or recording image, and its caption.
    virtual void ShowRecordButton(bool recording, const std::wstring& caption) = 0;
    virtual void MarkDelayMode(int mode, bool chosen) = 0;
    virtual void MarkCycleMode(int mode, bool chosen) = 0;

    virtual void ShowInsertTypePanel(bool shown) = 0;
    virtual void ShowInsertControls(const InsertControls& shown) = 0;
    virtual MoveDirections Directions() = 0;
    virtual void SetDirections(const MoveDirections& directions) = 0;
    virtual void FocusInsertDelayBox() = 0;
    // The part of the page where the insert controls sit, drawn again without them.
    virtual void RepaintInsertArea() = 0;

    // The keyboard hook, with the page as its target; stopping leaves another window's capture.
    virtual void StartKeyCapture() = 0;
    virtual void StopKeyCapture() = 0;

    // Runs the modal new-macro dialog; its confirm calls MacroPage::NewMacro.
    virtual void RunNewMacroDialog() = 0;

    // A line on the page that says why the page did not do what was asked; empty: none.
    virtual void ShowNotice(const std::wstring& text) = 0;
};

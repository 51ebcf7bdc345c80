#pragma once
// What the key page and its panels show, in the terms of their dialogs. The page decides, the
// dialogs draw. Before a window exists, calls about it do nothing.
#include <string>
#include <vector>

// The categories of the key-function panel, in the order of their buttons, and the choice panel
// each one opens.
enum class KeyCategory { Mouse, Media, Macro, System, Sensitivity, Combo, Fire };
constexpr int kKeyCategoryCount = 7;

// The key page itself: seven function buttons, seven name buttons, the key response.
class KeyPageView {
public:
    virtual ~KeyPageView() = default;
    // A function button's label; the selected one has its selected image and highlighted caption.
    virtual void ShowFunctionButton(int key, const std::wstring& label, bool selected) = 0;
    virtual void ShowNameButton(int key, const std::wstring& name, bool selected) = 0;
    virtual void ShowKeyResponse(const std::wstring& value) = 0;
    // The two name buttons (of keys 3 and 4) that the wide choice panels cover.
    virtual void ShowCoveredNameButtons(bool shown) = 0;
    // The main window's profile picker, which floats over the page.
    virtual void HideProfilePicker() = 0;
};

// The key-function panel and the choice panels it opens (created on first showing).
class KeyPanelsView {
public:
    virtual ~KeyPanelsView() = default;
    virtual void ShowKeyFunctionPanel(bool shown) = 0;
    virtual void SetKeyFunctionTitle(const std::wstring& text) = 0;
    // Only the four list categories carry a caption; the others are painted in the background.
    virtual void SetCategoryCaption(KeyCategory category, const std::wstring& text) = 0;
    virtual void MarkCategory(KeyCategory category, bool selected) = 0;
    virtual void SetDisableCaption(const std::wstring& text) = 0;

    virtual void ShowChoicePanel(KeyCategory category, bool shown) = 0;
    // A list panel (mouse, media, system keys, sensitivity): its title and its entries' captions.
    virtual void SetListTitle(KeyCategory list, const std::wstring& text) = 0;
    virtual void SetListEntry(KeyCategory list, int index, const std::wstring& text) = 0;
    // The entry holding the button's current function wears the selected face; -1 marks none.
    virtual void MarkListEntry(KeyCategory list, int index) = 0;
    // The macro list panel's names, in library order, nothing selected.
    // `current`: the entry that holds the button's macro, marked; -1 when it plays none of them.
    virtual void FillMacroList(const std::vector<std::wstring>& names, int current) = 0;
};

// The fire-key panel's two edits: the fire count (Firecycle) and the fire time (Firetime).
enum class FireEdit { Count, Time };

class FireKeyPanelView {
public:
    virtual ~FireKeyPanelView() = default;
    virtual std::wstring EditText(FireEdit edit) = 0;
    // Setting an edit's text reports the change back (FireKeyPanel::OnEditChanged) before it
    // returns, as an edit control does.
    virtual void SetEditText(FireEdit edit, const std::wstring& text) = 0;
    virtual void SetTitle(const std::wstring& text) = 0;
    virtual void SetChoiceCaption(const std::wstring& text) = 0;
    // The popup with the five targets: its buttons' words and its width.
    virtual void ShowChoicePopup(bool shown) = 0;
    virtual void SetChoiceWord(int choice, const std::wstring& text) = 0;
    virtual void SetChoicePopupWidth(int width) = 0;
    // The target the popup marks (the one picked, else the button's current rapid fire); -1 none.
    virtual void MarkChoice(int choice) = 0;
};

class ComboPanelView {
public:
    virtual ~ComboPanelView() = default;
    virtual void ShowCombination(const std::wstring& text) = 0;
    // Modifier button 0..3 (Ctrl, Win, Alt, Shift): its caption and its on/off image.
    virtual void ShowModifier(int modifier, const std::wstring& caption, bool on) = 0;
    // The keyboard hook, with the combination panel as its target.
    virtual void StartKeyCapture() = 0;
    virtual void StopKeyCapture() = 0;
};

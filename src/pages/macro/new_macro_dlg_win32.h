#pragma once
// The new-macro dialog (template 172): modal, a prompt, the name box and confirm / cancel. The name
// box keeps its text a valid macro name while it is typed; confirm hands a non-empty name on.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "ui/skin_image_set_win32.h"
#include "ui/ui_fonts_win32.h"

class NewMacroDlg {
public:
    // Gets the confirmed name.
    using ConfirmFn = std::function<void(const std::wstring& name)>;

    NewMacroDlg(const UiFontSet& fonts, ConfirmFn confirm) : fonts_(fonts), confirm_(std::move(confirm)) {}

    // Runs the dialog modally at `screenTopLeft`, its words in `language` (0 Chinese, 1 English;
    // another value keeps the template's prompt and leaves the buttons without captions).
    void Run(HWND owner, POINT screenTopLeft, int language);

    // The open dialog, while Run runs.
    HWND Window() const { return dialog_; }

private:
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Build();
    void OnNameChanged();
    void Confirm();

    const UiFontSet& fonts_;
    ConfirmFn confirm_;
    HWND dialog_ = nullptr;
    POINT place_{};
    int language_ = 0;
    SkinImageSet images_;  // loaded on the first run, kept for the next ones
    HBITMAP background_ = nullptr;
    SkinImagePair buttonImages_;
    // The buttons of one run: the dialog's controls go when it closes.
    std::unique_ptr<CHTButton> confirmButton_, cancelButton_;
    HBRUSH promptBrush_ = nullptr;
    HBRUSH boxBrush_ = nullptr;
};

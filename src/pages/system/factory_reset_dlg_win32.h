#pragma once
// FactoryResetDlg (template 170): the modal confirmation behind the main window's restore-defaults
// button. Confirm restores the profile's defaults, stores them and tells the mouse; cancel
// changes and sends nothing. Its prompt is part of its background image.
#include <windows.h>

#include <functional>

#include "pages/system/restore_defaults.h"
#include "ui/ui_fonts_win32.h"

class FactoryResetDlg {
public:
    // `language` is AppConfig.language (0 Chinese, 1 English), read at each opening; the captions
    // are drawn in `fonts`' Label18.
    FactoryResetDlg(RestoreDefaultsParts parts, const UiFontSet& fonts, std::function<int()> language);
    FactoryResetDlg(const FactoryResetDlg&) = delete;
    FactoryResetDlg& operator=(const FactoryResetDlg&) = delete;

    // Runs the dialog modally over `mainWindow`, 850 pixels right of and 450 below its top-left
    // corner. Answers IDC_FACTORY_CONFIRM or IDC_FACTORY_CANCEL (also for Esc and a failed open).
    int Run(HWND mainWindow);

    // The dialog while it is open, else null.
    HWND Window() const { return dialog_; }

private:
    struct Skin;

    static INT_PTR CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Build(HWND owner);

    RestoreDefaultsParts parts_;
    const UiFontSet& fonts_;
    std::function<int()> language_;
    HWND dialog_ = nullptr;
    Skin* skin_ = nullptr;  // lives while the dialog is open
};

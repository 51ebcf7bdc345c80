#pragma once
// The insert-type panel (template 165) of the macro page: ten skinned buttons, one per kind of
// event to insert, in a child dialog made on first use and afterwards only shown and hidden.
#include <windows.h>

#include <functional>

#include "pages/macro/macro_insert_types.h"
#include "ui/child_dialog_win32.h"
#include "ui/ht_button_win32.h"
#include "ui/skin_image_set_win32.h"
#include "ui/ui_fonts_win32.h"

class InsertTypeDlg {
public:
    // Gets the insert type of the clicked button.
    using ChosenFn = std::function<void(int type)>;

    InsertTypeDlg(const LanguageTables& words, const UiFontSet& fonts, ChosenFn chosen)
        : words_(words), fonts_(fonts), chosen_(std::move(chosen)) {}

    // Shows the panel on the page (making it the first time), or hides it.
    void Show(HWND page, bool shown);
    // The buttons' words, after a language switch.
    void ApplyLanguage();

    HWND Window() const { return panel_.Window(); }
    bool Shown() const { return panel_.Shown(); }

private:
    void Build(HWND page);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    const LanguageTables& words_;
    const UiFontSet& fonts_;
    ChosenFn chosen_;
    ChildDialog panel_;
    SkinImageSet images_;
    CHTButton buttons_[insert_type::kCount];
};

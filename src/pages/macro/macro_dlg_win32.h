#pragma once
// MacroDlg: the macro page's dialog (template 148) with its insert-type panel and the new-macro
// dialog. The decisions are MacroPage's; this turns messages into its calls and draws what it
// says: the two owner-drawn lists with their event icons, the skinned buttons, the number boxes.
// It plugs into the main window as a MainWindowPage.
#include <windows.h>

#include <memory>

#include "page_host/main_window_page.h"
#include "page_host/page_frame_win32.h"
#include "page_host/resource_ids.h"
#include "pages/macro/insert_type_dlg_win32.h"
#include "pages/macro/key_capture_hook_win32.h"
#include "pages/macro/macro_page.h"
#include "pages/macro/new_macro_dlg_win32.h"
#include "store/app_config.h"
#include "ui/ht_button_win32.h"
#include "ui/skin_image_set_win32.h"
#include "ui/skin_paths.h"
#include "ui/ui_fonts_win32.h"

class MacroDlg : public MainWindowPage, private MacroPageView {
public:
    struct Services {
        HWND mainDialog;  // the page's parent
        const UiFontSet& fonts;
        const AppConfig& config;
        const LanguageTables& words;
        MacroLibrary& macros;
        std::function<void()> writeLibrary;  // the macro file and the macro name file, as one
        KeyCaptureHook& hook;                // shared with the key page
        MillisecondClock clock;              // what recording measures delays with
    };

    explicit MacroDlg(Services services);
    ~MacroDlg() override;
    MacroDlg(const MacroDlg&) = delete;
    MacroDlg& operator=(const MacroDlg&) = delete;

    // MainWindowPage.
    void Create() override { frame_.Create(); }
    void Show(bool shown) override;
    // The insert-type panel and the page's hold on the keyboard: this runs when the window is
    // minimised, the mouse goes away, another page or the profile picker opens.
    void HideFloatingWindows() override { logic_->OnPageHidden(); }
    // The main window has loaded the new language's words and library.
    void ApplyLanguage() override;

    HWND Window() const { return frame_.Window(); }
    HWND InsertTypePanel() const { return insertTypes_.Window(); }
    NewMacroDlg& NewMacroDialog() { return newMacro_; }
    MacroPage& Logic() { return *logic_; }

private:
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Build();
    void OnCommand(int id, int code);
    INT_PTR ColourBox(HDC dc, HWND control, bool edit);
    void DrawListItem(const DRAWITEMSTRUCT& item);
    HWND Item(int id) const { return frame_.Window() ? GetDlgItem(frame_.Window(), id) : nullptr; }
    HWND BoxWindow(MacroBox box) const;
    CHTButton* Captioned(MacroButton button);

    // MacroPageView.
    void ClearEventLines() override;
    void AppendEventLine(const std::wstring& line) override;
    void ShowCapturedKey(const std::wstring& name) override;
    void AddMacroName(const std::wstring& name) override;
    void RemoveMacroName(int index) override;
    void ClearMacroNames() override;
    void SelectMacroName(int index) override;
    int MacroSelection() override;
    void RepaintMacroList() override;
    void InsertEventLine(int index, const std::wstring& line) override;
    void RemoveEventLine(int index) override;
    void SelectEventLine(int index) override;
    int EventLineCount() override;
    int EventSelection() override;
    std::wstring BoxText(MacroBox box) override;
    void SetBoxText(MacroBox box, const std::wstring& text) override;
    void SetButtonCaption(MacroButton button, const std::wstring& caption) override;
    void ShowRecordButton(bool recording, const std::wstring& caption) override;
    void MarkDelayMode(int mode, bool chosen) override;
    void MarkCycleMode(int mode, bool chosen) override;
    void ShowInsertTypePanel(bool shown) override;
    void ShowInsertControls(const InsertControls& shown) override;
    MoveDirections Directions() override;
    void SetDirections(const MoveDirections& directions) override;
    void FocusInsertDelayBox() override;
    void RepaintInsertArea() override;
    void StartKeyCapture() override;
    void StopKeyCapture() override;
    void RunNewMacroDialog() override;
    void ShowNotice(const std::wstring& text) override;
    // Shown to the user: visible, in a main window that is not minimised.
    bool OnScreen() const;

    Services services_;
    PageFrame frame_{IDD_MACRO, services_.mainDialog, [this] { return skin::LanguageSkinPath(services_.config.language, L"macrodlgbg.bmp"); },
                     [this] { Build(); }, [this](UINT message, WPARAM wParam, LPARAM lParam) { return Handle(message, wParam, lParam); }};
    SkinImageSet images_;
    SkinImagePair recordImages_, modeImages_;
    CHTButton new_, delete_, spare_, deleteEvent_, save_, ok_, record_, capturedKey_, insertType_;
    HWND notice_ = nullptr;
    CHTButton delayModes_[macro_page::kModeCount], cycleModes_[macro_page::kModeCount];
    HBRUSH grey_ = nullptr;
    HICON icons_[6] = {};  // delay, its selected form, release, selected, press, selected

    InsertTypeDlg insertTypes_;
    NewMacroDlg newMacro_;
    std::unique_ptr<MacroPage> logic_;
};

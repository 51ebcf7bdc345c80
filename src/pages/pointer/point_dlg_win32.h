#pragma once
// PointDlg: the pointer page's dialog (template 151) and its level-count popup DpiNumChoiceDlg
// (template 169). The page's decisions are PointerPage's; this turns messages into its calls and
// draws what it says.
#include <windows.h>

#include <functional>
#include <memory>

#include "pages/pointer/pointer_page.h"

class PointDlg {
public:
    struct Services {
        ProfileSettings& profile;
        DeviceLink& link;
        std::function<void()> saveProfile;  // writes the current profile's file
        std::function<int()> language;      // AppConfig.language: 0 Chinese, 1 English
    };

    explicit PointDlg(Services services);
    ~PointDlg();
    PointDlg(const PointDlg&) = delete;
    PointDlg& operator=(const PointDlg&) = delete;

    // ShowPointPage: creates the page on first use as a child of `mainDialog`, shows it, places it
    // at (108, 54), 1091 × 625, and shows the levels in use.
    void ShowPointPage(HWND mainDialog);
    // The main dialog's pointer navigation: ShowPointPage, then the mouse's stage and rate.
    void Open(HWND mainDialog);

    void Hide();
    void HideDpiNumChoice();
    // The DPI level and rate index the mouse reports (UI thread).
    void ShowDeviceDpiState(int level, int rate);
    // After a profile switch: the page shows the newly loaded profile.
    void ReloadFromProfile();
    // After a language switch (the profile of the new language is already loaded).
    void ApplyLanguage();
    // The DPI part of the factory reset; the caller saves and tells the mouse.
    void ApplyFactoryDefaults();

    HWND Window() const { return page_; }
    HWND DpiNumChoiceWindow() const { return choice_; }
    // Null until the page has been built.
    PointerPage* Logic() { return logic_.get(); }

private:
    class View;
    class Slider;
    struct Images;

    static INT_PTR CALLBACK PageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK ChoiceProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandlePage(UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleChoice(UINT message, WPARAM wParam, LPARAM lParam);
    void BuildPage();
    void BuildChoice();
    void ShowChoice(bool shown);
    void LoadBackground();
    void OnCommand(int id, int code);

    Services services_;
    HWND page_ = nullptr;
    HWND choice_ = nullptr;
    std::unique_ptr<Images> images_;
    std::unique_ptr<View> view_;
    std::unique_ptr<Slider> slider_;
    std::unique_ptr<PointerPage> logic_;
};

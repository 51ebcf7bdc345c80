/*
 * Shows the restore-defaults confirmation as a modal dialog and carries out the restore when it is
 * confirmed. Run keeps a Skin on its stack for the length of the modal loop and points skin_ at
 * it. Proc binds the dialog to its object at WM_INITDIALOG. Build then loads the language's
 * background and the button images, places the popup against its owner and skins both buttons.
 * Handle paints the background and answers the two buttons. Confirm calls RestoreFactoryDefaults
 * before ending the dialog, so the restore is done by the time Run returns.
 */
#include "pages/system/factory_reset_dlg_win32.h"

#include <string>

#include "page_host/resource_ids.h"
#include "ui/display_scale.h"
#include "ui/ht_button_win32.h"
#include "ui/place_window_win32.h"
#include "ui/skin_background_win32.h"
#include "ui/skin_button_win32.h"
#include "ui/skin_image_win32.h"
#include "ui/skin_paths.h"

namespace {

// Pixels: the dialog's offset from the main window and its size; each button's left, top and size.
constexpr POINT kOffset{850, 450};
// Design pixels: Build scales the offset and dialog size to device pixels itself, while the button
// places go to PlaceWindow as they are.
constexpr SIZE kSize{328, 215};
constexpr POINT kConfirmAt{94, 131};
constexpr POINT kCancelAt{172, 131};
constexpr SIZE kButtonSize{63, 18};
constexpr int kCaptionStyle = 0;  // centred

// The captions by language: 0 Chinese, 1 English; nothing for another value.
const wchar_t* Caption(int language, bool confirm) {
    // Any other value, including the -1 Build uses when no language function was given, leaves
    // both buttons without a caption.
    switch (language) {
        case 0: return confirm ? L"确认" : L"取消";
        case 1: return confirm ? L"Confirm" : L"Cancel";
        default: return L"";
    }
}

// One line on the debugger output for each opening, confirmation and cancel.
void Trace(const std::wstring& what) { OutputDebugStringW((L"FactoryResetDlg: " + what + L"\n").c_str()); }

}  // namespace

// The images and buttons of one opening.
struct FactoryResetDlg::Skin {
    // The Skin owns these images and deletes them with itself; the buttons only draw them.
    HBITMAP background = nullptr;
    SkinImagePair button;
    CHTButton confirm;
    CHTButton cancel;

    // Deletes only the images that loaded; a file that failed leaves its handle null.
    ~Skin() {
        for (HBITMAP image : {background, button.normal, button.hover})
            if (image) DeleteObject(image);
    }
};

FactoryResetDlg::FactoryResetDlg(RestoreDefaultsParts parts, const UiFontSet& fonts, std::function<int()> language)
    : parts_(std::move(parts)), fonts_(fonts), language_(std::move(language)) {}

// The Skin lives on this stack frame for exactly the modal loop; skin_ and dialog_ are cleared
// afterwards so Window() answers null and nothing reaches the freed images.
int FactoryResetDlg::Run(HWND mainWindow) {
    Skin skin;
    skin_ = &skin;
    // The template comes from the module the main window was made from.
    auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(mainWindow, GWLP_HINSTANCE));
    // Returns only after EndDialog; a failed open returns -1, which, like every value but
    // IDC_FACTORY_CONFIRM, is answered as IDC_FACTORY_CANCEL.
    const INT_PTR result = DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_FACTORY), mainWindow, &FactoryResetDlg::Proc,
                                           reinterpret_cast<LPARAM>(this));
    skin_ = nullptr;
    dialog_ = nullptr;
    return result == IDC_FACTORY_CONFIRM ? IDC_FACTORY_CONFIRM : IDC_FACTORY_CANCEL;
}

// Messages that come before WM_INITDIALOG find no object in DWLP_USER and get FALSE, so the
// default dialog handling takes them.
INT_PTR CALLBACK FactoryResetDlg::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        auto* self = reinterpret_cast<FactoryResetDlg*>(lParam);
        self->dialog_ = hwnd;
        // The popup is placed against its owner window.
        self->Build(GetWindow(hwnd, GW_OWNER));
        return FALSE;  // no control takes the focus: Enter confirms nothing by accident
    }
    auto* self = reinterpret_cast<FactoryResetDlg*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    return self ? self->Handle(message, wParam, lParam) : FALSE;
}

void FactoryResetDlg::Build(HWND owner) {
    const int language = language_ ? language_() : -1;
    if (auto path = skin::LanguageSkinPath(language, L"factorybg.bmp")) skin_->background = LoadSkinImage(*path);
    skin_->button = LoadSkinPair(L"factory", L"bt");

    RECT ownerRect{};
    // With no owner the rectangle stays all zero and the popup lands at its offset from the
    // screen's top-left corner.
    if (owner) GetWindowRect(owner, &ownerRect);
    // A popup: on the screen at its design offset from the owner, at its design size.
    const Placement place = display_scale::ToDevice(Placement{kOffset.x, kOffset.y, kSize.cx, kSize.cy});
    // FALSE: no repaint now, since the dialog is not yet visible while WM_INITDIALOG runs.
    MoveWindow(dialog_, ownerRect.left + place.x, ownerRect.top + place.y, place.width, place.height, FALSE);

    // References to the Skin's buttons, so setting up each row sets up the buttons the Skin keeps.
    struct {
        CHTButton& button;
        int id;
        POINT at;
        bool confirm;
    } buttons[] = {{skin_->confirm, IDC_FACTORY_CONFIRM, kConfirmAt, true},
                   {skin_->cancel, IDC_FACTORY_CANCEL, kCancelAt, false}};
    for (auto& b : buttons) {
        b.button.Attach(GetDlgItem(dialog_, b.id));
        // Both buttons share one normal and hover pair.
        ApplySkinPair(b.button, skin_->button);
        PlaceWindow(b.button.Window(), Placement{b.at.x, b.at.y, kButtonSize.cx, kButtonSize.cy}, false);
        b.button.SetCaption(Caption(language, b.confirm), kCaptionStyle, fonts_.Label18);
    }
    Trace(L"open");
}

INT_PTR FactoryResetDlg::Handle(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_PAINT:
            // Outside Run there is no Skin and the background is painted with no image.
            return PaintSkinBackground(dialog_, skin_ ? skin_->background : nullptr);
        case WM_ERASEBKGND:
            // Claims the erase so the default brush does not fill the dialog before WM_PAINT draws
            // the image.
            return TRUE;
        case WM_COMMAND:
            // Notifications other than clicks are swallowed.
            if (HIWORD(wParam) != BN_CLICKED) return TRUE;
            switch (LOWORD(wParam)) {
                case IDC_FACTORY_CONFIRM:
                    // The whole restore runs here, on the UI thread, before the dialog closes.
                    RestoreFactoryDefaults(parts_);
                    Trace(L"confirmed");
                    EndDialog(dialog_, IDC_FACTORY_CONFIRM);
                    return TRUE;
                // The cancel button, Esc and the close command all end the dialog the same way.
                case IDC_FACTORY_CANCEL:
                case IDCANCEL:  // Esc
                    Trace(L"cancelled");
                    EndDialog(dialog_, IDC_FACTORY_CANCEL);
                    return TRUE;
                default:
                    return TRUE;
            }
        default:
            return FALSE;
    }
}

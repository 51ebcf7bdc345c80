#include "pages/macro/insert_type_dlg_win32.h"

#include "page_host/resource_ids.h"
#include "ui/skin_button_win32.h"
#include "ui/skin_paths.h"

namespace {

const wchar_t kFolder[] = L"macro_insertype";
constexpr Placement kPanelPlace{525, 308, 100, 210};  // on the macro page
constexpr SIZE kButtonSize{100, 21};
constexpr int kCaptionStyle = 5;

// The face family of each insert type: presses, releases, and the delay and movement.
enum class Face { Press, Release, Other };
Face FaceOf(int type) {
    switch (InsertTypeOf(type).flag) {
        case macro_flag::kKeyDown:
        case macro_flag::kLeftDown:
        case macro_flag::kRightDown:
        case macro_flag::kMiddleDown: return Face::Press;
        case macro_flag::kKeyUp:
        case macro_flag::kLeftUp:
        case macro_flag::kRightUp:
        case macro_flag::kMiddleUp: return Face::Release;
        default: return Face::Other;
    }
}

}  // namespace

void InsertTypeDlg::Show(HWND page, bool shown) {
    if (shown && !panel_.Window()) Build(page);
    panel_.Show(shown, kPanelPlace);
    if (shown) OutputDebugStringW(L"MacroDlg: insert-type panel shown\n");
}

void InsertTypeDlg::Build(HWND page) {
    if (!panel_.Create(IDD_INSERTYPE, page, [this](UINT m, WPARAM w, LPARAM l) { return OnMessage(m, w, l); })) return;
    panel_.SetBackground(images_.Load(skin::SkinPath(kFolder, L"insertypebg.bmp")));
    const SkinImagePair press = images_.LoadPair(kFolder, L"btt");
    const SkinImagePair release = images_.LoadPair(kFolder, L"bts");
    const SkinImagePair other = images_.LoadPair(kFolder, L"bt");
    for (int n = 0; n < insert_type::kCount; ++n) {
        const Face face = FaceOf(n);
        MakeSkinButton(buttons_[n], panel_.Window(), IDC_INSERTYPE_FIRST + n,
                       face == Face::Press ? press : face == Face::Release ? release : other,
                       Placement{0, kButtonSize.cy * n, kButtonSize.cx, kButtonSize.cy});
    }
    ApplyLanguage();
}

void InsertTypeDlg::ApplyLanguage() {
    for (int n = 0; n < insert_type::kCount; ++n)
        if (buttons_[n].Window()) buttons_[n].SetCaption(InsertTypeWord(words_, n).c_str(), kCaptionStyle, fonts_.Caption20);
}

INT_PTR InsertTypeDlg::OnMessage(UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_COMMAND) return FALSE;
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id >= IDC_INSERTYPE_FIRST && id <= IDC_INSERTYPE_LAST && chosen_)
        chosen_(id - IDC_INSERTYPE_FIRST);
    return TRUE;
}

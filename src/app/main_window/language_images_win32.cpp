#include "app/main_window/language_images_win32.h"

#include <string>
#include <utility>

#include "ui/skin_image_win32.h"
#include "ui/skin_paths.h"

namespace {

// An image of the language's folder; null when it is missing or the language has no folder.
HBITMAP LoadLanguageImage(int language, const std::wstring& file) {
    const auto path = skin::LanguageSkinPath(language, file);
    return path ? LoadSkinImage(*path) : nullptr;
}

}  // namespace

void LanguageImages::Load(int language, CHTButton* connection, CHTButton* write) {
    // An old image goes only once nothing shows it: the connection button moves to the new
    // language's image of the same kind first.
    for (int i = 0; i < 3; ++i) {
        HBITMAP fresh = LoadLanguageImage(language, L"devstatus" + std::to_wstring(i) + L".bmp");
        if (!fresh) continue;
        HBITMAP old = std::exchange(connection_[i], fresh);
        if (!old) continue;
        if (connection && connection->Image() == old) connection->SetImage(fresh);
        DeleteObject(old);
    }
    for (int state = 0; state < 2; ++state) {
        HBITMAP fresh = LoadLanguageImage(language, L"writebt" + std::to_wstring(state) + L".bmp");
        if (!fresh) continue;
        HBITMAP old = std::exchange(write_[state], fresh);
        if (write) {
            if (state == 0) write->SetImage(fresh);
            else write->HoverImage = fresh;
            InvalidateRect(write->Window(), nullptr, TRUE);
            UpdateWindow(write->Window());
        }
        if (old) DeleteObject(old);
    }
}

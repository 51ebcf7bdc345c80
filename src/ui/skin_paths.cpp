#include "ui/skin_paths.h"

namespace skin {

namespace {
const wchar_t kRoot[] = L"UI1\\";
}

std::wstring SkinPath(const std::wstring& folder, const std::wstring& file) {
    return kRoot + folder + L"\\" + file;
}

std::wstring SkinStatePath(const std::wstring& folder, const std::wstring& stem, int state) {
    return SkinPath(folder, stem + std::to_wstring(state) + L".bmp");
}

std::wstring SkinItemStatePath(const std::wstring& folder, const std::wstring& stem, int item, int state) {
    return SkinPath(folder, stem + std::to_wstring(item) + L"_" + std::to_wstring(state) + L".bmp");
}

std::optional<std::wstring> LanguageFolder(int language) {
    switch (language) {
        case 0: return std::wstring(L"zh");
        case 1: return std::wstring(L"en");
        default: return std::nullopt;
    }
}

std::optional<std::wstring> LanguageSkinPath(int language, const std::wstring& file) {
    std::optional<std::wstring> folder = LanguageFolder(language);
    if (!folder) return std::nullopt;
    return SkinPath(*folder, file);
}

}  // namespace skin

/*
 * Builds the relative paths of skin images from a folder, a stem and item or state numbers. From
 * such a path it also derives the path in the scaled folder and the PNG name read in place of a
 * BMP. Every builder goes through SkinPath, so each path starts with the root that ScaledSkinPath
 * recognises and rewrites.
 */
#include "ui/skin_paths.h"

#include <cwctype>

namespace skin {

namespace {
// kRootName is the root without its separator, so ScaledSkinPath can put a suffix between the name
// and the backslash.
const wchar_t kRootName[] = L"UI1";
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

std::wstring ScaledSkinPath(const std::wstring& path, int percent) {
    const std::wstring root = kRoot;
    if (percent == 100 || path.compare(0, root.size(), root) != 0) return path;
    // The parentheses make the right side a wstring first, since two wide literals cannot be
    // added. For example, "UI1\index\a.bmp" at 150 keeps substr(3), "\index\a.bmp", and gives
    // "UI1_150\index\a.bmp".
    return kRootName + (L"_" + std::to_wstring(percent)) + path.substr(root.size() - 1);
}

std::optional<std::wstring> PngInPlaceOf(const std::wstring& path) {
    const std::wstring bmp = L".bmp";
    // A path of ".bmp" or shorter has no name before the extension. Refusing it also keeps `at`
    // from wrapping below zero.
    if (path.size() <= bmp.size()) return std::nullopt;
    const size_t at = path.size() - bmp.size();
    for (size_t i = 0; i < bmp.size(); ++i) {
        // Only the path's character is lowered, against the lower-case extension, so "A.BMP" still
        // yields "A.png".
        if (std::towlower(path[at + i]) != bmp[i]) return std::nullopt;
    }
    return path.substr(0, at) + L".png";
}

}  // namespace skin

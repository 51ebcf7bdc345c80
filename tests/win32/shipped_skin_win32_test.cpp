// The skin as shipped: every PNG of the larger scales, read by the program's own loader, has the
// pixels the generator drew. The generator writes each of those pictures as a BMP too, beside the
// build; both are read here the way the program reads a skin image and compared row by row.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "ui/skin_image_win32.h"

namespace {

// Paths under `folder` (relative, backslashes) of every file whose name ends in `suffix`.
void FindFiles(const std::wstring& folder, const std::wstring& relative, const std::wstring& suffix,
               std::vector<std::wstring>& found) {
    WIN32_FIND_DATAW entry{};
    HANDLE search = FindFirstFileW((folder + relative + L"*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            FindFiles(folder, relative + name + L"\\", suffix, found);
        } else if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            found.push_back(relative + name);
        }
    } while (FindNextFileW(search, &entry));
    FindClose(search);
}

// The first difference between two bitmaps of the skin, or "" when they hold the same picture.
std::string Difference(HBITMAP decoded, HBITMAP drawn) {
    DIBSECTION a{}, b{};
    if (GetObjectW(decoded, sizeof(a), &a) != static_cast<int>(sizeof(a))) return "the PNG gave no bitmap";
    if (GetObjectW(drawn, sizeof(b), &b) != static_cast<int>(sizeof(b))) return "the generator's BMP gave no bitmap";
    if (a.dsBmih.biWidth != b.dsBmih.biWidth || a.dsBmih.biHeight != b.dsBmih.biHeight)
        return "size " + std::to_string(a.dsBmih.biWidth) + " x " + std::to_string(a.dsBmih.biHeight) + ", drawn " +
               std::to_string(b.dsBmih.biWidth) + " x " + std::to_string(b.dsBmih.biHeight);
    if (a.dsBmih.biBitCount != 24 || b.dsBmih.biBitCount != 24) return "not 24 bits a pixel";
    const size_t rowBytes = static_cast<size_t>(a.dsBmih.biWidth) * 3;
    const size_t stride = static_cast<size_t>(a.dsBm.bmWidthBytes);
    const auto* pa = static_cast<const uint8_t*>(a.dsBm.bmBits);
    const auto* pb = static_cast<const uint8_t*>(b.dsBm.bmBits);
    for (long row = 0; row < a.dsBmih.biHeight; ++row) {
        if (std::memcmp(pa + row * stride, pb + row * stride, rowBytes) != 0)
            return "row " + std::to_string(a.dsBmih.biHeight - 1 - row) + " from the top differs";
    }
    return "";
}

TEST(ShippedSkin, EveryPngHasThePixelsTheGeneratorDrew) {
    const std::wstring product = std::wstring(VELMORA_PRODUCT_DIR) + L"\\";
    const std::wstring reference = std::wstring(VELMORA_SKIN_REFERENCE_DIR) + L"\\";
    std::vector<std::wstring> pngs;
    for (const wchar_t* scale : {L"UI1_125\\", L"UI1_150\\", L"UI1_200\\"}) FindFiles(product, scale, L".png", pngs);
    ASSERT_FALSE(pngs.empty()) << "no PNG under the product folder's scale folders";

    int compared = 0;
    for (const std::wstring& png : pngs) {
        const std::wstring bmp = png.substr(0, png.size() - 4) + L".bmp";
        const std::string name(bmp.begin(), bmp.end());
        // A BMP there would be read instead of the PNG.
        EXPECT_EQ(GetFileAttributesW((product + bmp).c_str()), INVALID_FILE_ATTRIBUTES) << name << " ships as well";
        HBITMAP decoded = LoadSkinImage(product + bmp);
        HBITMAP drawn = LoadSkinImage(reference + bmp);
        const std::string difference = Difference(decoded, drawn);
        EXPECT_EQ(difference, "") << name;
        compared += difference.empty();
        ReleaseSkinImage(decoded);
        ReleaseSkinImage(drawn);
    }
    std::printf("%d skin images compared\n", compared);
}

}  // namespace

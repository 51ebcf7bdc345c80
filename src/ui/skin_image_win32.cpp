#include "ui/skin_image_win32.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "ui/bmp_image.h"
#include "ui/display_scale.h"
#include "ui/png_image_win32.h"
#include "ui/skin_paths.h"

namespace {

// Set once at start, on the UI thread, before the first image; only read afterwards.
std::wstring& SkinFolder() {
    static std::wstring folder;
    return folder;
}

bool ReadWholeFile(const std::wstring& path, std::vector<uint8_t>& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size{};
    bool ok = GetFileSizeEx(file, &size) && size.QuadPart > 0 &&
              size.QuadPart <= static_cast<LONGLONG>(bmp::kMaxFileBytes);
    if (ok) {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        DWORD read = 0;
        ok = ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) && read == bytes.size();
    }
    CloseHandle(file);
    return ok;
}

// The parsed image as a DIB section. The header handed to the system is rebuilt from the checked
// fields, so nothing in the file beyond them (V5 colour profiles and the like) is looked at.
HBITMAP MakeDibSection(const BmpImage& image, const uint8_t* fileBytes) {
    const size_t tableEntries = image.bitFields ? 3 : image.palette.size();
    std::vector<uint8_t> header(sizeof(BITMAPINFOHEADER) + tableEntries * sizeof(uint32_t));
    auto* info = reinterpret_cast<BITMAPINFOHEADER*>(header.data());
    info->biSize = sizeof(BITMAPINFOHEADER);
    info->biWidth = image.width;
    info->biHeight = image.height;
    info->biPlanes = 1;
    info->biBitCount = image.bitCount;
    info->biCompression = image.bitFields ? BI_BITFIELDS : BI_RGB;
    info->biClrUsed = image.bitFields ? 0 : static_cast<DWORD>(image.palette.size());
    uint8_t* table = header.data() + sizeof(BITMAPINFOHEADER);
    if (image.bitFields) {
        std::memcpy(table, image.masks, sizeof(image.masks));
    } else if (!image.palette.empty()) {
        std::memcpy(table, image.palette.data(), image.palette.size() * sizeof(uint32_t));
    }

    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(header.data()), DIB_RGB_COLORS,
                                      &bits, nullptr, 0);
    if (!bitmap || !bits) {
        if (bitmap) DeleteObject(bitmap);
        return nullptr;
    }
    std::memcpy(bits, fileBytes + image.pixelOffset, image.pixelBytes);
    GdiFlush();
    return bitmap;
}

// Paths name the skin as designed; the file read is the one drawn at the scale in use: the BMP of
// the name when there is one (a hand-made skin), else the PNG in its place.
HBITMAP ReadAtCurrentScale(const std::wstring& relativePath) {
    const std::wstring path = SkinFolder() + skin::ScaledSkinPath(relativePath, display_scale::Current());
    std::vector<uint8_t> bytes;
    if (ReadWholeFile(path, bytes)) {
        std::optional<BmpImage> image = ParseBmp(bytes.data(), bytes.size());
        return image ? MakeDibSection(*image, bytes.data()) : nullptr;
    }
    const std::optional<std::wstring> png = skin::PngInPlaceOf(path);
    if (!png || !ReadWholeFile(*png, bytes)) return nullptr;
    return DecodePngImage(bytes);
}

// Every skin image handed out, by handle: its path, its pixels (a handle the system gave again to
// another bitmap has other pixels) and, after a change of display scale, the same image drawn at
// the new scale, which is what is drawn in its place. UI thread only.
struct DrawnImage {
    std::wstring path;
    const void* pixels;
    HBITMAP now;
};

std::map<HBITMAP, DrawnImage>& Drawn() {
    static std::map<HBITMAP, DrawnImage> drawn;
    return drawn;
}

const void* PixelsOf(HBITMAP bitmap) {
    DIBSECTION section{};
    if (GetObjectW(bitmap, sizeof(section), &section) != static_cast<int>(sizeof(section))) return nullptr;
    return section.dsBm.bmBits;
}

void ForgetImagesGone() {
    auto& drawn = Drawn();
    for (auto it = drawn.begin(); it != drawn.end();) {
        if (PixelsOf(it->first) == it->second.pixels) {
            ++it;
            continue;
        }
        if (it->second.now) DeleteObject(it->second.now);
        it = drawn.erase(it);
    }
}

}  // namespace

void SetSkinFolder(const std::wstring& folder) { SkinFolder() = folder; }

HBITMAP LoadSkinImage(const std::wstring& relativePath) {
    HBITMAP bitmap = ReadAtCurrentScale(relativePath);
    if (!bitmap) return nullptr;
    auto& drawn = Drawn();
    // Owners that let an image go with DeleteObject leave their entry behind: now and then the
    // entries of images gone are dropped.
    static size_t sweepAt = 64;
    if (drawn.size() >= sweepAt) {
        ForgetImagesGone();
        sweepAt = 2 * drawn.size() + 64;
    }
    DrawnImage& entry = drawn[bitmap];
    if (entry.now) DeleteObject(entry.now);
    entry = DrawnImage{relativePath, PixelsOf(bitmap), nullptr};
    return bitmap;
}

HBITMAP SkinImageNow(HBITMAP image) {
    if (!image) return nullptr;
    auto& drawn = Drawn();
    const auto found = drawn.find(image);
    if (found == drawn.end() || !found->second.now) return image;
    if (PixelsOf(image) != found->second.pixels) {  // let go without a word; the handle is another's now
        DeleteObject(found->second.now);
        drawn.erase(found);
        return image;
    }
    return found->second.now;
}

void RedrawSkinImagesAtCurrentScale() {
    ForgetImagesGone();
    for (auto& [image, entry] : Drawn()) {
        if (entry.now) DeleteObject(entry.now);
        entry.now = ReadAtCurrentScale(entry.path);
    }
}

void ReleaseSkinImage(HBITMAP image) {
    if (!image) return;
    auto& drawn = Drawn();
    const auto found = drawn.find(image);
    if (found != drawn.end()) {
        if (found->second.now) DeleteObject(found->second.now);
        drawn.erase(found);
    }
    DeleteObject(image);
}

SIZE BitmapSize(HBITMAP image) {
    BITMAP metrics{};
    if (!image || GetObjectW(SkinImageNow(image), sizeof(metrics), &metrics) == 0) return SIZE{0, 0};
    return SIZE{metrics.bmWidth, std::abs(metrics.bmHeight)};
}

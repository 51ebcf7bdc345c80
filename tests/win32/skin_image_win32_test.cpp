// Skin images from files: a good BMP loads at its size with its pixels, a PNG stands in for a BMP
// that is not there and gives the bitmap that BMP would, anything damaged, missing or not a file is
// a null image; backgrounds stretch over the whole window.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/bmp_builder.h"
#include "support/png_builder.h"
#include "support/test_window_win32.h"
#include "ui/lazy_skin_image_win32.h"
#include "ui/skin_background_win32.h"
#include "ui/skin_image_win32.h"

namespace {

// Gives each test its own folder under the temp path; Write records every file so TearDown can
// delete them before removing the folder.
class SkinFiles : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        // The process id keeps concurrent runs from sharing a folder.
        folder = std::wstring(temp) + L"velmora_skin_test_" + std::to_wstring(GetCurrentProcessId()) + L"\\";
        CreateDirectoryW(folder.c_str(), nullptr);
    }
    void TearDown() override {
        for (const std::wstring& f : files) DeleteFileW(f.c_str());
        // dir.bmp is a directory one test makes; it must go before the folder, whose removal fails
        // while anything is left in it.
        RemoveDirectoryW((folder + L"dir.bmp").c_str());
        RemoveDirectoryW(folder.c_str());
    }
    // Overwrites any file of that name; an empty vector gives a zero-length file. A name written
    // twice is recorded twice, and its second deletion simply fails.
    std::wstring Write(const std::wstring& name, const std::vector<uint8_t>& bytes) {
        const std::wstring path = folder + name;
        HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        if (!bytes.empty()) WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(f);
        files.push_back(path);
        return path;
    }
    // Reads one pixel through a memory DC, restoring the DC's old object before deleting it so the
    // bitmap is no longer selected when the test deletes it.
    static COLORREF PixelOf(HBITMAP image, int x, int y) {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, image);
        COLORREF c = GetPixel(dc, x, y);
        SelectObject(dc, old);
        DeleteDC(dc);
        return c;
    }

    std::wstring folder;
    std::vector<std::wstring> files;
};

TEST_F(SkinFiles, AGoodImageLoadsAtItsOwnSizeWithItsPixels) {
    struct Case { BmpShape shape; COLORREF colour; };
    // The cases differ in bit count (24, 32 and 8) and, in the second, a negative height; each
    // must come out 30 × 12 with its single colour.
    const Case cases[] = {
        {{30, 12, 24, 0, 40, 0, 0x3366CC}, RGB(0x33, 0x66, 0xCC)},
        {{30, -12, 32, 0, 40, 0, 0x112233}, RGB(0x11, 0x22, 0x33)},
        {{30, 12, 8, 0, 40, 256, 0xAA5500}, RGB(0xAA, 0x55, 0x00)},
    };
    for (const Case& c : cases) {
        HBITMAP image = LoadSkinImage(Write(L"good.bmp", MakeBmp(c.shape)));
        ASSERT_NE(image, nullptr) << c.shape.bitCount;
        const SIZE size = BitmapSize(image);
        EXPECT_EQ(size.cx, 30);
        EXPECT_EQ(size.cy, 12);
        EXPECT_EQ(PixelOf(image, 5, 5), c.colour) << c.shape.bitCount;
        DeleteObject(image);
    }
}

// Every pixel its own colour (at 16 × 10 the red part alone tells them apart, for the grey kind).
uint32_t PixelColour(uint32_t x, uint32_t y) { return (x * 16 + y) << 16 | (255 - x * 10) << 8 | y * 25; }

TEST_F(SkinFiles, APngGivesTheBitmapABmpOfTheSamePictureGives) {
    struct Case { const char* what; PngKind kind; bool grey; };
    const Case cases[] = {
        {"RGB", PngKind::Rgb, false},
        {"RGB with alpha", PngKind::Rgba, false},
        {"palette", PngKind::Palette, false},
        {"16 bits a sample", PngKind::Rgb16, false},
        {"grey", PngKind::Grey, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(L"face.png", MakePng(16, 10, c.kind, PixelColour));
        HBITMAP image = LoadSkinImage(folder + L"face.bmp");
        ASSERT_NE(image, nullptr);
        DIBSECTION dib{};
        ASSERT_EQ(GetObjectW(image, sizeof(dib), &dib), static_cast<int>(sizeof(dib)));
        EXPECT_EQ(dib.dsBmih.biWidth, 16);
        EXPECT_EQ(dib.dsBmih.biHeight, 10) << "rows bottom-up, as a BMP file holds them";
        // The decoded bitmap is 24 bits a pixel whatever the PNG's kind.
        EXPECT_EQ(dib.dsBmih.biBitCount, 24);
        int wrong = 0;
        for (uint32_t y = 0; y < 10; ++y) {
            for (uint32_t x = 0; x < 16; ++x) {
                const uint32_t c24 = PixelColour(x, y);
                const BYTE r = static_cast<BYTE>(c24 >> 16);
                // A grey pixel is expected to repeat the red byte in all three channels.
                const COLORREF expected = c.grey ? RGB(r, r, r) : RGB(r, static_cast<BYTE>(c24 >> 8), static_cast<BYTE>(c24));
                // Only the first three wrong pixels are reported; later ones are counted without a
                // message.
                if (PixelOf(image, static_cast<int>(x), static_cast<int>(y)) != expected && wrong++ < 3)
                    ADD_FAILURE() << "pixel " << x << ", " << y;
            }
        }
        DeleteObject(image);
    }
}

TEST_F(SkinFiles, APngStandsInOnlyForAMissingBmp) {
    // An all-red PNG.
    Write(L"face.png", MakePng(16, 10, PngKind::Rgb, [](uint32_t, uint32_t) { return 0xFF0000u; }));
    HBITMAP fromPng = LoadSkinImage(folder + L"face.bmp");
    ASSERT_NE(fromPng, nullptr);
    EXPECT_EQ(PixelOf(fromPng, 3, 3), RGB(0xFF, 0, 0));

    // A blue BMP of another size now sits beside the PNG and must win over it.
    Write(L"face.bmp", MakeBmp({30, 12, 24, 0, 40, 0, 0x0000FF}));  // a hand-made image beside it
    HBITMAP fromBmp = LoadSkinImage(folder + L"face.bmp");
    ASSERT_NE(fromBmp, nullptr);
    EXPECT_EQ(PixelOf(fromBmp, 3, 3), RGB(0, 0, 0xFF));
    EXPECT_EQ(BitmapSize(fromBmp).cx, 30);
    // A path naming the PNG itself loads nothing.
    EXPECT_EQ(LoadSkinImage(folder + L"face.png"), nullptr) << "skin paths name BMP files";
    DeleteObject(fromPng);
    DeleteObject(fromBmp);
}

TEST_F(SkinFiles, ADamagedPngIsANullImage) {
    const std::vector<uint8_t> good = MakePng(16, 10, PngKind::Rgb, PixelColour);
    // The first half of a valid PNG.
    std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    std::vector<uint8_t> hugeClaim = MakePng(16, 10, PngKind::Rgb, PixelColour);
    SetPngSize(hugeClaim, 20000, 10);  // a width no skin has
    std::vector<uint8_t> shortRows = MakePng(16, 10, PngKind::Rgb, PixelColour);
    SetPngSize(shortRows, 16, 11);  // one row more than the data holds
    const std::string text = "[Setting]\nlanguage=0\n";
    struct Case { const char* name; std::vector<uint8_t> bytes; };
    const Case cases[] = {
        {"cut", cut}, {"huge", hugeClaim}, {"rows", shortRows},
        {"text", std::vector<uint8_t>(text.begin(), text.end())}, {"bmp", MakeBmp({30, 12, 24})},
    };
    for (const Case& c : cases) {
        const std::wstring name = std::wstring(c.name, c.name + std::strlen(c.name));
        Write(name + L".png", c.bytes);
        EXPECT_EQ(LoadSkinImage(folder + name + L".bmp"), nullptr) << c.name;
    }
}

TEST_F(SkinFiles, ALazyImageIsReadAtFirstUseAndAgainAfterItWasLetGo) {
    const std::wstring red = Write(L"red.bmp", MakeBmp({30, 12, 24, 0, 40, 0, 0xFF0000}));
    const std::wstring blue = Write(L"blue.bmp", MakeBmp({30, 12, 24, 0, 40, 0, 0x0000FF}));
    std::wstring current = red;
    int reads = 0;
    // The loader counts its calls and gives whatever path current holds at that moment.
    LazySkinImage image([&] {
        ++reads;
        return std::optional<std::wstring>(current);
    });
    EXPECT_EQ(reads, 0);  // nothing is read before it is drawn
    HBITMAP first = image.Get();
    ASSERT_NE(first, nullptr);
    // A second Get returns the same handle without reading again.
    EXPECT_EQ(image.Get(), first);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(PixelOf(first, 1, 1), RGB(0xFF, 0, 0));

    current = blue;  // e.g. the language changed
    // Forget deletes the held bitmap, so GetObjectType of the old handle is 0, and makes the next
    // Get read afresh.
    image.Forget();
    EXPECT_EQ(GetObjectType(first), 0u);  // the old image is gone
    HBITMAP second = image.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(PixelOf(second, 1, 1), RGB(0, 0, 0xFF));

    current = folder + L"missing.bmp";
    image.Forget();
    EXPECT_EQ(image.Get(), nullptr);
    EXPECT_EQ(image.Get(), nullptr);
    // Three reads, one after each Forget: a failed read is remembered until the next Forget.
    EXPECT_EQ(reads, 3);  // a missing file is not looked for at every paint
}

TEST_F(SkinFiles, AnythingButAGoodImageIsANullImage) {
    std::vector<uint8_t> hostile = MakeBmp({30, 12, 24});
    // Offset 22 is the BMP info header's height field, set here to 0x7FFFFFFF.
    PutLe(hostile, 22, 0x7FFFFFFF, 4);  // a height far beyond the file
    std::vector<uint8_t> rle = MakeBmp({30, 12, 8, 0, 40, 256});
    // Offset 30 is the compression field; 1 marks RLE8.
    PutLe(rle, 30, 1, 4);
    std::vector<uint8_t> cut = MakeBmp({30, 12, 24});
    cut.resize(cut.size() / 2);
    const std::string text = "[Setting]\nlanguage=0\n";

    EXPECT_EQ(LoadSkinImage(Write(L"hostile.bmp", hostile)), nullptr);
    EXPECT_EQ(LoadSkinImage(Write(L"rle.bmp", rle)), nullptr);
    EXPECT_EQ(LoadSkinImage(Write(L"cut.bmp", cut)), nullptr);
    // A zero-length file.
    EXPECT_EQ(LoadSkinImage(Write(L"empty.bmp", {})), nullptr);
    EXPECT_EQ(LoadSkinImage(Write(L"text.bmp", std::vector<uint8_t>(text.begin(), text.end()))), nullptr);
    EXPECT_EQ(LoadSkinImage(folder + L"missing.bmp"), nullptr);
    // A directory with a BMP's name is not a file and must load nothing.
    CreateDirectoryW((folder + L"dir.bmp").c_str(), nullptr);
    EXPECT_EQ(LoadSkinImage(folder + L"dir.bmp"), nullptr);
    // A null bitmap has zero size.
    EXPECT_EQ(BitmapSize(nullptr).cx, 0);
}

TEST_F(SkinFiles, PathsAreResolvedAgainstTheWorkingFolder) {
    Write(L"relative.bmp", MakeBmp({8, 8, 24}));
    wchar_t previous[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, previous);
    // The relative name resolves against the current directory; it is restored before any check so
    // a failure does not leave the process in the temp folder.
    SetCurrentDirectoryW(folder.c_str());
    HBITMAP image = LoadSkinImage(L"relative.bmp");
    SetCurrentDirectoryW(previous);
    EXPECT_NE(image, nullptr);
    // After restoring, the same relative name no longer points at the file.
    EXPECT_EQ(LoadSkinImage(L"relative.bmp"), nullptr);  // from elsewhere it is not found
    DeleteObject(image);
}

// A window painted by the shared background paint: left half red, right half blue, stretched.
HBITMAP g_background = nullptr;
// Answering WM_ERASEBKGND with 1 skips the erase, so only the skin paint fills the client area.
LRESULT CALLBACK BackgroundProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) return PaintSkinBackground(hwnd, g_background);
    if (message == WM_ERASEBKGND) return 1;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST(SkinBackground, StretchesTheImageOverTheWholeWindow) {
    std::vector<uint8_t> file = MakeBmp({20, 10, 24, 0, 40, 0, 0xFF0000});
    // Pixel data starts at 54, after the 14-byte file header and 40-byte info header; a 20-pixel
    // row is 60 bytes, already a multiple of 4, so x from 10 to 19 is the right half.
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x) PutLe(file, 54 + y * 60 + x * 3, 0x0000FF, 3);  // right half blue
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring path = std::wstring(temp) + L"velmora_background_test.bmp";
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(f, file.data(), static_cast<DWORD>(file.size()), &written, nullptr);
    CloseHandle(f);
    g_background = LoadSkinImage(path);
    // The file is deleted once loaded, so the painted bitmap no longer needs it.
    DeleteFileW(path.c_str());
    ASSERT_NE(g_background, nullptr);

    WNDCLASSW wc{};
    wc.lpfnWndProc = BackgroundProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"VelmoraBackgroundTest";
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowExW(0, wc.lpszClassName, L"bg", WS_POPUP | WS_VISIBLE, 50, 50, 200, 100, nullptr,
                                nullptr, wc.hInstance, nullptr);
    // The 200 × 100 client area is the 20 × 10 image scaled ten times, so the seam falls at x =
    // 100.
    const ClientPixels px = ReadClient(hwnd);
    // Away from the seam, where smoothing blends the halves.
    EXPECT_EQ(px.At(2, 2), RGB(255, 0, 0));
    EXPECT_EQ(px.At(70, 90), RGB(255, 0, 0));
    EXPECT_EQ(px.At(130, 10), RGB(0, 0, 255));
    EXPECT_EQ(px.At(197, 97), RGB(0, 0, 255));
    DestroyWindow(hwnd);
    DeleteObject(g_background);
}

}  // namespace

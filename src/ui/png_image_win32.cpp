#include "ui/png_image_win32.h"

#include <wincodec.h>

#include <cstring>
#include <optional>

#include "model/com_library_win32.h"
#include "model/system_library_win32.h"
#include "ui/png_header.h"

namespace {

// The system's imaging factory, made at the first PNG. The imaging library is loaded from the system
// folder before COM is asked for it, so COM, which loads it by its registered path, finds that copy
// in the process. COM stays entered on this thread and the factory is never released: skin images
// are read until the process ends.
IWICImagingFactory* ImagingFactory() {
    static IWICImagingFactory* const factory = []() -> IWICImagingFactory* {
        const ComLibrary& com = Com();
        if (!LoadSystemLibrary(L"windowscodecs.dll") || !com.Ready()) return nullptr;
        const HRESULT entered = com.initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        if (FAILED(entered) && entered != RPC_E_CHANGED_MODE) return nullptr;
        IWICImagingFactory* made = nullptr;
        if (FAILED(com.createInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                      reinterpret_cast<void**>(&made))))
            return nullptr;
        return made;
    }();
    return factory;
}

// The picture's only frame, when the bytes are a PNG of the size its header gave.
bool DecodeFrame(IWICImagingFactory* factory, const std::vector<uint8_t>& bytes, const PngSize& size,
                 ComRef<IWICBitmapFrameDecode>& frame) {
    ComRef<IWICStream> stream;
    if (FAILED(factory->CreateStream(stream.out())) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()))))
        return false;
    // The PNG decoder only: a file named .png is never handed to whichever decoder claims it.
    ComRef<IWICBitmapDecoder> decoder;
    if (FAILED(factory->CreateDecoder(GUID_ContainerFormatPng, nullptr, decoder.out())) ||
        FAILED(decoder->Initialize(stream.get(), WICDecodeMetadataCacheOnDemand)))
        return false;
    UINT width = 0;
    UINT height = 0;
    return SUCCEEDED(decoder->GetFrame(0, frame.out())) && SUCCEEDED(frame->GetSize(&width, &height)) &&
           width == static_cast<UINT>(size.width) && height == static_cast<UINT>(size.height);
}

// The frame converted to `format` and copied into `rows` (`stride` bytes a row, top row first).
bool CopyAs(IWICImagingFactory* factory, IWICBitmapFrameDecode* frame, REFWICPixelFormatGUID format, size_t stride,
            size_t height, uint8_t* rows) {
    ComRef<IWICFormatConverter> converter;
    return SUCCEEDED(factory->CreateFormatConverter(converter.out())) &&
           SUCCEEDED(converter->Initialize(frame, format, WICBitmapDitherTypeNone, nullptr, 0.0,
                                           WICBitmapPaletteTypeCustom)) &&
           SUCCEEDED(converter->CopyPixels(nullptr, static_cast<UINT>(stride), static_cast<UINT>(stride * height), rows));
}

// The picture as the 24-bit blue-green-red rows a BMP of it holds, whatever kind of PNG it is (grey,
// palette, alpha, 16 bits a sample). Where the system has no conversion of the kind to 24 bits
// (Wine 8 has none for a palette), it goes through 32-bit rows and the alpha is dropped.
bool CopyBgrRows(IWICImagingFactory* factory, IWICBitmapFrameDecode* frame, const PngSize& size, size_t stride,
                 uint8_t* rows) {
    const size_t width = static_cast<size_t>(size.width);
    const size_t height = static_cast<size_t>(size.height);
    if (CopyAs(factory, frame, GUID_WICPixelFormat24bppBGR, stride, height, rows)) return true;
    std::vector<uint8_t> wide(width * 4 * height);
    if (!CopyAs(factory, frame, GUID_WICPixelFormat32bppBGRA, width * 4, height, wide.data())) return false;
    for (size_t y = 0; y < height; ++y) {
        const uint8_t* from = wide.data() + y * width * 4;
        uint8_t* to = rows + y * stride;
        for (size_t x = 0; x < width; ++x) std::memcpy(to + 3 * x, from + 4 * x, 3);
    }
    return true;
}

// The decoder gives the top row first; a bottom-up bitmap keeps it last.
void TurnRowsOver(uint8_t* bits, size_t stride, size_t height) {
    std::vector<uint8_t> row(stride);
    for (size_t top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::memcpy(row.data(), bits + top * stride, stride);
        std::memcpy(bits + top * stride, bits + bottom * stride, stride);
        std::memcpy(bits + bottom * stride, row.data(), stride);
    }
}

}  // namespace

HBITMAP DecodePngImage(const std::vector<uint8_t>& bytes) {
    const std::optional<PngSize> size = ReadPngHeader(bytes.data(), bytes.size());
    if (!size) return nullptr;
    IWICImagingFactory* factory = ImagingFactory();
    ComRef<IWICBitmapFrameDecode> frame;
    if (!factory || !DecodeFrame(factory, bytes, *size, frame)) return nullptr;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size->width;
    info.bmiHeader.biHeight = size->height;  // bottom-up, as the rows of a BMP file
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits) {
        if (bitmap) DeleteObject(bitmap);
        return nullptr;
    }
    const size_t stride = (static_cast<size_t>(size->width) * 3 + 3) / 4 * 4;
    if (!CopyBgrRows(factory, frame.get(), *size, stride, static_cast<uint8_t*>(bits))) {
        DeleteObject(bitmap);
        return nullptr;
    }
    TurnRowsOver(static_cast<uint8_t*>(bits), stride, static_cast<size_t>(size->height));
    GdiFlush();
    return bitmap;
}

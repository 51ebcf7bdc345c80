/*
 * Installs the Windows system ANSI code page as the decoder for 8-bit text that is not UTF-8. A
 * first MultiByteToWideChar call sizes the result and a second fills it.
 */
#include <windows.h>

#include "model/text_codec.h"

namespace {

std::wstring SystemCodePageToWide(const std::string& bytes) {
    if (bytes.empty()) return {};
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
    // Empty input and a failed conversion both give empty text.
    if (length <= 0) return {};
    std::wstring out(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, out.data(), length);
    return out;
}

}  // namespace

void UseSystemCodePageForLegacyText() { SetLegacyTextDecoder(SystemCodePageToWide); }

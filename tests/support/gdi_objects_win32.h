#pragma once
// How many GDI objects this process holds. Windows answers GetGuiResources; Wine answers it with 0
// whatever the process holds, but keeps every GDI object of the process in the handle table the
// process environment block points to (GdiSharedHandleTable), where a used entry has a type.
#include <windows.h>
#include <winternl.h>

#include <cstddef>

namespace gdi_objects_detail {
#ifdef _WIN64
constexpr size_t kHandleTableOffset = 0xF8;
#else
constexpr size_t kHandleTableOffset = 0x94;
#endif
// Wine's entry: object (8 bytes), owner (4), count and flags (2), type (1), generation (1),
// user pointer (8).
constexpr size_t kEntrySize = 24;
constexpr size_t kTypeOffset = 14;
constexpr size_t kEntries = 0x10000;
}  // namespace gdi_objects_detail

inline long GdiObjectsOfThisProcess() {
    using namespace gdi_objects_detail;
    if (DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return static_cast<long>(count);
    const auto* peb = reinterpret_cast<const unsigned char*>(NtCurrentTeb()->ProcessEnvironmentBlock);
    const auto* table = *reinterpret_cast<const unsigned char* const*>(peb + kHandleTableOffset);
    if (!table) return -1;
    long used = 0;
    for (size_t i = 0; i < kEntries; ++i)
        if (table[i * kEntrySize + kTypeOffset] != 0) ++used;
    return used;
}

#pragma once
// What the crash dump keeps: one small dump in the working folder, with the data segments of
// ntdll only (enough to read the loader and heap state, nothing of the program's own data).
#include <cstdint>
#include <string>

namespace crash_dump {

constexpr wchar_t kDumpFileName[] = L"orderBookMatchEngine.dmp";
constexpr int kDumpKind = 0;  // the normal, smallest minidump

// The module whose data segments stay in the dump.
constexpr wchar_t kDataModule[] = L"ntdll";

// Written over the start of the system's filter-installing function once ours is in place:
// "xor eax, eax; ret 4" — every later install does nothing and reports no previous filter.
constexpr uint8_t kFilterLockPatch[5] = {0x33, 0xC0, 0xC2, 0x04, 0x00};

// True when the module at `path` (full path, any case) is the one that keeps its data segments.
bool KeepsDataSegments(const std::wstring& path);

// The dump writer asks about modules (0), threads (1), extended threads (2), and whether to
// include a thread (3) or a module (4); the answer to those is "yes" (true). Anything else: false.
bool AnswersCallback(unsigned long callbackType);

// The file name part of `path` without folder and extension ("C:\x\ntdll.dll" → "ntdll").
std::wstring FileStem(const std::wstring& path);

}  // namespace crash_dump

// What the crash dump keeps: ntdll's data segments only, and answers to the writer's questions.
#include <gtest/gtest.h>

#include "app/shell/crash_dump_rules.h"

namespace {

// The rows pin the match to the last path part, in any case and behind either slash, with or
// without its extension; a longer suffix, a prefix, an ntdll folder and an empty path keep
// nothing.
TEST(CrashDumpRules, OnlyNtdllKeepsItsDataSegments) {
    struct Row { const wchar_t* path; bool keeps; };
    const Row rows[] = {
        {L"C:\\Windows\\System32\\ntdll.dll", true},
        {L"C:\\WINDOWS\\SYSTEM32\\NTDLL.DLL", true},
        {L"ntdll", true},
        {L"Z:/wine/lib/ntdll.dll", true},
        {L"C:\\Windows\\System32\\kernel32.dll", false},
        {L"C:\\Program Files\\Velmora\\Velmora_driver.exe", false},
        {L"C:\\x\\ntdll.dll.bak", false},
        {L"C:\\x\\myntdll.dll", false},
        {L"C:\\ntdll\\other.dll", false},
        {L"", false},
    };
    for (const Row& r : rows) EXPECT_EQ(crash_dump::KeepsDataSegments(r.path), r.keeps);
}

TEST(CrashDumpRules, AnswersModuleAndThreadQuestionsOnly) {
    // Each type from 0 through 4 is answered, and a failure message names the type.
    for (unsigned long type = 0; type <= 4; ++type) EXPECT_TRUE(crash_dump::AnswersCallback(type)) << type;
    // Refused: the types just past 4, a larger one, and the largest 32-bit value.
    for (unsigned long type : {5ul, 6ul, 17ul, 0xFFFFFFFFul}) EXPECT_FALSE(crash_dump::AnswersCallback(type)) << type;
}

}  // namespace

// The key-name table and its two lookups.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/key_names.h"

namespace {

TEST(KeyNameTable, EveryEntryIsFilledAndCodesAreDistinct) {
    std::set<int> usages, virtualKeys;
    std::set<std::wstring> names;
    for (const KeyNameEntry& e : KeyNameTable) {
        ASSERT_NE(e.name, nullptr);
        EXPECT_FALSE(std::wstring(e.name).empty());
        EXPECT_NE(e.usage, 0);
        usages.insert(e.usage);
        virtualKeys.insert(e.virtualKey);
        names.insert(e.name);
    }
    // The hook's lookup relies on distinct virtual-key codes; the mouse tells keys apart by usage.
    EXPECT_EQ(usages.size(), static_cast<size_t>(kKeyNameCount));
    EXPECT_EQ(virtualKeys.size(), static_cast<size_t>(kKeyNameCount));
    // Only "Enter" and "Del" occur twice.
    EXPECT_EQ(names.size(), static_cast<size_t>(kKeyNameCount - 2));
}

struct Row {
    int index;
    const wchar_t* name;
    int usage;
    int virtualKey;
};

class KeyNameRows : public ::testing::TestWithParam<Row> {};

TEST_P(KeyNameRows, HoldNameUsageAndVirtualKey) {
    const Row& r = GetParam();
    const KeyNameEntry& e = KeyNameTable[r.index];
    EXPECT_EQ(std::wstring(e.name), r.name);
    EXPECT_EQ(e.usage, r.usage);
    EXPECT_EQ(e.virtualKey, r.virtualKey);
}

INSTANTIATE_TEST_SUITE_P(TellingRows, KeyNameRows,
                         ::testing::Values(Row{0, L"Esc", 0x29, 0x1B}, Row{13, L"Del", 0x4C, 0x2E},
                                           Row{17, L"~", 0x35, 0xC0}, Row{48, L"|", 0x31, 0xDC},
                                           Row{54, L"A", 0x04, 0x41}, Row{65, L"Enter", 0x28, 0x0D},
                                           Row{77, L"<", 0x36, 0xBC}, Row{85, L"Enter", 0x58, 0x6C},
                                           Row{91, L"RWin", 0xE7, 0xFF}, Row{96, L"Num0", 0x62, 0x60},
                                           Row{97, L"Del", 0x63, 0x6E}));

TEST(KeyNameLookup, ByVirtualKey) {
    EXPECT_EQ(LookupKeyByVirtualKey(0x6C), 85);  // keypad Enter
    EXPECT_EQ(LookupKeyByVirtualKey(0x0D), 65);
    EXPECT_EQ(LookupKeyByVirtualKey(0x41), 54);
    EXPECT_EQ(LookupKeyByVirtualKey(0x5C), -1);  // the right Windows key is not in the table
    EXPECT_EQ(LookupKeyByVirtualKey(0x7C), -1);  // F13
    // An unmapped key arrives as 0xFF; it is not the right Windows key.
    EXPECT_EQ(LookupKeyByVirtualKey(0xFF), -1);
    EXPECT_EQ(LookupKeyByVirtualKey(0x141), -1);
}

TEST(KeyNameLookup, ByNameIsExactAndTheLaterTwinWins) {
    EXPECT_EQ(LookupKeyByName(L"Enter"), 85);
    EXPECT_EQ(LookupKeyByName(L"Del"), 97);
    EXPECT_EQ(LookupKeyByName(L"RWin"), 91);
    EXPECT_EQ(LookupKeyByName(L"F4"), 4);
    EXPECT_EQ(LookupKeyByName(L"enter"), -1);
    EXPECT_EQ(LookupKeyByName(L""), -1);
}

TEST(KeyNameLookup, UsageTextIsLowerCaseHexWithoutPrefix) {
    EXPECT_EQ(UsageText(0x1E), L"1e");
    EXPECT_EQ(UsageText(0x04), L"4");
    EXPECT_EQ(UsageText(0xE7), L"e7");
}

}  // namespace

// Identities of new macros.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "pages/macro/macro_id.h"

namespace {

bool InAlphabet(wchar_t c) {
    return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

TEST(NewMacroId, TwentyCharactersOfTheAlphabetAndNoRepeats) {
    MacroLibrary library;
    std::set<std::wstring> seen;
    std::set<wchar_t> characters;
    for (int i = 0; i < 2000; ++i) {  // far more than a second's worth of new macros
        const std::wstring id = NewMacroId(library);
        ASSERT_EQ(id.size(), macro_id::kLength);
        for (wchar_t c : id) {
            EXPECT_TRUE(InAlphabet(c)) << static_cast<int>(c);
            characters.insert(c);
        }
        EXPECT_TRUE(seen.insert(id).second);
    }
    EXPECT_EQ(characters.size(), macro_id::kAlphabetSize);  // every character turns up
}

// A source that gives back the numbers it was given, then zeros.
RandomSource Replay(std::vector<uint32_t> numbers) {
    auto at = std::make_shared<size_t>(0);
    return [numbers, at]() -> uint32_t { return *at < numbers.size() ? numbers[(*at)++] : 0; };
}

TEST(NewMacroId, CharactersFollowTheAlphabetsOrder) {
    std::vector<uint32_t> draws;
    for (uint32_t n : {0u, 9u, 10u, 35u, 36u, 61u, 62u, 63u}) draws.push_back(n);
    EXPECT_EQ(NewMacroId(MacroLibrary{}, Replay(draws)), L"09AZaz01000000000000");
}

TEST(NewMacroId, NeverGivesAnIdentityTheLibraryHas) {
    MacroLibrary library;
    MacroEntry taken;
    taken.strno = std::wstring(20, L'0');
    library.entries.push_back(taken);
    std::vector<uint32_t> draws(20, 0);     // first try: the taken identity
    draws.insert(draws.end(), 20, 1);       // second try
    EXPECT_EQ(NewMacroId(library, Replay(draws)), std::wstring(20, L'1'));
}

TEST(NewMacroId, NumbersFromTheUnevenTopAreDrawnAgain) {
    // The top 4 numbers of 32 bits would favour the first characters; they are skipped.
    std::vector<uint32_t> draws = {0xFFFFFFFFu, 0xFFFFFFFCu, 61u};
    EXPECT_EQ(NewMacroId(MacroLibrary{}, Replay(draws)), L"z0000000000000000000");
}

}  // namespace

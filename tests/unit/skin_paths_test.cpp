// Skin image paths: "UI1\<folder>\<file>" relative to the working folder, and the language folders.
#include <gtest/gtest.h>

#include "ui/skin_paths.h"

namespace {

// Patterns: "UI1", the folder and the file joined by backslashes; a state number appended to the
// base name before ".bmp"; an item number, "_", and a state, as colorbt, 3, 0 gives
// colorbt3_0.bmp.
TEST(SkinPaths, BuildsThePathsOfEachNamingPattern) {
    EXPECT_EQ(skin::SkinPath(L"index", L"backgroud.bmp"), L"UI1\\index\\backgroud.bmp");
    EXPECT_EQ(skin::SkinStatePath(L"index", L"closebt", 1), L"UI1\\index\\closebt1.bmp");
    EXPECT_EQ(skin::SkinStatePath(L"index", L"power", 7), L"UI1\\index\\power7.bmp");
    EXPECT_EQ(skin::SkinItemStatePath(L"color", L"colorbt", 3, 0), L"UI1\\color\\colorbt3_0.bmp");
    EXPECT_EQ(skin::SkinItemStatePath(L"point", L"color", 5, 1), L"UI1\\point\\color5_1.bmp");
}

// Only language indexes 0 and 1 map to folders, "zh" and "en"; 2, negative and large indexes give
// nothing, for the folder and for the path alike.
TEST(SkinPaths, OnlyChineseAndEnglishHaveALanguageFolder) {
    EXPECT_EQ(skin::LanguageFolder(0), std::wstring(L"zh"));
    EXPECT_EQ(skin::LanguageFolder(1), std::wstring(L"en"));
    for (int other : {2, -1, 100}) {
        EXPECT_FALSE(skin::LanguageFolder(other)) << other;
        EXPECT_FALSE(skin::LanguageSkinPath(other, L"backgroud2.bmp")) << other;
    }
    EXPECT_EQ(skin::LanguageSkinPath(0, L"keydlgbg.bmp"), std::wstring(L"UI1\\zh\\keydlgbg.bmp"));
    EXPECT_EQ(skin::LanguageSkinPath(1, L"devstatus1.bmp"), std::wstring(L"UI1\\en\\devstatus1.bmp"));
}

// The ".bmp" ending matches in any case (KEYBT1.BMP), is replaced by lower-case ".png", and the
// rest of the path is kept; a name without that ending, the bare ".bmp" and an empty name give
// nothing.
TEST(SkinPaths, APngStandsInForABmpOfTheSameName) {
    EXPECT_EQ(skin::PngInPlaceOf(L"UI1_150\\index\\backgroud.bmp"), std::wstring(L"UI1_150\\index\\backgroud.png"));
    EXPECT_EQ(skin::PngInPlaceOf(L"C:\\Velmora\\UI1\\key\\KEYBT1.BMP"), std::wstring(L"C:\\Velmora\\UI1\\key\\KEYBT1.png"));
    for (const wchar_t* other : {L"UI1\\index\\backgroud.png", L"UI1\\index\\backgroud", L"bmp", L".bmp", L""})
        EXPECT_FALSE(skin::PngInPlaceOf(other)) << other;
}

}  // namespace

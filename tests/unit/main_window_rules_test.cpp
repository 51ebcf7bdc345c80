// The main window's decisions by link state.
#include <gtest/gtest.h>

#include "app/main_window/main_window_rules.h"

namespace {

using namespace main_window;

// The background shows the page only when the mouse is reachable and a page is shown, and the main
// picture when the mouse is reachable with no page. None and ReceiverOffline give NoDevice even
// with a page shown.
TEST(MainWindowRules, BackgroundAndReachabilityFollowTheLinkState) {
    struct Case { LinkState state; bool pageShown; Background background; bool reachable; };
    for (const Case& c : {Case{LinkState::None, false, Background::NoDevice, false},
                          Case{LinkState::None, true, Background::NoDevice, false},
                          Case{LinkState::Direct, false, Background::Main, true},
                          Case{LinkState::Direct, true, Background::Page, true},
                          Case{LinkState::ReceiverOffline, true, Background::NoDevice, false},
                          Case{LinkState::ReceiverOnline, false, Background::Main, true},
                          Case{LinkState::ReceiverOnline, true, Background::Page, true}}) {
        EXPECT_EQ(BackgroundFor(c.state, c.pageShown), c.background) << static_cast<int>(c.state);
        EXPECT_EQ(MouseReachable(c.state), c.reachable) << static_cast<int>(c.state);
    }
}

// On the cable, levels 1 and 2 pick charge_status0 and charge_status1 (the level minus one). Both
// receiver states use "power" followed by the level as given. The connection picture is 0 on the
// cable, 1 for an offline receiver, and none without a device.
TEST(MainWindowRules, IndicatorImagesByStateAndLevel) {
    EXPECT_EQ(BatteryImageFile(LinkState::Direct, 1), std::optional<std::wstring>(L"charge_status0.bmp"));
    EXPECT_EQ(BatteryImageFile(LinkState::Direct, 2), std::optional<std::wstring>(L"charge_status1.bmp"));
    EXPECT_EQ(BatteryImageFile(LinkState::Direct, 0), std::nullopt);  // other codes leave the image
    EXPECT_EQ(BatteryImageFile(LinkState::ReceiverOnline, 7), std::optional<std::wstring>(L"power7.bmp"));
    EXPECT_EQ(BatteryImageFile(LinkState::ReceiverOffline, 0), std::optional<std::wstring>(L"power0.bmp"));
    EXPECT_EQ(BatteryImageFile(LinkState::None, 2), std::nullopt);
    EXPECT_EQ(ConnectionImageNumber(LinkState::Direct), std::optional<int>(0));
    EXPECT_EQ(ConnectionImageNumber(LinkState::ReceiverOffline), std::optional<int>(1));
    EXPECT_EQ(ConnectionImageNumber(LinkState::None), std::nullopt);
}

// The online text is word 2 with its trailing space, the version, two spaces and word 3. At 150 +
// 2 + 2 + 60 = 214 characters it is cut to 199. The offline text is word 3 alone, cut from 60
// characters to 49.
TEST(MainWindowRules, StatusTextsAreBuiltFromTheWordsAndFitTheirBuffers) {
    LanguageTables words;
    words.SetWord(LanguageSection::IndexDlg, 2, L"Firmware ");
    words.SetWord(LanguageSection::IndexDlg, 3, L"Velmora mouse");
    EXPECT_EQ(OnlineStatusText(words, L"V1.0.0"), L"Firmware V1.0.0  Velmora mouse");
    EXPECT_EQ(OfflineStatusText(words), L"Velmora mouse");

    words.SetWord(LanguageSection::IndexDlg, 2, std::wstring(150, L'a'));
    words.SetWord(LanguageSection::IndexDlg, 3, std::wstring(60, L'b'));
    EXPECT_EQ(OnlineStatusText(words, L"V1").size(), 199u);
    EXPECT_EQ(OfflineStatusText(words), std::wstring(49, L'b'));
}

// Indexes 0 to 3 read Profile1 to Profile4, and 4 reads Standard; language 2 has an empty caption.
// The point (1199, 31) is in the title strip and row 32 is not. The web link takes x 563 to 637
// and starts at row 43.
TEST(MainWindowRules, LabelsAndClickAreas) {
    EXPECT_EQ(ProfileButtonLabel(0), L"Profile1");
    EXPECT_EQ(ProfileButtonLabel(3), L"Profile4");
    EXPECT_EQ(ProfileButtonLabel(4), L"Standard");
    EXPECT_EQ(LanguageButtonCaption(1), L"English");
    EXPECT_EQ(LanguageButtonCaption(2), L"");
    EXPECT_TRUE(InTitleStrip(0, 0));
    EXPECT_TRUE(InTitleStrip(1199, 31));
    EXPECT_FALSE(InTitleStrip(600, 32));
    EXPECT_TRUE(InWebLink(563, 43));
    EXPECT_TRUE(InWebLink(637, 55));
    EXPECT_FALSE(InWebLink(638, 50));
    EXPECT_FALSE(InWebLink(600, 42));
}

}  // namespace

// The tray icon's texts in both shipped languages, the tip's limit, and the low-battery notice's
// hysteresis over a run of readings.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/tray/tray_status.h"
#include "model/text_codec.h"
#include "store/store_file.h"

namespace {

using namespace tray_status;

const wchar_t kTitle[] = L"Velmora_driver";

const LanguageTables& Shipped(int language) {
    static const std::wstring folder = JoinPath(Utf8ToWide(VELMORA_SOURCE_DIR), L"data");
    static const LanguageTables tables[] = {LoadLanguageTables(folder, 0), LoadLanguageTables(folder, 1),
                                            LoadLanguageTables(folder, 2)};
    return tables[language];
}

size_t Utf16Units(const std::wstring& text) {
    if constexpr (sizeof(wchar_t) == 2) return text.size();
    size_t units = 0;
    for (wchar_t c : text) units += (static_cast<uint32_t>(c) >> 16) != 0 ? 2 : 1;  // a pair
    return units;
}

struct TipCase {
    int language;  // 2: no language file, every word empty
    TipFacts facts;
    std::wstring tip;
};

TEST(TrayTip, TellsConnectionBatteryProfileAndDpiInEachLanguage) {
    using L = LinkState;
    const TipCase cases[] = {
        // The cable: the charge code's word; the receiver: its percentage.
        {1, {L::ReceiverOnline, 0, 80, 0, 1600}, L"Velmora_driver · Wireless · 80% · Profile1 · 1600 DPI"},
        {1, {L::Direct, 1, std::nullopt, 0, 1600}, L"Velmora_driver · Wired · Charging · Profile1 · 1600 DPI"},
        {1, {L::Direct, 2, 40, 4, 800}, L"Velmora_driver · Wired · Charged · Standard · 800 DPI"},
        {0, {L::Direct, 1, std::nullopt, 1, 400}, L"Velmora_driver · 有线 · 充电中 · Profile2 · 400 DPI"},
        {0, {L::Direct, 2, std::nullopt, 2, 400}, L"Velmora_driver · 有线 · 已充满 · Profile3 · 400 DPI"},
        {0, {L::ReceiverOnline, 0, 15, 3, 3200}, L"Velmora_driver · 无线 · 15% · Profile4 · 3200 DPI"},
        {1, {L::ReceiverOnline, 0, 0, 0, 400}, L"Velmora_driver · Wireless · 0% · Profile1 · 400 DPI"},
        // What the mouse did not tell is left out: another charge code, no or a nonsense
        // percentage, a level not yet reported, a damaged DPI value.
        {1, {L::Direct, 7, std::nullopt, 0, std::nullopt}, L"Velmora_driver · Wired · Profile1"},
        {1, {L::ReceiverOnline, 0, std::nullopt, 0, 1600}, L"Velmora_driver · Wireless · Profile1 · 1600 DPI"},
        {1, {L::ReceiverOnline, 0, 255, 0, 0}, L"Velmora_driver · Wireless · Profile1"},
        // The level the mouse uses without the value it holds there: the level is named.
        {1, {L::Direct, 1, std::nullopt, 0, std::nullopt, 2}, L"Velmora_driver · Wired · Charging · Profile1 · DPI level 3"},
        {0, {L::ReceiverOnline, 0, 50, 1, std::nullopt, 0}, L"Velmora_driver · 无线 · 50% · Profile2 · DPI 档位 1"},
        {1, {L::Direct, 1, std::nullopt, 0, 800, 1}, L"Velmora_driver · Wired · Charging · Profile1 · 800 DPI"},
        {1, {L::ReceiverOffline, 0, 80, 0, std::nullopt, 2}, L"Velmora_driver · Not connected · Profile1"},
        // No mouse to talk to: neither battery nor DPI, whatever was last known.
        {1, {L::None, 1, 80, 0, 1600}, L"Velmora_driver · Not connected · Profile1"},
        {1, {L::ReceiverOffline, 0, 80, 1, 1600}, L"Velmora_driver · Not connected · Profile2"},
        {0, {L::ReceiverOffline, 0, 80, 0, 1600}, L"Velmora_driver · 未连接 · Profile1"},
        // Without words, what needs none is still told.
        {2, {L::ReceiverOnline, 0, 80, 0, 1600}, L"Velmora_driver · 80% · Profile1 · 1600 DPI"},
    };
    for (const TipCase& c : cases) EXPECT_EQ(TipText(kTitle, c.facts, Shipped(c.language)), c.tip) << WideToUtf8(c.tip);
}

TEST(TrayTip, StaysWithinTheTipsCharactersWithoutSplittingACharacter) {
    LanguageTables words;
    const TipFacts facts{LinkState::ReceiverOnline, 0, 100, 4, 26000};
    // The shipped words never need cutting, even at their longest.
    for (int language : {0, 1})
        for (TipFacts longest : {facts, TipFacts{LinkState::Direct, 1, std::nullopt, 4, 26000},
                                 TipFacts{LinkState::Direct, 2, std::nullopt, 4, 26000}}) {
            const std::wstring tip = TipText(kTitle, longest, Shipped(language));
            EXPECT_LE(Utf16Units(tip), kTipUnits);
            EXPECT_EQ(tip.find(L'\u2026'), std::wstring::npos) << WideToUtf8(tip);
        }

    // A tip that just fits is left whole; one unit more and it ends in an ellipsis.
    const std::wstring tail = L" · 100% · Standard · 26000 DPI";
    const std::wstring title(kTipUnits - tail.size(), L't');
    EXPECT_EQ(TipText(title, facts, words), title + tail);
    const std::wstring longer = TipText(title + L"t", facts, words);
    EXPECT_EQ(Utf16Units(longer), kTipUnits);
    EXPECT_EQ(longer, (title + L"t" + tail).substr(0, kTipUnits - 1) + L"\u2026");

    // A character outside the basic plane takes two units and is kept whole or not at all.
    const std::wstring emoji = L"\U0001F5B1";
    const std::wstring rest(20, L'r');
    const std::wstring fits(kTipUnits - 3, static_cast<wchar_t>(0x4E2D));  // the pair ends right before the ellipsis
    EXPECT_EQ(TipText(fits + emoji + rest, facts, words), fits + emoji + L"\u2026");
    const std::wstring straddles = fits + L"x";                              // the pair would cross the limit
    EXPECT_EQ(TipText(straddles + emoji + rest, facts, words), straddles + L"\u2026");
}

TEST(LowBatteryNotice, SaysTheLevelAndAsksToCharge) {
    EXPECT_EQ(LowBatteryNotice(12, Shipped(1)).title, L"Mouse battery low");
    EXPECT_EQ(LowBatteryNotice(12, Shipped(1)).text, L"Battery at 12%. Please charge your mouse.");
    EXPECT_EQ(LowBatteryNotice(9, Shipped(0)).title, L"鼠标电量低");
    EXPECT_EQ(LowBatteryNotice(9, Shipped(0)).text, L"电量剩余 9%，请为鼠标充电。");
    // A translation that lost the mark still tells the level; so does one with no words at all.
    LanguageTables words;
    words.SetWord(LanguageSection::TrayIcon, 7, L"Charge me");
    EXPECT_EQ(LowBatteryNotice(5, words).text, L"Charge me 5%");
    EXPECT_EQ(LowBatteryNotice(5, Shipped(2)).text, L"5%");
}

struct Reading {
    LinkState link;
    std::optional<int> percent;
    bool notice;
};

TEST(LowBatteryWatch, NotifiesOnceUntilTheBatteryRoseAboveTwentyOrTheMouseWasOnTheCable) {
    using L = LinkState;
    const Reading run[] = {
        {L::ReceiverOnline, 80, false},
        {L::ReceiverOnline, 15, true},   // falls to 15: once
        {L::ReceiverOnline, 14, false},
        {L::ReceiverOnline, 13, false},
        {L::ReceiverOnline, 25, false},  // rose above 20
        {L::ReceiverOnline, 15, true},
        {L::ReceiverOnline, 20, false},  // 20 is not above 20
        {L::ReceiverOnline, 12, false},
        {L::ReceiverOffline, 80, false},  // the receiver alone tells nothing about the mouse
        {L::ReceiverOnline, 12, false},
        {L::ReceiverOnline, 21, false},
        {L::ReceiverOnline, 16, false},  // above 15: not yet
        {L::ReceiverOnline, 3, true},
        {L::Direct, 3, false},            // charging on the cable: never, and it re-arms
        {L::ReceiverOnline, 10, true},
        {L::ReceiverOnline, 200, false},  // not a percentage
        {L::ReceiverOnline, std::nullopt, false},
        {L::None, 5, false},
        {L::ReceiverOnline, 10, false},
    };
    LowBatteryWatch watch;
    for (size_t i = 0; i < std::size(run); ++i)
        EXPECT_EQ(watch.OnReading(run[i].link, run[i].percent), run[i].notice) << "reading " << i;

    // The first reading of a run may already be low.
    LowBatteryWatch fresh;
    EXPECT_TRUE(fresh.OnReading(L::ReceiverOnline, 10));
}

}  // namespace

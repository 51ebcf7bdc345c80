// The macro upload: chunking, headers, offsets and lengths, and every event encoding, read off
// the simulated mouse.
#include <cstdio>
#include <string>
#include <vector>

#include "device/macro_upload.h"
#include "support/sim_fixture.h"

namespace {

// The identity every macro built by MacroOf carries, so that WriteMacro finds the entry Upload
// puts in the library; other tests give some entries other identities to check the lookup.
const std::wstring kId = L"Zq81kL0pQ2vX7mN3bR5t";

// Builds a key-down event (flag "1") whose code is the usage in lowercase hex without leading
// zeros, e.g. 0x1e gives "1e"; the name "k" never appears in the expected bytes.
MacroEvent KeyDown(int usage) {
    wchar_t code[8];
    std::swprintf(code, 8, L"%x", usage);
    return MacroEvent{L"k", code, L"1", 0, 0};
}
// A delay takes flag "9" and its milliseconds as text, so that tests can pass unparsable, negative
// or oversized values.
MacroEvent Delay(const std::wstring& ms) { return MacroEvent{L"Time", ms, L"9", 0, 0}; }

// macrokeynum starts equal to the event count; OnlyTheCountedEventsAreSent changes it afterwards
// to check that the count, and not the vector size, limits what goes out.
MacroEntry MacroOf(std::vector<MacroEvent> events, int cyclemode = 0, int cyclenum = 1) {
    MacroEntry m;
    m.strno = kId;
    m.macrokeynum = static_cast<int>(events.size());
    m.events = std::move(events);
    m.cyclemode = cyclemode;
    m.cyclenum = cyclenum;
    return m;
}

// Key-down events for usages first..first+count-1.
std::vector<MacroEvent> KeyDowns(int count, int first = 1) {
    std::vector<MacroEvent> events;
    for (int i = 0; i < count; ++i) events.push_back(KeyDown(first + i));
    return events;
}

// The wire form of those key-downs, "00 81 uu 00 …".
std::string KeyDownBytes(int count, int first = 1) {
    std::string out;
    char cell[16];
    for (int i = 0; i < count; ++i) {
        // Each cell is "00 81", the usage as two uppercase hex digits and "00", with single spaces
        // between cells and none before the first, matching the log's format.
        std::snprintf(cell, sizeof cell, "%s00 81 %02X 00", i ? " " : "", first + i);
        out += cell;
    }
    return out;
}

class MacroUploadTest : public SimMouseTest {
protected:
    // Each call builds a library with this one entry, connects over the cable and returns the
    // simulated mouse's log, one string per report.
    std::vector<std::string> Upload(const MacroEntry& macro, int key = 0) {
        MacroLibrary library;
        library.entries.push_back(macro);
        Connect(LinkState::Direct);
        WriteMacro(link, library, macro.strno, key);
        return Log();
    }
    // The expected report is "SET " followed by the leading bytes, extended by Padded to 65, so
    // the whole report is compared and not just its start.
    static std::string Set(const std::string& leading) { return "SET " + Padded(leading, 65); }
};

// The length byte 0x1A = 26 counts the six bytes after it, up to and including the event count (01
// 01 20 00 00 05), plus 4 per event: 6 + 5×4. The fourth byte is 00 because this chunk is the
// last.
TEST_F(MacroUploadTest, FiveEventsFitOneShortChunk) {
    EXPECT_EQ(Upload(MacroOf(KeyDowns(5))),
              std::vector<std::string>{Set("52 55 00 00 00 00 1A 01 01 20 00 00 05 " + KeyDownBytes(5))});
}

// Thirteen events give 6 + 13×4 = 58 = 0x3A, the largest first-chunk length any test sends. Key 2
// changes only the third header byte, here to 01.
TEST_F(MacroUploadTest, ThirteenEventsFillOneChunk) {
    EXPECT_EQ(Upload(MacroOf(KeyDowns(13)), 2),
              std::vector<std::string>{Set("52 55 01 00 00 00 3A 01 01 20 00 00 0D " + KeyDownBytes(13))});
}

// The fourteenth event goes alone into a second chunk: offset 3A 00 (58, low byte first), no
// repeat fields and no count, then length 04. The first chunk's fourth byte is 01 because another
// chunk follows, and its count 0E still counts all fourteen events.
TEST_F(MacroUploadTest, FourteenEventsSpillOneIntoASecondChunk) {
    EXPECT_EQ(Upload(MacroOf(KeyDowns(14)), 1),
              (std::vector<std::string>{Set("52 55 02 01 00 00 3A 01 01 20 00 00 0E " + KeyDownBytes(13)),
                                        Set("52 55 02 00 3A 00 04 " + KeyDownBytes(1, 14))}));
}

// Each offset is the previous offset plus that chunk's length: 0, then 58 (0x3A), then 58 + 52 =
// 110 (0x6E). Later chunks hold at most 13 events (0x34 = 52 bytes), so 27 = 13 + 13 + 1.
TEST_F(MacroUploadTest, TwentySevenEventsTakeThreeChunksAtTheirOffsets) {
    EXPECT_EQ(Upload(MacroOf(KeyDowns(27), 1)),
              (std::vector<std::string>{Set("52 55 00 01 00 00 3A 01 01 40 00 00 1B " + KeyDownBytes(13)),
                                        Set("52 55 00 01 3A 00 34 " + KeyDownBytes(13, 14)),
                                        Set("52 55 00 00 6E 00 04 " + KeyDownBytes(1, 27))}));
}

// 26 = 13 + 13 exactly, so the second chunk is full and ends the upload with 00, and no empty
// third chunk follows.
TEST_F(MacroUploadTest, TwentySixEventsEndWithAFullChunk) {
    const std::vector<std::string> log = Upload(MacroOf(KeyDowns(26)));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], Set("52 55 00 00 3A 00 34 " + KeyDownBytes(13, 14)));
}

// 1000 = 0x03E8 is sent as E8 03.
TEST_F(MacroUploadTest, RepeatCountGoesLowByteFirstInModeTwo) {
    const std::vector<std::string> log = Upload(MacroOf(KeyDowns(1), 2, 1000));
    EXPECT_EQ(log, std::vector<std::string>{Set("52 55 00 00 00 00 0A 01 E8 03 00 00 01 00 81 01 00")});
}

// A move (flag "10") sends the low bytes of its two values, 250 as FA and 3 as 03. These four
// bytes are the same in every chunk, whatever the chunk's offset.
TEST_F(MacroUploadTest, MovesKeepTheirBytesInEveryChunk) {
    std::vector<MacroEvent> moves(27, MacroEvent{L"R: 250 Dn: 3", L"5", L"10", 250, 3});
    const std::vector<std::string> log = Upload(MacroOf(moves));
    ASSERT_EQ(log.size(), 3u);
    std::string thirteen;
    for (int i = 0; i < 13; ++i) thirteen += " 00 09 FA 03";
    EXPECT_EQ(log[0], Set("52 55 00 01 00 00 3A 01 01 20 00 00 1B" + thirteen));
    EXPECT_EQ(log[1], Set("52 55 00 01 3A 00 34" + thirteen));
    EXPECT_EQ(log[2], Set("52 55 00 00 6E 00 04 00 09 FA 03"));
}

struct EventCase {
    const char* name;
    MacroEvent event;
    std::string bytes;  // the four bytes of the one event
};

class EventEncodings : public MacroUploadTest, public ::testing::WithParamInterface<EventCase> {};

// One event gives length 0x0A = 6 + 4 and count 01, followed by the case's four bytes.
TEST_P(EventEncodings, OneEventInOneChunk) {
    const EventCase& c = GetParam();
    EXPECT_EQ(Upload(MacroOf({c.event})), std::vector<std::string>{Set("52 55 00 00 00 00 0A 01 01 20 00 00 01 " + c.bytes)});
}

// A press differs from its release by 0x80 in the second byte: 81/01 for keys, 88/08 for buttons.
// A delay puts its milliseconds low byte first, so 300 = 0x012C gives 2C 01. A value that does not
// parse, a negative delay or an unknown flag turns into zeros. The last lambda names each instance
// after its case.
INSTANTIATE_TEST_SUITE_P(
    MacroUpload, EventEncodings,
    ::testing::Values(EventCase{"KeyDownHex", {L"1", L"1e", L"1", 0, 0}, "00 81 1E 00"},
                      EventCase{"KeyUpHex", {L"Enter", L"58", L"2", 0, 0}, "00 01 58 00"},
                      EventCase{"KeyCodeUpperCaseHex", {L"RWin", L"E7", L"1", 0, 0}, "00 81 E7 00"},
                      EventCase{"UnparsableKeyCodeIsZero", {L"?", L"zz", L"1", 0, 0}, "00 81 00 00"},
                      EventCase{"LeftButtonDown", {L"L", L"1", L"3", 0, 0}, "00 88 01 00"},
                      EventCase{"LeftButtonUp", {L"L", L"1", L"4", 0, 0}, "00 08 01 00"},
                      EventCase{"MiddleButtonDown", {L"M", L"4", L"5", 0, 0}, "00 88 04 00"},
                      EventCase{"MiddleButtonUp", {L"M", L"4", L"6", 0, 0}, "00 08 04 00"},
                      EventCase{"RightButtonDown", {L"R", L"2", L"7", 0, 0}, "00 88 02 00"},
                      EventCase{"RightButtonUp", {L"R", L"2", L"8", 0, 0}, "00 08 02 00"},
                      EventCase{"Delay300", {L"Time", L"300", L"9", 0, 0}, "00 0F 2C 01"},
                      EventCase{"Delay4095", {L"Time", L"4095", L"9", 0, 0}, "00 0F FF 0F"},
                      EventCase{"Delay65535", {L"Time", L"65535", L"9", 0, 0}, "00 0F FF FF"},
                      EventCase{"UnparsableDelayIsZero", {L"Time", L"soon", L"9", 0, 0}, "00 0F 00 00"},
                      EventCase{"NegativeDelayIsZero", {L"Time", L"-40", L"9", 0, 0}, "00 0F 00 00"},
                      EventCase{"MoveLeftUp", {L"L: 1 Up: 1", L"5", L"10", 255, 255}, "00 09 FF FF"},
                      EventCase{"MoveSendsLowBytes", {L"?", L"5", L"10", 0x180, 0x101}, "00 09 80 01"},
                      EventCase{"UnknownFlag", {L"?", L"1e", L"11", 7, 7}, "00 00 00 00"},
                      EventCase{"UnparsableFlag", {L"?", L"1e", L"x", 7, 7}, "00 00 00 00"}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

// The count 05 comes from three events: the key-down, then 65535 + 4465 (0x1171, sent as 71 11)
// for 70000, then two 65535s for 131070. The length follows the wire count: 0x1A = 6 + 5×4.
TEST_F(MacroUploadTest, ADelayBeyondSixteenBitsIsSplitAndTheCountFollows) {
    // 70000 ms = 65535 + 4465; 131070 ms is exactly two full delays, with no empty third.
    EXPECT_EQ(Upload(MacroOf({KeyDown(4), Delay(L"70000"), Delay(L"131070")})),
              std::vector<std::string>{Set("52 55 00 00 00 00 1A 01 01 20 00 00 05 "
                                           "00 81 04 00 00 0F FF FF 00 0F 71 11 00 0F FF FF 00 0F FF FF")});
}

// 100000 = 65535 + 34465 (0x86A1, sent as A1 86). The 12 key-downs and the first part fill the 13
// slots, and the second part spills into a chunk of its own; the count reads 0E.
TEST_F(MacroUploadTest, SplitDelaysCanPushTheMacroIntoAnotherChunk) {
    std::vector<MacroEvent> events = KeyDowns(12);
    events.push_back(Delay(L"100000"));  // two delay events: 13 + 1
    const std::vector<std::string> log = Upload(MacroOf(events));
    EXPECT_EQ(log, (std::vector<std::string>{
                       Set("52 55 00 01 00 00 3A 01 01 20 00 00 0E " + KeyDownBytes(12) + " 00 0F FF FF"),
                       Set("52 55 00 00 3A 00 04 00 0F A1 86")}));
}

// Reads each event after the key-down as a 16-bit value, low byte first, so the split parts must
// add up to exactly kLongestDelay.
TEST_F(MacroUploadTest, ADamagedDelayIsHeldToOneDay) {
    const std::vector<WireEvent> events = EncodeMacroEvents(MacroOf({KeyDown(4), Delay(L"99999999999")}));
    long total = 0;
    for (size_t i = 1; i < events.size(); ++i) total += events[i][2] | (events[i][3] << 8);
    EXPECT_EQ(total, macro_upload::kLongestDelay);
}

// The first two entries share kId and hold usages 04 and 05; the expected 05 shows that the later
// one wins. The third entry, under another identity, is passed over.
TEST_F(MacroUploadTest, TheLastMacroWithTheIdentityIsSent) {
    MacroLibrary library;
    library.entries = {MacroOf(KeyDowns(1, 0x04)), MacroOf(KeyDowns(1, 0x05)), MacroOf(KeyDowns(1, 0x06))};
    library.entries[2].strno = L"another0000000000000";
    Connect(LinkState::Direct);
    WriteMacro(link, library, kId, 0);
    EXPECT_EQ(Log(), std::vector<std::string>{Set("52 55 00 00 00 00 0A 01 01 20 00 00 01 00 81 05 00")});
}

TEST_F(MacroUploadTest, NothingIsSentWithoutAMatchOrWithoutEvents) {
    MacroLibrary library;
    library.entries = {MacroOf({}), MacroOf(KeyDowns(3))};
    // Entry 1 holds three events under "abc", so the last call below fails on the key alone.
    library.entries[1].strno = L"abc";
    Connect(LinkState::Direct);
    WriteMacro(link, library, kId, 0);                        // matched, but empty
    WriteMacro(link, library, L"ABC", 0);                     // identities are case-sensitive
    WriteMacro(link, library, L"nothing-like-it-here", 0);
    WriteMacro(link, library, L"abc", 7);                     // not a button
    EXPECT_TRUE(Log().empty());
}

// Two events give a length of 6 + 8 = 0x0E. A count of 40 over three held events sends those
// three, with length 0x12 = 18.
TEST_F(MacroUploadTest, OnlyTheCountedEventsAreSent) {
    MacroEntry macro = MacroOf(KeyDowns(3));
    macro.macrokeynum = 2;
    EXPECT_EQ(Upload(macro), std::vector<std::string>{Set("52 55 00 00 00 00 0E 01 01 20 00 00 02 " + KeyDownBytes(2))});
    macro.macrokeynum = 40;  // more than it holds: only what is there
    EXPECT_EQ(Upload(macro), std::vector<std::string>{Set("52 55 00 00 00 00 12 01 01 20 00 00 03 " + KeyDownBytes(3))});
}

// The count byte would wrap: 256 events would tell the mouse 0. A macro goes up only whole.
TEST_F(MacroUploadTest, AMacroBeyondWhatTheCountByteCarriesIsNotSent) {
    // 255 events need 20 chunks: 19 × 13 = 247, and the last chunk holds 8. The first chunk's
    // count byte reads FF.
    const std::vector<std::string> full = Upload(MacroOf(KeyDowns(255)));
    ASSERT_EQ(full.size(), 20u);
    // Characters 4 to 41 of the report string are its first 13 bytes after "SET ".
    EXPECT_EQ(full[0].substr(4, 38), "52 55 00 01 00 00 3A 01 01 20 00 00 FF");
    EXPECT_TRUE(Upload(MacroOf(KeyDowns(256))).empty());
    // 254 events, one a wait that goes as two delay events: 255 on the wire still fits, 256 not.
    std::vector<MacroEvent> events = KeyDowns(253);
    events.push_back(Delay(L"70000"));
    // FitsOneUpload counts events as they go on the wire: 253 key-downs plus a 70000 wait split in
    // two make 255.
    EXPECT_TRUE(FitsOneUpload(MacroOf(events)));
    EXPECT_EQ(Upload(MacroOf(events)).size(), 20u);
    events.push_back(KeyDown(4));
    EXPECT_FALSE(FitsOneUpload(MacroOf(events)));
    EXPECT_TRUE(Upload(MacroOf(events)).empty());
}

}  // namespace

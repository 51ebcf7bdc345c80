/*
 * Builds each configuration command as a short feature report, sends it over the DeviceLink, and
 * decodes the three reads. A read sends the request, then fetches the reply into a buffer reset to
 * id and command. Writes of the DPI table, report rate, lift and sensors, key response and button
 * reset note the value in the link's MouseRecord when the send succeeds and forget it otherwise.
 * Light writes and the link query ignore the result. Some byte positions depend on LinkState, so
 * those commands check State() on each call.
 */
#include "device/command_set.h"

#include <algorithm>
#include <iterator>

namespace {

// Byte positions of the read replies.
constexpr size_t kFirmwareAt = 3;          // nine character codes
constexpr size_t kReceiverPercentAt = 11;  // battery percentage, through the receiver
constexpr size_t kCableChargeAt = 12;      // charge code, on the cable
// The stage byte sits one place later through the receiver than on the cable.
constexpr size_t kDirectStageAt = 3;
constexpr size_t kReceiverStageAt = 4;

// Takes any array length, so ResetKeys' long buffer goes through it too.
template <size_t N>
bool Send(DeviceLink& link, const std::array<uint8_t, N>& r) {
    return link.SendFeature(r.data(), r.size());
}

// A read: the request, then the reply into a buffer that holds only id and command again. None
// when either transfer failed.
std::optional<report::ShortReport> ReadChecked(DeviceLink& link, uint8_t cmd) {
    report::ShortReport r = report::MakeShort(cmd);
    const bool asked = Send(link, r);
    r = report::MakeShort(cmd);
    // The reply is fetched even when the request failed; either failure gives nullopt.
    if (!link.GetFeature(r.data(), r.size()) || !asked) return std::nullopt;
    return r;
}

// The same where a failed read decodes the zeros it leaves.
report::ShortReport Read(DeviceLink& link, uint8_t cmd) {
    return ReadChecked(link, cmd).value_or(report::MakeShort(cmd));
}

// Byte 2 is 1, byte 3 the mode, byte 4 the value; the send's result is dropped.
void SendModeValue(DeviceLink& link, uint8_t cmd, int mode, int value) {
    report::ShortReport r = report::MakeShort(cmd);
    r[2] = 0x01;
    r[3] = static_cast<uint8_t>(mode);
    r[4] = static_cast<uint8_t>(value);
    Send(link, r);
}

// Nibbles 10..15 count as 0, so a status of 0x0B gives level 0.
int DigitValue(int digit) { return digit <= 9 ? digit : 0; }

}  // namespace

int BatteryLevelFromPercent(int percent) {
    struct Step { int upTo; int level; };
    // The first step whose bound reaches the percent wins: 30 passes 25 and stops at 50, giving
    // level 4; above 90 gives 7.
    static const Step kSteps[] = {{2, 0}, {3, 1}, {10, 2}, {25, 3}, {50, 4}, {75, 5}, {90, 6}};
    for (const Step& s : kSteps)
        if (percent <= s.upTo) return s.level;
    return 7;
}

std::wstring DecodeFirmwareText(const uint8_t* nineBytes) {
    std::wstring text;
    // Stops at nine bytes or the first zero, so an all-zero failed reply yields empty text.
    for (size_t i = 0; i < 9 && nineBytes[i] != 0; ++i) text.push_back(static_cast<wchar_t>(nineBytes[i]));
    return text;
}

DpiStageAndRate DecodeDpiStageByte(uint8_t status) {
    DpiStageAndRate out;
    if (status == 0) return out;
    int level = DigitValue(status & 0x0F);
    int rate = DigitValue(status >> 4);
    // Example 0x27: low digit 7 is clamped to level 4, high digit 2 gives rate 2.
    out.level = level > 4 ? 4 : level;
    out.rate = rate > 2 ? 2 : rate;
    return out;
}

void ReadFirmwareVersionAndBattery(DeviceLink& link, DeviceReadings& readings) {
    report::ShortReport fw = Read(link, command::kReadFirmware);
    readings.firmwareVersion = DecodeFirmwareText(&fw[kFirmwareAt]);

    report::ShortReport battery = Read(link, command::kReadBattery);
    // The cable stores its charge code as sent; the receiver's percent is kept and mapped to a
    // level. With no link the battery fields keep their old values.
    switch (link.State()) {
        case LinkState::Direct:
            readings.batteryLevel = battery[kCableChargeAt];
            break;
        case LinkState::ReceiverOffline:
        case LinkState::ReceiverOnline:
            readings.batteryPercent = battery[kReceiverPercentAt];
            readings.batteryLevel = BatteryLevelFromPercent(*readings.batteryPercent);
            break;
        case LinkState::None:
            break;
    }
}

DpiStageAndRate ReadDpiStageAndRate(DeviceLink& link) {
    // The read happens before the state check, so it is made even when the result is then
    // discarded.
    const std::optional<report::ShortReport> r = ReadChecked(link, command::kReadDpiStage);
    std::optional<size_t> at;
    if (link.State() == LinkState::Direct) at = kDirectStageAt;
    if (link.State() == LinkState::ReceiverOnline) at = kReceiverStageAt;
    // A receiver without its mouse, or no link, gives 0 and 0 with nothing noted.
    if (!at) return {};
    if (!r) return DecodeDpiStageByte(0);  // a failed read decodes zeros, and tells nothing
    const DpiStageAndRate stage = DecodeDpiStageByte((*r)[*at]);
    link.Record().NoteMouseReports(stage.level, stage.rate);
    return stage;
}

void WriteLightMode(DeviceLink& link, int mode) {
    report::ShortReport r = report::MakeShort(command::kLightMode);
    r[2] = 0x01;
    r[3] = static_cast<uint8_t>(mode);
    Send(link, r);
}

void WriteLightLevel(DeviceLink& link, int mode, int& lightLevel) {
    // The raised value is written back to the caller's variable.
    if (lightLevel == 0) lightLevel = 1;
    SendModeValue(link, command::kLightLevel, mode, lightLevel);
}

void WriteLightRed(DeviceLink& link, int mode, int red) { SendModeValue(link, command::kLightRed, mode, red); }
void WriteLightGreen(DeviceLink& link, int mode, int green) { SendModeValue(link, command::kLightGreen, mode, green); }
void WriteLightBlue(DeviceLink& link, int mode, int blue) { SendModeValue(link, command::kLightBlue, mode, blue); }

// Three separate reports, red then green then blue.
void WriteLightColour(DeviceLink& link, int mode, int red, int green, int blue) {
    WriteLightRed(link, mode, red);
    WriteLightGreen(link, mode, green);
    WriteLightBlue(link, mode, blue);
}

void WriteLightSpeed(DeviceLink& link, int mode, int& speedLevel) {
    if (speedLevel == 0) speedLevel = 1;
    SendModeValue(link, command::kLightSpeed, mode, speedLevel);
}

void WriteDpiTable(DeviceLink& link, int currentLevel, const int (&dpiValues)[5], int count) {
    report::ShortReport r = report::MakeShort(command::kDpiTable);
    // The level repeats in bytes 2..4; the DPI values follow from byte 5, low byte first, so 800
    // (0x320) puts 0x20 then 0x03 at bytes 5 and 6.
    r[2] = r[3] = r[4] = static_cast<uint8_t>(currentLevel);
    for (size_t i = 0; i < 5; ++i) report::PutLe16(r, 5 + 2 * i, static_cast<unsigned>(dpiValues[i]));
    r[15] = static_cast<uint8_t>(count);
    MouseRecord& record = link.Record();
    if (!Send(link, r)) return record.ForgetDpiTable();
    HeldDpiTable held{currentLevel, {}, count};
    // On success all five values are kept, not only the first `count`.
    std::copy(std::begin(dpiValues), std::end(dpiValues), held.values);
    record.NoteDpiTable(held);
}

void WriteReportRate(DeviceLink& link, int rateIndex) {
    report::ShortReport r = report::MakeShort(command::kReportRate);
    // The index goes in byte 2 on the cable and byte 3 through a linked receiver.
    if (link.State() == LinkState::Direct) r[2] = static_cast<uint8_t>(rateIndex);
    if (link.State() == LinkState::ReceiverOnline) r[3] = static_cast<uint8_t>(rateIndex);
    const bool placed = link.State() == LinkState::Direct || link.State() == LinkState::ReceiverOnline;
    // In any other state the report still goes out with zeros there, and the record forgets the
    // rate.
    if (Send(link, r) && placed) link.Record().NoteReportRate(rateIndex);
    else link.Record().ForgetReportRate();
}

void WriteLiftAndSensors(DeviceLink& link, int liftValue, int sensor1, int sensor2, int sensor3) {
    report::ShortReport r = report::MakeShort(command::kLiftAndSensors);
    // Lift is sent one higher, so lift 0 goes out as 1; a sensor of 1 stays 1 and any other value
    // is sent as 2. The record keeps the unshifted values.
    r[2] = static_cast<uint8_t>(liftValue + 1);
    r[3] = sensor1 == 1 ? 1 : 2;
    r[4] = sensor2 == 1 ? 1 : 2;
    r[5] = sensor3 == 1 ? 1 : 2;
    if (Send(link, r)) link.Record().NoteLiftAndSensors({liftValue, sensor1, sensor2, sensor3});
    else link.Record().ForgetLiftAndSensors();
}

void WriteKeyResponse(DeviceLink& link, int keyReply) {
    report::ShortReport r = report::MakeShort(command::kKeyResponse);
    r[2] = static_cast<uint8_t>(keyReply);
    if (Send(link, r)) link.Record().NoteKeyResponse(keyReply);
    else link.Record().ForgetKeyResponse();
}

void FactoryReset(DeviceLink& link) {
    report::ShortReport r = report::MakeShort(command::kFactoryReset);
    // Byte 2 of 0xAA asks for the whole reset; the send's result is not checked.
    r[2] = 0xAA;
    Send(link, r);
    link.Record().Forget();  // the mouse's own defaults now, or a half-done reset: nothing known
}

void ResetKeys(DeviceLink& link) {
    // The button reset goes out with the short report's id in a long buffer.
    std::array<uint8_t, report::kLongLength> r{};
    r[0] = report::kShortReportId;
    r[1] = command::kFactoryReset;
    // Bytes 2 and 3 of 1 make the reset cover the buttons only.
    r[2] = 0x01;
    r[3] = 0x01;
    if (Send(link, r)) {
        link.Record().NoteButtonsReset();
    } else {
        // On failure each button's record is forgotten, since any of them may or may not have been
        // reset.
        for (int key = 0; key < kButtonCount; ++key) link.Record().ForgetButton(key);
    }
}

void QueryLinkStatus(DeviceLink& link) {
    report::ShortReport r = report::MakeShort(command::kQueryLink);
    // Only the request goes out; no reply is read here, and the result is dropped.
    r[2] = 0x02;
    Send(link, r);
}

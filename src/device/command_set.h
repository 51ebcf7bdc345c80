#pragma once
// Every configuration command as its exact feature report, and the three reads with their
// decoding. Pages call these with values from the profile; nothing else assembles bytes.
#include <cstdint>
#include <optional>
#include <string>

#include "device/device_link.h"
#include "device/feature_report.h"

// What the mouse told us about itself. Owned by the UI thread.
struct DeviceReadings {
    std::wstring firmwareVersion;  // FirmwareVersion: at most 9 characters
    int batteryLevel = 0;          // BatteryLevel: charge code (cable) or level 0..7 (receiver)
    std::optional<int> batteryPercent;  // the percentage the receiver last reported, as it came
};

// The DPI level in use and the report-rate index, as the mouse reports them.
struct DpiStageAndRate {
    int level = 0;  // 0..4
    int rate = 0;   // 0..2
};

namespace command {
constexpr uint8_t kReadFirmware = 0x04;
constexpr uint8_t kReadBattery = 0x06;
constexpr uint8_t kReadDpiStage = 0x07;
constexpr uint8_t kFactoryReset = 0x0B;
constexpr uint8_t kQueryLink = 0x0C;
constexpr uint8_t kLightMode = 0x22;
constexpr uint8_t kLightLevel = 0x23;
constexpr uint8_t kLightRed = 0x24;
constexpr uint8_t kLightGreen = 0x25;
constexpr uint8_t kLightBlue = 0x26;
constexpr uint8_t kLightSpeed = 0x27;
constexpr uint8_t kDpiTable = 0x40;
constexpr uint8_t kReportRate = 0x41;
constexpr uint8_t kLiftAndSensors = 0x42;
constexpr uint8_t kKeyResponse = 0x43;
}  // namespace command

// Battery percentage to the receiver's level 0..7.
int BatteryLevelFromPercent(int percent);
// Nine character codes; a zero byte ends the text early.
std::wstring DecodeFirmwareText(const uint8_t* nineBytes);
// The status byte's digits: high = rate index (at most 2), low = level (at most 4); a-f count 0.
DpiStageAndRate DecodeDpiStageByte(uint8_t status);

// Reads firmware version, then battery, into `readings` (always as one operation).
void ReadFirmwareVersionAndBattery(DeviceLink& link, DeviceReadings& readings);
// Reads the DPI level and rate index; both 0 unless the mouse can be talked to.
DpiStageAndRate ReadDpiStageAndRate(DeviceLink& link);

void WriteLightMode(DeviceLink& link, int mode);
void WriteLightLevel(DeviceLink& link, int mode, int& lightLevel);   // 0 is raised to 1 in place
void WriteLightRed(DeviceLink& link, int mode, int red);
void WriteLightGreen(DeviceLink& link, int mode, int green);
void WriteLightBlue(DeviceLink& link, int mode, int blue);
void WriteLightColour(DeviceLink& link, int mode, int red, int green, int blue);  // red, green, blue
void WriteLightSpeed(DeviceLink& link, int mode, int& speedLevel);  // 0 is raised to 1 in place
// dpiValues: the five levels' DPI; count: DPINum.
void WriteDpiTable(DeviceLink& link, int currentLevel, const int (&dpiValues)[5], int count);
void WriteReportRate(DeviceLink& link, int rateIndex);
void WriteLiftAndSensors(DeviceLink& link, int liftValue, int sensor1, int sensor2, int sensor3);
void WriteKeyResponse(DeviceLink& link, int keyReply);
void FactoryReset(DeviceLink& link);
void ResetKeys(DeviceLink& link);
void QueryLinkStatus(DeviceLink& link);

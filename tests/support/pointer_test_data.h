#pragma once
// What the pointer page's tests start from and expect: the shipped DPI and rate settings, and the
// log line of a DPI table report spelled out byte by byte.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "model/profile_settings.h"
#include "support/hex.h"

// DPI 400/800/1600/3200/4800 with five levels, rates 125/500/1000 with the last one chosen.
inline void SetShippedPointerSettings(ProfileSettings& profile) {
    const int dpi[kDpiLevelCount] = {400, 800, 1600, 3200, 4800};
    std::copy(std::begin(dpi), std::end(dpi), profile.DPIValue);
    profile.DPINum = 5;
    profile.reportRate[0] = 125;
    profile.reportRate[1] = 500;
    profile.reportRate[2] = 1000;
    profile.reportRateChoice = 2;
}

inline std::string DpiTableLine(int level, const std::vector<int>& dpi, int count) {
    std::vector<uint8_t> r = {0x51, 0x40, uint8_t(level), uint8_t(level), uint8_t(level)};
    for (int v : dpi) {
        r.push_back(uint8_t(v & 0xFF));
        r.push_back(uint8_t(v >> 8));
    }
    r.push_back(uint8_t(count));
    r.resize(21, 0);
    return "SET " + HexOf(r);
}

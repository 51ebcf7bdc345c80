#pragma once
// The log line of a DPI table report, spelled out byte by byte for the tests' expectations.
#include <cstdint>
#include <string>
#include <vector>

#include "support/hex.h"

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

#pragma once
// Reports in tests are written as hex text, "51 40 01 …", the way the protocol is documented.
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

inline std::string HexOf(const std::vector<uint8_t>& bytes) {
    std::string out;
    char cell[4];
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(cell, sizeof cell, "%02X", bytes[i]);
        if (i) out += ' ';
        out += cell;
    }
    return out;
}

inline std::vector<uint8_t> BytesOf(const std::string& hex) {
    std::vector<uint8_t> out;
    std::istringstream in(hex);
    std::string cell;
    while (in >> cell) out.push_back(static_cast<uint8_t>(std::stoul(cell, nullptr, 16)));
    return out;
}

// The expected report: the given leading bytes, zero-filled to `length`.
inline std::string Padded(const std::string& leading, size_t length) {
    std::vector<uint8_t> bytes = BytesOf(leading);
    bytes.resize(length, 0);
    return HexOf(bytes);
}

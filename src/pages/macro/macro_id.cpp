#include "pages/macro/macro_id.h"

#include <chrono>
#include <random>

namespace {

bool InLibrary(const MacroLibrary& library, const std::wstring& id) {
    for (const MacroEntry& m : library.entries)
        if (m.strno == id) return true;
    return false;
}

// One generator for the whole run, seeded once from the system's entropy and the clock: a later
// call continues the sequence instead of starting it again from the same second.
std::mt19937& Generator() {
    static std::mt19937 generator = [] {
        const auto now = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
        uint32_t entropy[4] = {};
        try {
            std::random_device device;
            for (uint32_t& e : entropy) e = device();
        } catch (...) {
            // No system source: the clock alone still seeds a sequence that never restarts.
        }
        std::seed_seq seed{entropy[0], entropy[1], entropy[2], entropy[3], static_cast<uint32_t>(now),
                           static_cast<uint32_t>(now >> 32)};
        return std::mt19937(seed);
    }();
    return generator;
}

}  // namespace

std::wstring NewMacroId(const MacroLibrary& library) {
    return NewMacroId(library, [] { return static_cast<uint32_t>(Generator()()); });
}

std::wstring NewMacroId(const MacroLibrary& library, const RandomSource& draw) {
    // 62 does not divide 2^32: numbers from the short last round are drawn again, so every
    // character is equally likely.
    constexpr uint32_t kFairLimit = UINT32_MAX - UINT32_MAX % macro_id::kAlphabetSize;
    std::wstring id;
    do {
        id.clear();
        while (id.size() < macro_id::kLength) {
            const uint32_t n = draw();
            if (n >= kFairLimit) continue;
            id.push_back(macro_id::kAlphabet[n % macro_id::kAlphabetSize]);
        }
    } while (InLibrary(library, id));
    return id;
}

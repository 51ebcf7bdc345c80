#pragma once
// A fuzz target's promises: a broken one is a finding, so it says which one, then stops like a
// crash (libFuzzer keeps the input).
#include <cstdio>
#include <cstdlib>

inline void RequireAt(bool condition, const char* file, int line) {
    if (condition) return;
    std::fprintf(stderr, "promise broken at %s:%d\n", file, line);
    std::abort();
}
#define REQUIRE(condition) RequireAt((condition), __FILE__, __LINE__)

// Any bytes as a macro file: loading never crashes or runs away, and what loads saves and loads
// back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "store/macro_files.h"
#include "fuzz_require.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    MacroLibrary library;
    if (MacroLibraryFromJson(bytes, library) == MacroFileFit::NotAMacroFile) {
        REQUIRE(library.entries.empty());
        return 0;
    }
    REQUIRE(library.number == static_cast<int>(library.entries.size()));
    for (const MacroEntry& entry : library.entries) REQUIRE(entry.macrokeynum == static_cast<int>(entry.events.size()));

    // Saving cuts texts and writes numbers in one form; after that the file is a fixed point, and
    // what the program writes always loads whole.
    const std::string saved = MacroLibraryToJson(library);
    MacroLibrary reloaded;
    REQUIRE(MacroLibraryFromJson(saved, reloaded) == MacroFileFit::Whole);
    REQUIRE(reloaded.entries.size() == library.entries.size());
    REQUIRE(MacroLibraryToJson(reloaded) == saved);
    return 0;
}

#pragma once
// A program folder of its own and the store's records, wired to a CReadWrite_ini.
#include <gtest/gtest.h>

#include "store/read_write_ini.h"
#include "support/temp_folder.h"

// The records and their store; fixtures that need more (a simulated mouse) add it beside.
struct StoreRecords {
    TempFolder dir;
    AppConfig config;
    LanguageTables words;
    ProfileSettings profile;
    MacroLibrary macros;
    CReadWrite_ini store{dir.Wide(), config, words, profile, macros};
};

class StoreTest : public ::testing::Test, protected StoreRecords {};

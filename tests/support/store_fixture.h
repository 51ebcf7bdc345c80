#pragma once
// A program folder of its own and the store's records, wired to a CReadWrite_ini.
#include <gtest/gtest.h>

#include "store/read_write_ini.h"
#include "support/temp_folder.h"

class StoreTest : public ::testing::Test {
protected:
    TempFolder dir;
    AppConfig config;
    LanguageTables words;
    ProfileSettings profile;
    MacroLibrary macros;
    CReadWrite_ini store{dir.Wide(), config, words, profile, macros};
};

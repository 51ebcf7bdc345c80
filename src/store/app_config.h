#pragma once
// The program's own settings, section "Setting" of "config.ini" beside the program.
#include <string>

struct AppConfig {
    int language = 0;     // 0 Chinese, 1 English
    int ui = 0;           // carried: read at start and written back
    int close = 0;        // carried
    int autorun = 0;      // carried
    int currprofile = 0;  // 0..4, profile file number currprofile + 1
    // The low-battery notice of the tray icon. Only "0" turns it off; a missing or unknown value
    // leaves it on. Read only: the program never writes it, so the user's text stays as it is.
    bool batterynotice = true;
    // The DPI indicator shown when the mouse's own button changes the DPI level. Only "0" turns it
    // off; a missing or unknown value leaves it on. Written only by its own switch (WriteDpiOsd).
    bool dpiosd = true;
};

constexpr int kProfileCount = 5;  // Profile1..Profile5 of each language; the fifth shows as "Standard"
constexpr int kLanguageChinese = 0;
constexpr int kLanguageEnglish = 1;

// Reads the five keys (a missing file or key leaves 0: Chinese, the first profile) and the notice
// and indicator switches. A currprofile outside 0..4 reads as 0.
AppConfig ReadAppConfig(const std::wstring& programFolder);
// Writes the five keys in their order, creating the file when it is missing.
bool WriteAppConfig(const std::wstring& programFolder, const AppConfig& config);
// Writes only the DPI indicator's switch, as "1" or "0" (every other key stays as it is).
bool WriteDpiOsd(const std::wstring& programFolder, bool on);

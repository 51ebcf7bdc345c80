#pragma once
// The main window's decisions: which background, which indicator images, which texts, which
// clicks count. The dialog only draws what these say.
#include <optional>
#include <string>

#include "device/device_link.h"
#include "page_host/program_terms.h"
#include "store/language_tables.h"

namespace main_window {

constexpr int kWidth = 1200;
constexpr int kHeight = 728;
// The maker's site, opened by the link area under the logo.
constexpr const wchar_t* kWebSite = L"https://www.velmora.example/";

enum class Background { Main, Page, NoDevice };

Background BackgroundFor(LinkState state, bool pageShown);

// "word 2" + firmware + two spaces + "word 3", cut to the 199 characters its buffer holds.
std::wstring OnlineStatusText(const LanguageTables& words, const std::wstring& firmware);
// "word 3" alone, cut to 49 characters.
std::wstring OfflineStatusText(const LanguageTables& words);
// The mouse is there, but another copy of the program on the machine (another user's) holds it.
std::wstring BusyStatusText(const LanguageTables& words);

// The battery indicator's image file for the state and BatteryLevel; nothing when it stays as it is.
std::optional<std::wstring> BatteryImageFile(LinkState state, int batteryLevel);
// The connection-type image number (devstatus%d): 0 on the cable, 1 through the receiver.
std::optional<int> ConnectionImageNumber(LinkState state);

// A press in the title strip drags the window.
bool InTitleStrip(int x, int y);
// A press on the link area under the logo opens the maker's site.
bool InWebLink(int x, int y);

}  // namespace main_window

// Opening the maker's web address from the elevated program: through the desktop's shell, and
// directly only where that shell is not there, with a line on the debugger channel either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/user_rights_open.h"

namespace {

using user_rights_open::DesktopShellAnswer;
using user_rights_open::Route;

struct Case {
    const char* name;
    DesktopShellAnswer shell;
    bool directWorks;
    Route route;
    bool directAsked;
    std::wstring traceStart;
};

class UserRightsOpen : public ::testing::TestWithParam<Case> {};

TEST_P(UserRightsOpen, ChoosesTheWayAndSaysSo) {
    const Case& c = GetParam();
    std::vector<std::wstring> shellAsked, directAsked, lines;
    const user_rights_open::Ways ways{
        [&](const std::wstring& a) {
            shellAsked.push_back(a);
            return c.shell;
        },
        [&](const std::wstring& a) {
            directAsked.push_back(a);
            return c.directWorks;
        },
        [&](const std::wstring& line) { lines.push_back(line); }};

    EXPECT_EQ(user_rights_open::Open(L"http://example.test/", ways), c.route);
    EXPECT_EQ(shellAsked, std::vector<std::wstring>{L"http://example.test/"});  // always asked first
    EXPECT_EQ(directAsked.size(), c.directAsked ? 1u : 0u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind(c.traceStart, 0), 0u) << std::string(lines[0].begin(), lines[0].end());
    EXPECT_NE(lines[0].find(L"http://example.test/"), std::wstring::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserRightsOpen,
    ::testing::Values(
        Case{"ShellOpens", DesktopShellAnswer::Opened, true, Route::DesktopShell, false,
             L"web link opened by the desktop shell"},
        Case{"NoShellOpensDirectly", DesktopShellAnswer::NotThere, true, Route::Directly, true,
             L"no desktop shell to ask: web link opened by this program"},
        Case{"NoShellAndDirectFails", DesktopShellAnswer::NotThere, false, Route::NotOpened, true,
             L"no desktop shell to ask, and the web link could not be opened"},
        // Bypassing a shell that refused would start the browser with administrator rights.
        Case{"ShellRefusesNothingElevated", DesktopShellAnswer::Refused, true, Route::NotOpened, false,
             L"web link refused by the desktop shell"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace

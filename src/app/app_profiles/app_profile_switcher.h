#pragma once
// A profile per application, as the main window runs it: the rules of apps.ini, the program in
// front (each foreground event), the settling timer, and the mouse coming back. When a rule's time
// comes, the switch and the write go through the host; what the follower decides stays its own.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app_profiles/app_profile_follower.h"
#include "store/app_rules.h"

class AppProfileSwitcher {
public:
    // What the switcher needs from the window it serves.
    struct Host {
        std::function<int64_t()> clock;                 // milliseconds of a monotonic clock
        std::function<bool()> mouseReachable;
        std::function<void(int64_t delayMs)> wake;      // OnTimer is to be called then (replaces the last)
        std::function<size_t(int index)> switchAndWrite;  // to profile `index`, then on the mouse: settings sent
        std::function<void(const std::wstring&)> trace;
    };

    explicit AppProfileSwitcher(Host host) : host_(std::move(host)) {}

    // Reads the rules of apps.ini in `programFolder`; each line left out is named once in a run,
    // however often the file is read.
    void Load(const std::wstring& programFolder);
    void SetRules(const AppRules& rules);
    const AppRules& Rules() const { return follower_.Rules(); }
    // Whether the program in front matters: some rule could give a profile.
    bool FollowsForeground() const;
    // The program in front now (each foreground event).
    void OnForegroundProgram(const ForegroundProgram& program);
    // The time the host was asked to wake for has come.
    void OnTimer();
    // After every change of the link: a mouse that comes back takes the profile the program in
    // front asks for (once start-up is over).
    void OnReachability(bool reachable, bool startUpFinished);

private:
    // The rules' profile (1..5) goes on the mouse; `dueAt` is when the settling time ended.
    void Apply(int number, int64_t dueAt);

    Host host_;
    AppProfileFollower follower_;
    bool mouseWasReachable_ = false;
    std::vector<std::wstring> namedRefusals_;  // apps.ini lines already named, once each
};

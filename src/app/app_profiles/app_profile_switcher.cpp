/*
 * Sits between the main window and AppProfileFollower. Load and SetRules hand the rules of
 * apps.ini to the follower, and foreground events reach it through OnForegroundProgram, which asks
 * the host to wake at the settling time. OnTimer then asks the follower whether that time has
 * come, and OnReachability asks it for a switch owed while the mouse was away. Both paths end in
 * Apply, which switches through the host and traces how long it took.
 */
#include "app/app_profiles/app_profile_switcher.h"

#include <algorithm>

void AppProfileSwitcher::Load(const std::wstring& programFolder) {
    const AppRulesRead read = ReadAppRules(programFolder);
    for (const std::wstring& refusal : read.refused) {
        // A refusal already traced is skipped, so reading the file again names each refused line
        // only once while the switcher lives.
        if (std::find(namedRefusals_.begin(), namedRefusals_.end(), refusal) != namedRefusals_.end()) continue;
        namedRefusals_.push_back(refusal);
        host_.trace(L"app rules: " + refusal);
    }
    SetRules(read.rules);
}

void AppProfileSwitcher::SetRules(const AppRules& rules) {
    follower_.SetRules(rules);
    host_.trace(L"app rules: " + std::to_wstring(rules.apps.size()) + L" programs, desktop " +
                std::to_wstring(rules.desktop));
}

bool AppProfileSwitcher::FollowsForeground() const {
    const AppRules& rules = follower_.Rules();
    // With no program rules and the desktop left at kNoDesktopProfile, no rule could give a
    // profile, so no wake-up is asked for.
    return !rules.apps.empty() || rules.desktop != kNoDesktopProfile;
}

void AppProfileSwitcher::OnForegroundProgram(const ForegroundProgram& program) {
    if (follower_.InFront(program)) return;  // the same program stayed in front: nothing to do
    const int64_t now = host_.clock();
    const std::optional<int64_t> due = follower_.OnForeground(program, now);
    host_.trace(L"foreground " + (program.own ? std::wstring(L"(own window)") : FileNameOf(program.path)));
    // The follower answers now + kSettleMs, so the host is asked to wake after the difference, 500
    // ms.
    if (due && FollowsForeground()) host_.wake(*due - now);
}

void AppProfileSwitcher::OnTimer() {
    const std::optional<int64_t> dueAt = follower_.PendingUntil();
    if (!dueAt) return;
    const int64_t now = host_.clock();
    if (now < *dueAt) {  // woken early: wait for the rest
        host_.wake(*dueAt - now);
        return;
    }
    if (const std::optional<int> number = follower_.Due(now, host_.mouseReachable())) Apply(*number, *dueAt);
}

void AppProfileSwitcher::OnReachability(bool reachable, bool startUpFinished) {
    // Only a change from unreachable to reachable counts. mouseWasReachable_ starts false, so the
    // first reachable report counts as well, but it applies only once start-up is over.
    const bool cameBack = reachable && !mouseWasReachable_;
    mouseWasReachable_ = reachable;
    if (!cameBack || !startUpFinished) return;
    if (const std::optional<int> number = follower_.OnMouseBack()) Apply(*number, host_.clock());
}

void AppProfileSwitcher::Apply(int number, int64_t dueAt) {
    const int64_t started = host_.clock();
    // Rules count profiles from 1 and the host counts from 0, so profile 3 goes to index 2.
    const size_t sent = host_.switchAndWrite(number - 1);
    // The switch's own time, and how late the wake-up came (the system's timer, a busy machine).
    host_.trace(L"app profile " + std::to_wstring(number) + L": " + std::to_wstring(sent) + L" settings sent in " +
                std::to_wstring(host_.clock() - started) + L" ms, woken " + std::to_wstring(started - dueAt) +
                L" ms after the settling time");
}

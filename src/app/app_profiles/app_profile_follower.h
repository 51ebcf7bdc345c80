#pragma once
// Which profile the program in front asks for, and when. Every foreground event hands over the
// program now in front; once a program has stayed in front for the settling time, its rule (or the
// desktop's) names the profile to switch to. The program's own windows never ask for a switch. A
// switch that falls due while the mouse cannot be reached is owed: when the mouse comes back, the
// rule for the program in front applies. A mouse that comes back with no switch owed (it slept,
// or was away, while the same program stayed in front) keeps the profile it has, one the user
// chose by hand included. Times are milliseconds of a monotonic clock the caller reads, so tests
// drive it without waiting.
#include <cstdint>
#include <optional>
#include <string>

#include "store/app_rules.h"

// The program a foreground window belongs to.
struct ForegroundProgram {
    std::wstring path;  // its executable (a full path or a file name); empty when unknown
    bool own = false;   // a window of this program
};

class AppProfileFollower {
public:
    static constexpr int64_t kSettleMs = 500;

    void SetRules(AppRules rules) { rules_ = std::move(rules); }
    const AppRules& Rules() const { return rules_; }

    // The program in front now (each event reads it again). Answers when the caller should ask
    // Due next, if a switch is pending; nothing changes while the same program stays in front.
    std::optional<int64_t> OnForeground(const ForegroundProgram& program, int64_t nowMs);
    // True when `program` is the program in front already (another of its windows, or ours).
    bool InFront(const ForegroundProgram& program) const;
    // Asked at or after the time OnForeground gave: the profile number (1..5) to switch to now,
    // once, when the program stayed in front and its rules give one. With the mouse out of reach
    // nothing is switched and the switch is owed.
    std::optional<int> Due(int64_t nowMs, bool mouseReachable);
    // The time the pending switch falls due, if one is pending.
    std::optional<int64_t> PendingUntil() const;
    // The mouse can be talked to again (after it could not): the profile the program in front
    // asks for, when a switch fell due while the mouse was away; nothing otherwise. The program's
    // own window counts as the program in front before it.
    std::optional<int> OnMouseBack();

private:
    AppRules rules_;
    std::optional<ForegroundProgram> front_;  // the last program in front, own windows included
    std::wstring lastOther_;                  // the last program in front that is not this one
    bool knowOther_ = false;
    std::optional<int64_t> settlesAt_;        // a pending switch for lastOther_
    bool owed_ = false;                       // a switch fell due while the mouse was away
};

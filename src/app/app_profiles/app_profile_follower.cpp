#include "app/app_profiles/app_profile_follower.h"

#include "model/text_codec.h"

bool AppProfileFollower::InFront(const ForegroundProgram& program) const {
    return front_ && front_->own == program.own && (program.own || SameNameIgnoringCase(front_->path, program.path));
}

std::optional<int64_t> AppProfileFollower::OnForeground(const ForegroundProgram& program, int64_t nowMs) {
    if (InFront(program)) return settlesAt_;
    front_ = program;
    if (program.own) {
        // Our own window never switches, and the program it covered did not stay in front.
        settlesAt_.reset();
        return std::nullopt;
    }
    lastOther_ = program.path;
    knowOther_ = true;
    settlesAt_ = nowMs + kSettleMs;
    return settlesAt_;
}

std::optional<int64_t> AppProfileFollower::PendingUntil() const { return settlesAt_; }

std::optional<int> AppProfileFollower::Due(int64_t nowMs, bool mouseReachable) {
    if (!settlesAt_ || nowMs < *settlesAt_) return std::nullopt;
    settlesAt_.reset();
    // Out of reach, the switch is owed until OnMouseBack, which reads the rules again.
    if (!mouseReachable) {
        owed_ = true;
        return std::nullopt;
    }
    owed_ = false;
    return ProfileForProgram(rules_, lastOther_);
}

std::optional<int> AppProfileFollower::OnMouseBack() {
    // A program still settling decides at its own time, through Due.
    if (!owed_ || !knowOther_) return std::nullopt;
    owed_ = false;
    return ProfileForProgram(rules_, lastOther_);
}

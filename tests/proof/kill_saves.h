#pragma once
// The platform's half of the kill proof: start a process that saves rounds from `firstRound` on,
// kill it after `delayMs`, and wait until it is gone.
#include <filesystem>

namespace save_proof {
void SaveAndKill(const std::filesystem::path& folder, long firstRound, int delayMs);
// Default upper bound of the random delay: long enough to fall anywhere in a round, and (under
// Wine) after the child has started.
int DefaultLongestDelayMs();
}  // namespace save_proof

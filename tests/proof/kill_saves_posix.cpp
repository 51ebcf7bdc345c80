/*
 * Forks a child that saves rounds without end, sleeps, then kills it with SIGKILL, which cannot be
 * caught, and reaps it so the folder is still before it is checked.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "proof/kill_saves.h"
#include "proof/save_rounds.h"

namespace save_proof {

void SaveAndKill(const std::filesystem::path& folder, long firstRound, int delayMs) {
    const pid_t child = fork();
    if (child == 0) {
        for (long round = firstRound;; ++round) SaveRound(folder, round);
    }
    if (child < 0) std::abort();
    // The rand seeded in main adds up to 999 microseconds, spreading kills inside each
    // millisecond.
    usleep(static_cast<useconds_t>(delayMs) * 1000 + static_cast<useconds_t>(std::rand() % 1000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
}

int DefaultLongestDelayMs() { return 40; }

}  // namespace save_proof

int KillProofChildMain(int, char**) { return 2; }  // the child is a fork, not a new program

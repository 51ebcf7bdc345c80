// The kill proof: a child process saves a profile, "config.ini" and the macro library in a loop
// and is killed at random moments. After each kill every file is its old or its new version byte
// for byte, a leftover temporary file never takes the place of a real one, and the macro file and
// the macro name file are of the same save (both old or both new).
//
//   kill_saves_proof [KILLS] [LONGEST-DELAY-MS] [SEED]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "proof/kill_saves.h"
#include "proof/save_rounds.h"

int KillProofChildMain(int argc, char** argv);

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return KillProofChildMain(argc, argv);
    const int kills = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int longestDelayMs = argc > 2 ? std::atoi(argv[2]) : save_proof::DefaultLongestDelayMs();
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : std::random_device{}();
    std::mt19937 random(seed);
    std::srand(seed);

    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() /
                          ("velmora-kill-proof-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    const fs::path folder = root / "program", scratch = root / "scratch";
    save_proof::PrepareFolder(folder);

    const auto start = std::chrono::steady_clock::now();
    long round = 0;
    int insideRounds = 0, leftovers = 0, pairsFinished = 0, pairsUndone = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        // The child first finishes the round the last kill interrupted, then goes on.
        const int delayMs = std::uniform_int_distribution<int>(0, longestDelayMs)(random);
        save_proof::SaveAndKill(folder, round, delayMs);
        const save_proof::FolderCheck check = save_proof::CheckFolder(folder, scratch);
        if (!check.ok) {
            std::printf("kill proof FAILED after kill %d (delay %d ms, seed %u): %s\n", kill, delayMs, seed,
                        check.problem.c_str());
            return 1;
        }
        round = check.newest;
        insideRounds += check.twoRounds;
        leftovers += check.leftovers > 0;
        pairsFinished += check.pairFinished;
        pairsUndone += check.pairUndone;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("kill proof: %d kills survived in %.1f s (seed %u): every file its old or new version byte for byte; "
                "%ld rounds of 4 saves reached; %d kills fell inside a round; %d left a temporary file behind, never read; "
                "macro pair: both files of one round after every kill, %d interrupted pairs completed at the next start, "
                "%d undone\n",
                kills, seconds, seed, round, insideRounds, leftovers, pairsFinished, pairsUndone);
    fs::remove_all(root);
    return 0;
}

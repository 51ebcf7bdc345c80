#pragma once
// Rounds of saves for the kill proof: round k writes a profile, "config.ini", then the macro file and
// the macro name file as one pair, each holding k, through the program's own store. After a kill at
// any moment, every file must be exactly the file of the round being written or of the round
// before, byte for byte, and the two macro files must be of the same round once the loaders ran.
#include <filesystem>
#include <string>

namespace save_proof {

// The folder with round 0 written (the folders the store needs are made here, never by it).
void PrepareFolder(const std::filesystem::path& folder);
// Writes the four files of round `round`, in their order.
void SaveRound(const std::filesystem::path& folder, long round);

struct FolderCheck {
    bool ok = true;
    std::string problem;   // what was wrong, for the proof's output
    long newest = 0;       // the newest round any file holds
    bool twoRounds = false;  // the kill fell inside a round: files of two rounds side by side
    int leftovers = 0;     // temporary files a killed save left behind
    bool pairFinished = false;  // a kill fell inside the macro pair's save after its commit: completed
    bool pairUndone = false;    // a kill fell inside it before the commit: undone
};

// Reads each file through the loaders the program uses, and compares it byte for byte with the
// file of the round it says it holds, written afresh in `scratch`. Only the four files and their
// temporary files may be in the folder; a temporary file is never what a loader reads.
FolderCheck CheckFolder(const std::filesystem::path& folder, const std::filesystem::path& scratch);

std::wstring WideOf(const std::filesystem::path& path);

}  // namespace save_proof

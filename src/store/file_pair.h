#pragma once
// Two store files that only make sense together (the macro file and the macro name file: names
// match macros by position) replaced as one: after a failure or a kill at any moment, the next
// start finds both old or both new.
//
// A save writes both new files beside their targets ("<target>.saving") and flushes them, keeps the
// old ones reachable ("<target>.previous", a hard link or a copy), then writes a small commit record
// that says "both new files are complete", moves the two new files over their targets, and last
// removes the old copies and the record. FinishFilePair, run before the files are read, completes
// a pair whose record exists and undoes one whose record does not.
#include <string>

struct FilePair {
    std::wstring first, second;  // the two target files
    std::wstring record;         // the commit record, in the same folder
};

// Replaces both files, or neither: false when anything failed, and then both files are as they
// were, or the old ones are kept aside (below). A pair left unfinished by an earlier run is
// finished first; while that cannot be done nothing is written.
bool WriteFilePair(const FilePair& pair, const std::string& firstBytes, const std::string& secondBytes);

// Completes (commit record present) or undoes (record absent) a save that was interrupted, and
// clears what it left behind. Does nothing when nothing was left behind. An old file that the
// system will not let back into place (another program holds the target) stays aside as
// "<target>.previous", never removed: false then, and the next call tries again.
bool FinishFilePair(const FilePair& pair);

// The file a reader takes for `target` after FinishFilePair: its old copy while one is kept aside
// (the pair in place may be half new), else the target itself.
std::wstring FilePairFileToRead(const std::wstring& target);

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
// were. A pair left unfinished by an earlier run is finished first.
bool WriteFilePair(const FilePair& pair, const std::string& firstBytes, const std::string& secondBytes);

// Completes (commit record present) or undoes (record absent) a save that was interrupted, and
// clears what it left behind. Does nothing when nothing was left behind.
void FinishFilePair(const FilePair& pair);

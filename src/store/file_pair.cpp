#include "store/file_pair.h"

#include "store/store_file.h"

namespace {

// What the record says, for a person who finds it; only its presence counts.
const char kRecordText[] = "both new files are complete: move them over the old ones\n";

std::wstring NewOf(const std::wstring& target) { return target + L".saving-pair"; }
std::wstring OldOf(const std::wstring& target) { return target + L".previous"; }

// The old files come back (where a save had already replaced one), and nothing of the new pair stays.
// The record is gone before this runs, so a kill in here is undone again at the next start. An old
// copy is removed only once it is back in place: when the system refuses to put it back it stays
// aside, the last good copy, for the next try. True when nothing was left aside.
bool Undo(const FilePair& pair) {
    bool undone = true;
    for (const std::wstring* target : {&pair.first, &pair.second}) {
        RemoveFile(NewOf(*target));
        if (!FileExists(OldOf(*target))) continue;
        if (!MoveFileOver(OldOf(*target), *target)) {
            undone = false;
            continue;
        }
        RemoveFile(OldOf(*target));  // still there when it was a second name of the target itself
    }
    return undone;
}

// Moves the new files over the old ones; a file already moved has no new file left.
bool Complete(const FilePair& pair) {
    for (const std::wstring* target : {&pair.first, &pair.second})
        if (FileExists(NewOf(*target)) && !MoveFileOver(NewOf(*target), *target)) return false;
    return true;
}

// Both new files are in place: the old copies go first, the record last, so that a kill in
// between finds the record and only clears up.
void Clear(const FilePair& pair) {
    RemoveFile(OldOf(pair.first));
    RemoveFile(OldOf(pair.second));
    RemoveFile(pair.record);
}

// The old file stays reachable until the pair is complete; a target that does not exist yet
// is kept as an empty file, which every store reads as nothing.
bool KeepOld(const std::wstring& target) {
    return FileExists(target) ? KeepSecondName(target, OldOf(target)) : WriteFileFlushed(OldOf(target), {});
}

}  // namespace

bool FinishFilePair(const FilePair& pair) {
    RemoveFile(pair.record + L".saving");  // a record that was never complete
    if (FileExists(pair.record)) {
        if (Complete(pair)) {
            Clear(pair);
            return true;
        }
        RemoveFile(pair.record);  // a file that cannot be replaced: the old pair stays
    }
    return Undo(pair);
}

std::wstring FilePairFileToRead(const std::wstring& target) {
    return FileExists(OldOf(target)) ? OldOf(target) : target;
}

bool WriteFilePair(const FilePair& pair, const std::string& firstBytes, const std::string& secondBytes) {
    // An old pair still kept aside is the last good one: no new save may take its place.
    if (!FinishFilePair(pair)) return false;
    const bool written = WriteFileFlushed(NewOf(pair.first), firstBytes) &&
                         WriteFileFlushed(NewOf(pair.second), secondBytes) && KeepOld(pair.first) &&
                         KeepOld(pair.second) && WriteFileAtomically(pair.record, kRecordText);
    if (written && Complete(pair)) {
        Clear(pair);
        return true;
    }
    RemoveFile(pair.record);
    Undo(pair);
    return false;
}

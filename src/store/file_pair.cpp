#include "store/file_pair.h"

#include "store/store_file.h"

namespace {

// What the record says, for a person who finds it; only its presence counts.
const char kRecordText[] = "both new files are complete: move them over the old ones\n";

std::wstring NewOf(const std::wstring& target) { return target + L".saving-pair"; }
std::wstring OldOf(const std::wstring& target) { return target + L".previous"; }

// The old files come back (where a save had already replaced one), and nothing of the new pair stays.
// The record is gone before this runs, so a kill in here is undone again at the next start.
void Undo(const FilePair& pair) {
    for (const std::wstring* target : {&pair.first, &pair.second}) {
        if (FileExists(OldOf(*target))) MoveFileOver(OldOf(*target), *target);
        RemoveFile(OldOf(*target));  // still there when it was a second name of the target itself
        RemoveFile(NewOf(*target));
    }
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

void FinishFilePair(const FilePair& pair) {
    RemoveFile(pair.record + L".saving");  // a record that was never complete
    if (FileExists(pair.record)) {
        if (Complete(pair)) {
            Clear(pair);
            return;
        }
        RemoveFile(pair.record);  // a file that cannot be replaced: the old pair stays
    }
    Undo(pair);
}

bool WriteFilePair(const FilePair& pair, const std::string& firstBytes, const std::string& secondBytes) {
    FinishFilePair(pair);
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

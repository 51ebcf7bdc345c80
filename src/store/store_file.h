#pragma once
// Whole-file reads and atomic whole-file writes for the store's files, with paths as wide text.
#include <cstdint>
#include <functional>
#include <string>

enum class FileReadStatus { Read, Missing, Failed };

struct FileBytes {
    FileReadStatus status = FileReadStatus::Missing;
    std::string bytes;
};

// Store files are small; anything larger than this is not one of ours and is not loaded.
constexpr std::uintmax_t kLargestStoreFile = 16u * 1024 * 1024;

FileBytes ReadWholeFile(const std::wstring& path);

// Writes the bytes to a temporary file in the same folder, flushes it to the disk and moves it over
// `path`, so a reader sees either the old file or the whole new one. The folder is never created.
bool WriteFileAtomically(const std::wstring& path, const std::string& bytes);

// Writes the bytes to `path` itself (no temporary file) and flushes them to the disk: for files
// that are moved into place later. False, with nothing left at `path`, when anything failed.
bool WriteFileFlushed(const std::wstring& path, const std::string& bytes);
// Moves a file over another in the same folder, replacing it. Another program (a virus scanner,
// a sync client) often holds a file for a moment, so a refused move is tried again, up to
// kReplaceAttempts times about kReplacePauseMs apart (about a second in all), as the system's own
// copy tools retry. False when the system still refused.
bool MoveFileOver(const std::wstring& from, const std::wstring& to);
constexpr int kReplaceAttempts = 10;
constexpr int kReplacePauseMs = 100;
// The pause after refused attempt n (1..kReplaceAttempts - 1); tests put in their own (one that
// frees the file, or none). Returns the pause it replaces.
using RefusedReplacePause = std::function<void(int attempt)>;
RefusedReplacePause SetRefusedReplacePause(RefusedReplacePause pause);
// Removes a file; true when it is gone (also when it was never there).
bool RemoveFile(const std::wstring& path);
// Makes `copy` a second name of `path` (a hard link), or where links are not possible a flushed
// copy. False when neither could be made.
bool KeepSecondName(const std::wstring& path, const std::wstring& copy);

// Copies a file the program could not understand to "<path>.unreadable-<date>-<time>" before a save
// replaces it, so whatever the user had is not destroyed.
bool KeepUnreadableCopy(const std::wstring& path);

// Number of files written by WriteFileAtomically in this process (diagnostics and benchmarks).
std::uint64_t StoreFilesWritten();

// Folder + relative path; the relative path uses '/' and becomes the platform's separator.
std::wstring JoinPath(const std::wstring& folder, const std::wstring& relative);

bool FileExists(const std::wstring& path);

/*
 * Reads a store file whole and replaces one without leaving it half written. WriteFileFlushed
 * writes and syncs bytes to a file, and MoveFileOver renames that file over its target, retrying
 * when the rename is refused. WriteFileAtomically chains the two through a ".saving" file beside
 * the target and counts each success. Wide paths pass unchanged on Windows and go through UTF-8
 * elsewhere. The pause between refused renames is a process-wide function that
 * SetRefusedReplacePause can swap.
 */
#include "store/store_file.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "model/text_codec.h"

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr wchar_t kSeparator = L'\\';
fs::path ToFsPath(const std::wstring& path) { return fs::path(path); }
FILE* OpenForWriting(const fs::path& path) { return _wfopen(path.c_str(), L"wb"); }
// _commit and fsync push the system's buffered data to the disk, where fflush only empties the C
// library's buffer.
int FlushToDisk(FILE* file) { return _commit(_fileno(file)); }
#else
constexpr wchar_t kSeparator = L'/';
// Paths here are narrow, so the wide text becomes a UTF-8 path.
fs::path ToFsPath(const std::wstring& path) { return fs::u8path(WideToUtf8(path)); }
FILE* OpenForWriting(const fs::path& path) { return std::fopen(path.c_str(), "wb"); }
int FlushToDisk(FILE* file) { return fsync(fileno(file)); }
#endif

// Atomic, so saves made from any thread are counted.
std::atomic<std::uint64_t> g_filesWritten{0};

RefusedReplacePause g_replacePause = [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(kReplacePauseMs)); };

}  // namespace

FileBytes ReadWholeFile(const std::wstring& path) {
    FileBytes result;
    std::error_code error;
    const fs::path file = ToFsPath(path);
    const fs::file_status status = fs::status(file, error);
    // A file that is absent, or whose status could not be read, stays Missing. Every later early
    // return reports Failed.
    if (!fs::exists(status)) return result;
    result.status = FileReadStatus::Failed;
    if (!fs::is_regular_file(status)) return result;
    const std::uintmax_t size = fs::file_size(file, error);
    // A file larger than 16 MiB, or whose size cannot be read, is refused before any memory is
    // reserved.
    if (error || size > kLargestStoreFile) return result;
    std::ifstream in(file, std::ios::binary);
    if (!in) return result;
    result.bytes.resize(static_cast<size_t>(size));
    in.read(result.bytes.data(), static_cast<std::streamsize>(size));
    // The file may have shrunk between the size query and the read.
    result.bytes.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) return result;
    result.status = FileReadStatus::Read;
    return result;
}

bool WriteFileFlushed(const std::wstring& path, const std::string& bytes) {
    if (path.empty()) return false;
    const fs::path target = ToFsPath(path);
    FILE* file = OpenForWriting(target);
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Each step is written as "step == 0 && ok", so it still runs after an earlier failure and the
    // file is always closed. ok records whether any step failed.
    ok = std::fflush(file) == 0 && ok;
    ok = FlushToDisk(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        std::error_code error;
        // A partial file is removed, so a failure leaves nothing at the path.
        fs::remove(target, error);
    }
    return ok;
}

bool MoveFileOver(const std::wstring& from, const std::wstring& to) {
    // With 10 attempts, a rename refused nine times pauses after attempts 1 to 9 and succeeds on
    // the tenth. A tenth refusal returns false without pausing.
    for (int attempt = 1;; ++attempt) {
        std::error_code error;
        fs::rename(ToFsPath(from), ToFsPath(to), error);
        if (!error) return true;
        if (attempt == kReplaceAttempts) return false;
        g_replacePause(attempt);
    }
}

RefusedReplacePause SetRefusedReplacePause(RefusedReplacePause pause) {
    // After the swap, `pause` holds the previous function, which is returned to the caller.
    std::swap(g_replacePause, pause);
    return pause;
}

bool RemoveFile(const std::wstring& path) {
    std::error_code error;
    fs::remove(ToFsPath(path), error);
    return !error;
}

bool KeepSecondName(const std::wstring& path, const std::wstring& copy) {
    std::error_code error;
    const fs::path from = ToFsPath(path), to = ToFsPath(copy);
    // Any existing `copy` is removed first because create_hard_link fails when the target exists.
    // This remove's error is overwritten by the link attempt.
    fs::remove(to, error);
    fs::create_hard_link(from, to, error);
    if (!error) return true;
    // When no link can be made, the bytes are copied instead.
    const FileBytes bytes = ReadWholeFile(path);
    return bytes.status == FileReadStatus::Read && WriteFileFlushed(copy, bytes.bytes);
}

bool WriteFileAtomically(const std::wstring& path, const std::string& bytes) {
    if (path.empty()) return false;
    // The temporary sits beside the target, so the rename stays within one folder and volume.
    const std::wstring temporary = path + L".saving";
    if (!WriteFileFlushed(temporary, bytes)) return false;
    if (!MoveFileOver(temporary, path)) {
        // A temporary that could not be moved into place is not left behind.
        RemoveFile(temporary);
        return false;
    }
    ++g_filesWritten;
    return true;
}

bool KeepUnreadableCopy(const std::wstring& path) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char stamp[32];
    // The stamp is year, month, day, a dash, then hour, minute and second: 15 characters, well
    // within the 32-byte buffer.
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    fs::path aside = ToFsPath(path);
    aside += ".unreadable-";
    aside += stamp;
    std::error_code error;
    // overwrite_existing means two copies made within the same second replace each other.
    fs::copy_file(ToFsPath(path), aside, fs::copy_options::overwrite_existing, error);
    return !error;
}

std::uint64_t StoreFilesWritten() { return g_filesWritten.load(); }

std::wstring JoinPath(const std::wstring& folder, const std::wstring& relative) {
    std::wstring path = folder;
    // A separator is added only when the folder is non-empty and has none at its end. For example,
    // on Windows, "C:\App" joined with "/lang/Lang_en.ini" gives "C:\App\lang\Lang_en.ini".
    if (!path.empty() && path.back() != L'/' && path.back() != L'\\') path += kSeparator;
    size_t start = 0;
    while (start < relative.size() && (relative[start] == L'/' || relative[start] == L'\\')) ++start;
    for (size_t i = start; i < relative.size(); ++i)
        path += (relative[i] == L'/' || relative[i] == L'\\') ? kSeparator : relative[i];
    return path;
}

bool FileExists(const std::wstring& path) {
    std::error_code error;
    return fs::exists(ToFsPath(path), error);
}

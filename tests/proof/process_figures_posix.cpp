/*
 * Reads the process's figures from /proc: descriptors by listing /proc/self/fd, threads and
 * resident memory from /proc/self/status.
 */
#include <dirent.h>

#include <fstream>
#include <string>

#include "proof/process_figures.h"

const char* const kHandleWord = "file descriptors";
const long kLateHandles = 0;  // mutexes and condition variables hold no descriptor

namespace {
// Parses the number after the first line starting with `name`: "VmRSS:   1234 kB" gives 1234,
// since stol skips the blanks and stops at " kB"; -1 when no line matches.
long StatusField(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, name.size(), name) == 0) return std::stol(line.substr(name.size()));
    return -1;
}
}  // namespace

ProcessFigures MeasureProcess() {
    ProcessFigures figures;
    if (DIR* fds = opendir("/proc/self/fd")) {
        while (readdir(fds)) ++figures.handles;
        closedir(fds);
        figures.handles -= 3;  // ".", ".." and the descriptor of the listing itself
    }
    figures.threads = StatusField("Threads:");
    figures.memoryKb = StatusField("VmRSS:");
    return figures;
}

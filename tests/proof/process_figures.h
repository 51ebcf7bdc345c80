#pragma once
// What the process holds right now, for the soak's before-and-after figures.
struct ProcessFigures {
    long handles = 0;   // open file descriptors (Linux) or GetProcessHandleCount (Windows)
    long threads = 0;
    long memoryKb = 0;  // resident set (Linux) or private bytes (Windows)
};

ProcessFigures MeasureProcess();
// What `handles` counts on this platform, for the printed figures.
extern const char* const kHandleWord;

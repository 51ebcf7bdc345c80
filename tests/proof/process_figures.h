#pragma once
// What the process holds right now, for the soak's before-and-after figures.
struct ProcessFigures {
    long handles = 0;   // open file descriptors (Linux) or entries in the system handle table (Windows)
    long threads = 0;
    long memoryKb = 0;  // resident set (Linux) or committed private memory (Windows)
};

ProcessFigures MeasureProcess();
// What `handles` counts on this platform, for the printed figures.
extern const char* const kHandleWord;
// Handles the platform's thread library may still make at any later moment, once each: the most a
// soak may end above its warmed-up figure without a leak.
extern const long kLateHandles;

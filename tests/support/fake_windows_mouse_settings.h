#pragma once
// Windows' pointer settings as a test sets them up: plain values, every change recorded in order.
// The pointer-speed call can be held at a gate, so a test sees an apply worker still running.
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "pages/system/windows_mouse_settings.h"

class FakeWindowsMouseSettings : public WindowsMouseSettings {
public:
    // What Windows answers.
    int speed = 10;
    MouseTriple acceleration{6, 10, 1};
    int wheelLines = 3;

    int PointerSpeed() override { return speed; }
    MouseTriple Acceleration() override { return acceleration; }
    int WheelLines() override { return wheelLines; }

    void SetPointerSpeed(int value) override {
        std::unique_lock<std::mutex> lock(mutex_);
        speedCallsEntered_++;
        entered_.notify_all();
        opened_.wait(lock, [this] { return gateOpen_; });
        changes_.push_back("speed " + std::to_string(value));
    }
    void SetAcceleration(const MouseTriple& t) override {
        Record("acceleration " + std::to_string(t[0]) + " " + std::to_string(t[1]) + " " + std::to_string(t[2]));
    }
    void SetWheelLines(int lines) override { Record("wheel " + std::to_string(lines)); }
    void SetDoubleClickTime(int ms) override { Record("double-click " + std::to_string(ms)); }
    void OpenMouseControlPanel() override { Record("control panel"); }

    // Every change so far, in the order Windows got them.
    std::vector<std::string> Changes() {
        std::lock_guard<std::mutex> lock(mutex_);
        return changes_;
    }
    void ClearChanges() {
        std::lock_guard<std::mutex> lock(mutex_);
        changes_.clear();
    }

    // Holds every pointer-speed call until OpenGate.
    void CloseGate() {
        std::lock_guard<std::mutex> lock(mutex_);
        gateOpen_ = false;
    }
    void OpenGate() {
        std::lock_guard<std::mutex> lock(mutex_);
        gateOpen_ = true;
        opened_.notify_all();
    }
    // Waits until `count` pointer-speed calls have begun (held or not).
    void WaitForSpeedCalls(int count) {
        std::unique_lock<std::mutex> lock(mutex_);
        entered_.wait(lock, [&] { return speedCallsEntered_ >= count; });
    }

private:
    void Record(std::string change) {
        std::lock_guard<std::mutex> lock(mutex_);
        changes_.push_back(std::move(change));
    }

    std::mutex mutex_;
    std::condition_variable opened_;
    std::condition_variable entered_;
    bool gateOpen_ = true;
    int speedCallsEntered_ = 0;
    std::vector<std::string> changes_;
};

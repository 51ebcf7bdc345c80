#pragma once
// Recording keyboard keys into the macro being edited, and catching a single key for an insert.
// Fed with the key events the keyboard hook reports and a monotonic millisecond clock; the hook
// itself and the record button belong to the macro page.
#include <cstdint>
#include <string>

#include "pages/macro/key_down_latches.h"
#include "pages/macro/key_event_message.h"
#include "model/macro_model.h"
#include "model/monotonic_clock.h"

// The macro page's event list and captured-key display, as recording uses them.
class MacroRecorderView {
public:
    virtual ~MacroRecorderView() = default;
    virtual void ClearEventLines() = 0;
    // Adds a line at the end of the event list and scrolls the list one line down.
    virtual void AppendEventLine(const std::wstring& line) = 0;
    // The key caught for an insert.
    virtual void ShowCapturedKey(const std::wstring& name) = 0;
};

namespace macro_recording {
constexpr int kMeasuredDelay = 0;
constexpr int kFixedDelay = 1;
constexpr int kNoDelay = 2;
constexpr size_t kLineLength = 9;        // characters of a key name on an event line
constexpr size_t kFixedDelayLength = 9;  // characters of the fixed-delay box that count
constexpr size_t kCapturedLength = 9;
}  // namespace macro_recording

// What became of a key event.
enum class RecordedKey {
    Recorded,  // recorded, or caught for an insert, or not one of ours
    Full,      // not recorded: the macro holds what one upload carries, and recording stopped
};

class MacroRecorder {
public:
    MacroRecorder(MacroEditBuffer& buffer, KeyDownLatches& latches, MillisecondClock clock, MacroRecorderView& view);

    // Recording replaces the whole event sequence of the macro being edited.
    void StartRecording();
    // The recorded events stay in the edit buffer.
    void StopRecording() { recording_ = false; }
    bool Recording() const { return recording_; }

    // The current text of the fixed-delay box.
    void SetFixedDelayText(const std::wstring& text);

    // One key the hook reported. Keys outside the key-name table are ignored. An event is taken
    // only while the macro keeps room for the release of every key held (each with its delay);
    // when it has none, the held keys are released and recording stops: a macro that stops at the
    // limit does not end with a key held down.
    RecordedKey OnKeyEvent(const KeyEventMessage& event);

    // Appends one event to the buffer and its line to the list. A delay is refused while the buffer
    // holds no events (a macro never starts with a wait); false then.
    bool AddRecordedEvent(const std::wstring& keyname, const std::wstring& keycode, const std::wstring& flag);

    // The key caught while not recording: its name and its usage as "%x" text.
    const std::wstring& CapturedKeyName() const { return capturedName_; }
    const std::wstring& CapturedKeyCode() const { return capturedCode_; }
    void ClearCapturedKey();

private:
    void RecordWithDelay(const std::wstring& name, const std::wstring& code, const std::wstring& flag);
    // The delay recorded before an event at `now` in milliseconds, empty when delays are not
    // recorded; and the one before each release that closes a macro at the limit.
    std::wstring DelayAt(int64_t now) const;
    std::wstring ClosingDelay() const;
    // Whether an event of `flag` for the key of usage `code`, with the wait before it (split as the upload splits a long one),
    // still fits in one upload with room for a release of every key then held, the new one too.
    bool Fits(int64_t now, const std::wstring& code, const std::wstring& flag) const;
    // Recording stopped at the limit: every key still held is released, in the room kept for it.
    void ReleaseHeldKeys();

    MacroEditBuffer& buffer_;
    KeyDownLatches& latches_;
    MillisecondClock clock_;
    MacroRecorderView& view_;

    bool recording_ = false;
    int64_t lastEvent_ = 0;
    std::wstring fixedDelayText_;
    std::wstring capturedName_;
    std::wstring capturedCode_;
};

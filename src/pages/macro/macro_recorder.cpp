/*
 * Records key events into the page's edit buffer while recording, and outside recording captures
 * one key-down for a key-event insert. Before each press or release, Fits checks that the buffer
 * with its delay, the new event and every release still owed would fit one upload; if not, the
 * owed releases are appended and recording stops with Full. Delays follow the buffer's delay mode:
 * none, the measured clock gap, or the fixed box value. lastEvent_ holds the tick of the last
 * recorded key, and the next measured delay counts from it.
 */
#include "pages/macro/macro_recorder.h"

#include <algorithm>

#include "device/macro_upload.h"
#include "model/key_names.h"
#include "model/text_codec.h"
#include "pages/macro/macro_insert_types.h"

namespace {
const wchar_t* const kDelayName = L"Time";
const wchar_t* const kDelayFlag = L"9";
const wchar_t* const kKeyDownFlag = L"1";
const wchar_t* const kKeyUpFlag = L"2";

// The wait between two ticks of the monotonic clock. It never runs backwards; a clock that did
// (a broken source) records no wait rather than a negative one.
int64_t MeasuredDelay(int64_t earlier, int64_t later) { return later > earlier ? later - earlier : 0; }

MacroEvent MakeEvent(const std::wstring& keyname, const std::wstring& keycode, const std::wstring& flag) {
    MacroEvent event;
    event.keyname = keyname;
    event.keycode = keycode;
    event.flag = flag;
    return event;
}
}  // namespace

MacroRecorder::MacroRecorder(MacroEditBuffer& buffer, KeyDownLatches& latches, MillisecondClock clock,
                             MacroRecorderView& view)
    : buffer_(buffer), latches_(latches), clock_(std::move(clock)), view_(view) {}

void MacroRecorder::StartRecording() {
    latches_.Clear();
    recording_ = true;
    buffer_.events.clear();
    buffer_.macrokeynum = 0;
    view_.ClearEventLines();
}

void MacroRecorder::SetFixedDelayText(const std::wstring& text) {
    fixedDelayText_ = CutToCharacters(text, macro_recording::kFixedDelayLength);
}

RecordedKey MacroRecorder::OnKeyEvent(const KeyEventMessage& event) {
    const int entry = LookupKeyByVirtualKey(event.virtualKey);
    // A key with no name-table entry is ignored and reported as Recorded, so recording goes on.
    if (entry < 0) return RecordedKey::Recorded;
    const std::wstring name = KeyNameTable[entry].name;
    const std::wstring code = UsageText(KeyNameTable[entry].usage);

    if (!recording_) {
        // Outside recording only a key-down counts: it picks the key of a key-event insert.
        if (event.kind != key_event_message::kKeyDown) return RecordedKey::Recorded;
        // Kept until ClearCapturedKey; the page's insert reads them through CapturedKeyName and
        // CapturedKeyCode.
        capturedName_ = CutToCharacters(name, macro_recording::kCapturedLength);
        capturedCode_ = CutToCharacters(code, macro_recording::kCapturedLength);
        view_.ShowCapturedKey(capturedName_);
        return RecordedKey::Recorded;
    }

    const bool down = event.kind == key_event_message::kKeyDown;
    // The check runs before anything is added, so a refused key changes the buffer only by the
    // releases that close it.
    if ((down || event.kind == key_event_message::kKeyUp) && !Fits(clock_(), code, down ? kKeyDownFlag : kKeyUpFlag)) {
        ReleaseHeldKeys();
        recording_ = false;
        return RecordedKey::Full;
    }
    if (event.kind == key_event_message::kKeyUp) {
        RecordWithDelay(name, code, kKeyUpFlag);
    } else if (event.kind == key_event_message::kKeyDown) {
        if (!buffer_.events.empty()) {
            RecordWithDelay(name, code, kKeyDownFlag);
        } else {
            // The first key gets no delay before it; it only starts the clock the next measured
            // delay counts from.
            lastEvent_ = clock_();
            AddRecordedEvent(name, code, kKeyDownFlag);
        }
    }
    return RecordedKey::Recorded;
}

std::wstring MacroRecorder::DelayAt(int64_t now) const {
    // Empty means no delay event is written; the other modes give a number as text, a fixed delay
    // never below 0.
    if (buffer_.delaymode == macro_recording::kNoDelay) return {};
    if (buffer_.delaymode == macro_recording::kMeasuredDelay) return std::to_wstring(MeasuredDelay(lastEvent_, now));
    if (buffer_.delaymode == macro_recording::kFixedDelay) return std::to_wstring(std::max(0, LeadingInt(fixedDelayText_)));
    return L"0";  // a delay mode from a damaged file waits 0 ms
}

std::wstring MacroRecorder::ClosingDelay() const {
    // The releases that close a full recording wait 0 ms in measured mode rather than the time
    // since the last key; other modes wait as between keys.
    return buffer_.delaymode == macro_recording::kMeasuredDelay ? L"0" : DelayAt(lastEvent_);
}

bool MacroRecorder::Fits(int64_t now, const std::wstring& code, const std::wstring& flag) const {
    MacroEntry grown = buffer_;
    const std::wstring delay = DelayAt(now);
    // A delay counts only after an existing event, as AddRecordedEvent drops a delay at the start.
    if (!grown.events.empty() && !delay.empty()) grown.events.push_back(MakeEvent(kDelayName, delay, kDelayFlag));
    grown.events.push_back(MakeEvent(L"", code, flag));
    grown.macrokeynum = static_cast<int>(grown.events.size());
    return FitsOneUploadClosed(grown, ClosingDelay());
}

void MacroRecorder::ReleaseHeldKeys() {
    for (const MacroEvent& release : ReleasesOwed(buffer_.events)) {
        const std::wstring delay = ClosingDelay();
        if (!delay.empty()) AddRecordedEvent(kDelayName, delay, kDelayFlag);
        AddRecordedEvent(release.keyname, release.keycode, release.flag);
    }
}

void MacroRecorder::RecordWithDelay(const std::wstring& name, const std::wstring& code, const std::wstring& flag) {
    const int64_t now = clock_();
    const std::wstring delay = DelayAt(now);
    // A key released first, held since before the start, gets no delay: the buffer refuses it.
    if (!delay.empty()) AddRecordedEvent(kDelayName, delay, kDelayFlag);
    AddRecordedEvent(name, code, flag);
    lastEvent_ = now;
}

bool MacroRecorder::AddRecordedEvent(const std::wstring& keyname, const std::wstring& keycode, const std::wstring& flag) {
    const bool isDelay = flag == kDelayFlag;
    if (isDelay && buffer_.events.empty()) return false;
    buffer_.events.push_back(MakeEvent(keyname, keycode, flag));
    // Kept equal to the number of events, one added event at a time.
    buffer_.macrokeynum += 1;
    view_.AppendEventLine(isDelay ? DelayLineText(keycode) : CutToCharacters(keyname, macro_recording::kLineLength));
    return true;
}

void MacroRecorder::ClearCapturedKey() {
    capturedName_.clear();
    capturedCode_.clear();
}

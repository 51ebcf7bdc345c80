/*
 * Carries a command from a second copy of the program to the running copy, and its answer back,
 * through WM_COPYDATA. The second copy makes a message-only answer window whose user data points
 * at an AnswerBox. It finds the running copy's main dialog by class and title and sends the
 * payload with a timeout. TakeForwardedCommand, in the running copy, decodes and runs the command,
 * sends the line back to the answer window, and returns the answered base plus the exit code.
 * WaitForTurn decides from the program's mutex and that main window whether a command goes to
 * another copy at all.
 */
#include "app/command_line/second_copy_win32.h"

#include <cstdlib>

#include "app/command_line/forwarded_command.h"
#include "page_host/resource_ids.h"
#include "model/text_codec.h"

namespace {

const wchar_t kAnswerClass[] = L"Velmora_driver command answer";
const wchar_t kDialogClass[] = L"#32770";
constexpr DWORD kWaitForWindowMs = 10000;  // a copy that is starting shows its window within this
constexpr DWORD kPollMs = 100;
// A command copy ends within this (a long macro upload through a slow receiver included).
constexpr DWORD kWaitForTurnMs = 60000;
constexpr UINT kCommandTimeoutMs = 60000;  // a long macro upload included
constexpr UINT kAnswerTimeoutMs = 5000;

struct AnswerBox {
    std::optional<std::wstring> line;
};

LRESULT CALLBACK AnswerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPYDATA) {
        // The pointer is set only after CreateWindowExW returns, so a message that comes earlier
        // finds null and is refused.
        auto* box = reinterpret_cast<AnswerBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (box && data && data->dwData == forwarded_command::kAnswerTag) {
            box->line = DecodeCommandAnswer(data->lpData, data->cbData);
            // TRUE only for an answer that decoded; a malformed one leaves box->line empty.
            return box->line ? TRUE : FALSE;
        }
        return FALSE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

HWND RunningWindow(HINSTANCE instance) {
    wchar_t title[100] = {};
    LoadStringW(instance, IDS_APP_TITLE, title, 100);
    // The running copy's main window is a dialog of class #32770 titled with the program's title
    // string.
    return FindWindowW(kDialogClass, title);
}

HWND FindRunningWindow(HINSTANCE instance) {
    // Looks every 100 ms, 101 times from 0 to 10000 ms, for a copy that is still starting.
    for (DWORD waited = 0;; waited += kPollMs) {
        if (HWND window = RunningWindow(instance)) return window;
        if (waited >= kWaitForWindowMs) return nullptr;
        Sleep(kPollMs);
    }
}

}  // namespace

Turn WaitForTurn(HINSTANCE instance, HANDLE mutex) {
    for (DWORD waited = 0; waited < kWaitForTurnMs; waited += kPollMs) {
        if (RunningWindow(instance)) return Turn::WindowCopyRuns;
        // A copy that ended without letting go leaves the mutex abandoned: ours all the same.
        const DWORD wait = WaitForSingleObject(mutex, kPollMs);
        if (wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED) return Turn::Ours;
        // A failed wait returns at once, so the sleep keeps each round near kPollMs and the 60
        // seconds real.
        if (wait == WAIT_FAILED) Sleep(kPollMs);
    }
    return RunningWindow(instance) ? Turn::WindowCopyRuns : Turn::NoTurn;
}

void SendCommandAnswer(uintptr_t window, const std::wstring& line) {
    HWND target = reinterpret_cast<HWND>(window);
    // The handle comes from another process's payload, so the line goes only to a live window of
    // the answer class. A hung window is given up after kAnswerTimeoutMs.
    if (!window || !IsWindow(target) || ClassOf(target) != kAnswerClass) return;
    std::vector<uint8_t> payload = EncodeCommandAnswer(line);
    COPYDATASTRUCT data{forwarded_command::kAnswerTag, static_cast<DWORD>(payload.size()), payload.data()};
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(target, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, kAnswerTimeoutMs,
                        &ignored);
}

std::optional<CommandOutcome> ForwardToRunningCopy(HINSTANCE instance, const std::vector<std::wstring>& args) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = AnswerWindowProc;
    wc.hInstance = instance;
    wc.lpszClassName = kAnswerClass;
    RegisterClassW(&wc);
    AnswerBox box;
    // Without an answer window the command still goes, naming window 0, and the outcome's line
    // stays empty.
    HWND answer = CreateWindowExW(0, kAnswerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    if (answer) SetWindowLongPtrW(answer, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&box));

    std::optional<CommandOutcome> outcome;
    if (HWND running = FindRunningWindow(instance)) {
        std::vector<uint8_t> payload = EncodeForwardedCommand(reinterpret_cast<uintptr_t>(answer), args);
        COPYDATASTRUCT data{forwarded_command::kCommandTag, static_cast<DWORD>(payload.size()), payload.data()};
        DWORD_PTR result = 0;
        // While it waits, this thread still takes the answer sent to its window.
        if (SendMessageTimeoutW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG,
                                kCommandTimeoutMs, &result)) {
            const intptr_t code = static_cast<intptr_t>(result) - forwarded_command::kAnsweredBase;
            // A result of 0 means refused, and anything outside the answered base plus 0..2 is not
            // taken as an answer. For example, 0x5602 gives code 2, kMouseUnreachable.
            if (result != 0 && code >= exit_code::kDone && code <= exit_code::kMouseUnreachable)
                outcome = CommandOutcome{static_cast<int>(code), box.line.value_or(L"")};
        }
    }
    // Destroyed before returning, because its user data points at `box` on this stack.
    if (answer) DestroyWindow(answer);
    return outcome;
}

void WriteConsoleLine(const std::wstring& line, bool isError) {
    // A failed attach is ignored, so output redirected to a file or pipe still gets the line
    // below.
    AttachConsole(ATTACH_PARENT_PROCESS);
    HANDLE out = GetStdHandle(isError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (!out || out == INVALID_HANDLE_VALUE) return;
    std::wstring text = line;
    if (text.empty() || text.back() != L'\n') text += L'\n';
    DWORD mode = 0, written = 0;
    // GetConsoleMode succeeds only on a console, which takes the wide text as it is; a file or
    // pipe gets UTF-8 bytes.
    if (GetConsoleMode(out, &mode)) {
        WriteConsoleW(out, text.c_str(), static_cast<DWORD>(text.size()), &written, nullptr);
    } else {
        const std::string bytes = WideToUtf8(text);  // a file or a pipe
        WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    }
}

std::vector<std::wstring> ProgramArguments() {
    // The runtime has split the command line already (the program is built for wide entry).
    std::vector<std::wstring> args;
    // Index 0 is the program's own name; with no wide argument vector the list stays empty.
    for (int i = 1; i < __argc && __wargv; ++i) args.push_back(__wargv[i]);
    return args;
}

// A relative FILE is resolved against this copy's current folder. args[2] is the FILE of both
// options that take one.
std::vector<std::wstring> WithFullFilePath(std::vector<std::wstring> args, const ProgramCommand& command) {
    if (command.file.empty() || args.size() < 3) return args;
    // The first call gives the size including the terminating NUL, and the second gives the length
    // without it. If `written >= needed`, the path did not fit and the arguments stay as they
    // were.
    const DWORD needed = GetFullPathNameW(command.file.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return args;
    std::wstring full(needed, L'\0');
    const DWORD written = GetFullPathNameW(command.file.c_str(), needed, full.data(), nullptr);
    if (written == 0 || written >= needed) return args;
    full.resize(written);
    args[2] = full;
    return args;
}

LONG_PTR TakeForwardedCommand(const COPYDATASTRUCT* data, ProfileCommandTarget& target,
                              const std::function<void(const std::wstring&)>& trace) {
    // Another process wrote this: anything but a well-formed command is refused whole.
    const std::optional<ForwardedCommand> forwarded =
        data && data->dwData == forwarded_command::kCommandTag ? DecodeForwardedCommand(data->lpData, data->cbData)
                                                                : std::nullopt;
    if (!forwarded) {
        trace(L"copied data refused");
        return 0;
    }
    const CommandOutcome outcome = RunProgramCommand(forwarded->command, target);
    trace(L"command from another copy: " + outcome.line);
    // The answer goes out while the second copy still waits in SendMessageTimeoutW. That copy
    // takes it then, so its box holds the line before it reads this result.
    SendCommandAnswer(static_cast<uintptr_t>(forwarded->answerWindow), outcome.line);
    return forwarded_command::kAnsweredBase + outcome.exitCode;
}

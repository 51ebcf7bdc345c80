// The language switch, many times over in the running program: the process must end with the GDI
// objects and the private memory it had after the first switches. Each switch reloads every image
// that depends on the language, so an image not freed at a switch shows at once (a page background
// is about 2.6 MB).
//
// The program runs as it does for a user, on the simulated mouse over the cable, from this
// executable's folder (a copy of the product folder). A second thread clicks the language button
// and then the picker's other language, with the window messages a click sends.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include "page_host/resource_ids.h"
#include "app/shell/velmora_program_win32.h"
#include "device/simulated_mouse.h"
#include "proof/process_figures.h"
#include "support/gdi_objects_win32.h"

namespace {

struct Figures {
    long gdi = 0;
    long memoryKb = 0;
};

// The least of a few samples once the windows have painted: a paint holds a brush or a font for
// its moment.
Figures Settled() {
    Figures least{LONG_MAX, LONG_MAX};
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        least.gdi = std::min(least.gdi, GdiObjectsOfThisProcess());
        least.memoryKb = std::min(least.memoryKb, MeasureProcess().memoryKb);
    }
    return least;
}

struct Found {
    HWND window = nullptr;
    int pages = 0;
};

BOOL CALLBACK CountPage(HWND child, LPARAM p) {
    auto* found = reinterpret_cast<Found*>(p);
    wchar_t cls[16] = {};
    GetClassNameW(child, cls, 16);
    if (GetAncestor(child, GA_PARENT) == found->window && lstrcmpW(cls, L"#32770") == 0) ++found->pages;
    return TRUE;
}

BOOL CALLBACK FindMainDialog(HWND w, LPARAM p) {
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid != GetCurrentProcessId() || !GetDlgItem(w, IDC_INDEX_LANGUAGE)) return TRUE;
    auto* found = reinterpret_cast<Found*>(p);
    found->window = w;
    EnumChildWindows(w, CountPage, p);
    return FALSE;
}

// The main dialog of this process, once it has its pages (they are made after the first paint).
HWND MainDialogWithPages() {
    Found found;
    EnumWindows(FindMainDialog, reinterpret_cast<LPARAM>(&found));
    return found.pages >= 4 ? found.window : nullptr;
}

BOOL CALLBACK FindPicker(HWND w, LPARAM p) {
    if (!IsWindowVisible(w) || !GetDlgItem(w, IDC_LANG_ZH) || !GetDlgItem(w, IDC_LANG_EN)) return TRUE;
    *reinterpret_cast<HWND*>(p) = w;
    return FALSE;
}

HWND VisibleLanguagePicker(HWND dialog) {
    HWND picker = nullptr;
    EnumThreadWindows(GetWindowThreadProcessId(dialog, nullptr), FindPicker, reinterpret_cast<LPARAM>(&picker));
    return picker;
}

void Click(HWND window, int id) {
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

// Opens the picker (the button does nothing until the mouse is reachable) and picks `language`.
bool SwitchTo(HWND dialog, int language) {
    for (int tries = 0; tries < 100; ++tries) {
        Click(dialog, IDC_INDEX_LANGUAGE);
        if (HWND picker = VisibleLanguagePicker(dialog)) {
            Click(picker, language == 0 ? IDC_LANG_ZH : IDC_LANG_EN);
            return !IsWindowVisible(picker);  // a choice hides the picker
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

int Switch(HWND dialog, long switches) {
    int language = 1;
    // Both languages once: whatever is made on first need is made now.
    for (int i = 0; i < 2; ++i, language = 1 - language)
        if (!SwitchTo(dialog, language)) return std::printf("language switch soak FAILED: no picker\n"), 1;
    const Figures before = Settled();
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < switches; ++i, language = 1 - language)
        if (!SwitchTo(dialog, language)) return std::printf("language switch soak FAILED: no picker at %ld\n", i), 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const Figures after = Settled();

    std::printf("language switch soak: %ld switches in %.1f s\n", switches, seconds);
    std::printf("  before  %ld GDI objects, %ld KB private memory\n", before.gdi, before.memoryKb);
    std::printf("  after   %ld GDI objects, %ld KB private memory\n", after.gdi, after.memoryKb);
    // One page background not freed per switch is 2.6 MB; the heap may move by a little.
    const long kMemoryToleranceKb = 1024;
    if (after.gdi > before.gdi || after.memoryKb > before.memoryKb + kMemoryToleranceKb) {
        std::printf("language switch soak FAILED: the figures grew\n");
        return 1;
    }
    std::printf("language switch soak passed\n");
    return 0;
}

int Drive(long switches) {
    HWND dialog = nullptr;
    for (int i = 0; i < 600 && !(dialog = MainDialogWithPages()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!dialog) {
        std::printf("language switch soak FAILED: the main dialog with its pages did not appear\n");
        std::fflush(stdout);
        std::_Exit(1);  // the program's loop would wait for ever
    }
    const int verdict = Switch(dialog, switches);
    PostMessageW(dialog, WM_COMMAND, IDM_EXIT, 0);
    return verdict;
}

}  // namespace

int main(int argc, char** argv) {
    const long switches = argc > 1 ? std::atol(argv[1]) : 100;
    int verdict = 1;
    std::thread driver([&] { verdict = Drive(switches); });
    VelmoraProgram program(GetModuleHandleW(nullptr), [](const std::wstring&, std::function<void()>) -> std::unique_ptr<HidTransport> {
        return std::make_unique<SimulatedMouse>();  // the mouse on the cable
    });
    program.Run();
    driver.join();
    std::fflush(stdout);
    return verdict;
}

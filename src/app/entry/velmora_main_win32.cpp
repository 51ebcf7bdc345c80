// Entry point of both programs; they differ only in the transport they link.
#include <windows.h>

#include "app/entry/program_transport.h"
#include "app/frame_window_win32.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    std::unique_ptr<HidTransport> transport = MakeProgramTransport();
    return RunProgram(instance, *transport);
}

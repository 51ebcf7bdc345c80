// Entry point of both programs; they differ only in the transport they link.
#include <windows.h>

#include "app/entry/program_transport.h"
#include "app/frame_window_win32.h"
#include "app/index_dlg_win32.h"
#include "app/program_model.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    std::unique_ptr<HidTransport> transport = MakeProgramTransport();
    int code = RunProgram(instance, *transport);
    // The listening thread and the channel go before the device they talk to.
    ShutDownIndexDlg();
    InstallProgramModel(nullptr);
    return code;
}

// Entry point of both programs; they differ only in the transport they link.
#include <windows.h>

#include "app/entry/program_transport.h"
#include "app/command_line/second_copy_win32.h"
#include "app/shell/velmora_program_win32.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    VelmoraProgram program(instance, MakeProgramTransport);
    return program.Run(ProgramArguments());
}

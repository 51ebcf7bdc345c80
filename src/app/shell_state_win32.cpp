/*
 * Hands out the one ShellState, made on first call.
 */
#include "app/shell_state_win32.h"

ShellState& Shell() {
    static ShellState state;
    return state;
}

#pragma once
// The program's one pointer page, working on the program's model: its profile, its device link,
// its profile file and its language. Created (without a window) on first use.
#include "pages/pointer/point_dlg_win32.h"

PointDlg& ThePointPage();

/*
 * Builds the program's one pointer page on first call, wired to the program model's profile, link,
 * store and language.
 */
#include "pages/pointer/point_page_instance_win32.h"

#include "app/program_model.h"

PointDlg& ThePointPage() {
    static PointDlg page({Program().profile, Program().link, [] { Program().store.SaveProfile(); },
                          [] { return Program().config.language; }});
    return page;
}

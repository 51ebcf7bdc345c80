#include "app/startup_settings_win32.h"

#include <memory>

#include "app/program_model.h"
#include "app/shell_state_win32.h"
#include "model/text_codec.h"

void LoadStartupSettings(const std::wstring& programFolder) {
    // Files written by older tools in the system code page still load.
    UseSystemCodePageForLegacyText();
    if (!HasProgramModel()) InstallProgramModel(std::make_unique<ProgramModel>(*Shell().transport, programFolder));
    ProgramModel& model = Program();
    model.store.ReadConfig();
    model.store.LoadLanguage();
}

#include "pages/system/restore_defaults.h"

#include "device/command_set.h"

void RestoreFactoryDefaults(const RestoreDefaultsParts& parts) {
    parts.store.RestoreKeyDefaults(true);
    if (parts.restorePointerDefaults) parts.restorePointerDefaults();
    parts.systemPage.ApplyFactoryDefaults();
    parts.saveProfile();
    FactoryReset(parts.link);
}

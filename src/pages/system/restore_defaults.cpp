/*
 * Applies the factory reset in a fixed order: key defaults, key page, pointer page, system page,
 * one save, then the mouse's reset command.
 */
#include "pages/system/restore_defaults.h"

#include "device/command_set.h"
#include "store/profile_store.h"

void RestoreFactoryDefaults(const RestoreDefaultsParts& parts) {
    RestoreKeyDefaults(parts.profile, parts.words, true);
    // The two page callbacks may be empty and are then skipped.
    if (parts.showKeyDefaults) parts.showKeyDefaults();
    if (parts.restorePointerDefaults) parts.restorePointerDefaults();
    parts.systemPage.ApplyFactoryDefaults();
    parts.saveProfile();
    FactoryReset(parts.link);
}

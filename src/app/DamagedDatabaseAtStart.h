#pragma once

#include "app/BackupRestore.h"

#include <QString>

struct CompanySettings;

// What the engine's quick check finds wrong with the database file; empty when it passes,
// and when the file cannot be looked at for a reason that is not damage (a busy or missing
// file), which the start that follows reports as ever. Writes nothing, except that the
// journal of an interrupted write is rolled back as any open does.
QString DatabaseDamage(const QString& path);

enum class DamageAtStart {
    None,      // the database passed its check
    Restored,  // an automatic backup copy took its place
    Kept,      // damaged, and left as it was
};

// At start, before anything else reads the database: when it fails the quick check, says
// so and offers the newest automatic backup copy that passes the restore check, restored
// as the Restore command restores (the damaged file kept and named). When the user
// declines, or no copy passes, nothing is changed and the message says where the copies are.
DamageAtStart OfferRestoreWhenDamaged(CompanySettings& settings, const CopyHooks& hooks = {});

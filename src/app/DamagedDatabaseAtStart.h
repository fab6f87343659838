#pragma once

#include "app/BackupRestore.h"

#include <QString>
#include <mutex>

struct CompanySettings;
struct sqlite3;

// Lets another thread end a running check early.
class DamageCheckStop {
public:
    // From any thread: the running check ends, and one not yet begun ends at once.
    void stop();

private:
    friend class DamageCheckConnection;
    std::mutex m_mutex;
    sqlite3* m_handle = nullptr;
    bool m_stopped = false;
};

// What the engine's quick check finds wrong with the database file; empty when it passes,
// and when the file cannot be looked at for a reason that is not damage (a busy or missing
// file), which the start that follows reports as ever. Writes nothing, except that the
// journal of an interrupted write is rolled back as any open does. It reads every page, so
// on a large file it takes a while: the program runs it after the main window shows.
// Once `stop` is stopped it ends early, as if the file had passed.
QString DatabaseDamage(const QString& path, DamageCheckStop* stop = nullptr);

// What reading the file's header and schema finds wrong: the damage every start meets at
// once, found in about the time of opening the file. Empty as DatabaseDamage is.
QString DatabaseUnreadable(const QString& path);

enum class DamageAtStart {
    None,      // the database passed its check
    Restored,  // an automatic backup copy took its place
    Kept,      // damaged, and left as it was
};

// At start, before anything else reads the database: when its header or schema cannot be
// read, says so and offers the newest automatic backup copy that passes the restore check,
// as OfferRestoreForDamage does.
DamageAtStart OfferRestoreWhenDamaged(CompanySettings& settings, const CopyHooks& hooks = {});

// For damage found (`damage`, the reason): says so and offers the newest automatic backup
// copy that passes the restore check, restored as the Restore command restores (the damaged
// file kept and named). When the user declines, or no copy passes, nothing is changed and
// the message says where the copies are.
DamageAtStart OfferRestoreForDamage(const QString& damage, CompanySettings& settings, const CopyHooks& hooks = {});

#pragma once

#include <QString>

// Whether a copy of the database is made when the program closes, and where. Kept in
// the database file, so a restored file brings its own.
struct AutomaticBackupSettings {
    bool enabled = true;
    // Empty for the default folder, which moves with the data folder.
    QString folder;
};

// "Backups" inside the data folder.
QString DefaultBackupFolder();
// The folder the copies go to.
QString BackupFolderOf(const AutomaticBackupSettings& settings);

// From the database at DatabasePath() or at `databasePath`; a file whose settings were
// never saved gives the defaults.
AutomaticBackupSettings LoadAutomaticBackupSettings();
AutomaticBackupSettings LoadAutomaticBackupSettings(const QString& databasePath);
void SaveAutomaticBackupSettings(const AutomaticBackupSettings& settings);

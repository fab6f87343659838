/*
 * Reads and writes the backup settings kept as one row, id 1, of tblBackupSettings in the
 * database, and resolves an empty folder to the default one.
 */
#include "app/AutomaticBackupSettings.h"

#include "data/Database.h"
#include "platform/AppPaths.h"

#include <QDir>

QString DefaultBackupFolder()
{
    return QDir(DataFolder()).filePath(QStringLiteral("Backups"));
}

QString BackupFolderOf(const AutomaticBackupSettings& settings)
{
    return settings.folder.isEmpty() ? DefaultBackupFolder() : settings.folder;
}

AutomaticBackupSettings LoadAutomaticBackupSettings()
{
    return LoadAutomaticBackupSettings(DatabasePath());
}

AutomaticBackupSettings LoadAutomaticBackupSettings(const QString& databasePath)
{
    Connection db = OpenDatabase(databasePath);
    Statement& row = db.prepare(QStringLiteral(
        "SELECT strBackupsOn, strBackupFolder FROM tblBackupSettings WHERE intBackupSettingsID = 1;"));
    AutomaticBackupSettings settings;
    // With no row, the defaults stay: copies on, default folder.
    if (row.next()) {
        settings.enabled = row.columnFlag(0);
        settings.folder = row.columnText(1);
    }
    return settings;
}

void SaveAutomaticBackupSettings(const AutomaticBackupSettings& settings)
{
    Connection db = OpenDatabase();
    // Replacing on id 1 keeps a single row, and both columns are written each time.
    db.exec(QStringLiteral("INSERT OR REPLACE INTO tblBackupSettings(intBackupSettingsID, strBackupsOn, "
                           "strBackupFolder) VALUES (1, ?, ?);"),
            {FlagText(settings.enabled), settings.folder});
}

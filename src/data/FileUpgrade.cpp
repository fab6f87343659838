/*
 * Upgrades a file at start through UpgradeDatabase, or reads its regional record without writing.
 */
#include "data/FileUpgrade.h"

#include "data/Database.h"
#include "data/DatabaseAdditions.h"

RegionalRecord UpgradeFile(const QString& path)
{
    RegionalRecord record;
    // The lambda runs inside UpgradeDatabase's transaction, so the record is settled together with
    // the additions.
    UpgradeDatabase(path, [&](Connection& db) {
        record = EnsureRegionalRecord(db, Regional::MachineFormats());
    });
    return record;
}

RegionalRecord RegionalRecordForReading(const QString& path)
{
    Connection db = OpenDatabase(path);
    if (const std::optional<RegionalRecord> record = ReadRegionalRecord(db))
        return *record;
    return ChooseFormats(ReadStoredTexts(db), Regional::MachineFormats());
}

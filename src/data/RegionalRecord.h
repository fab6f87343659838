#pragma once

#include "platform/Regional.h"

#include <QStringList>
#include <optional>

class Connection;

// How the file came by its regional formats (tblRegionalFormats.intFormatsSource).
enum class FormatsSource {
    Creation = 0,        // the machine's when the file was made
    MachineReadsAll = 1, // a file from before the record: the machine's read all its dates
    FoundFromDates = 2,  // ... the one reading of its dates the locales Qt knows give
    MachineUnsure = 3,   // ... the machine's, though some of its dates may not read in them
};

struct RegionalRecord {
    Regional::Formats formats;
    FormatsSource source = FormatsSource::Creation;
};

// The record of the file; none when it has no record or an unusable one.
std::optional<RegionalRecord> ReadRegionalRecord(Connection& db);
void WriteRegionalRecord(Connection& db, const RegionalRecord& record);

// The stored date texts of a file (distinct, not empty): document and recurring dates,
// planner date-times; and the document totals, which are currency texts.
struct StoredTexts {
    QStringList dates;
    QStringList dateTimes;
    QStringList totals;
};
StoredTexts ReadStoredTexts(Connection& db);

// The formats for a file without a record: the machine's when they read every stored
// date; otherwise, when the locales Qt knows that read them all read them in one way
// only, the formats of one of those locales (one that reads every total too, then the
// machine's language, the machine's territory, en_US, a language's main locale);
// otherwise the machine's, unsure.
RegionalRecord ChooseFormats(const StoredTexts& texts, const Regional::Formats& machine);

// Inside the start-up's transaction: the file's record, choosing and writing one when the
// file has none. No stored text is rewritten.
RegionalRecord EnsureRegionalRecord(Connection& db, const Regional::Formats& machine);

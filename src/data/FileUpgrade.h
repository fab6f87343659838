#pragma once

#include "data/RegionalRecord.h"

#include <QString>

// What a file gains at start, and a restored one before it goes into place: in one
// transaction the additions it lacks, the format version and, when it has none, its
// regional formats (chosen with the machine's, see RegionalRecord.h). Returns its record.
RegionalRecord UpgradeFile(const QString& path);

// For a command that only reads the file: its record, or the one a start would choose,
// without writing anything.
RegionalRecord RegionalRecordForReading(const QString& path);

#pragma once

#include "platform/SafeFileCopy.h"

#include <QString>
#include <functional>

// Called between the steps of an online copy with the pages copied so far and the total.
using PageProgress = std::function<void(int copied, int total)>;

// Copies the database at `source` through the engine's online backup into `target`, an
// empty file the caller has made and will rename or remove. The copy is the source as
// committed (the journal of an interrupted write is rolled back first) and is on disk
// when this returns. On failure: the system's error (a full disk is "No space left on
// device"), or the engine's message when the source cannot be read.
FileCopyOutcome CopyDatabaseOnline(const QString& source, const QString& target,
                                   const PageProgress& progress = {});

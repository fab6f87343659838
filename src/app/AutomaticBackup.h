#pragma once

#include "data/OnlineCopy.h"

#include <QDate>
#include <QString>
#include <QStringList>

struct AutomaticBackupOutcome {
    enum class Result { Made, AlreadyMadeToday, Failed };
    Result result = Result::Failed;
    QString folder;
    // The copy made, or the one already there today.
    QString path;
    // Why no copy was made, for Failed.
    QString reason;
    // The older copies the keeping rule removed after the new one passed its check.
    QStringList removed;
};

// Makes today's copy of the database in `folder`, unless the folder holds one already:
// copied with the engine's online backup under a temporary name, checked as a restore
// checks its candidate, then renamed into place. Only then are the copies the keeping
// rule no longer wants removed; when anything fails, every earlier copy stays.
AutomaticBackupOutcome MakeAutomaticBackup(const QString& folder, const QDate& today,
                                           const PageProgress& progress = {});

// What the user reads when no copy could be made: the folder and the reason.
QString AutomaticBackupFailureText(const AutomaticBackupOutcome& outcome);

// The copy made when the main window closes: once a calendar day, into the folder the
// settings name (the default one is made when missing). A failure is said in one message
// and closing goes on.
void BackUpOnClosing();

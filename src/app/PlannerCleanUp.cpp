/*
 * Deletes planner activities that ended long enough ago, by the age the planner settings name, all
 * inside one transaction, and then compacts the file. The progress hooks show a busy window while
 * the deletion runs.
 */
#include "app/PlannerCleanUp.h"

#include "platform/Clock.h"
#include "platform/Regional.h"
#include "data/Compaction.h"
#include "data/Database.h"

// Maps the stored setting to days; any other code, 0 among them, means activities are kept.
int RemovalAgeInDays(qint64 code)
{
    switch (code) {
    case 1: return 1;
    case 2: return 30;
    case 3: return 360;
    default: return 0;
    }
}

void CleanUpPlanner(const CleanUpProgress& progress)
{
    Connection db = OpenDatabase();
    Statement& settings = db.prepare(QStringLiteral(
        "SELECT intRemoveActivity FROM tblPlannerSettings WHERE intPlannerSettingsID = 1;"));
    // A missing settings row counts as keeping everything, so nothing is opened for writing.
    const int age = settings.next() ? RemovalAgeInDays(settings.columnInt(0)) : 0;
    if (age <= 0)
        return;

    if (progress.show)
        progress.show(QStringLiteral("Cleaning Database..."));
    // The busy window goes away however the clean-up ends.
    struct HideOnExit {
        const CleanUpProgress& progress;
        ~HideOnExit()
        {
            if (progress.hide)
                progress.hide();
        }
    } hideOnExit{progress};

    // For example, with code 2 and today the 31st of March, the cut-off is the 1st of March; rows
    // that end at or before that moment are removed.
    const QDateTime cutOff = Regional::WallClock(Today().addDays(-age));
    {
        // All or nothing: an unreadable row stops the clean-up before anything is gone.
        Transaction transaction(db);
        Statement& rows = db.prepare(QStringLiteral("SELECT intActID,strActEndDateTime FROM tblPlanner;"));
        Statement& remove = db.prepare(QStringLiteral("DELETE FROM tblPlanner WHERE intActID = ?;"));
        while (rows.next()) {
            const QString endText = rows.columnText(1);
            const QDateTime end = Regional::ParseDateTime(endText);
            if (!end.isValid())
                throw ConversionError(QStringLiteral("'%1' is not a valid date and time").arg(endText));
            if (cutOff >= end) {
                // Resetting before each bind lets the one prepared DELETE be reused for every row.
                remove.reset();
                remove.bind(1, rows.columnInt(0));
                remove.step();
            }
        }
        transaction.commit();
    }
    CompactAfterCommit(db);
}

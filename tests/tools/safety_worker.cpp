// Runs one data operation over and over until it is killed, or checks what the kills
// left behind. Driven by kill_loop.sh; not a test of its own.
//
//   safety_worker <save|delete|company|restore|backup> <backup folder>
//   safety_worker check <backup folder>
//
// The data folder comes from XDG_DATA_HOME, as for the program.

#include "platform/AppPaths.h"
#include "documents/AppState.h"
#include "app/BackupRestore.h"
#include "app/CompanyDatabaseCheck.h"
#include "platform/InstanceLock.h"
#include "app/Startup.h"
#include "catalogs/CompanyInfoStore.h"
#include "catalogs/CompanyLogo.h"
#include "data/Database.h"
#include "documents/DocumentStorage.h"
#include "documents/Totals.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTextStream>

#include <cstdio>

namespace {

// One stream on stdout shared by all messages; every message ends with `Qt::endl`, which flushes,
// so each line reaches the driving script even if the process is killed right after.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Builds a worksheet numbered i + 1 whose length grows with i: `Room(2)` is sheet 3, named "Room
// 2", 12 by 12 by 8, with two coats.
WorkSheet Room(int i)
{
    WorkSheet sheet = NewWorkSheet(i + 1);
    sheet.WorkSheetName = QStringLiteral("Room %1").arg(i);
    sheet.AreaLength = 10 + i;
    sheet.AreaWidth = 12;
    sheet.AreaHeight = 8;
    sheet.PaintsCoats = 2;
    return sheet;
}

// Each call sets up a new document from the loaded settings and saves it twice. The first save
// holds three rooms; the second holds the same document with its last room dropped. Each save is
// followed by a snapshot, and with `thenDelete` the document is deleted afterwards.
void saveOne(AppState& state, bool thenDelete)
{
    CurrentDocument& document = state.currentDocument;
    document.Header.IsNew = true;
    LoadDocument(document, state.companySettings);
    document.Header.InvName = QStringLiteral("Invoice");
    document.Header.InvDate = QStringLiteral("3/14/2011");
    document.Header.PaidInFull = true;
    document.WorkSheets.clear();
    for (int i = 0; i < 3; ++i)
        document.WorkSheets.push_back(Room(i));
    // Totals are recomputed before each save because the worksheet list changed.
    ComputeTotals(document, state.companySettings);
    SaveDocument(document);
    TakeSnapshot(document);
    document.WorkSheets.pop_back();
    ComputeTotals(document, state.companySettings);
    SaveDocument(document);
    TakeSnapshot(document);
    if (thenDelete)
        DeleteDocument(document);
}

// Makes a picture of random pixels that is the same for the same n; the width cycles through 600,
// 650, 700, 750 and 800, so n = 7 gives 700 by 200.
QImage picture(int n)
{
    QImage image(QSize(600 + 50 * (n % 5), 200), QImage::Format_RGB32);
    QRandomGenerator random{quint32(n)};
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = random.generate();
    }
    return image;
}

// Prints one "FAULT:" line per problem found and returns 0 when there were none, 1 otherwise.
int check(const QString& backupFolder)
{
    int faults = 0;
    const auto fault = [&](const QString& text) {
        out() << "FAULT: " << text << Qt::endl;
        ++faults;
    };
    const CandidateCheck database = CheckRestoreCandidate(DatabasePath());
    if (!database.ok())
        fault(QStringLiteral("database refused (%1) %2").arg(int(database.fault)).arg(database.detail));
    else {
        Connection db = OpenDatabase();
        // The invoice counter must stay above every saved number. With no saved headers,
        // `coalesce` gives 499, so the counter must be at least 500. A counter of 512 with 512
        // already saved is a fault.
        const qint64 counter = db.exec(QStringLiteral(
            "SELECT intInvNumber FROM tblCompanyInvData WHERE intCompInvDataID = 1;")).columnInt(0);
        const qint64 highest = db.exec(QStringLiteral("SELECT coalesce(max(intInvNumber), 499) FROM tblInvHeader;"))
                                   .columnInt(0);
        // Counts invoice numbers that appear on more than one header.
        const qint64 twice = db.exec(QStringLiteral(
            "SELECT count(*) FROM (SELECT intInvNumber FROM tblInvHeader GROUP BY intInvNumber HAVING count(*) > 1);"))
                                 .columnInt(0);
        if (counter <= highest)
            fault(QStringLiteral("counter %1 not above the highest saved number %2").arg(counter).arg(highest));
        if (twice > 0)
            fault(QStringLiteral("%1 numbers saved twice").arg(twice));
    }
    if (QFile::exists(LogoPath()) && CompanyLogo::load().isNull())
        fault(QStringLiteral("logo file unreadable"));
    const QString backup = QDir(backupFolder).filePath(DatabaseFileName());
    if (QFile::exists(backup) && !CheckRestoreCandidate(backup).ok())
        fault(QStringLiteral("backup copy refused"));
    // `RemoveRestoreLeftovers` already ran at start-up, so any ".*.partial" file still here is a
    // fault; `QDir::Hidden` is needed because these names start with a dot.
    const QStringList partials = QDir(DataFolder()).entryList({QStringLiteral(".*.partial")},
                                                              QDir::Files | QDir::Hidden);
    if (!partials.isEmpty())
        fault(QStringLiteral("leftovers after start-up: %1").arg(partials.join(QLatin1Char(' '))));
    return faults == 0 ? 0 : 1;
}

} // namespace

// Exit codes: 2 for wrong usage or an unknown operation, 3 when the lock is not taken, 1 for a
// fault, 0 for a clean check. The operation loop never ends by itself; it stops only on a kill or
// a fault.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: safety_worker <save|delete|company|restore|backup|check> <backup folder>\n");
        return 2;
    }
    const QString operation = args.at(1);
    const QString backupFolder = args.at(2);
    // Scripted prompts are installed before anything runs, so no question can wait for a person.
    InstallPromptService(std::make_unique<ScriptedPrompts>());

    // As the program starts: the lock first, then the leftovers, then the data.
    InstanceLock lock;
    // A worker killed earlier may have held this lock, so taking it again here checks that a dead
    // holder does not block the next start.
    if (lock.acquire() != InstanceLock::Result::Taken) {
        out() << "FAULT: the data folder's lock was not taken over" << Qt::endl;
        return 3;
    }
    RemoveRestoreLeftovers();
    AppState state;
    try {
        PrepareApplicationData(state);
        if (operation == QLatin1String("check"))
            return check(backupFolder);

        QDir().mkpath(backupFolder);
        const QString backup = QDir(backupFolder).filePath(DatabaseFileName());
        // `n` only varies the company name and the picture; the other operations repeat the same
        // work each round.
        for (int n = 0;; ++n) {
            if (operation == QLatin1String("save") || operation == QLatin1String("delete")) {
                saveOne(state, operation == QLatin1String("delete"));
            } else if (operation == QLatin1String("company")) {
                state.companySettings.CompanyData.CompName = QStringLiteral("Company %1").arg(n);
                CompanyLogo::write(picture(n));
                SaveCompanySettings(state.companySettings);
            } else if (operation == QLatin1String("backup")) {
                // Each round installs a new scripted service with the backup folder queued as the
                // chosen folder; `InstallPromptService` takes ownership of it through the
                // `unique_ptr`.
                auto* prompts = new ScriptedPrompts;
                prompts->files.push_back(backupFolder);
                InstallPromptService(std::unique_ptr<PromptService>(prompts));
                BackupDatabase();
            } else if (operation == QLatin1String("restore")) {
                // The first round copies the live database as the file to restore; later rounds
                // restore that same copy.
                if (!QFile::exists(backup))
                    QFile::copy(DatabasePath(), backup);
                auto* prompts = new ScriptedPrompts;
                prompts->files.push_back(backup);
                InstallPromptService(std::unique_ptr<PromptService>(prompts));
                if (!RestoreDatabase(state.companySettings)) {
                    out() << "FAULT: restore refused: " << prompts->lastText() << Qt::endl;
                    return 1;
                }
                // A save follows each restore, so the restored database is written to before the
                // next round.
                saveOne(state, false);
            } else {
                std::fprintf(stderr, "unknown operation\n");
                return 2;
            }
        }
    } catch (const VelmarError& error) {
        out() << "FAULT: " << error.text() << Qt::endl;
        return 1;
    }
}

// Makes an automatic backup copy and stops for good at a chosen point of it, so that
// app.tst_automaticbackup can kill it there with SIGKILL.
//
//   tools_backup_worker <folder> <yyyy-MM-dd> <copying|copied>
//
// copying: stops after the first step of the copy; copied: after the last step, before
// the copy is checked and renamed. The data folder comes from XDG_DATA_HOME.

#include "app/AutomaticBackup.h"

#include <QCoreApplication>
#include <QDate>

#include <cstdio>

#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: tools_backup_worker <folder> <yyyy-MM-dd> <copying|copied>\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QDate date = QDate::fromString(QString::fromLatin1(argv[2]), Qt::ISODate);
    const QByteArray stage(argv[3]);
    MakeAutomaticBackup(folder, date, [&](int copied, int total) {
        if ((stage == "copying" && copied < total) || (stage == "copied" && copied == total)) {
            std::fputs("ready\n", stdout);
            std::fflush(stdout);
            for (;;)
                ::pause();
        }
    });
    // Never reached when the stage came; the test reads this as a fault of its set-up.
    std::fputs("finished\n", stdout);
    return 1;
}

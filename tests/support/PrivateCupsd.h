#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class QProcess;

// A CUPS daemon of the test's own: configuration, spool, logs and socket in a temporary
// folder, nothing shared with a system daemon, and CUPS_SERVER pointing at it for this
// process. It dies with the test process, and is stopped and removed with the object.
class PrivateCupsd {
public:
    PrivateCupsd();
    ~PrivateCupsd();

    // Starts the daemon and waits until it answers; the reason when it does not.
    QString start();
    // Stops it (also when it was paused).
    void stop();

    QString folder() const { return m_folder.path(); }
    QString socketPath() const;

    // Runs a CUPS command (lpadmin, cupsreject, ...) against this daemon; its output,
    // or the reason it failed.
    bool run(const QString& program, const QStringList& arguments, QString* output = nullptr);

    // Freezes and thaws the daemon, as a hung print service would be.
    void pause();
    void resume();

    struct Job {
        int id = 0;
        QString name;
        int state = 0;  // IPP job state: 3 pending ... 7 cancelled, 8 aborted, 9 completed
        int pages = 0;  // pages the printer took
    };
    // Every job the daemon knows, oldest first.
    QList<Job> jobs();
    // The newest job once it has ended (completed, cancelled or aborted), waiting for
    // it up to `seconds`; an empty job when there is none.
    Job finishedNewestJob(int seconds);

private:
    QTemporaryDir m_folder;
    std::unique_ptr<QProcess> m_daemon;
};

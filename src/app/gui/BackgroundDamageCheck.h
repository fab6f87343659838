#pragma once

#include "app/DamagedDatabaseAtStart.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

class QThread;

// The engine's whole quick check of the database, run in a thread of its own so that a
// large file does not hold the main window back. It reads the whole file, and a write
// waits only briefly for a reader: so the check steps aside whenever a modal window opens
// (every window that writes is one) or holdOff() is called, and runs again from the start
// once no modal window is open. Damage it finds is handed to `found` in the window's thread
// at such a moment, so an offer to restore never comes over a window using the file.
class BackgroundDamageCheck : public QObject {
    Q_OBJECT
public:
    BackgroundDamageCheck(const QString& path, std::function<void(const QString&)> found, QObject* parent = nullptr);
    // Stops the check and waits for its thread: the program's end does not wait for a
    // check of a large file.
    ~BackgroundDamageCheck() override;

    // Before the caller writes to the file: the running check stops and starts again later.
    void holdOff();
    // Until the check has passed, or found its damage and handed it on.
    bool isPending() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    void stopRunning();
    void finished();
    void nextStep();

    QString m_path;
    std::function<void(const QString&)> m_found;
    QString m_damage;  // written by the check's thread before it finishes
    std::unique_ptr<DamageCheckStop> m_stop;
    QThread* m_thread = nullptr;
    bool m_done = false;
    QTimer m_retry;
};

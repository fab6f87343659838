/*
 * Polls a completion check every few milliseconds from a nested event loop, so the windows keep
 * painting while a print-system call runs elsewhere.
 */
#include "printing/gui/PrintSystemWait.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace {
// Often enough that a quick answer is taken at once.
constexpr int kLookEveryMsec = 5;
} // namespace

bool WaitWithEventLoop(const std::function<bool()>& finished, std::chrono::milliseconds patience)
{
    // The deadline starts before the first check, so the check itself counts against the patience.
    const QDeadlineTimer deadline(patience);
    if (finished())
        return true;
    QEventLoop loop;
    QTimer look;
    look.setInterval(kLookEveryMsec);
    bool done = false;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        done = finished();
        if (done || deadline.hasExpired())
            loop.quit();
    });
    look.start();
    loop.exec();
    return done;
}

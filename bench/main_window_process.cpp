// Timed from outside by bench/time_main_window.sh: the program's start with its windows,
// as `velmar` runs it, on the database in $XDG_DATA_HOME and on the last day of the work
// histories, ending once the main window with its home page has been painted. With
// --rss it then prints its resident size in kB, as the kernel counts it.
#include "app/Startup.h"
#include "app/gui/TfrmMain.h"
#include "app/gui/WindowedRun.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/Regional.h"
#include "support/WorkHistory.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <cstdio>

namespace {

class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(bool printResidentSize) : m_printResidentSize(printResidentSize) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // Once this paint has reached the screen.
            QTimer::singleShot(0, this, [this] {
                if (m_printResidentSize)
                    std::printf("%lld\n", residentKilobytes());
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static long long residentKilobytes()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        static const QRegularExpression line(QStringLiteral(R"(VmRSS:\s+(\d+) kB)"));
        const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
        return match.hasMatch() ? match.captured(1).toLongLong() : -1;
    }

    bool m_printResidentSize;
    bool m_painted = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    NameApplication();
    QApplication::setApplicationVersion(VersionText());
    SetClockForTesting(Regional::WallClock(WorkHistory::Today(), QTime(9, 0)));
    QuitAfterFirstPaint quit(app.arguments().contains(QStringLiteral("--rss")));
    return RunWithWindows([&quit](TfrmMain& window) { window.installEventFilter(&quit); });
}

#include "support/TestEnvironment.h"

#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "app/Startup.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

namespace TestEnvironment {

void prepareProcess()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir dataHome;
    if (!dataHome.isValid()) {
        std::fprintf(stderr, "Cannot make a temporary data folder\n");
        std::exit(2);
    }
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    // A test that prints without a print system of its own finds none, rather than
    // the machine's printers; the print system tests start a daemon of their own.
    qputenv("CUPS_SERVER", QFile::encodeName(dataHome.filePath(QStringLiteral("no-print-service.sock"))));
    // The PDFs handed to the mail program go to the cache folder.
    qputenv("XDG_CACHE_HOME", (dataHome.path() + QStringLiteral("/cache")).toUtf8());
    QApplication::setAttribute(Qt::AA_Use96Dpi);
}

void prepareApplication()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QFontInfo arial(QFont(QStringLiteral("Arial")));
    if (!arial.family().contains(QLatin1String("Arial"))
        && !arial.family().contains(QLatin1String("Liberation Sans"))) {
        std::fprintf(stderr, "\"Arial\" resolves to \"%s\"; install fonts-liberation\n",
                     qPrintable(arial.family()));
        std::exit(2);
    }
}

void removeAllData()
{
    QDir(CompanyFolder()).removeRecursively();
}

void freshDatabase(AppState& state)
{
    removeAllData();
    PrepareApplicationData(state);
}

void freshDatabase()
{
    AppState state;
    freshDatabase(state);
}

} // namespace TestEnvironment

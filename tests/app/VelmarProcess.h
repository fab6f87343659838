#pragma once

#include "app/CommandLine.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <vector>

// The built program run as a script would run it, for the command-line tests.
namespace VelmarProcess {

inline const QString kProgram = QStringLiteral(VELMAR_BINARY_DIR "/velmar");

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Runs the program with the test's environment (and `dataHome` as its data folder when
// given), without a display and without being told the platform.
inline Outcome Run(const QStringList& arguments, const QString& dataHome = QString())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (!dataHome.isEmpty())
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    process.setProcessEnvironment(env);
    process.start(kProgram, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

inline QByteArray Digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Whether the program would start these arguments without a display.
inline bool RunsHeadless(const QStringList& arguments)
{
    std::vector<QByteArray> bytes{kProgram.toUtf8()};
    for (const QString& a : arguments)
        bytes.push_back(a.toUtf8());
    std::vector<const char*> argv;
    for (const QByteArray& b : bytes)
        argv.push_back(b.constData());
    return RunsWithoutWindows(int(argv.size()), argv.data());
}

} // namespace VelmarProcess

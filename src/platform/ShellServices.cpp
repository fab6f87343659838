#include "platform/ShellServices.h"

#include "platform/AppPaths.h"
#include "platform/PromptService.h"

#include <QFileInfo>
#include <QProcess>

namespace {

// The desktop opener reports through its exit status whether the page opened;
// QDesktopServices would only say that the opener started.
void openWithDesktop(const QString& target, const QString& failure)
{
    StartDesktopTool(QStringLiteral("xdg-open"), {target}, [failure](const DesktopToolResult& result) {
        if (!result.succeeded())
            ShowMessage(failure);
    });
}

} // namespace

void StartDesktopTool(const QString& program, const QStringList& arguments,
                      std::function<void(const DesktopToolResult&)> finished)
{
    auto* tool = new QProcess;
    QObject::connect(tool, &QProcess::finished, tool,
                     [tool, finished](int exitCode, QProcess::ExitStatus status) {
                         tool->deleteLater();
                         finished({true, status != QProcess::NormalExit, exitCode});
                     });
    QObject::connect(tool, &QProcess::errorOccurred, tool, [tool, finished](QProcess::ProcessError error) {
        // A crash or a lost pipe ends in finished(); only a start that never happened
        // ends here.
        if (error != QProcess::FailedToStart)
            return;
        tool->deleteLater();
        finished({false, false, -1});
    });
    tool->setProcessChannelMode(QProcess::ForwardedChannels);
    tool->start(program, arguments);
}

DesktopToolResult RunDesktopTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(program, arguments);
    if (!tool.waitForStarted(-1))
        return {false, false, -1};
    tool.waitForFinished(-1);
    return {true, tool.exitStatus() != QProcess::NormalExit, tool.exitCode()};
}

void OpenHelpFile()
{
    const QString path = HelpFilePath();
    // A missing file is a failure even where the desktop would open an error page.
    if (!QFileInfo::exists(path)) {
        ShowMessage(QStringLiteral("Unable to open the Help files!"));
        return;
    }
    openWithDesktop(path, QStringLiteral("Unable to open the Help files!"));
}

void OpenWebSite()
{
    openWithDesktop(QString::fromLatin1(kWebSiteAddress),
                    QStringLiteral("Unable to open the Web Browser!"));
}

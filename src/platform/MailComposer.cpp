/*
 * Turns a MailMessage into xdg-email arguments (an optional --attach with an absolute path, then a
 * mailto URI) and maps how the tool ended onto a MailOutcome. StartMailComposer and
 * RunMailComposer share that argument building and mapping: one uses the non-blocking desktop-tool
 * call, the other the blocking one. MailFailureMessage gives the text for the two failure
 * outcomes.
 */
#include "platform/MailComposer.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

const QString kMailTool = QStringLiteral("xdg-email");
// xdg-email's status when it finds no way to open a mail program.
constexpr int kNoMethodAvailable = 3;

QByteArray Encoded(const QString& text, const QByteArray& keep = {})
{
    return QUrl::toPercentEncoding(text, keep);
}

} // namespace

QString MailtoUri(const MailMessage& message)
{
    // Only '@' stays literal in the address. Every other reserved character, blanks and each UTF-8
    // byte of a non-ASCII letter are percent-encoded.
    QByteArray uri = "mailto:" + Encoded(message.address, "@");
    QByteArrayList fields;
    if (!message.subject.isEmpty())
        fields << "subject=" + Encoded(message.subject);
    if (!message.body.isEmpty()) {
        QString body = message.body;
        // CR LF pairs are first reduced to LF so they do not double; then every LF becomes CR LF,
        // so "a\r\nb\nc" ends as "a\r\nb\r\nc".
        body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        body.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        fields << "body=" + Encoded(body);
    }
    // One '?' and '&' between fields, as in "mailto:a@b?subject=Hi&body=x". With neither subject
    // nor body the URI is the address alone.
    if (!fields.isEmpty())
        uri += '?' + fields.join('&');
    // After percent-encoding every byte is ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(uri);
}

QStringList MailComposerArguments(const MailMessage& message)
{
    // --utf8: the attachment's path is UTF-8 whatever the locale says.
    QStringList arguments{QStringLiteral("--utf8")};
    if (!message.attachment.isEmpty())
        arguments << QStringLiteral("--attach") << QFileInfo(message.attachment).absoluteFilePath();
    arguments << MailtoUri(message);
    return arguments;
}

MailOutcome MailOutcomeOf(const DesktopToolResult& result)
{
    if (result.succeeded())
        return MailOutcome::Opened;
    // A tool that never started counts as no mail program. Status 3 counts only for a normal exit,
    // because a crashed process's exit code is not the tool's answer.
    if (!result.started || (!result.crashed && result.exitCode == kNoMethodAvailable))
        return MailOutcome::NoMailProgram;
    return MailOutcome::Failed;
}

QString MailFailureMessage(MailOutcome outcome, const QString& attachment)
{
    const QString saved = QStringLiteral("The PDF is saved as ") + QDir::toNativeSeparators(attachment);
    switch (outcome) {
    case MailOutcome::NoMailProgram:
        return QStringLiteral("No e-mail program is set up on this computer. ") + saved;
    case MailOutcome::Failed:
        return QStringLiteral("The e-mail program could not open the message. ") + saved;
    case MailOutcome::Opened:
        break;
    }
    // Opened gives an empty text.
    return {};
}

void StartMailComposer(const MailMessage& message, std::function<void(MailOutcome)> finished)
{
    StartDesktopTool(kMailTool, MailComposerArguments(message),
                     [finished](const DesktopToolResult& result) { finished(MailOutcomeOf(result)); });
}

MailOutcome RunMailComposer(const MailMessage& message)
{
    return MailOutcomeOf(RunDesktopTool(kMailTool, MailComposerArguments(message)));
}

#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// A message as a mail program receives it, read back from a mailto URI with Qt's own
// percent decoding, so the test does not trust the encoder it checks.
struct ReceivedMail {
    QString address;
    QString subject;
    QString body;       // line breaks as '\n'
    QString attachment; // the "attach" field xdg-email adds, or the --attach argument
    QString uri;
};

inline ReceivedMail DecodeMailto(const QString& uri)
{
    ReceivedMail mail;
    mail.uri = uri;
    if (!uri.startsWith(QLatin1String("mailto:")))
        return mail;
    const QString rest = uri.mid(7);
    const qsizetype question = rest.indexOf(QLatin1Char('?'));
    mail.address = QUrl::fromPercentEncoding(rest.left(question).toLatin1());
    if (question < 0)
        return mail;
    for (const QString& field : rest.mid(question + 1).split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const QString key = field.section(QLatin1Char('='), 0, 0);
        const QString value = QUrl::fromPercentEncoding(field.section(QLatin1Char('='), 1).toLatin1());
        if (key == QLatin1String("subject"))
            mail.subject = value;
        else if (key == QLatin1String("body"))
            mail.body = QString(value).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        else if (key == QLatin1String("attach"))
            mail.attachment = value;
    }
    return mail;
}

// An xdg-email put first on PATH: it records its arguments and exits with the status it
// was given. Without one, a test would open the real mail program.
class FakeMailTool {
public:
    // exitCode < 0: no xdg-email on PATH at all.
    explicit FakeMailTool(int exitCode = 0) : m_path(qgetenv("PATH"))
    {
        m_record = m_folder.filePath(QStringLiteral("runs"));
        if (exitCode >= 0) {
            QFile script(m_folder.filePath(QStringLiteral("xdg-email")));
            if (script.open(QIODevice::WriteOnly)) {
                // Each argument ends with a NUL, each run with an RS and a NUL.
                script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\0' \"$@\" >> '%1'\nprintf '\\036\\0' >> '%1'\n"
                                            "exit %2\n")
                                 .arg(m_record)
                                 .arg(exitCode)
                                 .toUtf8());
                script.close();
                script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            }
        }
        qputenv("PATH", m_folder.path().toUtf8() + (exitCode >= 0 ? QByteArray(":") + m_path : QByteArray()));
    }
    ~FakeMailTool() { qputenv("PATH", m_path); }

    QString folder() const { return m_folder.path(); }

    // The arguments of each run, in order.
    QList<QStringList> runs() const
    {
        QFile file(m_record);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QList<QStringList> runs{{}};
        for (const QByteArray& argument : file.readAll().split('\0')) {
            if (argument == "\036")
                runs.append(QStringList());
            else if (!argument.isEmpty() || !runs.last().isEmpty())
                runs.last().append(QString::fromUtf8(argument));
        }
        runs.removeLast();
        return runs;
    }

    // The message of the last run: the mailto URI decoded, the attachment from --attach.
    ReceivedMail lastMail() const
    {
        const QList<QStringList> all = runs();
        if (all.isEmpty())
            return {};
        const QStringList& arguments = all.last();
        ReceivedMail mail = DecodeMailto(arguments.isEmpty() ? QString() : arguments.last());
        const qsizetype attach = arguments.indexOf(QStringLiteral("--attach"));
        if (attach >= 0 && attach + 1 < arguments.size())
            mail.attachment = arguments.at(attach + 1);
        return mail;
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_path;
    QString m_record;
};

#pragma once

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// An HTTPS server on the loopback address (https_update_server.py beside this file) that
// answers each path as the test sets it and keeps the request heads it received.
class HttpsTestServer : public QObject {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        // A Location header.
        QByteArray location = {};
        // "endless": a body without end; "pause": a quarter, a second quarter a moment
        // later, the rest on release().
        QByteArray mode = {};
        // A Content-Length other than the body's.
        qint64 announcedLength = -1;
    };

    HttpsTestServer(const QString& certificate, const QString& key)
    {
        setAnswers({});
        connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] { readLines(); });
        m_process.start(QStringLiteral(VELMAR_PYTHON),
                        {QStringLiteral(VELMAR_TEST_DATA_DIR "/app/https_update_server.py"), certificate, key,
                         m_folder.filePath(QStringLiteral("routes.json"))});
        m_process.waitForStarted();
        for (int i = 0; i < 100 && m_port == 0 && m_process.state() == QProcess::Running; ++i)
            m_process.waitForReadyRead(100);
        if (m_port == 0)
            qWarning("the test server did not start: %s", m_process.readAllStandardError().constData());
    }
    ~HttpsTestServer() override
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    bool isRunning() const { return m_port != 0; }
    QUrl address() const { return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(m_port)); }
    // The same server under its address with another scheme or host name.
    QByteArray addressAs(const char* scheme, const char* host) const
    {
        return QByteArray(scheme) + "://" + host + ':' + QByteArray::number(m_port);
    }

    // Replaces every answer; a path without one gets 404.
    void setAnswers(const QHash<QString, Answer>& answers)
    {
        QJsonObject routes;
        int index = 0;
        for (auto it = answers.begin(); it != answers.end(); ++it) {
            const QString bodyFile = m_folder.filePath(QStringLiteral("body%1").arg(index++));
            QFile file(bodyFile);
            if (!file.open(QIODevice::WriteOnly) || file.write(it->body) != it->body.size())
                qWarning("cannot write %s", qPrintable(bodyFile));
            QJsonObject answer{{QStringLiteral("status"), it->status}, {QStringLiteral("file"), bodyFile}};
            if (!it->location.isEmpty())
                answer.insert(QStringLiteral("location"), QString::fromLatin1(it->location));
            if (!it->mode.isEmpty())
                answer.insert(QStringLiteral("mode"), QString::fromLatin1(it->mode));
            if (it->announcedLength >= 0)
                answer.insert(QStringLiteral("length"), it->announcedLength);
            routes.insert(it.key(), answer);
        }
        QFile file(m_folder.filePath(QStringLiteral("routes.json")));
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(routes).toJson()) <= 0)
            qWarning("cannot write the routes");
    }

    // Request line and header lines of each request, in order.
    QList<QByteArray> requestHeads;
    // The request paths, in order.
    QStringList requestedPaths() const
    {
        QStringList paths;
        for (const QByteArray& head : requestHeads)
            paths << QString::fromLatin1(head.split(' ').value(1));
        return paths;
    }

    // Lets the paused answers send the rest of their bodies.
    void release() { m_process.write("release\n"); }

private:
    void readLines()
    {
        while (m_process.canReadLine()) {
            const QJsonObject line = QJsonDocument::fromJson(m_process.readLine()).object();
            if (line.contains(QStringLiteral("port")))
                m_port = line.value(QStringLiteral("port")).toInt();
            else
                requestHeads << line.value(QStringLiteral("head")).toString().toLatin1();
        }
    }

    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};

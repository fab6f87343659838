#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Keys and certificates made afresh for one test run with the openssl program: a
// certificate authority the test trusts, one it does not, a server certificate from each
// for the loopback address, and an Ed25519 pair that signs installers. Nothing of it
// outlives the run.
class TestCertificates {
public:
    struct Server {
        QString certificate;
        QString key;
    };

    // Fails the calling test when a step fails.
    void make()
    {
        QVERIFY(m_folder.isValid());
        makeAuthority(QStringLiteral("trusted"), QStringLiteral("Velmar Test Authority"));
        makeAuthority(QStringLiteral("untrusted"), QStringLiteral("Someone Else's Authority"));
        trusted = makeServer(QStringLiteral("trusted"));
        untrusted = makeServer(QStringLiteral("untrusted"));
        m_signingKey = path(QStringLiteral("signing.key"));
        run({"genpkey", "-algorithm", "ed25519", "-out", m_signingKey});
        publicKey = PemBody(run({"pkey", "-in", m_signingKey, "-pubout"}));
        run({"genpkey", "-algorithm", "ed25519", "-out", path(QStringLiteral("other-signing.key"))});
        otherPublicKey = PemBody(run({"pkey", "-in", path(QStringLiteral("other-signing.key")), "-pubout"}));
        run({"genpkey", "-algorithm", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-out",
             path(QStringLiteral("other.key"))});
        ecPublicKey = PemBody(run({"pkey", "-in", path(QStringLiteral("other.key")), "-pubout"}));
        QVERIFY2(!m_failed, "the openssl program failed (see above)");
    }

    // The authority's certificate the test adds to what it trusts.
    QString trustedAuthority() const { return path(QStringLiteral("trusted-ca.pem")); }

    // The raw 64-byte Ed25519 signature of `data`, made by the openssl program.
    QByteArray sign(const QByteArray& data)
    {
        const QString input = path(QStringLiteral("to-sign.bin"));
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return {};
        file.close();
        return run({"pkeyutl", "-sign", "-rawin", "-inkey", m_signingKey, "-in", input});
    }

    Server trusted;
    Server untrusted;
    // The signing pair's public half, as the build takes it.
    QByteArray publicKey;
    // The public half of another Ed25519 pair.
    QByteArray otherPublicKey;
    // A public key of another kind (P-256).
    QByteArray ecPublicKey;

private:
    QString path(const QString& name) const { return m_folder.filePath(name); }

    static QByteArray PemBody(const QByteArray& pem)
    {
        QByteArray body;
        for (const QByteArray& line : pem.split('\n'))
            if (!line.startsWith("-----"))
                body += line.trimmed();
        return body;
    }

    QByteArray run(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral(VELMAR_OPENSSL), arguments);
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            qWarning("openssl %s: %s", qPrintable(arguments.join(QLatin1Char(' '))),
                     process.readAllStandardError().constData());
            m_failed = true;
            return {};
        }
        return process.readAllStandardOutput();
    }

    void write(const QString& name, const QByteArray& text)
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    void makeAuthority(const QString& name, const QString& commonName)
    {
        // A configuration of our own: the machine's openssl.cnf has no say.
        write(name + QStringLiteral("-ca.cnf"), "[req]\ndistinguished_name = dn\nx509_extensions = ext\nprompt = no\n"
                                                "[dn]\nCN = " + commonName.toUtf8() + "\n"
                                                "[ext]\nbasicConstraints = critical,CA:TRUE\n"
                                                "keyUsage = critical,keyCertSign,cRLSign\n"
                                                "subjectKeyIdentifier = hash\n");
        run({"req", "-x509", "-config", path(name + QStringLiteral("-ca.cnf")), "-newkey", "ec", "-pkeyopt",
             "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2", "-keyout", path(name + QStringLiteral("-ca.key")),
             "-out", path(name + QStringLiteral("-ca.pem"))});
    }

    Server makeServer(const QString& authority)
    {
        const QString base = authority + QStringLiteral("-server");
        write(base + QStringLiteral(".cnf"), "[req]\ndistinguished_name = dn\nprompt = no\n[dn]\nCN = 127.0.0.1\n"
                                             "[ext]\nsubjectAltName = IP:127.0.0.1,DNS:localhost\n"
                                             "basicConstraints = CA:FALSE\nkeyUsage = critical,digitalSignature\n"
                                             "extendedKeyUsage = serverAuth\n"
                                             "authorityKeyIdentifier = keyid\n");
        run({"req", "-new", "-config", path(base + QStringLiteral(".cnf")), "-newkey", "ec", "-pkeyopt",
             "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", path(base + QStringLiteral(".key")), "-out",
             path(base + QStringLiteral(".csr"))});
        run({"x509", "-req", "-in", path(base + QStringLiteral(".csr")), "-CA", path(authority + QStringLiteral("-ca.pem")),
             "-CAkey", path(authority + QStringLiteral("-ca.key")), "-set_serial", "2", "-days", "2", "-extfile",
             path(base + QStringLiteral(".cnf")), "-extensions", "ext", "-out", path(base + QStringLiteral(".pem"))});
        return {path(base + QStringLiteral(".pem")), path(base + QStringLiteral(".key"))};
    }

    QTemporaryDir m_folder;
    QString m_signingKey;
    bool m_failed = false;
};

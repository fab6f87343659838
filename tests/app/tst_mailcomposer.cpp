/*
 * Tests how a message reaches the desktop's mail composer. It checks the argument list built for
 * xdg-email and the mailto URI's round trip through DecodeMailto. It checks how the tool's exit
 * status maps to a MailOutcome and a user message. It runs the real xdg-email against a handler
 * registered in a temporary desktop, and checks the cache folder that holds attachments.
 * FakeMailTool stands in for the tool in the status tests, while ScopedVariable and Write prepare
 * the environment and files the real run reads.
 */
#include "platform/MailAttachments.h"
#include "platform/MailComposer.h"
#include "platform/VelmarError.h"
#include "support/FakeMailTool.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QStandardPaths>

// Registers MailOutcome with the meta-type system so it can be a QTest data column and a QFETCH
// target.
Q_DECLARE_METATYPE(MailOutcome)

namespace {

// The attachment path holds a space, so it only arrives whole when passed as an argument of its
// own.
const QString kPdf = QStringLiteral("/tmp/velmar mail/Estimate 1042.pdf");

// Subject and body mix ampersands, double quotes, "%", "?", "=", "+", line breaks and non-ASCII
// letters. These either mean something inside a mailto URI or are not ASCII, so the round trip
// checks their encoding.
MailMessage Message(const QString& address)
{
    return {address, QStringLiteral("Estimate 1042 from Brush & \"Roller\" Ltd."),
            QStringLiteral("Hello Zoë Ménard,\n\nPlease find attached Estimate 1042 from Brush & \"Roller\" Ltd.\n"
                           "50% now, 50% on completion; a+b=c?\n\nKind regards,\nBrush & \"Roller\" Ltd."),
            kPdf};
}

MailOutcome WaitForOutcome(const MailMessage& message)
{
    std::optional<MailOutcome> outcome;
    // StartMailComposer returns at once, and the callback stores the result in the local optional.
    // qWaitFor keeps the event loop turning until that happens, for at most 20 seconds.
    StartMailComposer(message, [&outcome](MailOutcome result) { outcome = result; });
    if (!QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 20000))
        qFatal("xdg-email did not finish");
    return *outcome;
}

// Sets an environment variable for the lifetime of the object, or removes it.
class ScopedVariable {
public:
    // Records whether the variable existed and its old value before changing it. This lets the
    // destructor tell an unset variable from one set to an empty value.
    ScopedVariable(const char* name, const QByteArray& value, bool set = true)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (set)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    // Puts the old value back, or unsets the variable if it had none.
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Held as a pointer, so the name must outlive the object. The tests pass string literals.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// Creates the parent folders first. Permissions are applied only when some are given, and the
// default empty set leaves the file as created.
void Write(const QString& path, const QByteArray& text, QFileDevice::Permissions permissions = {})
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    if (permissions)
        file.setPermissions(permissions);
}

} // namespace

// The desktop's mail composer is reached through xdg-email with one mailto URI: whatever
// the texts hold arrives whole, and nothing in them becomes an option or a shell word.
class TestMailComposer : public QObject {
    Q_OBJECT

private slots:
    // Addresses that could upset a URI, a shell or option parsing: a plus sign, quotes, an
    // apostrophe and ampersand, query and percent characters, non-ASCII, a leading dash and a
    // string shaped like an option.
    void messageArrivesWhole_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("plain") << QStringLiteral("jane.doe@example.com");
        QTest::newRow("plus sign") << QStringLiteral("jane+estimates@example.com");
        QTest::newRow("quoted local part") << QStringLiteral("\"jane doe\"@example.com");
        QTest::newRow("apostrophe and ampersand") << QStringLiteral("o'neil&sons@example.com");
        QTest::newRow("query characters") << QStringLiteral("a?b=c#d%41@example.com");
        QTest::newRow("non-ASCII") << QStringLiteral("zoë.ménard@exämple.fr");
        QTest::newRow("leading dash") << QStringLiteral("-jane@example.com");
        QTest::newRow("option look-alike") << QStringLiteral("--attach=/etc/passwd");
        // 48 letters plus a 12-character domain part give 60 characters.
        QTest::newRow("sixty characters") << QStringLiteral("a").repeated(48) + QStringLiteral("@example.com");
        // An empty address must also come back empty.
        QTest::newRow("no address") << QString();
    }

    void messageArrivesWhole()
    {
        QFETCH(QString, address);
        const MailMessage message = Message(address);
        // Exactly four words: the two options, the attachment path as a word of its own, then the
        // URI carrying address, subject and body.
        const QStringList arguments = MailComposerArguments(message);
        QCOMPARE(arguments, (QStringList{QStringLiteral("--utf8"), QStringLiteral("--attach"), kPdf,
                                         MailtoUri(message)}));
        // The only words that begin with "-" are ours.
        QVERIFY(arguments.last().startsWith(QLatin1String("mailto:")));
        // The address never stands as a word by itself, so one with a leading dash cannot be read
        // as an option. The empty address is exempt from this check.
        QVERIFY(!arguments.contains(address) || address.isEmpty());
        // Plain ASCII, nothing a URI or a shell takes for something else.
        for (const QChar c : arguments.last())
            QVERIFY2(c.unicode() > 32 && c.unicode() < 127 && !QStringLiteral("\"'`$\\ <>").contains(c),
                     qPrintable(arguments.last()));

        // Decoding the URI must give back every field exactly.
        const ReceivedMail received = DecodeMailto(arguments.last());
        QCOMPARE(received.address, address);
        QCOMPARE(received.subject, message.subject);
        QCOMPARE(received.body, message.body);
    }

    // Per the row names, -1 means the tool was not found, 0 means the composer opened and 3 means
    // no mail program. 2 and 4 both count as failures.
    void xdgEmailStatusDecides_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<MailOutcome>("outcome");
        QTest::addColumn<QString>("message");
        // Both failure texts end by telling where the PDF was saved.
        const QString saved = QStringLiteral("The PDF is saved as ") + kPdf;
        QTest::newRow("composer opened") << 0 << MailOutcome::Opened << QString();
        QTest::newRow("no mail program set up") << 3 << MailOutcome::NoMailProgram
                                                << QStringLiteral("No e-mail program is set up on this computer. ") + saved;
        QTest::newRow("xdg-email missing") << -1 << MailOutcome::NoMailProgram
                                           << QStringLiteral("No e-mail program is set up on this computer. ") + saved;
        QTest::newRow("mail program failed") << 4 << MailOutcome::Failed
                                             << QStringLiteral("The e-mail program could not open the message. ") + saved;
        QTest::newRow("attachment refused") << 2 << MailOutcome::Failed
                                            << QStringLiteral("The e-mail program could not open the message. ") + saved;
    }

    void xdgEmailStatusDecides()
    {
        QFETCH(int, exitCode);
        QFETCH(MailOutcome, outcome);
        QFETCH(QString, message);
        // The leading dash lets the recorded arguments show that the address went inside the URI.
        const MailMessage sent = Message(QStringLiteral("-jane@example.com"));
        {
            // Each fake tool lives in its own block, so it is gone before the next one is set up.
            FakeMailTool tool(exitCode);
            QCOMPARE(WaitForOutcome(sent), outcome);
            // When the tool is missing nothing runs and no call is recorded. Otherwise there is
            // exactly one call, with the arguments MailComposerArguments builds.
            QCOMPARE(tool.runs().size(), exitCode < 0 ? 0 : 1);
            if (exitCode >= 0)
                QCOMPARE(tool.runs().first(), MailComposerArguments(sent));
        }
        {
            // The blocking RunMailComposer must map the same status to the same outcome as the
            // asynchronous path.
            FakeMailTool tool(exitCode);
            QCOMPARE(RunMailComposer(sent), outcome);
        }
        // Opened gives an empty message.
        QCOMPARE(MailFailureMessage(outcome, kPdf), message);
    }

    // The desktop's own route: the real xdg-email finds the mailto handler registered
    // for this test and hands it the message.
    void realXdgEmailReachesTheMailHandler()
    {
        const QString xdgEmail = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
        // The test fails rather than skips when the tool is absent.
        QVERIFY2(!xdgEmail.isEmpty(), "xdg-email (xdg-utils) is not installed");
        QTemporaryDir desktop;
        const QString record = desktop.filePath(QStringLiteral("received.txt"));
        const QString handler = desktop.filePath(QStringLiteral("bin/record-mailto"));
        // The handler script writes its first argument, the URI it is given, to the record file.
        // It is made owner-executable so it can be run.
        Write(handler, QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n").arg(record).toUtf8(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // A desktop entry claiming the mailto scheme, whose %u receives the URI.
        Write(desktop.filePath(QStringLiteral("data/applications/velmar-test-mailer.desktop")),
              QStringLiteral("[Desktop Entry]\nType=Application\nName=Test Mailer\nExec=%1 %u\n"
                             "MimeType=x-scheme-handler/mailto;\n")
                  .arg(handler)
                  .toUtf8());
        // Makes that entry the default mailto handler.
        Write(desktop.filePath(QStringLiteral("config/mimeapps.list")),
              "[Default Applications]\nx-scheme-handler/mailto=velmar-test-mailer.desktop\n");
        // The attachment name holds a space and a non-ASCII letter.
        const QString attachment = desktop.filePath(QStringLiteral("files/Invoice 77 ü.pdf"));
        Write(attachment, "%PDF-1.4\n");

        // A plain desktop with a display and none of the big desktops' own tools.
        const ScopedVariable config("XDG_CONFIG_HOME", desktop.filePath(QStringLiteral("config")).toUtf8());
        // Config and data search paths point only into the temporary folder, so no handler outside
        // it is found. These objects are declared after the QTemporaryDir, so they are destroyed
        // first and the environment is restored before the folder is removed.
        const ScopedVariable configDirs("XDG_CONFIG_DIRS", desktop.filePath(QStringLiteral("config")).toUtf8());
        const ScopedVariable data("XDG_DATA_HOME", desktop.filePath(QStringLiteral("data")).toUtf8());
        const ScopedVariable dataDirs("XDG_DATA_DIRS", desktop.filePath(QStringLiteral("data")).toUtf8());
        const ScopedVariable display("DISPLAY", ":velmar-test");
        const ScopedVariable browser("BROWSER", "velmar-test-no-browser");
        // The variables that name a desktop are unset, together with MAILER, so the detection the
        // existing comment describes has nothing to go on.
        const ScopedVariable noDesktop("XDG_CURRENT_DESKTOP", {}, false);
        const ScopedVariable noSession("DESKTOP_SESSION", {}, false);
        const ScopedVariable noKde("KDE_FULL_SESSION", {}, false);
        const ScopedVariable noGnome("GNOME_DESKTOP_SESSION_ID", {}, false);
        const ScopedVariable noMailer("MAILER", {}, false);

        // An address with a leading dash, a plus sign and non-ASCII letters, sent with the real
        // attachment path.
        MailMessage message = Message(QStringLiteral("-zoë+paint@exämple.fr"));
        message.attachment = attachment;
        QCOMPARE(WaitForOutcome(message), MailOutcome::Opened);

        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The record holds the URI the handler received. It must decode to the same address,
        // subject, body and attachment.
        const ReceivedMail received = DecodeMailto(QString::fromUtf8(file.readAll()));
        QCOMPARE(received.address, message.address);
        QCOMPARE(received.subject, message.subject);
        QCOMPARE(received.body, message.body);
        QCOMPARE(received.attachment, attachment);

        // Without a handler the desktop has no mail program.
        QVERIFY(QFile::remove(desktop.filePath(QStringLiteral("config/mimeapps.list"))));
        // With the entry and its default both removed, xdg-email finds no handler, and the outcome
        // is NoMailProgram.
        QVERIFY(QFile::remove(desktop.filePath(QStringLiteral("data/applications/velmar-test-mailer.desktop"))));
        QCOMPARE(WaitForOutcome(message), MailOutcome::NoMailProgram);
    }

    void attachmentsStayInAPrivateFolder()
    {
        const QString folder = MailAttachmentFolder();
        // The folder must lie inside XDG_CACHE_HOME.
        QVERIFY(folder.startsWith(qEnvironmentVariable("XDG_CACHE_HOME") + QLatin1Char('/')));
        // The ...User flags describe the running user's own access, so they are masked out. What
        // remains must be exactly owner read, write and execute, with nothing for group or others.
        QCOMPARE(QFileInfo(folder).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Opened up by someone, it is closed again.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::ExeOther));
        // Asking again returns the same path and takes away the access others were given.
        QCOMPARE(MailAttachmentFolder(), folder);
        QVERIFY(!(QFileInfo(folder).permissions() & QFileDevice::ReadOther));

        // A link in its place, even to a folder of this user's, is not written through.
        QTemporaryDir elsewhere;
        // The real folder is replaced by a symbolic link to another folder. The scope guard
        // removes the link even when a check returns early.
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QFile::link(elsewhere.path(), folder));
        const auto removeLink = qScopeGuard([&folder] { QFile::remove(folder); });
        // A link in the folder's place makes the call throw instead of using it.
        QVERIFY_THROWS_EXCEPTION(VelmarError, MailAttachmentFolder());
        QFile::remove(folder);
        // Nor is a file.
        Write(folder, "not a folder");
        QVERIFY_THROWS_EXCEPTION(VelmarError, MailAttachmentFolder());
        // Once the obstacle is gone, the folder is created again at the same path.
        QFile::remove(folder);
        QCOMPARE(MailAttachmentFolder(), folder);
    }

    void pdfsOlderThanAWeekAreRemoved()
    {
        const QDir folder(MailAttachmentFolder());
        // A fixed now makes the age limit exact to the second.
        const QDateTime now(QDate(2026, 3, 20), QTime(12, 0));
        // The limit is seven days: a PDF a minute past it is removed and one a minute short is
        // kept. The text file stays however old, so only PDFs are cleaned.
        const struct {
            const char* name;
            QDateTime written;
            bool kept;
        } files[] = {
            {"Invoice 500.pdf", now.addDays(-30), false},
            {"Estimate 501.pdf", now.addDays(-7).addSecs(-60), false},
            {"Estimate 502.pdf", now.addDays(-7).addSecs(60), true},
            {"Work Order 503.pdf", now.addSecs(-3600), true},
            {"notes.txt", now.addDays(-30), true},
        };
        for (const auto& f : files) {
            Write(folder.filePath(QString::fromUtf8(f.name)), "%PDF-1.4\n");
            QFile file(folder.filePath(QString::fromUtf8(f.name)));
            // The file must be open for setFileTime to change its modification time.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(f.written, QFileDevice::FileModificationTime));
        }
        // Returns the count removed: 2, the 30-day-old PDF and the one seven days and a minute
        // old.
        QCOMPARE(RemoveOldMailAttachments(now), 2);
        for (const auto& f : files)
            QCOMPARE(folder.exists(QString::fromUtf8(f.name)), f.kept);
    }
};

VELMAR_TEST_MAIN(TestMailComposer)
#include "tst_mailcomposer.moc"

/*
 * Drives TfrmUpdate, the version check and the signature check against a local HttpsTestServer
 * whose certificate authority is trusted only in this process. initTestCase must run first: it
 * points TMPDIR at a private folder, makes the test keys, signs a 300 KiB installer and starts the
 * shared server. init clears the server's recorded requests, and each slot sets the answers it
 * needs. The window slots check the label, buttons, request paths and headers, and the download
 * that ends in opening the installer. They also check the many refusals, each of which must leave
 * no folder, opened file or program end.
 */
#include "HttpsTestServer.h"
#include "TestCertificates.h"
#include "documents/AppState.h"
#include "app/UpdateCheck.h"
#include "app/UpdateSignature.h"
#include "app/gui/TfrmUpdate.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"

#include <QDesktopServices>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>

using Answer = HttpsTestServer::Answer;

namespace {

// Gives empty bytes when the file cannot be opened, so a missing file compares unequal to any
// content.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString kVersionPath = QStringLiteral("/docs/velmar7.txt");
const QString kInstallerPath = QStringLiteral("/docs/velmarKessa7.exe");
const QString kSignaturePath = QStringLiteral("/docs/velmarKessa7.exe.sig");

const QString kNoUpdate = QStringLiteral("No new updates are available at this time.\nPlease check back later.");
const QString kNewer = QStringLiteral("A newer version is available.\nDo you want to download now?");
const QString kFailure = QStringLiteral("Unable to connect to the Download Server.\nPlease try again later!");
const QString kNotGenuine = QStringLiteral("The downloaded update is not genuine and was deleted.");

// The private folders downloads are saved in.
QStringList UpdateFolders()
{
    // On Unix QDir::tempPath follows TMPDIR, which initTestCase sets, so this lists download
    // folders inside the test's own temporary folder.
    return QDir(QDir::tempPath()).entryList({QStringLiteral("velmar7-update-*")}, QDir::Dirs);
}

// Records what the desktop was asked to open instead of opening it.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
    // While this object lives, opening any file URL through QDesktopServices calls its open slot
    // instead. The slot is named by a string, so it must be declared as a slot.
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Unsetting the handler in the destructor restores normal opening for later tests.
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
public slots:
    void open(const QUrl& url) { urls << url; }
};

} // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT

    AppState state;
    TestCertificates keys;
    // Downloads land here, not in the machine's shared temporary folder.
    QTemporaryDir temporaryFolder;
    std::unique_ptr<HttpsTestServer> server;
    QByteArray installer;
    QByteArray signature;

    // Found by object name; null if the window has no such label.
    QLabel* infoLabel(TfrmUpdate& window) { return window.findChild<QLabel*>(QStringLiteral("lblUpdateInfo")); }

    // A window with the test's key (or the build's own), pointed at the test server,
    // shown, with its first check finished. Its transfers are given up as stalled only
    // after a minute, longer than any wait here: a refusal that should come at once
    // cannot pass as a stall.
    std::unique_ptr<TfrmUpdate> checkedWindow(const HttpsTestServer& on, bool testKey = true)
    {
        auto window = std::make_unique<TfrmUpdate>(state);
        window->setServerAddress(on.address());
        if (testKey)
            window->setPublicKey(keys.publicKey);
        window->setStallLimit(60000, 1024);
        window->show();
        QLabel* label = infoLabel(*window);
        // QTRY macros return from the enclosing function on failure, which a function returning a
        // window cannot do, so the wait runs in a lambda. A timeout records the failure and the
        // window is still returned.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!label->text().isEmpty() && !window->busy(), 20000); }();
        return window;
    }

    // The server offers 7.1 and the genuine installer with its signature.
    QHash<QString, Answer> genuineOffer() const
    {
        // By the digit rule in versionComparison, the body "7100" is newer than the local 7000, so
        // every window built on this offer shows kNewer.
        return {{kVersionPath, {200, "7100"}}, {kInstallerPath, {200, installer}}, {kSignaturePath, {200, signature}}};
    }

private slots:
    void initTestCase()
    {
        // TMPDIR must be set before any download folder is made.
        QVERIFY(temporaryFolder.isValid());
        qputenv("TMPDIR", temporaryFolder.path().toUtf8());
        keys.make();
        // keys.make can fail inside a check; stopping here keeps the rest of the setup from using
        // keys that were never made.
        if (QTest::currentTestFailed())
            return;
        // The test's authority is trusted in this process only.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // Once in the default configuration, the authority is trusted by every TLS socket made
        // after this, the window's included.
        QVERIFY(tls.addCaCertificates(keys.trustedAuthority()));
        QSslConfiguration::setDefaultConfiguration(tls);

        // 300 KiB of filler starting with the word "installer"; its signature must have the size
        // the build expects.
        installer = QByteArray(300 * 1024, 'i');
        installer.replace(0, 9, "installer");
        signature = keys.sign(installer);
        QCOMPARE(signature.size(), kUpdateSignatureSize);
        server = std::make_unique<HttpsTestServer>(keys.trusted.certificate, keys.trusted.key);
        QVERIFY2(server->isRunning(), "the HTTPS test server did not start");
    }

    void init()
    {
        // Guarded because the server is missing if initTestCase failed. Clearing keeps each slot's
        // request checks to its own requests.
        if (server)
            server->requestHeads.clear();
    }

    // The rows expect each digit compared with the local 7000 in turn, with Newer at the first
    // greater one: for 6100 the 6 is smaller but the 1 beats 0. A non-digit met before that makes
    // it Unreadable ("7000\n" reads four equal digits, then the line break). Running out without a
    // greater digit gives NotNewer, even for an empty file.
    void versionComparison_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("answer");
        const int newer = int(UpdateAnswer::Newer), same = int(UpdateAnswer::NotNewer),
                  unreadable = int(UpdateAnswer::Unreadable);
        QTest::newRow("same version") << QStringLiteral("7000") << same;
        QTest::newRow("next major") << QStringLiteral("8000") << newer;
        QTest::newRow("minor part") << QStringLiteral("7010") << newer;
        QTest::newRow("last part") << QStringLiteral("7001") << newer;
        QTest::newRow("older major, greater minor") << QStringLiteral("6100") << newer;
        QTest::newRow("older") << QStringLiteral("6000") << same;
        QTest::newRow("trailing line break") << QStringLiteral("7000\n") << unreadable;
        QTest::newRow("trailing carriage return") << QStringLiteral("7000\r\n") << unreadable;
        QTest::newRow("empty file") << QString() << same;
        QTest::newRow("letter first") << QStringLiteral("v700") << unreadable;
        QTest::newRow("letter inside") << QStringLiteral("7a00") << unreadable;
        QTest::newRow("blank before") << QStringLiteral(" 7000") << unreadable;
        // The answer is known at the first digit; what follows is never read.
        QTest::newRow("newer, then a line break") << QStringLiteral("8000\n") << newer;
    }
    void versionComparison()
    {
        QFETCH(QString, text);
        QFETCH(int, answer);
        QCOMPARE(int(CompareWithLocalVersion(text)), answer);
    }

    void serverNames()
    {
        QCOMPARE(VersionFileServerPath(), kVersionPath);
        QCOMPARE(InstallerServerPath(), kInstallerPath);
        QCOMPARE(SignatureServerPath(), kSignaturePath);
        QCOMPARE(InstallerFileName(), QStringLiteral("velmar7.exe"));
        QCOMPARE(QUrl(QString::fromLatin1(kUpdateServerAddress)).scheme(), QStringLiteral("https"));
        // Whatever the address names, the request is made over HTTPS.
        const QUrl asked = UpdateRequest(QUrl(QStringLiteral("http://updates.example:8443")), kVersionPath).url();
        // The host and port of the given address are kept; only the scheme changes.
        QCOMPARE(asked, QUrl(QStringLiteral("https://updates.example:8443/docs/velmar7.txt")));
    }

    // Keys are handed over as base64 text, which is why text that is not base64 and a key with
    // bytes appended after decoding are separate rows.
    void signatureCheck_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<bool>("genuine");
        const QByteArray signedData = "the installer";
        const QByteArray good = keys.sign(signedData);
        QByteArray flipped = good;
        // Flipping the lowest bit of one byte changes a single bit of the signature.
        flipped[10] = char(flipped[10] ^ 0x01);
        QByteArray otherData = signedData;
        // Index 4 of "the installer" is the first letter of "installer", so one byte becomes "I".
        otherData[4] = 'I';
        QTest::newRow("genuine") << signedData << good << keys.publicKey << true;
        QTest::newRow("empty file") << QByteArray() << good << keys.publicKey << false;
        QTest::newRow("one byte changed") << otherData << good << keys.publicKey << false;
        QTest::newRow("a byte more") << signedData + '\0' << good << keys.publicKey << false;
        QTest::newRow("signature bit flipped") << signedData << flipped << keys.publicKey << false;
        QTest::newRow("signature cut short") << signedData << good.left(63) << keys.publicKey << false;
        QTest::newRow("signature with a byte more") << signedData << good + 'x' << keys.publicKey << false;
        QTest::newRow("signature as text") << signedData << good.toBase64() << keys.publicKey << false;
        QTest::newRow("no signature") << signedData << QByteArray() << keys.publicKey << false;
        QTest::newRow("no key") << signedData << good << QByteArray() << false;
        QTest::newRow("key not base64") << signedData << good << QByteArray("not a key!") << false;
        QTest::newRow("key of another kind") << signedData << good << keys.ecPublicKey << false;
        QTest::newRow("key with bytes after it")
            << signedData << good << (QByteArray::fromBase64(keys.publicKey) + "xx").toBase64() << false;
    }
    void signatureCheck()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, signature);
        QFETCH(QByteArray, key);
        QFETCH(bool, genuine);
        QCOMPARE(IsGenuine(data, signature, key), genuine);
        // The file check reads the same bytes from disk.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("installer"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(data), data.size());
        }
        // The file check must agree with the in-memory check on the same bytes, and a file that
        // does not exist is never genuine.
        QCOMPARE(IsGenuineFile(path, signature, key), genuine);
        QVERIFY(!IsGenuineFile(folder.filePath(QStringLiteral("missing")), signature, key));
    }

    // Each row gives the server's status, body, serving mode and redirect target, and whether its
    // certificate is trusted. It also gives the label and Download button state the window must
    // end with. An unreadable version is shown as a connection failure, not as no update.
    void windowShowsTheAnswer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QByteArray>("redirect");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("downloadEnabled");
        const QByteArray none;
        QTest::newRow("no update") << 200 << QByteArray("7000") << none << none << true << kNoUpdate << false;
        QTest::newRow("newer") << 200 << QByteArray("6100") << none << none << true << kNewer << true;
        QTest::newRow("empty file") << 200 << QByteArray() << none << none << true << kNoUpdate << false;
        QTest::newRow("line break") << 200 << QByteArray("7000\n") << none << none << true << kFailure << false;
        QTest::newRow("file missing on the server") << 404 << QByteArray("Not found") << none << none << true << kFailure << false;
        QTest::newRow("redirect within the server") << 302 << QByteArray() << none << QByteArray("https://127.0.0.1") << true << kNewer << true;
        QTest::newRow("redirect to plain HTTP") << 302 << QByteArray() << none << QByteArray("http://127.0.0.1") << true << kFailure << false;
        QTest::newRow("redirect to another host name") << 302 << QByteArray() << none << QByteArray("https://localhost") << true << kFailure << false;
        QTest::newRow("untrusted certificate") << 200 << QByteArray("8000") << none << none << false << kFailure << false;
        // "8000" padded with zeros to 17 characters is longer than the window takes, so it fails
        // even though its first digit is newer.
        QTest::newRow("longer than a version") << 200 << QByteArray("8000").leftJustified(17, '0') << none << none << true << kFailure << false;
        QTest::newRow("endless version file") << 200 << QByteArray() << QByteArray("endless") << none << true << kFailure << false;
        QTest::newRow("announced as megabytes") << 200 << QByteArray("8000") << QByteArray("announce") << none << true << kFailure << false;
    }
    void windowShowsTheAnswer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, mode);
        QFETCH(QByteArray, redirect);
        QFETCH(bool, trusted);
        QFETCH(QString, label);
        QFETCH(bool, downloadEnabled);
        std::unique_ptr<HttpsTestServer> untrusted;
        if (!trusted) {
            // The untrusted server exists only for that row and lives until the slot ends.
            untrusted = std::make_unique<HttpsTestServer>(keys.untrusted.certificate, keys.untrusted.key);
            QVERIFY(untrusted->isRunning());
        }
        HttpsTestServer& on = trusted ? *server : *untrusted;
        Answer answer{status, body};
        // The server announces 8 MiB and holds the body, so only the announced length can lead to
        // the refusal.
        if (mode == "announce")
            answer = {status, body, {}, "pause", 8 * 1024 * 1024};
        else
            answer.mode = mode;
        if (!redirect.isEmpty()) {
            // Same port; a redirect within the server reaches the file at its new place.
            const QUrl to(QString::fromLatin1(redirect));
            // addressAs keeps the server's port but takes the scheme and host name from the row,
            // so "localhost" reaches the same server under another name.
            answer.location = on.addressAs(qPrintable(to.scheme()), qPrintable(to.host())) + "/docs/current.txt";
        }
        // Both paths are answered, so a redirect that is followed finds "7010", which is newer.
        on.setAnswers({{kVersionPath, answer}, {QStringLiteral("/docs/current.txt"), {200, "7010"}}});
        auto window = checkedWindow(on);

        QCOMPARE(window->windowTitle(), QStringLiteral("Check For Updates"));
        QLabel* info = infoLabel(*window);
        QCOMPARE(info->text(), label);
        // Both lines fit; the window is never smaller than its usual size.
        QVERIFY(info->width() >= info->sizeHint().width());
        QVERIFY(info->height() >= info->sizeHint().height());
        // 224 by 100 is the smallest window size this check accepts.
        QVERIFY(window->width() >= 224 && window->height() >= 100);
        QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("btnDownloadUpdate"))->isEnabled(),
                 downloadEnabled);
        QVERIFY(window->findChild<QProgressBar*>(QStringLiteral("ProgressBarUpdate"))->isHidden());
        // After any answer the window can be closed and no override cursor is left.
        QVERIFY(window->closeAllowed());
        QVERIFY(!QApplication::overrideCursor());
        // A redirect that leaves the scheme or the host is not followed, and the server
        // that refused the handshake was never asked anything.
        const QStringList expectedPaths = redirect == "https://127.0.0.1"
                                              ? QStringList{kVersionPath, QStringLiteral("/docs/current.txt")}
                                          : trusted ? QStringList{kVersionPath}
                                                    : QStringList{};
        // Only a followed redirect asks for the second path. With an untrusted certificate the
        // handshake fails before any path is requested.
        QCOMPARE(on.requestedPaths(), expectedPaths);
    }

    void buttonTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("download") << QStringLiteral("btnDownloadUpdate") << QStringLiteral("Download Update")
                                  << QStringLiteral("Download updates");
        QTest::newRow("close") << QStringLiteral("btnClose") << QStringLiteral("Close")
                               << QStringLiteral("Close update from");
    }
    void buttonTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        // "7000" gives kNoUpdate, so the check finishes without offering a download.
        server->setAnswers({{kVersionPath, {200, "7000"}}});
        auto window = checkedWindow(*server);
        auto* button = window->findChild<QPushButton*>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->toolTip(), hint);
        // The one hint serves as both tool tip and status tip.
        QCOMPARE(button->statusTip(), hint);
        QVERIFY(button->width() >= button->sizeHint().width());
    }

    // Showing the window checks once; activating another window and then this one again must check
    // a second time. Waiting until the window is not busy keeps it from being destroyed while a
    // request is running.
    void everyActivationChecksAgain()
    {
        server->setAnswers({{kVersionPath, {200, "7000"}}});
        TfrmUpdate window(state);
        window.setServerAddress(server->address());
        window.show();
        QApplication::setActiveWindow(&window);
        QTRY_COMPARE(infoLabel(window)->text(), kNoUpdate);
        QCOMPARE(server->requestHeads.size(), 1);

        // A message box over the window, closed again.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QApplication::setActiveWindow(&window);
        QTRY_COMPARE(server->requestHeads.size(), 2);
        QTRY_VERIFY(!window.busy());
    }

    void serverNotReachable()
    {
        // Listening and then closing yields a local port nothing listens on, so the connection is
        // refused at once.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();

        TfrmUpdate window(state);
        window.setServerAddress(QUrl(QStringLiteral("https://127.0.0.1:%1").arg(port)));
        window.show();
        QTRY_COMPARE(infoLabel(window)->text(), kFailure);
        // A failed connection still lets the window close.
        QVERIFY(window.closeAllowed());
    }

    void requestsCarryTheExpectedHeaders()
    {
        QHash<QString, Answer> answers = genuineOffer();
        server->setAnswers(answers);
        auto window = checkedWindow(*server);
        ScopedPrompts prompts;
        OpenedUrls opened;
        // The program end is a no-op and the prompts and opened URLs are captured, so a finished
        // download runs nothing.
        window->setProgramEnd([] {});
        window->findChild<QPushButton*>(QStringLiteral("btnDownloadUpdate"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 20000);
        // The guard removes the download folder when the slot ends; the installer path is empty if
        // nothing was kept.
        const auto removeFolders = qScopeGuard([&] {
            if (!window->installerPath().isEmpty())
                QDir(QFileInfo(window->installerPath()).path()).removeRecursively();
        });

        // The version, the installer, then its signature from the same server.
        QCOMPARE(server->requestedPaths(), (QStringList{kVersionPath, kInstallerPath, kSignaturePath}));
        for (const QByteArray& head : std::as_const(server->requestHeads)) {
            const QList<QByteArray> lines = head.split('\n');
            // The first line of each head is the request line, which must use GET and HTTP/1.1.
            QVERIFY2(lines.first().startsWith("GET ") && lines.first().endsWith(" HTTP/1.1"), lines.first());
            QVERIFY(lines.contains("Accept: text/html, */*"));
            QVERIFY(lines.contains("User-Agent: Mozilla/3.0 (compatible; Indy Library)"));
        }
    }

    // The genuine installer is saved in a private folder, made runnable only once its
    // signature is checked, opened, and the program ends.
    void genuineInstallerIsStartedAndEndsTheProgram()
    {
        // Another user planted a link at the name the installer once had in the shared
        // temporary folder; the download must not write through it.
        const QString planted = QDir(QDir::tempPath()).filePath(QStringLiteral("velmar7.exe"));
        // The victim file lives in its own temporary folder, and the link at the shared name
        // points at it.
        QTemporaryDir victimFolder;
        const QString victim = victimFolder.filePath(QStringLiteral("precious.txt"));
        {
            QFile file(victim);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keep me");
        }
        // QFile::link fails if the name already exists, so any file left there earlier is removed
        // first.
        QFile::remove(planted);
        QVERIFY(QFile::link(victim, planted));
        const auto removePlanted = qScopeGuard([&] { QFile::remove(planted); });

        QHash<QString, Answer> answers = genuineOffer();
        // The installer answer holds partway until server->release(), so the window's state during
        // a download can be inspected.
        answers[kInstallerPath].mode = "pause";
        server->setAnswers(answers);
        auto window = checkedWindow(*server);
        ScopedPrompts prompts;
        OpenedUrls opened;
        int programEnds = 0;
        window->setProgramEnd([&] { ++programEnds; });

        auto* download = window->findChild<QPushButton*>(QStringLiteral("btnDownloadUpdate"));
        auto* bar = window->findChild<QProgressBar*>(QStringLiteral("ProgressBarUpdate"));
        download->click();
        // The label changes as soon as the button is clicked, before any data arrives.
        QCOMPARE(infoLabel(*window)->text(), QStringLiteral("Downloading . . ."));
        QVERIFY(!download->isEnabled());
        QVERIFY(bar->isVisible());

        // While data flows the window cannot be closed, by any route.
        QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0, 20000);
        // What arrived is already on disk, in a new folder only this user may enter, and
        // nothing there may be run yet.
        const auto partOnDisk = [&] {
            // Looks in each update folder for a velmar7.exe holding at least a quarter of the
            // installer (75 KiB of 300 KiB), showing that data is written as it arrives.
            for (const QString& folder : UpdateFolders()) {
                const QFileInfo candidate(QDir(QDir::tempPath()).filePath(folder + QStringLiteral("/velmar7.exe")));
                if (candidate.isFile() && candidate.size() >= installer.size() / 4)
                    return candidate.filePath();
            }
            return QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!partOnDisk().isEmpty(), 20000);
        const QString partPath = partOnDisk();
        // The mask 0x0077 covers the group and other permission bits; none may be set on the
        // folder.
        QCOMPARE(QFileInfo(QFileInfo(partPath).path()).permissions() & 0x0077, QFileDevice::Permissions());
        QVERIFY(!QFileInfo(partPath).isExecutable());
        QVERIFY(!window->closeAllowed());
        QVERIFY(!window->close());
        window->findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(window->isVisible());
        // A wait cursor stays for the whole download.
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

        // Releasing lets the installer finish; the signature is then fetched and checked, and the
        // program end is called once.
        server->release();
        QTRY_COMPARE_WITH_TIMEOUT(programEnds, 1, 20000);

        // The installer stays at the path seen mid-download, so the file that was checked is the
        // one opened.
        QCOMPARE(window->installerPath(), partPath);
        const auto removeFolder = qScopeGuard([&] { QDir(QFileInfo(partPath).path()).removeRecursively(); });
        QCOMPARE(fileBytes(window->installerPath()), installer);
        QVERIFY(QFileInfo(partPath).isExecutable());
        QCOMPARE(prompts->texts(), QStringList{QStringLiteral("Velmar Kessa will now close and install updates.")});
        // The desktop handler was asked once, for the installer's own file URL.
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(window->installerPath())});
        QVERIFY(window->closeAllowed());
        QVERIFY(!QApplication::overrideCursor());
        // The planted link and what it points to are as they were.
        QVERIFY(QFileInfo(planted).isSymLink());
        QCOMPARE(fileBytes(victim), QByteArray("keep me"));
        // The installer outlives the window that downloaded it: the program ends meanwhile.
        window.reset();
        QVERIFY(QFile::exists(partPath));
    }

    // Each kind names one change to the genuine offer. Rows whose signature check fails ask for
    // all three paths, show kNotGenuine and keep kNewer, so the offer stands. Rows where the
    // installer itself is refused show kFailure with no message and never ask for the signature.
    void refusedDownloadsLeaveNothingBehind_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("paths");
        const QStringList all = {kVersionPath, kInstallerPath, kSignaturePath};
        const QStringList noSignature = {kVersionPath, kInstallerPath};
        // Not genuine: the download is deleted, and the offer stands.
        QTest::newRow("a changed byte") << QByteArray("changed byte") << kNewer << kNotGenuine << all;
        QTest::newRow("signature of another file") << QByteArray("other file") << kNewer << kNotGenuine << all;
        QTest::newRow("missing signature") << QByteArray("no signature") << kNewer << kNotGenuine << all;
        QTest::newRow("signature sent as a redirect to plain HTTP")
            << QByteArray("signature redirect") << kNewer << kNotGenuine << all;
        QTest::newRow("endless signature") << QByteArray("endless signature") << kNewer << kNotGenuine << all;
        QTest::newRow("signed with another key") << QByteArray("other key") << kNewer << kNotGenuine << all;
        QTest::newRow("no key") << QByteArray("no key") << kNewer << kNotGenuine << all;
        // The test's pair is not the maker's, and a build without a key accepts nothing.
        QTest::newRow("checked against the build's own key") << QByteArray("build key") << kNewer << kNotGenuine << all;
        // The installer does not arrive whole from the maker's server.
        QTest::newRow("installer redirected to plain HTTP") << QByteArray("http redirect") << kFailure << QString() << QStringList{kVersionPath, kInstallerPath};
        QTest::newRow("installer redirected to another host name") << QByteArray("host redirect") << kFailure << QString() << noSignature;
        QTest::newRow("installer larger than the limit") << QByteArray("too large") << kFailure << QString() << noSignature;
        QTest::newRow("installer announced larger than the limit") << QByteArray("announced") << kFailure << QString() << noSignature;
        QTest::newRow("transfer that stalls") << QByteArray("stall") << kFailure << QString() << noSignature;
        QTest::newRow("installer missing on the server") << QByteArray("missing") << kFailure << QString() << noSignature;
    }

    // Each refusal says so, leaves nothing in the private folder, runs nothing and lets
    // the window close.
    void refusedDownloadsLeaveNothingBehind()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QString, label);
        QFETCH(QString, message);
        QFETCH(QStringList, paths);
        QHash<QString, Answer> answers = genuineOffer();
        Answer& offered = answers[kInstallerPath];
        Answer& signed_ = answers[kSignaturePath];
        if (kind == "changed byte") {
            // Byte 1000 is filler "i"; xor with 0x20 turns it into "I".
            offered.body[1000] = char(offered.body[1000] ^ 0x20);
        } else if (kind == "other file") {
            signed_.body = keys.sign("another program");
        } else if (kind == "no signature") {
            answers.remove(kSignaturePath);
        } else if (kind == "signature redirect") {
            // The signature answer is a 302 to the same port over plain http.
            signed_ = {302, {}, server->addressAs("http", "127.0.0.1") + kSignaturePath.toLatin1()};
        } else if (kind == "endless signature") {
            signed_.mode = "endless";
        } else if (kind == "http redirect") {
            offered = {302, {}, server->addressAs("http", "127.0.0.1") + kInstallerPath.toLatin1()};
        } else if (kind == "host redirect") {
            offered = {302, {}, server->addressAs("https", "localhost") + kInstallerPath.toLatin1()};
        } else if (kind == "too large") {
            offered.mode = "endless";
        } else if (kind == "announced") {
            // One byte over the limit is announced while the body is held, so only the
            // announcement can lead to the refusal.
            offered.announcedLength = kInstallerLimit + 1;
            offered.mode = "pause";
        } else if (kind == "stall") {
            offered.mode = "pause";
        } else if (kind == "missing") {
            answers.remove(kInstallerPath);
        }
        server->setAnswers(answers);
        const QStringList foldersBefore = UpdateFolders();
        // The "build key" row keeps the window's built-in key, against which the test's signature
        // is not genuine.
        auto window = checkedWindow(*server, kind != "build key");
        QCOMPARE(infoLabel(*window)->text(), kNewer);
        // These settings come after the first check and before the click, so they apply to the
        // download only.
        if (kind == "other key")
            window->setPublicKey(keys.otherPublicKey);
        if (kind == "no key")
            window->setPublicKey(QByteArray());
        // The endless answer soon runs past this 256 KiB limit.
        if (kind == "too large")
            window->setInstallerLimit(256 * 1024);
        // 500 replaces the 60000 set in checkedWindow, so the held transfer is given up as
        // stalled.
        if (kind == "stall")
            window->setStallLimit(500, 1024);
        ScopedPrompts prompts;
        OpenedUrls opened;
        int programEnds = 0;
        window->setProgramEnd([&] { ++programEnds; });
        window->findChild<QPushButton*>(QStringLiteral("btnDownloadUpdate"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window->busy(), 20000);

        QCOMPARE(infoLabel(*window)->text(), label);
        QCOMPARE(prompts->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(server->requestedPaths(), paths);
        // No new download folder remains, not just no file.
        QCOMPARE(UpdateFolders(), foldersBefore);
        QCOMPARE(window->installerPath(), QString());
        QVERIFY(opened.urls.isEmpty());
        QCOMPARE(programEnds, 0);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(window->closeAllowed());
        QVERIFY(window->close());
        // Releasing any held answer frees the shared server for the next row.
        server->release();
    }
};

VELMAR_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"

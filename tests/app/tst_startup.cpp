/*
 * Checks product names, version and data paths against XDG_DATA_HOME, how the application names
 * itself, and PrepareApplicationData in five machine states. The states are nothing at all,
 * folders without a database, an existing database, a file that is not a database, and a file
 * where the data folder should be. Each start-up slot first resets the data through
 * TestEnvironment. The failing cases check the thrown error's text and that the offending file is
 * left as it was.
 */
#include "platform/AppPaths.h"
#include "app/Startup.h"
#include "data/Database.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The open result is not checked; an unopened file reads as empty bytes.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void namesAndPaths()
    {
        QCOMPARE(ProductName(), QStringLiteral("Velmar Kessa"));
        QCOMPARE(FullProductName(), QStringLiteral("Morvane Velmar Kessa"));
        QCOMPARE(ApplicationTitle(), QStringLiteral("Velmar Kessa"));
        QCOMPARE(VersionText(), QStringLiteral("7.0.0.0"));
        // Every expected path is built on XDG_DATA_HOME as this process sees it: company folder,
        // then data folder, then the database and logo inside it.
        const QString base = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
        QCOMPARE(CompanyFolder(), base + QStringLiteral("/Morvane Software"));
        QCOMPARE(DataFolder(), base + QStringLiteral("/Morvane Software/velmar7"));
        QCOMPARE(DatabasePath(), base + QStringLiteral("/Morvane Software/velmar7/velmar7.db"));
        QCOMPARE(LogoPath(), base + QStringLiteral("/Morvane Software/velmar7/CmpLogo.jpg"));
        QVERIFY(HelpFilePath().endsWith(QStringLiteral("/velmarhelp.html")));
    }

    void applicationNameLeavesWindowCaptionsAlone()
    {
        const QString before = QCoreApplication::applicationName();
        // The guard puts the earlier name back when the slot ends, whether or not a check failed.
        const auto restore = qScopeGuard([&] { QCoreApplication::setApplicationName(before); });
        NameApplication();
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Velmar Kessa"));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Morvane Software"));
        // A display name of its own would be appended to every other window's caption
        // ("Check For Updates — Velmar Kessa"); without one it follows the name.
        QCoreApplication::setApplicationName(QStringLiteral("probe"));
        // The display name follows the name just set, so NameApplication left no display name of
        // its own.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
    }

    // The two callbacks record the progress caption and the hide call. The flags start true so the
    // test can see start-up clear them. A true result means a database was built, and the data
    // folder must then hold only the database file.
    void firstStartOnACleanMachine()
    {
        TestEnvironment::removeAllData();
        QStringList progress;
        AppState state;
        state.editorOpen = true;
        state.dataChanged = true;
        const bool created = PrepareApplicationData(
            state, {[&](const QString& caption) { progress << caption; }, [&] { progress << QStringLiteral("hide"); }});
        QVERIFY(created);
        QVERIFY(QFileInfo(DataFolder()).isDir());
        QVERIFY(QFileInfo::exists(DatabasePath()));
        QCOMPARE(progress, QStringList({"Building DataBase...", "hide"}));
        QVERIFY(!state.editorOpen);
        QVERIFY(!state.dataChanged);
        QCOMPARE(state.companySettings.InvData.TaxNames[1], QStringLiteral("State Tax"));
        QVERIFY(state.preferences[PrefFrmMainMaximized]);
        QCOMPARE(QDir(DataFolder()).entryList(QDir::Files), QStringList({"velmar7.db"}));
    }

    // A logo already in a data folder without a database must survive the build byte for byte.
    void foldersPresentDatabaseMissing()
    {
        TestEnvironment::removeAllData();
        EnsureDataFolders();
        QFile marker(DataFolder() + QStringLiteral("/CmpLogo.jpg"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.write("logo");
        marker.close();
        AppState state;
        QVERIFY(PrepareApplicationData(state));
        QCOMPARE(fileBytes(marker.fileName()), QByteArray("logo"));
    }

    void secondStartKeepsTheData()
    {
        AppState first;
        TestEnvironment::freshDatabase(first);
        {
            // The connection lives only in this block, so it is closed before start-up opens the
            // file again. The name with an apostrophe and quotes is bound as a parameter and must
            // read back unchanged.
            Connection db = OpenDatabase();
            db.exec(QStringLiteral("UPDATE tblCompanyInfo SET strCompName = ? WHERE intCompInfoID = 1;"),
                    {QStringLiteral("O'Brien \"Best\" Painting")});
        }
        int progressShown = 0;
        AppState second;
        // A false result means nothing was built; the progress callback must not run, and no hide
        // callback is given.
        QVERIFY(!PrepareApplicationData(second, {[&](const QString&) { ++progressShown; }, {}}));
        QCOMPARE(progressShown, 0);
        QCOMPARE(second.companySettings.CompanyData.CompName, QStringLiteral("O'Brien \"Best\" Painting"));
    }

    void aFileThatIsNotADatabaseIsReportedAndKept()
    {
        TestEnvironment::removeAllData();
        EnsureDataFolders();
        const QByteArray content("This is a letter, not a database.\n");
        QFile file(DatabasePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        AppState state;
        // The scoped prompts collect the messages start-up shows, so their texts can be checked
        // after the throw.
        ScopedPrompts prompts;
        try {
            PrepareApplicationData(state);
            QFAIL("start-up must fail");
        } catch (const DatabaseError& error) {
            QCOMPARE(error.text(), QStringLiteral("SQLite Error 26 - file is not a database"));
        }
        // Said as damage first, with where backup copies would be.
        QCOMPARE(prompts->texts(QStringLiteral("message")).size(), 1);
        QVERIFY(prompts->texts(QStringLiteral("message")).front().startsWith(
            QStringLiteral("The company database \"%1\" is damaged: file is not a database.\n").arg(DatabasePath())));
        QCOMPARE(fileBytes(DatabasePath()), content);
    }

    void aDataFolderThatCannotBeMadeIsReported()
    {
        TestEnvironment::removeAllData();
        QDir().mkpath(CompanyFolder());
        // A plain file at the data folder's path makes the folder impossible to create; it must
        // still be a file afterwards.
        QFile blocker(DataFolder());  // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        AppState state;
        try {
            PrepareApplicationData(state);
            QFAIL("start-up must fail");
        } catch (const VelmarError& error) {
            QCOMPARE(error.text(), QStringLiteral("Cannot create folder %1").arg(DataFolder()));
        }
        QVERIFY(QFileInfo(DataFolder()).isFile());
    }
};

VELMAR_TEST_MAIN(TestStartup)
#include "tst_startup.moc"

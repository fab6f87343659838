/*
 * Checks that an exception escaping code run through Guarded stops that code and makes Guarded
 * return false. Its text goes into a single error prompt, with a full stop added only when the
 * text lacks one. A real SQLite failure is reported the same way, and guarded work afterwards
 * still succeeds.
 */
#include "platform/Guard.h"
#include "platform/PromptService.h"
#include "data/Database.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"

class TestErrorBox : public QObject {
    Q_OBJECT

private slots:
    void errorsReachTheGeneralErrorBox_data()
    {
        QTest::addColumn<QString>("thrown");
        QTest::addColumn<QString>("shown");
        QTest::newRow("full stop appended") << "SQLite Error 1 - no such table: tblX" << "SQLite Error 1 - no such table: tblX.";
        QTest::newRow("full stop kept") << "Cannot open file /x." << "Cannot open file /x.";
    }

    void errorsReachTheGeneralErrorBox()
    {
        QFETCH(QString, thrown);
        QFETCH(QString, shown);
        ScopedPrompts prompts;
        bool after = false;
        const bool ok = Guarded([&] {
            throw DatabaseError(1, thrown);
            after = true;
        });
        QVERIFY(!ok);
        // after stays false only if control left the lambda at the throw.
        QVERIFY(!after);
        QCOMPARE(prompts->texts(QStringLiteral("error")), QStringList{shown});
    }

    void aRealDatabaseFailureIsShownAndTheProgramGoesOn()
    {
        // A fresh real database, so the failure below comes from SQLite itself rather than a
        // thrown test error.
        TestEnvironment::freshDatabase();
        ScopedPrompts prompts;
        QVERIFY(!Guarded([] {
            Connection db = OpenDatabase();
            db.exec(QStringLiteral("UPDATE tblCustomers SET strNoSuchColumn = ?;"), {1});
        }));
        QCOMPARE(prompts->texts(QStringLiteral("error")),
                 QStringList{QStringLiteral("SQLite Error 1 - no such column: strNoSuchColumn.")});
        QVERIFY(Guarded([] { Connection db = OpenDatabase(); db.exec(QStringLiteral("SELECT 1;")); }));
        // One prompt in all: the successful SELECT added none.
        QCOMPARE(prompts->shown.size(), size_t(1));
    }
};

VELMAR_TEST_MAIN(TestErrorBox)
#include "tst_errorbox.moc"

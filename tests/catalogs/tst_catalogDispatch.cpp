/*
 * Drives the main window's catalog commands and checks which modal window each one opens and what
 * the shared AppState holds while it is open. open() queues a zero-delay timer before triggering
 * the action. The timer's callback runs inside the modal window's own event loop, where it
 * snapshots the window and state and then closes the window so trigger() can return. Each test
 * presets windowMode and dataChanged before a command, so any value that differs in the snapshot
 * was set by the dispatch.
 */
#include "documents/AppState.h"
#include "app/gui/TfrmMain.h"
#include "catalogs/gui/TfrmCompanyInfo.h"
#include "catalogs/gui/TfrmCustomer.h"
#include "catalogs/gui/TfrmPriceVelmar.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QTimer>

// The main window's catalog commands open their windows through the dispatcher with
// the mode values the print service and the windows rely on.
class TestCatalogDispatch : public QObject {
    Q_OBJECT

    AppState m_state;

    // Snapshot taken while the modal window is up. The defaults (windowMode -1, dataChanged true)
    // are values the checks reject, so a command that opens no modal window fails the comparisons.
    struct Seen {
        QString window;
        int windowMode = -1;
        bool dataChanged = true;
        bool picker = false;
        bool documentMode = false;
    };

    // Triggers a main-window command and records the modal window it opens, then closes it.
    Seen open(TfrmMain& main, const char* command)
    {
        Seen seen;
        // The by-reference capture of seen relies on the window running its own modal loop inside
        // trigger(), so the callback fires before open() returns.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // If no modal window is active, seen keeps its failing defaults.
            if (!modal)
                return;
            seen.window = modal->objectName();
            seen.windowMode = m_state.windowMode;
            seen.dataChanged = m_state.dataChanged;
            if (auto* customers = qobject_cast<TfrmCustomer*>(modal))
                seen.picker = customers->isPicker();
            if (auto* prices = qobject_cast<TfrmPriceVelmar*>(modal))
                seen.documentMode = prices->isDocumentMode();
            modal->close();
        });
        main.findChild<QAction*>(QString::fromLatin1(command))->trigger();
        return seen;
    }

private slots:
    void init()
    {
        // Resets the state for every test and data row, so a mode or editor flag from one row
        // cannot leak into the next.
        m_state = AppState();
        TestEnvironment::freshDatabase(m_state);
    }

    void commandsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("windowMode");
        QTest::newRow("customers") << "actCustomerMaintenance" << "frmCustomer" << 3;
        QTest::newRow("price sheet") << "actPriceSheet" << "frmPriceVelmar" << 2;
        QTest::newRow("company") << "actCompanyMaintenance" << "frmCompanyInfo" << 7;
    }

    void commandsOpenTheirWindows()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(int, windowMode);
        ScopedPrompts prompts;
        TfrmMain main(m_state);
        main.show();
        // Preset values that each command is expected to overwrite with its own mode.
        m_state.windowMode = 7;
        m_state.dataChanged = true;
        const Seen seen = open(main, command.toLatin1().constData());
        QCOMPARE(seen.window, window);
        QCOMPARE(seen.windowMode, windowMode);
        QVERIFY(!seen.picker);
        QVERIFY(!seen.documentMode);
        // A plain command must not leave listFeed set.
        QVERIFY(!m_state.listFeed);
        QVERIFY(prompts->shown.empty());
    }

    void anOpenEditorKeepsItsWindowMode()
    {
        ScopedPrompts prompts;
        TfrmMain main(m_state);
        main.show();
        // With an editor open, both catalogs keep mode 1 and clear dataChanged. The customer
        // window opens as a picker and the price window in document mode.
        m_state.editorOpen = true;
        m_state.windowMode = 1;
        m_state.dataChanged = true;
        Seen seen = open(main, "actCustomerMaintenance");
        QCOMPARE(seen.windowMode, 1);
        QVERIFY(!seen.dataChanged);
        QVERIFY(seen.picker);
        // Re-armed so the price command has to clear it again itself.
        m_state.dataChanged = true;
        seen = open(main, "actPriceSheet");
        QCOMPARE(seen.windowMode, 1);
        QVERIFY(!seen.dataChanged);
        QVERIFY(seen.documentMode);

        // Once the editor has closed the next command sets its own mode again.
        m_state.editorOpen = false;
        // With the editor closed, the price command sets mode 2 again, as in the data table.
        QCOMPARE(open(main, "actPriceSheet").windowMode, 2);
    }
};

VELMAR_TEST_MAIN(TestCatalogDispatch)
#include "tst_catalogDispatch.moc"

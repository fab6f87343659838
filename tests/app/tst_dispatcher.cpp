/*
 * Tests that Dispatcher::OpenModal applies a mode rule to the shared AppState before it builds the
 * window, runs the window modally, destroys it, and reports database errors through the installed
 * prompt service. ProbeWindow copies the AppState values it sees into static fields, sets
 * dataChanged, and accepts itself from a zero-delay timer once the modal loop is running.
 * FailingFillWindow throws from its first-show callback. WitnessPrompts records how many of those
 * windows still exist when the error box appears, which separates the dispatcher path from a
 * direct exec. init resets the probe statics, because static values carry over from one data row
 * to the next.
 */
#include "documents/AppState.h"
#include "documents/DispatchModes.h"
#include "app/gui/Dispatcher.h"
#include "platform/gui/FirstShow.h"
#include "data/DatabaseError.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"

// A window that records the mode values it was created under and closes itself as
// soon as its modal loop runs.
class ProbeWindow : public QDialog {
public:
    static inline int windowModeSeen = -1;
    // Starts true so that a row expecting a cleared flag proves something set dataChanged to false
    // before the constructor ran.
    static inline bool dataChangedSeen = true;
    static inline bool editorOpenSeen = false;
    // Construction count minus destruction count. A value of 0 after OpenModal returns shows that
    // the window was deleted and not just hidden.
    static inline int alive = 0;
    static inline bool ranModal = false;

    ProbeWindow(AppState& state, QWidget* parent, bool failOnCreate = false) : QDialog(parent)
    {
        // The throw comes before ++alive, so a failed construction leaves alive unchanged and the
        // open-error test can still expect 0.
        if (failOnCreate)
            throw DatabaseError(1, QStringLiteral("SQLite Error 1 - no such table: tblCustomers"));
        ++alive;
        windowModeSeen = state.windowMode;
        dataChangedSeen = state.dataChanged;
        editorOpenSeen = state.editorOpen;
        // A window that changed something tells its caller through DataChanged.
        state.dataChanged = true;
        // A zero-delay timer fires only once an event loop runs, which here is the dialog's own
        // modal loop. ranModal therefore records whether the window was modal and visible at that
        // moment.
        QTimer::singleShot(0, this, [this] {
            ranModal = isModal() && isVisible();
            accept();
        });
    }
    ~ProbeWindow() override { --alive; }
};

// A window whose filling fails when it is first shown, as a list that cannot be read.
class FailingFillWindow : public QDialog {
public:
    static inline int alive = 0;
    FailingFillWindow(AppState&, QWidget* parent) : QDialog(parent) { ++alive; }
    ~FailingFillWindow() override { --alive; }

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        // The callback throws during the first show. The dispatched and direct tests below show
        // where that error surfaces.
        RunFirstShow(this, [] {
            throw DatabaseError(11, QStringLiteral("SQLite Error 11 - database disk image is malformed"));
        });
    }
};

// Notes how many failing windows still existed when each error box came up.
class WitnessPrompts : public ScriptedPrompts {
public:
    std::vector<int> windowsAtError;
    void showError(const QString& text) override
    {
        // Samples the live window count at the moment each error box is raised, before the box
        // itself is recorded.
        windowsAtError.push_back(FailingFillWindow::alive);
        ScriptedPrompts::showError(text);
    }
};

using ModeRule = void (*)(AppState&);
Q_DECLARE_METATYPE(ModeRule)

class TestDispatcher : public QObject {
    Q_OBJECT

private slots:
    // editorOpenSeen and alive are not reset here. Each row overwrites editorOpenSeen, and alive
    // must return to 0 by itself.
    void init()
    {
        ProbeWindow::windowModeSeen = -1;
        ProbeWindow::dataChangedSeen = true;
        ProbeWindow::ranModal = false;
    }

    void modesSetBeforeTheWindowIsCreated_data()
    {
        QTest::addColumn<ModeRule>("rule");
        QTest::addColumn<bool>("editorOpen");
        QTest::addColumn<int>("modeBefore");
        QTest::addColumn<int>("modeSeen");
        QTest::addColumn<bool>("dataChangedCleared");

        // For example, the customer rule turns mode 7 into 3 when opened from the main window, but
        // leaves mode 1 as it is when the editor is open. A true last column means the window saw
        // dataChanged as false.
        QTest::newRow("customer window from the main window") << ModeRule(SetCustomerWindowModes) << false << 7 << 3 << true;
        QTest::newRow("customer window from the editor") << ModeRule(SetCustomerWindowModes) << true << 1 << 1 << true;
        QTest::newRow("price sheet from the main window") << ModeRule(SetPriceSheetModes) << false << 1 << 2 << true;
        QTest::newRow("price sheet from the editor") << ModeRule(SetPriceSheetModes) << true << 1 << 1 << true;
        QTest::newRow("text editor and dialogs") << ModeRule(SetDialogModes) << false << 5 << 5 << true;
        QTest::newRow("sales and tax report") << ModeRule(SetReportModes) << false << 3 << 7 << true;
        QTest::newRow("sales and tax report while editing") << ModeRule(SetReportModes) << true << 1 << 7 << true;
        // The maintenance rule changes the mode to 8 but leaves dataChanged set. A null rule
        // changes nothing, so mode 4 stays 4.
        QTest::newRow("document maintenance") << ModeRule(SetMaintenanceModes) << false << 2 << 8 << false;
        QTest::newRow("window without mode changes") << ModeRule(nullptr) << false << 4 << 4 << false;
    }

    void modesSetBeforeTheWindowIsCreated()
    {
        QFETCH(ModeRule, rule);
        QFETCH(bool, editorOpen);
        QFETCH(int, modeBefore);
        QFETCH(int, modeSeen);
        QFETCH(bool, dataChangedCleared);

        AppState state;
        state.editorOpen = editorOpen;
        state.windowMode = modeBefore;
        state.dataChanged = true;
        ScopedPrompts prompts;

        // OpenModal returns true when the window opened and closed without error. An empty
        // prompts->shown confirms that no box was raised.
        QVERIFY(Dispatcher::OpenModal<ProbeWindow>(state, rule, nullptr));
        QCOMPARE(ProbeWindow::windowModeSeen, modeSeen);
        QCOMPARE(ProbeWindow::dataChangedSeen, !dataChangedCleared);
        QCOMPARE(ProbeWindow::editorOpenSeen, editorOpen);
        QVERIFY(ProbeWindow::ranModal);
        QCOMPARE(ProbeWindow::alive, 0);
        // Nothing resets the values when the window closes; what the window set stays.
        QCOMPARE(state.windowMode, modeSeen);
        QVERIFY(state.dataChanged);
        QVERIFY(prompts->shown.empty());
    }

    void errorWhileOpeningIsShownAndLeavesNoWindow()
    {
        AppState state;
        ScopedPrompts prompts;
        // The trailing true is passed to ProbeWindow as failOnCreate. The expected error text is
        // the exception message with a period added.
        QVERIFY(!Dispatcher::OpenModal<ProbeWindow>(state, SetCustomerWindowModes, nullptr, true));
        QCOMPARE(prompts->texts(QStringLiteral("error")),
                 QStringList{QStringLiteral("SQLite Error 1 - no such table: tblCustomers.")});
        QCOMPARE(ProbeWindow::alive, 0);
        QVERIFY(!ProbeWindow::ranModal);
        // The mode values were set before the window was attempted.
        QCOMPARE(state.windowMode, 3);
    }

    void errorWhileFillingIsShownOnceTheWindowIsGone_data()
    {
        QTest::addColumn<bool>("dispatched");
        QTest::newRow("opened by the dispatcher") << true;
        // A window shown some other way still reports its error itself.
        QTest::newRow("shown directly") << false;
    }

    void errorWhileFillingIsShownOnceTheWindowIsGone()
    {
        QFETCH(bool, dispatched);
        AppState state;
        auto* witness = new WitnessPrompts;
        // The witness is owned by the installed service, so the raw pointer stays usable until the
        // scope guard reinstalls the previous service, and the guard does so even when a QVERIFY
        // returns early.
        std::unique_ptr<PromptService> previous = InstallPromptService(std::unique_ptr<PromptService>(witness));
        const auto restore = qScopeGuard([&] { InstallPromptService(std::move(previous)); });
        if (dispatched) {
            QVERIFY(!Dispatcher::OpenModal<FailingFillWindow>(state, nullptr, nullptr));
            // {0} shows that the dispatcher destroyed the failing window before it showed the
            // error.
            QCOMPARE(witness->windowsAtError, std::vector<int>{0});
        } else {
            FailingFillWindow window(state, nullptr);
            // Shown directly, the window rejects itself, and the error box appears while it still
            // exists, so the count is {1}.
            QCOMPARE(window.exec(), int(QDialog::Rejected));
            QCOMPARE(witness->windowsAtError, std::vector<int>{1});
        }
        QCOMPARE(witness->texts(QStringLiteral("error")),
                 QStringList{QStringLiteral("SQLite Error 11 - database disk image is malformed.")});
        // In the direct row the stack window has already been destroyed at the end of the else
        // block, so both rows end at 0.
        QCOMPARE(FailingFillWindow::alive, 0);
    }
};

VELMAR_TEST_MAIN(TestDispatcher)
#include "tst_dispatcher.moc"

/*
 * Drives the invoice maintenance window through its own widgets to check its default layout, how
 * each search type enables the search box, filtering on every keystroke, the yes/no/cancel prompts
 * of the maintenance actions, error reporting, opening the editor, and printing or previewing the
 * list. Each test starts from a fresh database in init, stores documents with Save and builds a
 * window on the shared AppState. It then picks a maintenance type and a search type with Choose
 * before acting on a row through ClickRow or a key press. ScopedPrompts feeds scripted answers to
 * the dialogs and records their texts, so answers are queued before the action that raises a
 * prompt. Print jobs become numbered PDF files in a temporary directory through FilePrinter, and
 * printedJobs counts them.
 */
#include "maintenance/MaintenanceListModel.h"
#include "maintenance/gui/TfrmInvoiceMaintenance.h"
#include "printing/gui/TfrmPrntPreview.h"
#include "printing/gui/TmodPrintData.h"
#include "support/FilePrintQueue.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "MaintenanceFixtures.h"
#include "../printing/PrintTestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeView>

using namespace MaintenanceFixture;

// The members are shared by every test in the class, so init resets the parts a test may change.
class TestMaintenanceWindow : public QObject {
    Q_OBJECT

    AppState state;
    // Lives as long as the test object, so a PDF written by one test stays on disk until the whole
    // run ends.
    QTemporaryDir output;
    // Reset in init, so the first job of each test is named job1.pdf again.
    int printedJobs = 0;

    // Looks a child up by its object name.
    template <class T>
    static T* Find(QWidget* window, const char* name)
    {
        // A missing control means the form is not built as every test here expects, so qFatal ends
        // the whole run instead of failing one test.
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("missing control %s", name);
        return found;
    }

    // Reads the document numbers in model row order, so comparisons against a list also check the
    // order.
    static QList<int> Listed(TfrmInvoiceMaintenance& window)
    {
        QList<int> numbers;
        for (int row = 0; row < window.listModel()->rowCount(); ++row)
            numbers << window.listModel()->row(row).Number;
        return numbers;
    }

    // Selects and clicks a listed document.
    static void ClickRow(TfrmInvoiceMaintenance& window, int number)
    {
        auto* list = Find<QTreeView>(&window, "lstvwInvMaintenance");
        const QList<int> numbers = Listed(window);
        // The row is found through Listed, so the position in the number list is also the model
        // row; QVERIFY only returns from this helper, leaving the calling test marked failed.
        const int row = int(numbers.indexOf(number));
        QVERIFY(row >= 0);
        const QModelIndex index = list->model()->index(row, 0);
        // The row is made current before the click, and the click goes to the viewport, which
        // receives item clicks in a QTreeView, at the centre of the row's first cell.
        list->setCurrentIndex(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }

    // Sets the maintenance type before the search type; setCurrentIndex emits the change signals a
    // user choice would, but only when the index actually changes.
    static void Choose(TfrmInvoiceMaintenance& window, int type, int search = 0)
    {
        // Since setCurrentIndex fires only on a real change, choosing index 0 right after opening
        // emits nothing for this combo.
        Find<QComboBox>(&window, "cmboInvMaintenanceType")->setCurrentIndex(type);
        Find<QComboBox>(&window, "cmboInvSearch")->setCurrentIndex(search);
    }

    std::shared_ptr<FilePrintQueue> FilePrinter()
    {
        // The int argument is ignored; the path counter is pre-incremented, so the first job of a
        // test is job1.pdf.
        return FilePrintQueue::make([this](int) { return output.filePath(QStringLiteral("job%1.pdf").arg(++printedJobs)); });
    }

private slots:
    void init()
    {
        // Every test starts from an empty database.
        TestEnvironment::freshDatabase(state);
        // Several tests check that windowMode is 8 again after an action, so it is set here before
        // any window is built.
        state.windowMode = 8;
        // No print service unless a test installs one and clears it again before that service goes
        // out of scope.
        state.printData = nullptr;
        printedJobs = 0;
    }

    // Checks the window as it opens with no choices made.
    void opensOnAllDocuments()
    {
        Save(state, {QStringLiteral("Estimate"), 500});
        Save(state, {QStringLiteral("Invoice"), 501});
        TfrmInvoiceMaintenance window(state);
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Invoice Maintenance"));
        QCOMPARE(window.objectName(), QStringLiteral("frmInvoiceMaintenance"));
        auto* type = Find<QComboBox>(&window, "cmboInvMaintenanceType");
        // The maintenance type combo offers 12 entries and starts on the first.
        QCOMPARE(type->count(), 12);
        QCOMPARE(type->currentIndex(), 0);
        QCOMPARE(type->toolTip(), QStringLiteral("Select Maintenance Type"));
        auto* search = Find<QComboBox>(&window, "cmboInvSearch");
        QCOMPARE(search->currentText(), QStringLiteral("All Invoice Types"));
        // The search combo offers 11 entries and starts on the entry that shows every kind.
        QCOMPARE(search->count(), 11);
        QCOMPARE(search->toolTip(), QStringLiteral("Select Search Type"));
        auto* text = Find<QLineEdit>(&window, "txtInvSearch");
        // Under the default search the text box is disabled but still limited to 30 characters.
        QVERIFY(!text->isEnabled());
        QCOMPARE(text->maxLength(), 30);
        QCOMPARE(text->toolTip(), QStringLiteral("Enter information to search for"));
        auto* list = Find<QTreeView>(&window, "lstvwInvMaintenance");
        QCOMPARE(list->toolTip(), QStringLiteral("Select Invoice to view, edit or print"));
        // Both the estimate and the invoice are listed, in number order, so the default choices do
        // not filter by kind.
        QCOMPARE(Listed(window), (QList<int>{500, 501}));
        QStringList captions;
        for (int c = 0; c < list->model()->columnCount(); ++c)
            captions << list->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(captions, (QStringList{QStringLiteral("Number"), QStringLiteral("Invoice Type"),
                                        QStringLiteral("Customer"), QStringLiteral("Company"),
                                        QStringLiteral("Total"), QStringLiteral("Info")}));
        QStringList commands;
        // Separators are skipped so that only the order of the commands is compared.
        for (QAction* action : Find<QToolBar>(&window, "ToolBarInvMaintenance")->actions())
            if (!action->isSeparator())
                commands << action->objectName();
        QCOMPARE(commands, (QStringList{QStringLiteral("actClose"), QStringLiteral("actPrintPreview"),
                                        QStringLiteral("actPrint"), QStringLiteral("actExport"),
                                        QStringLiteral("actHelp")}));
        QCOMPARE(Find<QAction>(&window, "actExport")->statusTip(), QStringLiteral("Export this list to a spreadsheet file"));
        QCOMPARE(Find<QAction>(&window, "actHelp")->statusTip(), QStringLiteral("Open Help"));
    }

    // Each row gives the maintenance type index, the search index, whether the text box should be
    // enabled, and the list tooltip expected afterwards.
    void searchBoxFollowsTheSearchType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("search");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("hint");
        QTest::newRow("all types") << 0 << 0 << false << "Select Invoice to view, edit or print";
        QTest::newRow("a kind by name") << 0 << 3 << false << "Select Invoice to view, edit or print";
        // Search indexes 8 and 9, tagged customer last name and company name, take typed text;
        // index 3 picks a kind and needs none.
        QTest::newRow("customer last name") << 0 << 8 << true << "Select Invoice to view, edit or print";
        QTest::newRow("company name") << 0 << 9 << true << "Select Invoice to view, edit or print";
        QTest::newRow("work orders only") << 3 << 2 << false << "Select Estimate or Work Order to Convert";
        // With type index 7, search index 2 enables the box, so which search indexes take text
        // depends on the maintenance type.
        QTest::newRow("unpaid by last name") << 7 << 2 << true << "Select Invoice to Change to Paid In Full";
        QTest::newRow("recurring list") << 10 << 0 << false << "Select Invoice to remove from recurring list";
    }
    void searchBoxFollowsTheSearchType()
    {
        QFETCH(int, type);
        QFETCH(int, search);
        QFETCH(bool, enabled);
        QFETCH(QString, hint);
        TfrmInvoiceMaintenance window(state);
        window.show();
        // The window must be active, or QApplication::focusWidget would not report where the
        // change moved the focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* text = Find<QLineEdit>(&window, "txtInvSearch");
        // A text typed under another search type is emptied by the change.
        Choose(window, 0, 7);
        // Text typed under search index 7 gives the later change something to empty.
        QTest::keyClicks(text, QStringLiteral("5"));
        Choose(window, type, search);
        QCOMPARE(text->isEnabled(), enabled);
        QCOMPARE(text->text(), QString());
        QCOMPARE(Find<QTreeView>(&window, "lstvwInvMaintenance")->toolTip(), hint);
        // When the box is enabled the focus goes to it for typing; otherwise it goes to the list.
        QWidget* focus = enabled ? static_cast<QWidget*>(text) : Find<QTreeView>(&window, "lstvwInvMaintenance");
        QCOMPARE(QApplication::focusWidget(), focus);
    }

    // The list is filtered again after each typed character, under search index 8.
    void typingSearchesAtEveryKeystroke()
    {
        Save(state, {QStringLiteral("Invoice"), 500, QStringLiteral("3/14/2011"), QStringLiteral("Jane Doe")});
        // The quote and the percent sign check that typed text is matched literally: it must
        // neither break the query nor act as a wildcard.
        Save(state, {QStringLiteral("Invoice"), 501, QStringLiteral("3/14/2011"), QStringLiteral("Ann \"100%\" Smith")});
        Save(state, {QStringLiteral("Invoice"), 502, QStringLiteral("3/14/2011"), QStringLiteral("Ann 100 Smith")});
        TfrmInvoiceMaintenance window(state);
        window.show();
        Choose(window, 0, 8);
        auto* text = Find<QLineEdit>(&window, "txtInvSearch");
        QTest::keyClicks(text, QStringLiteral("ann"));
        // After "ann" both Ann customers match and Jane Doe does not.
        QCOMPARE(Listed(window), (QList<int>{501, 502}));
        QTest::keyClicks(text, QStringLiteral(" \"100%"));
        // After typing on to ann "100%, only 501 matches; 502, with no quote or percent sign,
        // drops out.
        QCOMPARE(Listed(window), QList<int>{501});
        QTest::keyClicks(text, QStringLiteral("x"));
        // One more character leaves the list empty.
        QCOMPARE(Listed(window), QList<int>{});
        // With nothing listed, Print is disabled.
        QVERIFY(!Find<QAction>(&window, "actPrint")->isEnabled());
    }

    // Each row gives a maintenance type index, the kind stored as document 502, the scripted
    // answer, and the exact question that must be asked.
    void noOrCancelChangesNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::newRow("convert: no") << 2 << "Estimate" << int(PromptAnswer::No) << "Convert Estimate 502 to Work Order?";
        QTest::newRow("credit: cancel") << 5 << "Invoice" << int(PromptAnswer::Cancel) << "Convert Invoice 502 to Credit?";
        QTest::newRow("past due: no") << 6 << "Invoice" << int(PromptAnswer::No) << "Create Past Due Notice for Invoice 502";
        QTest::newRow("delete: cancel") << 8 << "Invoice" << int(PromptAnswer::Cancel) << "Delete Invoice 502?";
        QTest::newRow("recurring: no") << 9 << "Invoice" << int(PromptAnswer::No) << "Add Invoice 502 to recurring list?";
    }
    void noOrCancelChangesNothing()
    {
        QFETCH(int, type);
        QFETCH(QString, kind);
        QFETCH(int, answer);
        QFETCH(QString, question);
        Save(state, {kind, 502});
        // Both tables and the document counter are captured before the window opens, so any write
        // made by a No or a Cancel shows up as a difference.
        const QStringList before = Dump(QStringLiteral("tblInvHeader")) + Dump(QStringLiteral("tblInvData"));
        const int counter = ReadDocumentCounter();
        TfrmInvoiceMaintenance window(state);
        window.show();
        Choose(window, type);
        ScopedPrompts prompts;
        // The answer is queued before the click, because the prompt is raised while the click is
        // handled.
        prompts->answers.push_back(PromptAnswer(answer));
        ClickRow(window, 502);
        // Exactly one yes/no/cancel prompt, with this wording, must have been shown.
        QCOMPARE(prompts->texts(QStringLiteral("yesnocancel")), QStringList{question});
        QCOMPARE(Dump(QStringLiteral("tblInvHeader")) + Dump(QStringLiteral("tblInvData")), before);
        QCOMPARE(ReadDocumentCounter(), counter);
        QCOMPARE(Listed(window), QList<int>{502});
        // Declining still leaves the window mode as init set it.
        QCOMPARE(state.windowMode, 8);
    }

    // Each row gives the type index, the kind stored as 502, and what the list holds after the
    // action and the search that follows it.
    void yesActsAndSearchesAgain_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("listedAfter");
        QTest::newRow("estimate to work order") << 2 << "Estimate" << QList<int>{};
        // A past due notice leaves the invoice in the list; every other action takes 502 out of
        // its own list.
        QTest::newRow("past due: the invoice stays") << 6 << "Invoice" << QList<int>{502};
        QTest::newRow("paid in full") << 7 << "Invoice" << QList<int>{};
        QTest::newRow("delete") << 8 << "Invoice" << QList<int>{};
        QTest::newRow("add to recurring") << 9 << "Invoice" << QList<int>{};
    }
    void yesActsAndSearchesAgain()
    {
        QFETCH(int, type);
        QFETCH(QString, kind);
        QFETCH(QList<int>, listedAfter);
        Save(state, {kind, 502});
        TfrmInvoiceMaintenance window(state);
        window.show();
        Choose(window, type);
        ScopedPrompts prompts;
        prompts->answers.push_back(PromptAnswer::Yes);
        ClickRow(window, 502);
        // The list shows the state after the action, so the window searched again once it had
        // acted.
        QCOMPARE(Listed(window), listedAfter);
        QCOMPARE(state.windowMode, 8);
        // A successful action reports no error.
        QVERIFY(prompts->texts(QStringLiteral("error")).isEmpty());
    }

    void aFailedStatementIsReportedAndTheListSearchedAgain()
    {
        Save(state, {QStringLiteral("Estimate"), 502});
        TfrmInvoiceMaintenance window(state);
        window.show();
        // Type index 2 converts estimates, as in the data rows above.
        Choose(window, 2);
        {
            // The connection is scoped to this block, so it has ended before the window writes
            // anything.
            Connection db = OpenDatabase();
            db.exec(QStringLiteral("CREATE TRIGGER tstRefuse BEFORE UPDATE ON tblInvHeader "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        }
        // Stored meanwhile: the list shows it only when it is searched again.
        Save(state, {QStringLiteral("Estimate"), 503});
        ScopedPrompts prompts;
        prompts->answers.push_back(PromptAnswer::Yes);
        ClickRow(window, 502);
        // The failed update is reported once, with the database's own message.
        QCOMPARE(prompts->texts(QStringLiteral("error")).size(), 1);
        QVERIFY(prompts->texts(QStringLiteral("error")).front().contains(QStringLiteral("refused")));
        // The refused statement left 502 an estimate.
        QCOMPARE(Column(502, QStringLiteral("strInvName")), QStringLiteral("Estimate"));
        // 503 was stored after the window last searched, so seeing it proves the list was searched
        // again after the failure.
        QCOMPARE(Listed(window), (QList<int>{502, 503}));
        QVERIFY(window.isVisible());
    }

    // Each row is a maintenance type index whose row action opens the editor instead of asking a
    // question.
    void viewTypesOpenTheEditor_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("all documents") << 0;
        QTest::newRow("unpaid invoices") << 1;
        QTest::newRow("recurring invoices") << 11;
    }
    void viewTypesOpenTheEditor()
    {
        QFETCH(int, type);
        // The last flag is set only for type 11, so that the document appears under that type's
        // list.
        Save(state, {QStringLiteral("Invoice"), 502, QStringLiteral("3/14/2011"), QStringLiteral("Jane Doe"),
                     QStringLiteral("Harbor Homes"), false, type == 11});
        TfrmInvoiceMaintenance window(state);
        int opened = 0;
        // Stands in for the editor: it checks that 502 was loaded as the current document and sets
        // windowMode to 1, as the editor does.
        window.setEditorOpener([&] {
            ++opened;
            QCOMPARE(state.currentDocument.Header.InvNumber, 502);
            QCOMPARE(state.currentDocument.Header.InvName, QStringLiteral("Invoice"));
            // The update also clears the recurring flag, so the filtered types lose 502 once the
            // list is searched again.
            state.windowMode = 1;
            // The editor marks it paid: the list must show it once the editor has closed.
            OpenDatabase().exec(QStringLiteral("UPDATE tblInvHeader SET strPaidInFull = '-1', strRecurring = '0';"));
        });
        window.show();
        Choose(window, type);
        ScopedPrompts prompts;
        auto* list = Find<QTreeView>(&window, "lstvwInvMaintenance");
        list->setFocus();
        list->setCurrentIndex(list->model()->index(0, 0));
        // Return on the current row opens the editor, just as a click does.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(opened, 1);
        QVERIFY(prompts->shown.empty());
        // Once the editor closes, the window puts the mode back to 8.
        QCOMPARE(state.windowMode, 8);
        // After the editor's update, only type 0 still lists 502, so the list was searched again
        // after the editor closed.
        QCOMPARE(Listed(window), type == 0 ? QList<int>{502} : QList<int>{});
    }

    void printsAndPreviewsTheListedDocuments()
    {
        Save(state, {QStringLiteral("Estimate"), 500, QStringLiteral("3/14/2011"), QStringLiteral("Jane Doe"),
                     QStringLiteral("Harbor Homes")});
        Save(state, {QStringLiteral("Invoice"), 501, QStringLiteral("3/14/2011"), QStringLiteral("Ann Smith"),
                     QStringLiteral("Bay Realty"), true});
        Save(state, {QStringLiteral("Invoice"), 502, QStringLiteral("3/14/2011"), QStringLiteral("Bob Stone")});
        TmodPrintData service(state);
        // Jobs go to PDF files instead of a printer.
        service.printQueue = FilePrinter();
        state.printData = &service;
        TfrmInvoiceMaintenance window(state);
        window.show();
        Choose(window, 0, 4); // invoices only
        QCOMPARE(Listed(window), (QList<int>{501, 502}));
        state.windowMode = 1; // as an editor opened from here leaves it

        bool previewed = false;
        // The preview is modal and trigger does not return while it is open, so this zero-delay
        // timer runs inside the preview's event loop, checks it and closes it.
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<TfrmPrntPreview*>(QApplication::activeModalWidget());
            QVERIFY(preview);
            QCOMPARE(preview->windowTitle(), QStringLiteral("Preview Invoice List"));
            // Two short invoices fit on one page.
            QCOMPARE(preview->pageCount(), 1);
            previewed = true;
            preview->close();
        });
        Find<QAction>(&window, "actPrintPreview")->trigger();
        QVERIFY(previewed);

        Find<QAction>(&window, "actPrint")->trigger();
        // Print writes one job, named job1.pdf by FilePrinter.
        QCOMPARE(printedJobs, 1);
        const QString text = PrintTest::PdfText(output.filePath(QStringLiteral("job1.pdf")));
        QVERIFY2(text.contains(QStringLiteral("Invoice List")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Ann Smith")));
        QVERIFY(text.contains(QStringLiteral("Bay Realty")));
        // Invoice 501 was saved paid, so its paid state is printed too.
        QVERIFY(text.contains(QStringLiteral("Paid")));
        QVERIFY(text.contains(QStringLiteral("Bob Stone")));
        // The estimate is not listed under the invoice search, so only listed documents are
        // printed.
        QVERIFY(!text.contains(QStringLiteral("Jane Doe")));
        // The service is a local that is about to be destroyed, while state lives on, so the
        // pointer is cleared first.
        state.printData = nullptr;
    }
};

VELMAR_TEST_MAIN(TestMaintenanceWindow)
#include "tst_maintenanceWindow.moc"

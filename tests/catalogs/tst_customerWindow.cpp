/*
 * Drives the customer maintenance window, TfrmCustomer, through its widgets and actions as a user
 * would, with an AppState as the state the window shares with the rest of the program. The window
 * has a list page and an edit page in a stacked widget. New Customer, a click on a customer, Save
 * and Cancel move it between them, and the commands turn on and off to match. Prompts are answered
 * from a scripted queue filled before the action that asks and are checked afterwards by their
 * text. With a document editor marked open, the window is a picker: a click copies the customer
 * into the current document's header and hides the window.
 */
#include "documents/AppState.h"
#include "catalogs/CustomerListModel.h"
#include "catalogs/CustomerStore.h"
#include "catalogs/gui/TfrmCustomer.h"
#include "data/DataFeed.h"
#include "data/Database.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "CatalogTestHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeView>

// The customer window as the user drives it.
class TestCustomerWindow : public QObject {
    Q_OBJECT

    AppState m_state;

    // Reads names through the model's CustomerName cell, which is what the list shows.
    static QStringList listedNames(TfrmCustomer& window)
    {
        QStringList names;
        for (int row = 0; row < window.listModel()->rowCount(); ++row)
            names << window.listModel()->cellText(row, CustomerListModel::CustomerName);
        return names;
    }
    // Finds the row by its shown name and clicks column 1 of the list view; it fails with that
    // name if the customer isn't listed.
    static void clickCustomer(TfrmCustomer& window, const QString& fullName)
    {
        const QStringList names = listedNames(window);
        const int row = int(names.indexOf(fullName));
        QVERIFY2(row >= 0, qPrintable(fullName));
        ClickListRow(child<QTreeView>(window, "lstvCustomers"), row, 1);
    }
    // The stacked widget's current page tells which page is showing; tbsheetEditArea is the edit
    // page.
    static bool onEditPage(TfrmCustomer& window)
    {
        return child<QStackedWidget>(window, "pgctrlCustomer")->currentWidget()->objectName()
               == QLatin1String("tbsheetEditArea");
    }
    // Counts stored rows straight from the table, apart from what the window lists.
    static int customerCount()
    {
        Connection db = OpenDatabase();
        return int(db.exec(QStringLiteral("SELECT COUNT(*) FROM tblCustomers;")).columnInt(0));
    }

private slots:
    void init()
    {
        // The state is reset before the database so that flags set by an earlier test, such as
        // editorOpen or windowMode, don't carry over.
        m_state = AppState();
        TestEnvironment::freshDatabase(m_state);
    }

    void opensOnTheFullList()
    {
        TfrmCustomer window(m_state);
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Customer Maintenance"));
        QCOMPARE(listedNames(window), (QStringList{"Joe Blow", "John Doe", "Jane Doe"}));
        // The window opens on the list page with all three customers and no customer loaded, so
        // only New Customer among the edit commands is on.
        QVERIFY(!onEditPage(window));
        QCOMPARE(child<QGroupBox>(window, "gbxCustomer")->title(), QStringLiteral("Customer Information Work Area"));
        QVERIFY(action(window, "actNewCustomer")->isEnabled());
        QVERIFY(!action(window, "actSave")->isEnabled());
        QVERIFY(!action(window, "actCancel")->isEnabled());
        QVERIFY(!action(window, "actDelete")->isEnabled());
        // All Customers takes no text, so the search text starts disabled.
        QVERIFY(!child<QLineEdit>(window, "txtCustSearch")->isEnabled());
        // The id column stays in the model but is hidden in the view.
        QVERIFY(child<QTreeView>(window, "lstvCustomers")->isColumnHidden(CustomerListModel::CustId));
        auto* searchType = child<QComboBox>(window, "cmboCustSearch");
        QStringList searchTypes;
        for (int i = 0; i < searchType->count(); ++i)
            searchTypes << searchType->itemText(i);
        // The combo lists the searches in CustomerSearch's order; the other tests pick a search
        // with int(CustomerSearch::...) as the index.
        QCOMPARE(searchTypes, (QStringList{"All Customers", "Company Name", "Last Name", "First Name", "Phone Number",
                                           "City", "State", "Zip Code", "Customer ID Number", "Tax Exempt",
                                           "E-mail"}));
        QVERIFY(!searchType->isEditable());
        QCOMPARE(searchType->maxVisibleItems(), 14);
        QVERIFY(child<QComboBox>(window, "cmbPaymentTerms")->isEditable());
        // The payment terms combo can be typed in, offers four entries and starts empty.
        QCOMPARE(child<QComboBox>(window, "cmbPaymentTerms")->count(), 4);
        QCOMPARE(child<QComboBox>(window, "cmbPaymentTerms")->currentText(), QString());
        QCOMPARE(child(window, "txtCustId")->toolTip(), QStringLiteral("Computer generated number – Cannot be changed"));
        QCOMPARE(child(window, "cmbPaymentTerms")->statusTip(), QStringLiteral("Select oe Enter Payment Terms for this Customer"));
        QCOMPARE(child<QLineEdit>(window, "txtCustCmpnyName")->maxLength(), 35);
        QCOMPARE(child<QLineEdit>(window, "txtCustZipCode")->maxLength(), 16);
        QCOMPARE(child<QLineEdit>(window, "txtCustSearch")->maxLength(), 30);
        // Opening the window publishes its three listed rows as the list feed in the shared state.
        QCOMPARE(m_state.listFeed->rowCount(), 3);
    }

    void commandsInTheirOrderWithTheirHints_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("close") << "actClose" << "Close" << "Close";
        QTest::newRow("new") << "actNewCustomer" << "New Customer" << "Add a new Customer";
        QTest::newRow("save") << "actSave" << "Save" << "Save changes to current Customer";
        QTest::newRow("cancel") << "actCancel" << "Cancel" << "Cancel and return to main Customer list";
        QTest::newRow("delete") << "actDelete" << "Delete" << "Delete current Customer";
        QTest::newRow("preview") << "actPrintPreview" << "Print Preview" << "Print Preview customer list";
        QTest::newRow("print") << "actPrint" << "Print" << "Print customer list";
        QTest::newRow("import") << "actImport" << "Import\u2026" << "Import customers from a CSV file";
        QTest::newRow("export") << "actExport" << "Export" << "Export this list to a spreadsheet file";
        QTest::newRow("help") << "actHelp" << "Help" << "Open Help";
    }

    void commandsInTheirOrderWithTheirHints()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        TfrmCustomer window(m_state);
        window.show();
        auto* command = child<QAction>(window, name);
        QCOMPARE(command->text(), caption);
        COMPARE_HINT(command, hint);
        // Each row also checks the whole toolbar in order, with | marking a separator between
        // groups.
        QCOMPARE(ToolBarCommands(window, QStringLiteral("ToolBarCustomer")),
                 (QStringList{"actClose", "|", "actNewCustomer", "actImport", "|", "actSave", "actCancel", "actDelete",
                              "|", "actPrintPreview", "actPrint", "actExport", "|", "actHelp"}));
    }

    // A limit of -1 means there is no limit to check; any other limit is a line edit's maxLength
    // or, for the notes, where typing stops.
    void fieldsCaptionsHintsAndLimits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("limit");
        const QString phoneName = QStringLiteral("Enter Customer Extra Phone Name");
        const QString phone = QStringLiteral("Enter Customer Extra Phone Number");
        QTest::newRow("search type") << "cmboCustSearch" << "Search By: " << "Search Customer list by" << -1;
        QTest::newRow("search text") << "txtCustSearch" << "Search For: " << "Enter Customer information to search by" << 30;
        QTest::newRow("list") << "lstvCustomers" << "" << "Select Customer to edit" << -1;
        QTest::newRow("id") << "txtCustId" << "Customer Id Number"
                            << QString::fromUtf8("Computer generated number \u2013 Cannot be changed") << -1;
        QTest::newRow("company") << "txtCustCmpnyName" << "Company Name" << "Enter Customers Company Name" << 35;
        QTest::newRow("first") << "txtCustFrstName" << "First Name" << "Enter Customer First Name" << 20;
        QTest::newRow("last") << "txtCustLstName" << "Last Name" << "Enter Customer Last Name" << 20;
        QTest::newRow("address") << "txtCustAddress" << "Address" << "Enter Customer Address" << 40;
        QTest::newRow("city") << "txtCustCity" << "City" << "Enter Customer City" << 25;
        QTest::newRow("state") << "txtCustState" << "State" << "Enter Customer State" << 25;
        QTest::newRow("zip") << "txtCustZipCode" << "Zip Code" << "Enter Customer Zip Code" << 16;
        QTest::newRow("main phone") << "txtCustMainPhone" << "Main Phone Number" << "Enter Customer Main Phone Number" << 25;
        QTest::newRow("phone 1 name") << "txtCustExtraPhone1Name" << "Name" << phoneName << 12;
        QTest::newRow("phone 1") << "txtCustExtraPhone1" << "Extra Phone Number 1" << phone << 25;
        QTest::newRow("phone 2 name") << "txtCustExtraPhone2Name" << "Name" << phoneName << 12;
        QTest::newRow("phone 2") << "txtCustExtraPhone2" << "Extra Phone Number 2" << phone << 25;
        QTest::newRow("tax number") << "txtCustTaxExemptNumber" << "Tax Exempt Number" << "Enter Customer Tax Exempt Number" << 20;
        QTest::newRow("tax exempt") << "ckbxTaxExempt" << "Tax Exempt" << "Check if Customer is Tax Exempt" << -1;
        QTest::newRow("terms") << "cmbPaymentTerms" << "Payment Terms" << "Select oe Enter Payment Terms for this Customer" << 25;
        QTest::newRow("discount") << "SpinEditCustDiscount" << "Customer Discount" << "Enter Customer Discount Percent" << -1;
        QTest::newRow("e-mail") << "txtCustEmail" << "E-mail" << "Enter Customer E-mail Address" << 60;
        QTest::newRow("notes") << "txtCustNotes" << "Notes" << "Enter Notes about this Customer" << 250;
    }

    void fieldsCaptionsHintsAndLimits()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(int, limit);
        ScopedPrompts prompts;
        TfrmCustomer window(m_state);
        window.show();
        // New Customer opens the edit page, so every field is shown and enabled.
        action(window, "actNewCustomer")->trigger();
        QWidget* field = child(window, name);
        // A check box carries its own caption; every other field is captioned by its label.
        if (auto* box = qobject_cast<QCheckBox*>(field))
            QCOMPARE(box->text(), caption);
        else
            QCOMPARE(LabelOf(window, field), caption);
        COMPARE_HINT(field, hint);
        if (limit < 0)
            return;
        QLineEdit* edit = qobject_cast<QLineEdit*>(field);
        // The editable payment terms combo keeps its limit in its line edit.
        if (auto* combo = qobject_cast<QComboBox*>(field))
            edit = combo->lineEdit();
        if (edit) {
            QCOMPARE(edit->maxLength(), limit);
            return;
        }
        auto* memo = qobject_cast<QPlainTextEdit*>(field);
        QVERIFY(memo);
        memo->setFocus();
        // One character more than the limit is typed, and the notes must stop at exactly the
        // limit.
        QTest::keyClicks(memo, QString(limit + 1, QLatin1Char('x')));
        QCOMPARE(memo->toPlainText().size(), limit);
    }

    void editPageTabOrder()
    {
        ScopedPrompts prompts;
        TfrmCustomer window(m_state);
        window.show();
        action(window, "actNewCustomer")->trigger();
        const QStringList expected{
            "txtCustCmpnyName", "txtCustFrstName", "txtCustLstName", "txtCustAddress", "txtCustCity",
            "txtCustState", "txtCustZipCode", "txtCustMainPhone", "txtCustExtraPhone1Name",
            "txtCustExtraPhone1", "txtCustExtraPhone2Name", "txtCustExtraPhone2", "txtCustTaxExemptNumber",
            "ckbxTaxExempt", "cmbPaymentTerms", "SpinEditCustDiscount", "txtCustEmail", "txtCustNotes"};
        QStringList order;
        QWidget* start = child(window, "txtCustCmpnyName");
        QWidget* w = start;
        // Walks the whole focus chain once, starting from the company field. It keeps each
        // expected field the first time the chain reaches it, and only if Tab can land there,
        // which gives the Tab order.
        do {
            if (expected.contains(w->objectName()) && !order.contains(w->objectName())
                && (w->focusPolicy() & Qt::TabFocus))
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != start);
        QCOMPARE(order, expected);

        // Tab reads the page as it stands: each field is right of the one before on the
        // same line, or below it; the one step up is from the bottom of the left column
        // to the top of the right one.
        int stepsUp = 0;
        for (int i = 1; i < order.size(); ++i) {
            // Geometry is mapped into window coordinates because the fields sit in different
            // parent widgets.
            const QRect before = child(window, order[i - 1])->geometry().translated(
                child(window, order[i - 1])->parentWidget()->mapTo(&window, QPoint()));
            const QRect after = child(window, order[i])->geometry().translated(
                child(window, order[i])->parentWidget()->mapTo(&window, QPoint()));
            // Two fields count as one line when their centres are less than half the earlier
            // field's height apart. For example, a field 20 pixels high whose centre is 6 pixels
            // off the next field's centre is on the same line.
            const bool sameLine = qAbs(before.center().y() - after.center().y()) < before.height() / 2;
            if (sameLine)
                QVERIFY2(after.left() > before.right(), qPrintable(order[i]));
            else if (after.top() < before.top())
                ++stepsUp;
        }
        QCOMPARE(stepsUp, 1);

        auto* id = child<QLineEdit>(window, "txtCustId");
        QVERIFY(id->isReadOnly());
        // The id field is read-only, can't be reached by Tab, and uses the tooltip background
        // colour for its base.
        QVERIFY(!(id->focusPolicy() & Qt::TabFocus));
        QCOMPARE(id->palette().color(QPalette::Base), id->palette().color(QPalette::ToolTipBase));
    }

    void searchRunsOnEveryKeystroke()
    {
        TfrmCustomer window(m_state);
        window.show();
        auto* type = child<QComboBox>(window, "cmboCustSearch");
        auto* text = child<QLineEdit>(window, "txtCustSearch");
        // Choosing Last Name enables the search text.
        type->setCurrentIndex(int(CustomerSearch::LastName));
        QVERIFY(text->isEnabled());
        // Every key runs the search again: d finds both Does, dX finds nobody, and Backspace back
        // to d brings both back.
        QTest::keyClicks(text, QStringLiteral("d"));
        QCOMPARE(listedNames(window), (QStringList{"John Doe", "Jane Doe"}));
        QTest::keyClicks(text, QStringLiteral("X"));
        QCOMPARE(listedNames(window), QStringList{});
        QTest::keyClick(text, Qt::Key_Backspace);
        QCOMPARE(listedNames(window).size(), 2);

        // A new type starts with an empty search text.
        type->setCurrentIndex(int(CustomerSearch::FirstName));
        // The cleared text lists everyone, all three.
        QCOMPARE(text->text(), QString());
        QCOMPARE(listedNames(window).size(), 3);
    }

    void focusFollowsTheCommand()
    {
        ScopedPrompts prompts;
        TfrmCustomer window(m_state);
        window.show();
        // Focus only settles in an active window, so the test waits for activation before checking
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* type = child<QComboBox>(window, "cmboCustSearch");
        // A search that takes text puts focus in the search text; Tax Exempt takes none, so focus
        // goes to the list.
        type->setCurrentIndex(int(CustomerSearch::City));
        QCOMPARE(QApplication::focusWidget(), child(window, "txtCustSearch"));
        type->setCurrentIndex(int(CustomerSearch::TaxExempt));
        QCOMPARE(QApplication::focusWidget(), child(window, "lstvCustomers"));
        type->setCurrentIndex(int(CustomerSearch::AllCustomers));
        action(window, "actNewCustomer")->trigger();
        QCOMPARE(QApplication::focusWidget(), child(window, "txtCustCmpnyName"));
        action(window, "actCancel")->trigger();
        // Cancel goes back to the list page; clicking a customer opens the edit page with focus in
        // the company field.
        clickCustomer(window, QStringLiteral("John Doe"));
        QCOMPARE(QApplication::focusWidget(), child(window, "txtCustCmpnyName"));
    }

    void taxExemptListsFlaggedCustomersOnly()
    {
        TfrmCustomer window(m_state);
        window.show();
        auto* text = child<QLineEdit>(window, "txtCustSearch");
        child<QComboBox>(window, "cmboCustSearch")->setCurrentIndex(int(CustomerSearch::LastName));
        // The b typed for the last-name search is cleared when Tax Exempt is chosen, and the
        // search text is disabled.
        QTest::keyClicks(text, QStringLiteral("b"));
        child<QComboBox>(window, "cmboCustSearch")->setCurrentIndex(int(CustomerSearch::TaxExempt));
        QCOMPARE(listedNames(window), QStringList{"Jane Doe"});
        QCOMPARE(text->text(), QString());
        QVERIFY(!text->isEnabled());
    }

    void saveRule_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("saveable");
        // Any one of company, first name or last name is enough to save; an address alone is not.
        QTest::newRow("company only") << "Acme" << "" << "" << true;
        QTest::newRow("first name only") << "" << "Ann" << "" << true;
        QTest::newRow("last name only") << "" << "" << "Lee" << true;
        QTest::newRow("no names") << "" << "" << "" << false;
    }

    void saveRule()
    {
        QFETCH(QString, company);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(bool, saveable);
        ScopedPrompts prompts;
        TfrmCustomer window(m_state);
        window.show();
        action(window, "actNewCustomer")->trigger();
        QVERIFY(onEditPage(window));
        // While a customer is being added, New, Delete and the search type are off, and Save waits
        // for a change.
        QCOMPARE(child<QGroupBox>(window, "gbxCustomer")->title(), QStringLiteral("New Customer Information"));
        QVERIFY(!action(window, "actSave")->isEnabled());
        QVERIFY(!action(window, "actNewCustomer")->isEnabled());
        QVERIFY(!action(window, "actDelete")->isEnabled());
        QVERIFY(action(window, "actCancel")->isEnabled());
        QVERIFY(!child(window, "cmboCustSearch")->isEnabled());

        // The address is typed first, so on the no-names row Save stays off even though a field
        // has changed.
        QTest::keyClicks(child(window, "txtCustAddress"), QStringLiteral("1 Main St"));
        QTest::keyClicks(child(window, "txtCustCmpnyName"), company);
        QTest::keyClicks(child(window, "txtCustFrstName"), first);
        QTest::keyClicks(child(window, "txtCustLstName"), last);
        QCOMPARE(action(window, "actSave")->isEnabled(), saveable);

        action(window, "actSave")->trigger();
        // A saved customer gets id 4 after the first three, and the window returns to the list; an
        // unsaveable one stays on the edit page with nothing stored.
        QCOMPARE(customerCount(), saveable ? 4 : 3);
        QCOMPARE(onEditPage(window), !saveable);
        if (saveable) {
            QCOMPARE(listedNames(window).size(), 4);
            const auto added = LoadCustomer(4);
            QCOMPARE(added->Company, company);
            QCOMPARE(added->Address, QStringLiteral("1 Main St"));
            QVERIFY(!added->TaxExempt);
        }
        // No row shows a prompt, whether it saves or not.
        QCOMPARE(prompts->shown.size(), std::size_t(0));
    }

    void editingAnExistingCustomer()
    {
        ScopedPrompts prompts;
        TfrmCustomer window(m_state);
        window.show();
        // Clicking Jane Doe loads her into the edit page, and Save stays off until something
        // changes.
        clickCustomer(window, QStringLiteral("Jane Doe"));
        QVERIFY(onEditPage(window));
        QCOMPARE(child<QGroupBox>(window, "gbxCustomer")->title(), QStringLiteral("Edit Customer Information"));
        QCOMPARE(child<QLineEdit>(window, "txtCustId")->text(), QStringLiteral("3"));
        QCOMPARE(child<QLineEdit>(window, "txtCustExtraPhone1Name")->text(), QStringLiteral("2nd Line"));
        QVERIFY(child<QCheckBox>(window, "ckbxTaxExempt")->isChecked());
        QCOMPARE(child<QComboBox>(window, "cmbPaymentTerms")->currentText(), QStringLiteral("Due by the 15th"));
        QCOMPARE(child<QSpinBox>(window, "SpinEditCustDiscount")->value(), 5);
        QCOMPARE(child<QPlainTextEdit>(window, "txtCustNotes")->toPlainText(), QStringLiteral("Fast Pay"));
        QVERIFY(!action(window, "actSave")->isEnabled());
        QVERIFY(action(window, "actDelete")->isEnabled());
        // Print and Print Preview are off while a customer is being edited.
        QVERIFY(!action(window, "actPrint")->isEnabled());
        QVERIFY(!action(window, "actPrintPreview")->isEnabled());

        // The discount moves by its arrows only.
        auto* discount = child<QSpinBox>(window, "SpinEditCustDiscount");
        discount->setFocus();
        // Typed digits are refused, so only the arrow keys change the discount: 5 becomes 6.
        QTest::keyClicks(discount, QStringLiteral("9"));
        QCOMPARE(discount->value(), 5);
        QTest::keyClick(discount, Qt::Key_Up);
        QCOMPARE(discount->value(), 6);
        QVERIFY(action(window, "actSave")->isEnabled());
        // Clicking the check box clears tax exempt, and the address with a plus sign, quotes and a
        // non-ASCII domain must be stored as typed.
        child<QCheckBox>(window, "ckbxTaxExempt")->click();
        child<QLineEdit>(window, "txtCustEmail")->setText(QStringLiteral("jane+\"doe\"@exämple.com"));
        action(window, "actSave")->trigger();

        const auto saved = LoadCustomer(3);
        QCOMPARE(saved->Email, QStringLiteral("jane+\"doe\"@exämple.com"));
        QCOMPARE(saved->Discount, 6);
        QVERIFY(!saved->TaxExempt);
        // Untouched fields, such as the extra phone, keep their stored values.
        QCOMPARE(saved->ExtraPhone1, QStringLiteral("220-444-9875"));
        QCOMPARE(customerCount(), 3);
        QVERIFY(!onEditPage(window));
        // After the save the window is back on the list with the search reset to All Customers.
        QCOMPARE(child<QComboBox>(window, "cmboCustSearch")->currentIndex(), 0);
    }

    void cancelAsksAboutUnsavedChanges_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("staysEditing");
        QTest::addColumn<QString>("storedCity");
        // Cancel keeps the edit page and the typed X, No leaves without saving, and Yes stores the
        // city with its X.
        QTest::newRow("Cancel stays") << int(PromptAnswer::Cancel) << true << "Jane City";
        QTest::newRow("No drops") << int(PromptAnswer::No) << false << "Jane City";
        QTest::newRow("Yes saves") << int(PromptAnswer::Yes) << false << "Jane CityX";
    }

    void cancelAsksAboutUnsavedChanges()
    {
        QFETCH(int, answer);
        QFETCH(bool, staysEditing);
        QFETCH(QString, storedCity);
        ScopedPrompts prompts;
        // The answer is queued before the window is made, so it is there when the prompt is shown.
        prompts->answers.push_back(PromptAnswer(answer));
        TfrmCustomer window(m_state);
        window.show();
        clickCustomer(window, QStringLiteral("Jane Doe"));
        QTest::keyClicks(child(window, "txtCustCity"), QStringLiteral("X"));
        action(window, "actCancel")->trigger();
        // Cancel with a change asks exactly one question.
        QCOMPARE(prompts->texts("yesnocancel"), QStringList{"Save changes to this customer?"});
        QCOMPARE(onEditPage(window), staysEditing);
        if (staysEditing)
            QCOMPARE(child<QLineEdit>(window, "txtCustCity")->text(), QStringLiteral("Jane CityX"));
        QCOMPARE(LoadCustomer(3)->City, storedCity);
    }

    void notesHoldTheirLimitButAStoredTextIsShownWhole()
    {
        {
            TrecCustomer c = *LoadCustomer(2);
            // Notes longer than the 250-character limit are stored directly, so the window has to
            // show the text whole.
            c.Notes = QString(300, QLatin1Char('n'));
            SaveCustomer(c);
        }
        ScopedPrompts prompts;
        TfrmCustomer window(m_state);
        window.show();
        clickCustomer(window, QStringLiteral("John Doe"));
        auto* notes = child<QPlainTextEdit>(window, "txtCustNotes");
        QCOMPARE(notes->toPlainText().size(), 300);
        notes->setFocus();
        notes->moveCursor(QTextCursor::End);
        // At 300 characters, already past the limit, typing adds nothing but Backspace still
        // removes one.
        QTest::keyClicks(notes, QStringLiteral("x"));
        QCOMPARE(notes->toPlainText().size(), 300);
        QTest::keyClick(notes, Qt::Key_Backspace);
        QCOMPARE(notes->toPlainText().size(), 299);

        // Answering No on cancel leaves the stored 300 characters as they were.
        prompts->answers.push_back(PromptAnswer::No);
        action(window, "actCancel")->trigger();
        QCOMPARE(prompts->texts("yesnocancel"), QStringList{"Save changes to this customer?"});
        QCOMPARE(LoadCustomer(2)->Notes.size(), 300);

        action(window, "actNewCustomer")->trigger();
        notes->setFocus();
        // A new customer's notes stop at 250 of the 251 characters typed.
        QTest::keyClicks(notes, QString(251, QLatin1Char('a')));
        QCOMPARE(notes->toPlainText().size(), 250);
    }

    void cancelWithoutChangesAsksNothing()
    {
        ScopedPrompts prompts;
        TfrmCustomer window(m_state);
        window.show();
        clickCustomer(window, QStringLiteral("John Doe"));
        action(window, "actCancel")->trigger();
        QVERIFY(!onEditPage(window));
        QVERIFY(prompts->shown.empty());
        // Cancel clears the edit fields, the id included.
        QCOMPARE(child<QLineEdit>(window, "txtCustId")->text(), QString());
    }

    void closingWithUnsavedChanges_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("customers");
        // A change to a new customer makes Close ask. Cancel keeps the window, No closes without
        // saving, and Yes saves Lee as a fourth customer and then closes.
        QTest::newRow("Cancel keeps the window") << int(PromptAnswer::Cancel) << false << 3;
        QTest::newRow("No closes unsaved") << int(PromptAnswer::No) << true << 3;
        QTest::newRow("Yes saves and closes") << int(PromptAnswer::Yes) << true << 4;
    }

    void closingWithUnsavedChanges()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(int, customers);
        ScopedPrompts prompts;
        prompts->answers.push_back(PromptAnswer(answer));
        TfrmCustomer window(m_state);
        window.show();
        action(window, "actNewCustomer")->trigger();
        QTest::keyClicks(child(window, "txtCustLstName"), QStringLiteral("Lee"));
        action(window, "actClose")->trigger();
        QCOMPARE(prompts->texts("yesnocancel"), QStringList{"Save changes to this customer?"});
        QCOMPARE(window.isVisible(), !closes);
        QCOMPARE(customerCount(), customers);
    }

    void deleteAsksAndLeavesDocumentsAlone()
    {
        {
            Connection db = OpenDatabase();
            // An invoice holding text copied from Jane Doe; deleting her must leave it untouched.
            db.exec(QStringLiteral("INSERT INTO tblInvHeader(strInvName,intInvNumber,strCustCmpnyName,"
                                   "strCustFullName,strCustExtraPhone1) VALUES (?,?,?,?,?);"),
                    {QStringLiteral("Invoice"), 500, QStringLiteral("Janes Place"), QStringLiteral("Jane Doe"),
                     QStringLiteral("2nd Line: 220-444-9875")});
        }
        ScopedPrompts prompts;
        // The first delete is answered No and the second Yes.
        prompts->answers = {PromptAnswer::No, PromptAnswer::Yes};
        TfrmCustomer window(m_state);
        window.show();
        clickCustomer(window, QStringLiteral("Jane Doe"));
        action(window, "actDelete")->trigger();
        // After No, Jane is still stored and the edit page stays open.
        QCOMPARE(customerCount(), 3);
        QVERIFY(onEditPage(window));
        action(window, "actDelete")->trigger();
        // Both deletes ask the same question, so two prompts are recorded.
        QCOMPARE(prompts->texts("yesnocancel"),
                 (QStringList{"Delete this Customers from your list?", "Delete this Customers from your list?"}));
        QCOMPARE(listedNames(window), (QStringList{"Joe Blow", "John Doe"}));
        QVERIFY(!onEditPage(window));

        Connection db = OpenDatabase();
        Statement& doc = db.exec(QStringLiteral("SELECT strCustCmpnyName,strCustFullName,strCustExtraPhone1 "
                                                "FROM tblInvHeader WHERE intInvNumber = 500;"));
        // The invoice keeps the customer text it was given.
        QCOMPARE(doc.columnText(0), QStringLiteral("Janes Place"));
        QCOMPARE(doc.columnText(1), QStringLiteral("Jane Doe"));
        QCOMPARE(doc.columnText(2), QStringLiteral("2nd Line: 220-444-9875"));
    }

    void pickerCopiesTheCustomerIntoTheDocument()
    {
        // An open editor makes the window a picker; windowMode 1 must come through the pick
        // unchanged.
        m_state.editorOpen = true;
        m_state.windowMode = 1;
        // The document already holds a PO number and an e-mail; the pick keeps the PO number but
        // replaces the e-mail with the customer's.
        m_state.currentDocument.Header.CustPONumber = QStringLiteral("PO-7");
        m_state.currentDocument.Header.CustEmail = QStringLiteral("earlier@example.com");
        TrecCustomer jane = *LoadCustomer(3);
        jane.Email = QStringLiteral("jane@example.com");
        SaveCustomer(jane);
        ScopedPrompts prompts;
        TfrmCustomer window(m_state);
        window.show();
        QVERIFY(window.isPicker());
        clickCustomer(window, QStringLiteral("Jane Doe"));
        // The click picks rather than edits: the window hides with an accepted result and marks
        // the document changed.
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(m_state.dataChanged);
        QCOMPARE(m_state.windowMode, 1);
        const TrecInvHeader& h = m_state.currentDocument.Header;
        QCOMPARE(h.CustFullName, QStringLiteral("Jane Doe"));
        QCOMPARE(h.CustCtyStZp, QStringLiteral("Jane City Jane State 88888"));
        // Each extra phone line is composed as name, colon and number.
        QCOMPARE(h.CustExtraPhone1, QStringLiteral("2nd Line: 220-444-9875"));
        QCOMPARE(h.CustExtraPhone2, QStringLiteral("Fax: 220-444-9876"));
        QCOMPARE(h.CustPymntTerms, QStringLiteral("Due by the 15th"));
        QCOMPARE(h.CustPONumber, QStringLiteral("PO-7"));
        QCOMPARE(h.CustEmail, QStringLiteral("jane@example.com"));
        QVERIFY(prompts->shown.empty());
    }

    void notesAreStoredWithCrLf_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        // Stored notes keep their line breaks until the notes are edited; a save after any edit
        // writes every break as CR LF.
        QTest::newRow("untouched CR LF stays") << "Gate code\r\n1234" << QString() << "Gate code\r\n1234";
        // Written elsewhere with LF: left byte for byte until someone edits it.
        QTest::newRow("untouched LF stays") << "Gate code\n1234" << QString() << "Gate code\n1234";
        QTest::newRow("typed line break") << "Gate code" << "\nDog" << "Gate code\r\nDog";
        // Typing into LF text rewrites all of its breaks as CR LF on save, not only the new one.
        QTest::newRow("edited LF text") << "Gate code\n1234" << "!" << "Gate code\r\n1234!";
    }

    void notesAreStoredWithCrLf()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        {
            TrecCustomer c = *LoadCustomer(2);
            c.Notes = stored;
            SaveCustomer(c);
        }
        ScopedPrompts prompts;
        TfrmCustomer window(m_state);
        window.show();
        clickCustomer(window, QStringLiteral("John Doe"));
        auto* notes = child<QPlainTextEdit>(window, "txtCustNotes");
        // The editor shows each stored CR LF as a single LF.
        QCOMPARE(notes->toPlainText(), QString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        notes->setFocus();
        notes->moveCursor(QTextCursor::End);
        // Without typing in the notes, another field is changed so Save is there.
        if (typed.isEmpty())
            QTest::keyClick(child<QSpinBox>(window, "SpinEditCustDiscount"), Qt::Key_Up);
        // Return is sent as a key so the editor makes a real line break.
        for (const QChar c : typed) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(notes, Qt::Key_Return);
            else
                QTest::keyClicks(notes, QString(c));
        }
        action(window, "actSave")->trigger();
        // On the untouched rows the notes come back as stored, even though the discount change
        // made the save happen.
        QCOMPARE(LoadCustomer(2)->Notes, saved);
    }

    void notesCountTheirLineBreaksAsStored()
    {
        ScopedPrompts prompts;
        TfrmCustomer window(m_state);
        window.show();
        action(window, "actNewCustomer")->trigger();
        auto* notes = child<QPlainTextEdit>(window, "txtCustNotes");
        notes->setFocus();
        // 124 + CR LF + 124 = 250 stored characters: full.
        QTest::keyClicks(notes, QString(124, QLatin1Char('a')));
        QTest::keyClick(notes, Qt::Key_Return);
        QTest::keyClicks(notes, QString(124, QLatin1Char('b')));
        // The editor counts the break as one character, so it shows 249 while the stored form,
        // with CR LF, already holds the full 250.
        QCOMPARE(notes->toPlainText().size(), 249);
        // Neither a letter nor another line break fits once the stored form is full.
        QTest::keyClicks(notes, QStringLiteral("c"));
        QCOMPARE(notes->toPlainText().size(), 249);
        QTest::keyClick(notes, Qt::Key_Return);
        QCOMPARE(notes->toPlainText().size(), 249);
    }

    void pickerCopiesNotesAsStored()
    {
        {
            TrecCustomer c = *LoadCustomer(3);
            // Notes saved with CR LF must reach the document header with CR LF.
            c.Notes = QStringLiteral("Fast Pay\r\nCall first");
            SaveCustomer(c);
        }
        m_state.editorOpen = true;
        m_state.windowMode = 1;
        ScopedPrompts prompts;
        TfrmCustomer window(m_state);
        window.show();
        clickCustomer(window, QStringLiteral("Jane Doe"));
        QCOMPARE(m_state.currentDocument.Header.CustNotes, QStringLiteral("Fast Pay\r\nCall first"));
    }

    void pickerKeepsPrintingOffButAddsCustomers()
    {
        // Only editorOpen is set here; the window still picks on a click, and printing stays off.
        m_state.editorOpen = true;
        ScopedPrompts prompts;
        TfrmCustomer window(m_state);
        window.show();
        QVERIFY(!action(window, "actPrint")->isEnabled());
        QVERIFY(!action(window, "actPrintPreview")->isEnabled());
        action(window, "actNewCustomer")->trigger();
        QTest::keyClicks(child(window, "txtCustCmpnyName"), QStringLiteral("Acme Paints"));
        // Saving a new customer in the picker keeps the window open and leaves the document
        // unchanged; the list grows to four.
        action(window, "actSave")->trigger();
        QVERIFY(window.isVisible());
        QVERIFY(!m_state.dataChanged);
        QVERIFY(!action(window, "actPrint")->isEnabled());
        QCOMPARE(listedNames(window).size(), 4);

        // Acme Paints has no names, so its listed name is just the joining space. Its header full
        // name comes out empty and its extra phone line stays empty.
        clickCustomer(window, QStringLiteral(" "));
        QVERIFY(!window.isVisible());
        QCOMPARE(m_state.currentDocument.Header.CustCmpnyName, QStringLiteral("Acme Paints"));
        QCOMPARE(m_state.currentDocument.Header.CustFullName, QString());
        QCOMPARE(m_state.currentDocument.Header.CustExtraPhone1, QString());
        QVERIFY(m_state.dataChanged);
    }

    void feedFollowsTheListedRows()
    {
        {
            TfrmCustomer window(m_state);
            window.show();
            child<QComboBox>(window, "cmboCustSearch")->setCurrentIndex(int(CustomerSearch::LastName));
            QTest::keyClicks(child(window, "txtCustSearch"), QStringLiteral("doe"));
            DataFeed* feed = m_state.listFeed;
            QVERIFY(feed);
            // The feed follows the search: two rows after typing doe.
            QCOMPARE(feed->rowCount(), 2);
            QCOMPARE(feed->value(1, QStringLiteral("rvstrCustFirstLastName")), QStringLiteral("Jane Doe"));
            // The feed's city line has a comma with no space after it, unlike the list column.
            QCOMPARE(feed->value(1, QStringLiteral("rvstrCustCityStateZip")), QStringLiteral("Jane City,Jane State 88888"));
        }
        // Destroying the window clears listFeed in the shared state.
        QVERIFY(!m_state.listFeed);
    }

    void rowsThatCannotBeReadAreReported()
    {
        ScopedPrompts prompts;
        TfrmCustomer window(m_state);
        window.show();
        {
            Connection db = OpenDatabase();
            // Renaming the table makes every read of a customer row fail while the window is open.
            db.exec(QStringLiteral("ALTER TABLE tblCustomers RENAME TO tblCustomersGone;"));
        }
        // The texts of the rows are read again, as after a search.
        window.listModel()->setCustomerIds({1, 2, 3});
        // A row that can't be read still shows its id, with empty texts.
        QCOMPARE(window.listModel()->cellText(0, CustomerListModel::CustId), QStringLiteral("1"));
        QCOMPARE(window.listModel()->cellText(0, CustomerListModel::Company), QString());
        // QTRY_COMPARE keeps processing events until the error prompt appears, so the report may
        // come after the read; the window stays open.
        QTRY_COMPARE(prompts->texts("error"), QStringList{"SQLite Error 1 - no such table: tblCustomers."});
        QVERIFY(window.isVisible());
    }

    void feedIsHandedBackWhenTheWindowGoes()
    {
        {
            TfrmCustomer window(m_state);
            // The feed is set as soon as the window is constructed, before it is shown.
            QVERIFY(m_state.listFeed);
        }
        QVERIFY(!m_state.listFeed);
    }
};

VELMAR_TEST_MAIN(TestCustomerWindow)
#include "tst_customerWindow.moc"

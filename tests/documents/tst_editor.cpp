/*
 * Drives the invoice editor window through its widgets and actions against a fresh database per
 * test. It checks which controls and commands are enabled, what the required-information label
 * lists, which prompts appear and what gets stored. ScopedPrompts records each prompt's text by
 * kind and answers from a queue the test fills. open mirrors the dispatcher: it sets the number,
 * opens the session, optionally fills a customer, and keeps the window in m_window. Modal pickers
 * and dialogs are driven by QTimer::singleShot callbacks, queued before the call that blocks in
 * their event loop.
 */
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "documents/AppState.h"
#include "platform/Regional.h"
#include "app/gui/Dispatcher.h"
#include "app/gui/TfrmMain.h"
#include "catalogs/CustomerStore.h"
#include "data/Database.h"
#include "documents/DocumentStorage.h"
#include "documents/EditorRules.h"
#include "documents/EditorSession.h"
#include "documents/Totals.h"
#include "documents/gui/TfrmInvoiceVelmar.h"
#include "platform/gui/WidgetPromptService.h"
#include "printing/gui/TmodPrintData.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "support/FindControl.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QAbstractItemView>
#include <QTreeWidget>
#include <memory>
#include <sqlite3.h>

namespace {

// Finds the radio button captioned `caption` in the named group box. An unknown caption ends the
// run through qFatal, so the nullptr return is never reached.
QRadioButton* Choice(QWidget* window, const char* group, const QString& caption)
{
    for (QRadioButton* radio : Find<QGroupBox>(window, group)->findChildren<QRadioButton*>()) {
        if (radio->text() == caption)
            return radio;
    }
    qFatal("no choice %s", qPrintable(caption));
    return nullptr;
}

void GiveCustomer(AppState& state)
{
    // Sets only company, full name and address. With these filled in, the editor no longer lists
    // Add Customer among the missing information, as the tests opened with a customer show.
    TrecInvHeader& h = state.currentDocument.Header;
    h.CustCmpnyName = QStringLiteral("Doe \"Painting\" Ltd.");
    h.CustFullName = QStringLiteral("Jane O'Doe");
    h.CustAddress = QStringLiteral("12 Elm Street");
}

WorkSheet PaintedRoom(const QString& name)
{
    // Walls only, two coats and a 12 by 10 by 8 area. sheetCompleteness shows that this is all
    // walls with coats need to be complete; wash and sand are set on top.
    WorkSheet sheet = NewWorkSheet(1);
    sheet.WorkSheetName = name;
    sheet.AreaWorkOn = AreaWork::WallsOnly;
    sheet.PaintsCoats = 2;
    sheet.AreaLength = 12;
    sheet.AreaWidth = 10;
    sheet.AreaHeight = 8;
    sheet.Wash = FlagSet;
    sheet.Sand = FlagSet;
    return sheet;
}

// Every stored and computed field of a sheet, for before/after comparisons.
QString Dump(const WorkSheet& s)
{
    // Numeric and flag fields go through QString::number and everything is joined with '|', so two
    // dumps match only when every listed field matches.
    return QStringList{s.WorkSheetName, QString::number(s.IntExt), QString::number(s.AreaWorkOn),
                       QString::number(s.PaintsCoats), QString::number(s.TrimCoats), QString::number(s.AreaLength),
                       QString::number(s.AreaWidth), QString::number(s.AreaHeight), QString::number(s.AreaMultiplier),
                       QString::number(s.Prime), QString::number(s.Wash), QString::number(s.Sand),
                       QString::number(s.Caulk), QString::number(s.Mask), QString::number(s.NumOfDoors),
                       QString::number(s.NumOfDoorFrmTrm), QString::number(s.NumOfWindowFrmTrm),
                       QString::number(s.NumOfClosets), QString::number(s.HngWallpaper),
                       QString::number(s.RmvWallpaper), QString::number(s.HngBoarder), QString::number(s.RmvBorder),
                       s.ExtraChargesName, s.ExtraChargesLabor, s.ExtraChargesMaterial, s.AraNotes}
        .join(QLatin1Char('|'));
}

// Presses Tab until the focus is on `target` (or inside it).
bool TabTo(QWidget* target)
{
    // At most 120 presses, each sent to whatever has focus at that moment. Returns false if the
    // target is never reached, e.g. when it is disabled or hidden and so left out of the Tab
    // chain.
    for (int i = 0; i < 120; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && (focus == target || target->isAncestorOf(focus)))
            return true;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return false;
}

void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
{
    // Each press goes to the widget focused at that moment, so the keys follow focus if it moves.
    for (int i = 0; i < times; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

qint64 Count(const QString& sql)
{
    // Reads what the editor committed to the file, not its in-memory document.
    Connection db = OpenDatabase();
    return db.exec(sql).columnInt(0);
}

// What a caption shows: "&&" is one ampersand; a lone "&" marks the next character as the
// keyboard accelerator and is not shown.
QString Shown(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A trailing '&' has no next character and is kept. For example, "Bed && Bath" shows as
        // "Bed & Bath", and "&Save" shows as "Save".
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption.at(i);
    }
    return shown;
}

} // namespace

// init gives each test a fresh AppState and database. m_window holds the one editor under test.
class TestEditor : public QObject {
    Q_OBJECT

    AppState m_state;
    // Owned here so the editor outlives open's return. cleanup and init destroy it before m_state,
    // which it was built on, is replaced.
    std::unique_ptr<TfrmInvoiceVelmar> m_window;

    // Prepares the document as the dispatcher does and shows the editor on it.
    TfrmInvoiceVelmar* open(bool isNew, int number = 0, bool customer = true)
    {
        // The number is set before OpenEditorSession, which uses it to load the saved document
        // when isNew is false. A new document's customer is filled only after the session has
        // opened.
        m_state.currentDocument.Header.InvNumber = number;
        OpenEditorSession(m_state, isNew);
        if (customer && isNew)
            GiveCustomer(m_state);
        m_window = std::make_unique<TfrmInvoiceVelmar>(m_state);
        m_window->show();
        m_window->activateWindow();
        // The keyboard tests need focus, so an editor that never becomes active is reported with a
        // warning instead of failing here.
        if (!QTest::qWaitForWindowActive(m_window.get()))
            qWarning("the editor did not become active");
        return m_window.get();
    }

    // A saved document with the given sheets; returns its number.
    int saved(const QString& kind, const std::vector<WorkSheet>& sheets)
    {
        CurrentDocument document;
        document.Header.IsNew = true;
        // LoadDocument with IsNew set prepares a new document from the company settings, without
        // the editor. ComputeTotals runs before SaveDocument, so the stored sheet totals are
        // computed ones.
        LoadDocument(document, m_state.companySettings);
        document.Header.InvName = kind;
        document.Header.InvDate = QStringLiteral("3/14/2011");
        document.Header.CustFullName = QStringLiteral("Saved Customer");
        document.WorkSheets = sheets;
        ComputeTotals(document, m_state.companySettings);
        SaveDocument(document);
        // The number is read back from the header once the save has run.
        return document.Header.InvNumber;
    }

    // A saved invoice in the editor, with a change that enables PDF and `printData` as the
    // print service.
    TfrmInvoiceVelmar* openChangedInvoice(TmodPrintData& printData)
    {
        // Editing the PO field is the change that enables PDF. m_state.printData then points at
        // the caller's object, so each caller clears it with a scope guard before that object goes
        // away.
        TfrmInvoiceVelmar* w = open(false, saved(QStringLiteral("Invoice"), {PaintedRoom(QStringLiteral("Kitchen"))}));
        m_state.printData = &printData;
        Find<QLineEdit>(w, "txtCustPO")->setText(QStringLiteral("PO-1"));
        return w;
    }

    void addSheet(QWidget* w) { Command(w, "actAddWorkSheet")->trigger(); }
    bool saveEnabled(QWidget* w) { return Command(w, "actSave")->isEnabled(); }
    QString required(QWidget* w)
    {
        // Returns the text only while the label is visible in the window, so an empty string means
        // nothing is listed as missing.
        auto* label = Find<QLabel>(w, "lblRequiredDataLine");
        return label->isVisibleTo(w) ? label->text() : QString();
    }

private slots:
    void init()
    {
        // The window is destroyed first, while the state it was built on still exists.
        m_window.reset();
        m_state = AppState();
        TestEnvironment::freshDatabase(m_state);
    }

    void cleanup() { m_window.reset(); }

    void aNewDocumentOpensEmptyAndAsksForWhatIsMissing()
    {
        ScopedPrompts prompts;
        TfrmInvoiceVelmar* w = open(true, 0, false);
        auto* kinds = Find<QComboBox>(w, "cmbInvoiceType");
        // A new document offers six kinds and starts as an Estimate. After a save the list shrinks
        // to three.
        QCOMPARE(kinds->count(), 6);
        QCOMPARE(kinds->currentText(), QStringLiteral("Estimate"));
        QVERIFY(kinds->isEnabled());
        QCOMPARE(Find<QDateEdit>(w, "dateTimePickerInvoice")->date(), QDate::currentDate());
        QCOMPARE(m_state.currentDocument.Header.InvName, QStringLiteral("Estimate"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Estimate %1").arg(m_state.currentDocument.Header.InvNumber));
        // None of these six commands is enabled before the document has a customer and a sheet.
        for (const char* name : {"actSave", "actPrint", "actPrintPreview", "actPDF", "actDelete", "actEditPrices"})
            QVERIFY2(!Command(w, name)->isEnabled(), name);
        QCOMPARE(required(w), QStringLiteral("Required Information Needed:\n* Add Customer\n* Add a new Work Sheet\n"
                                             " . . .  Add a new Work Sheet for each Area or Room"));
        QCOMPARE(Find<QPushButton>(w, "btnAddCustomer")->text(), QStringLiteral("* Add Customer"));
        QCOMPARE(Find<QLabel>(w, "lblAddNewWorkSheet")->text(), QStringLiteral("* Add a new Work Sheet"));
        QVERIFY(!Find<QLineEdit>(w, "txtAreaName")->isEnabled());
        QVERIFY(!Find<QTreeWidget>(w, "lstvwWorkSheetName")->isEnabled());
        QCOMPARE(Find<QGroupBox>(w, "grpWorkSheet")->title(), QStringLiteral("Work Sheet Name: None"));
        QCOMPARE(Find<QLabel>(w, "lblTotal")->text(), QStringLiteral("Estimate Total"));
        QCOMPARE(Find<QPushButton>(w, "btnPaidDeposit")->text(), QStringLiteral("Deposit Required"));
        QVERIFY(!Find<QCheckBox>(w, "ckbxRecurring")->isEnabled());
        // Opening a new document raises no prompt.
        QVERIFY(prompts->shown.empty());
        QVERIFY(m_state.editorOpen);

        // Without a customer no sheet can be added.
        addSheet(w);
        // Adding a sheet without a customer shows one info prompt, adds no sheet and leaves the
        // document page in place.
        QCOMPARE(prompts->texts(QStringLiteral("info")), QStringList{QStringLiteral("Please Add a Customer before continuing.")});
        QVERIFY(m_state.currentDocument.WorkSheets.empty());
        QVERIFY(!w->onWorkSheetPage());
    }

    void captionsLimitsRangesAndHints_data()
    {
        // For spin boxes, low and high are the range. For line edits, low is -1 and unused, and
        // high is the maxLength.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("discount") << "SpinEditCustDiscount" << "Enter customer Discount Percent" << 0 << 100;
        QTest::newRow("coats") << "SpinEditNumOfPaintCoats" << "Number of Coats of Paint" << 0 << 10;
        QTest::newRow("trim") << "SpinEditNumOfTrimCoats" << "Number of Trim Coats of Paint" << 0 << 10;
        QTest::newRow("doors") << "SpinEditNumOfDoors" << "Select Number of Doors to paint for this Work Sheet" << 0 << 200;
        QTest::newRow("closets") << "SpinEditNumOfClosets" << "Select Number of Closets to paint for this Work Sheet" << 0 << 200;
        QTest::newRow("length") << "SpinEditAreaLength" << "Length of This area" << 0 << 1000;
        QTest::newRow("width") << "SpinEditAreaWidth" << "Width of This area" << 0 << 1000;
        QTest::newRow("height") << "SpinEditAreaHeight" << "Height of This area" << 0 << 500;
        QTest::newRow("multiplier") << "SpinEditAreaMultiplier" << "Number of times to use this Work Sheet" << 1 << 25;
        QTest::newRow("po") << "txtCustPO" << "Enter a PO number for this Customer" << -1 << 25;
        QTest::newRow("exempt number") << "txtcustTaxExemptNumber" << "Enter Customer Tax Exemption Number" << -1 << 25;
        QTest::newRow("name") << "txtAreaName" << "Enter a name for this Work Sheet - Bedroom, Hall, Office ..." << -1 << 20;
        QTest::newRow("labor") << "txtExtraChargesLabor" << "Enter a Labor Extra Charge" << -1 << 9;
        QTest::newRow("material") << "txtExtraChargesMaterial" << "Enter a Material Extra Charge" << -1 << 9;
        QTest::newRow("extra name") << "txtExtraChargesName" << "Enter a description for this Extra Charge" << -1 << 25;
    }

    void captionsLimitsRangesAndHints()
    {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        QFETCH(int, low);
        QFETCH(int, high);
        ScopedPrompts prompts;
        TfrmInvoiceVelmar* w = open(true);
        QWidget* control = w->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->statusTip(), hint);
        // The spin box's inner QLineEdit is read-only, so values change only through arrow keys
        // and buttons, as the keyboard test does with Up and PageUp.
        if (auto* spin = qobject_cast<QSpinBox*>(control)) {
            QCOMPARE(spin->minimum(), low);
            QCOMPARE(spin->maximum(), high);
            // Arrows only: typing is refused.
            QVERIFY(spin->findChild<QLineEdit*>()->isReadOnly());
        } else {
            QCOMPARE(qobject_cast<QLineEdit*>(control)->maxLength(), high);
        }
    }

    void toolBarCommandsAndShortcuts()
    {
        ScopedPrompts prompts;
        TfrmInvoiceVelmar* w = open(true);
        const QList<QAction*> bar = Find<QWidget>(w, "ToolBarInvoice")->actions();
        QStringList order;
        // Separators appear as '|', so the expected string fixes both the order of the commands
        // and their grouping.
        for (QAction* a : bar)
            order << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        QCOMPARE(order.join(QLatin1Char(' ')),
                 QStringLiteral("actClose | actSave actDelete actPDF actEmail | actPrintPreview actPrint | actEditPrices | actHelp"));
        const std::pair<const char*, const char*> expected[] = {
            {"actSave", "Ctrl+S"}, {"actPrint", "Ctrl+P"}, {"actPrintPreview", "Ctrl+Shift+P"}, {"actHelp", "F1"}};
        for (auto [name, keys] : expected) {
            QAction* a = Command(w, name);
            QCOMPARE(a->shortcut(), QKeySequence(QString::fromLatin1(keys)));
            // Each tooltip must also name the shortcut's keys.
            QVERIFY2(a->toolTip().contains(QString::fromLatin1(keys)), name);
        }
        QCOMPARE(Command(w, "actSave")->statusTip(), QStringLiteral("Save Changes to Invoice"));
        QCOMPARE(Command(w, "actEditPrices")->statusTip(), QStringLiteral("Edit Prices saved with this Invoice"));
    }

    void sheetCompleteness_data()
    {
        QTest::addColumn<QString>("surface");
        QTest::addColumn<int>("coats");
        QTest::addColumn<int>("doors");
        QTest::addColumn<bool>("border");
        QTest::addColumn<QList<int>>("dimensions");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QStringList>("lines");
        // A list holds length, width and height, and zero means not entered.
        const QList<int> none{0, 0, 0};
        // A sheet with no work lists only Add Area Work. A single door is enough work, with no
        // measurement needed.
        QTest::newRow("nothing yet") << "Walls and Ceiling" << 0 << 0 << false << none << false
                                     << QStringList{"* Add Area Work as Needed"};
        QTest::newRow("one door, no dimensions") << "Walls and Ceiling" << 0 << 1 << false << none << true << QStringList{};
        // Coats on walls need all three measurements, and each missing one is listed under its own
        // label.
        QTest::newRow("two coats on walls need all three")
            << "Walls Only" << 2 << 0 << false << none << false
            << QStringList{"* Area Length", "* Area Width", "* Area Height"};
        QTest::newRow("two coats with a height missing") << "Walls Only" << 2 << 0 << false << QList<int>{12, 10, 0}
                                                         << false << QStringList{"* Area Height"};
        QTest::newRow("two coats measured") << "Walls Only" << 2 << 0 << false << QList<int>{12, 10, 8} << true
                                            << QStringList{};
        // Border work on one wall needs only the length, even with no coats.
        QTest::newRow("border on one wall needs its length")
            << "1 Wall Only" << 0 << 0 << true << none << false << QStringList{"* Area Length"};
        // A ceiling with one coat needs length and width but no height.
        QTest::newRow("ceiling needs no height") << "Ceiling Only" << 1 << 0 << false << QList<int>{12, 10, 0} << true
                                                 << QStringList{};
    }

    void sheetCompleteness()
    {
        QFETCH(QString, surface);
        QFETCH(int, coats);
        QFETCH(int, doors);
        QFETCH(bool, border);
        QFETCH(QList<int>, dimensions);
        QFETCH(bool, complete);
        QFETCH(QStringList, lines);
        ScopedPrompts prompts;
        TfrmInvoiceVelmar* w = open(true);
        addSheet(w);
        QVERIFY(w->onWorkSheetPage());
        Choice(w, "RadioGroupAreaWorkOn", surface)->click();
        Find<QSpinBox>(w, "SpinEditNumOfPaintCoats")->setValue(coats);
        Find<QSpinBox>(w, "SpinEditNumOfDoors")->setValue(doors);
        if (border)
            Find<QCheckBox>(w, "ckbxHangBoarder")->click();
        Find<QSpinBox>(w, "SpinEditAreaLength")->setValue(dimensions[0]);
        Find<QSpinBox>(w, "SpinEditAreaWidth")->setValue(dimensions[1]);
        Find<QSpinBox>(w, "SpinEditAreaHeight")->setValue(dimensions[2]);

        // Complete is enabled exactly when the sheet is complete. The label lists the missing
        // lines under its heading, or is hidden when nothing is missing.
        QCOMPARE(Find<QPushButton>(w, "btnCompleteWorkSheet")->isEnabled(), complete);
        QCOMPARE(required(w), lines.isEmpty() ? QString() : QStringLiteral("Required Information Needed:\n") + lines.join('\n'));
        // A missing length is also flagged by a leading '*' on its field label, which disappears
        // otherwise.
        if (lines.contains(QStringLiteral("* Area Length")))
            QCOMPARE(Find<QLabel>(w, "lblAreaLength")->text(), QStringLiteral("* Area Length"));
        else
            QCOMPARE(Find<QLabel>(w, "lblAreaLength")->text(), QStringLiteral("Area Length"));
        // The document commands stay off the Work Sheet page.
        QVERIFY(!Command(w, "actSave")->isVisible());

        // Leaving through Complete only when complete; the list then refuses nothing.
        if (complete) {
            // Completing returns to the document page, where Save is visible again and, with a
            // customer and a complete sheet, enabled.
            Find<QPushButton>(w, "btnCompleteWorkSheet")->click();
            QVERIFY(!w->onWorkSheetPage());
            QVERIFY(Command(w, "actSave")->isVisible());
            QVERIFY(saveEnabled(w));
        }
    }

    void aZeroTotalKeepsSaveAndPrintOff()
    {
        ScopedPrompts prompts;
        TfrmInvoiceVelmar* w = open(true);
        // With an empty price table, the one-door sheet is complete but totals 0.0. Save, Print
        // and PDF stay off, while the required label lists nothing.
        m_state.currentDocument.Prices = PriceTable{};
        addSheet(w);
        Find<QSpinBox>(w, "SpinEditNumOfDoors")->setValue(1);
        Find<QPushButton>(w, "btnCompleteWorkSheet")->click();
        QVERIFY(!w->onWorkSheetPage());
        QCOMPARE(m_state.currentDocument.WorkSheets[0].SheetTotal, 0.0);
        QVERIFY(!saveEnabled(w));
        QVERIFY(!Command(w, "actPrint")->isEnabled());
        QVERIFY(!Command(w, "actPDF")->isEnabled());
        QCOMPARE(required(w), QString());
    }

    void exteriorAndFloorRulesClearTheSheet()
    {
        ScopedPrompts prompts;
        TfrmInvoiceVelmar* w = open(true);
        addSheet(w);
        // Closets, a height and all four wallpaper and border boxes are set first, so the rule
        // changes below have values to clear.
        Find<QSpinBox>(w, "SpinEditNumOfClosets")->setValue(2);
        Find<QSpinBox>(w, "SpinEditAreaHeight")->setValue(9);
        for (const char* name : {"ckbxHangWallpaper", "ckbxRemoveWallpaper", "ckbxHangBoarder", "ckbxRemoveBoarder"})
            Find<QCheckBox>(w, name)->click();
        // A reference into the document's sheet vector, so it shows each change the editor makes;
        // no sheet is added while it is in use.
        const WorkSheet& s = m_state.currentDocument.WorkSheets[0];
        QCOMPARE(s.NumOfClosets, 2);
        QCOMPARE(s.HngBoarder, FlagSet);

        // Choosing Exterior zeroes the closets and the four wallpaper and border flags, and
        // disables their controls.
        Choice(w, "RadioGroupInteriorExterior", QStringLiteral("Exterior"))->click();
        QCOMPARE(s.IntExt, int(IntExt::Exterior));
        QCOMPARE(s.NumOfClosets, 0);
        QCOMPARE(QList<int>({s.HngWallpaper, s.RmvWallpaper, s.HngBoarder, s.RmvBorder}), QList<int>({0, 0, 0, 0}));
        QVERIFY(!Find<QSpinBox>(w, "SpinEditNumOfClosets")->isEnabled());
        QVERIFY(!Find<QCheckBox>(w, "ckbxHangWallpaper")->isEnabled());
        QVERIFY(!Find<QCheckBox>(w, "ckbxHangBoarder")->isChecked());

        // Back to interior: the boxes come back, their values do not.
        Choice(w, "RadioGroupInteriorExterior", QStringLiteral("Interior"))->click();
        QVERIFY(Find<QSpinBox>(w, "SpinEditNumOfClosets")->isEnabled());
        QVERIFY(Find<QCheckBox>(w, "ckbxHangWallpaper")->isEnabled());
        QCOMPARE(s.NumOfClosets, 0);
        QCOMPARE(s.HngWallpaper, 0);

        // Floor Only drops the height and the wallpaper and border work.
        Find<QCheckBox>(w, "ckbxHangWallpaper")->click();
        QCOMPARE(s.HngWallpaper, FlagSet);
        // Floor Only zeroes the height and hides its box. It also clears the wallpaper flag that
        // was just set again.
        Choice(w, "RadioGroupAreaWorkOn", QStringLiteral("Floor Only"))->click();
        QCOMPARE(s.AreaHeight, 0);
        QCOMPARE(s.HngWallpaper, 0);
        QVERIFY(!Find<QSpinBox>(w, "SpinEditAreaHeight")->isVisibleTo(w));
        QVERIFY(!Find<QCheckBox>(w, "ckbxHangWallpaper")->isEnabled());
        // The hidden spin box holds 0 as well, matching the sheet.
        QCOMPARE(Find<QSpinBox>(w, "SpinEditAreaHeight")->value(), 0);
    }

    void showingASheetNeverWritesBackNorEnablesSave()
    {
        ScopedPrompts prompts;
        // The second sheet carries values the form might alter on display: spot prime, three
        // closets, a stored flag of 1, a labor charge held as text, CRLF notes and a multiplier of
        // 3.
        WorkSheet odd = PaintedRoom(QStringLiteral("Hall"));
        odd.Prime = PrimeChoice::SpotPrime;
        odd.NumOfClosets = 3;
        odd.HngBoarder = 1; // a stored flag other than -1 stays as stored
        odd.ExtraChargesLabor = QStringLiteral("25.5");
        odd.AraNotes = QStringLiteral("Two lines\r\nof notes");
        odd.AreaMultiplier = 3;
        const int number = saved(QStringLiteral("Estimate"), {PaintedRoom(QStringLiteral("Kitchen")), odd});
        TfrmInvoiceVelmar* w = open(false, number);
        QStringList before;
        for (const WorkSheet& s : m_state.currentDocument.WorkSheets)
            before << Dump(s);
        QVERIFY(!saveEnabled(w));

        auto* list = Find<QTreeWidget>(w, "lstvwWorkSheetName");
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("Hall"));
        // Rows 1, 0 and 1 are opened in turn and each is left through Complete. Every sheet passes
        // through the form, the odd one twice, and Save must stay off throughout.
        for (int row : {1, 0, 1}) {
            list->setCurrentItem(list->topLevelItem(row));
            w->lstvwWorkSheetNameClick();
            QVERIFY(w->onWorkSheetPage());
            QCOMPARE(w->currentSheet(), row);
            QVERIFY(!saveEnabled(w));
            Find<QPushButton>(w, "btnCompleteWorkSheet")->click();
        }
        QCOMPARE(Find<QComboBox>(w, "cmbxPrime")->currentText(), QStringLiteral("Spot Prime"));
        // The notes display with LF breaks. The stored text keeps its CRLF, which the dumps below
        // compare.
        QCOMPARE(Find<QPlainTextEdit>(w, "txtAreaNotes")->toPlainText(), QStringLiteral("Two lines\nof notes"));
        QStringList after;
        for (const WorkSheet& s : m_state.currentDocument.WorkSheets)
            after << Dump(s);
        // Each dumped field must match its value before, and no prompt may have appeared.
        QCOMPARE(after, before);
        QVERIFY(prompts->shown.empty());
    }

    void anIncompleteSheetCannotBeLeftThroughTheList()
    {
        ScopedPrompts prompts;
        // A document stored with its first sheet still without any work.
        WorkSheet empty = NewWorkSheet(1);
        empty.WorkSheetName = QStringLiteral("Kitchen");
        const int number = saved(QStringLiteral("Estimate"), {empty, PaintedRoom(QStringLiteral("Den"))});
        TfrmInvoiceVelmar* w = open(false, number);
        auto* list = Find<QTreeWidget>(w, "lstvwWorkSheetName");
        // Picking the complete second sheet is refused because the first, Kitchen, has no work.
        // The prompt names Kitchen, the document page stays, the current sheet stays 0 and the
        // list selection is cleared.
        list->setCurrentItem(list->topLevelItem(1));
        w->lstvwWorkSheetNameClick();
        QCOMPARE(prompts->texts(QStringLiteral("info")),
                 QStringList{QStringLiteral("Kitchen is not complete. \nPlease add needed area work.")});
        QVERIFY(!w->onWorkSheetPage());
        QCOMPARE(w->currentSheet(), 0);
        QVERIFY(list->selectedItems().isEmpty());
    }

    void savingKeepsTheSheetAndRefillsTheHeader()
    {
        ScopedPrompts prompts;
        TfrmInvoiceVelmar* w = open(true);
        // Taken before the save, so the stored rows can be checked against the number the new
        // document was opened with.
        const int number = m_state.currentDocument.Header.InvNumber;
        addSheet(w);
        Find<QLineEdit>(w, "txtAreaName")->setText(QStringLiteral("Kitchen"));
        Find<QCheckBox>(w, "ckbxWash")->click();
        Find<QCheckBox>(w, "ckbxMask")->click();
        Find<QSpinBox>(w, "SpinEditAreaLength")->setValue(12);
        Find<QSpinBox>(w, "SpinEditAreaWidth")->setValue(10);
        Find<QSpinBox>(w, "SpinEditAreaHeight")->setValue(8);
        Find<QPushButton>(w, "btnCompleteWorkSheet")->click();
        // The kind can still be changed after the sheet is completed, while the document is new.
        Find<QComboBox>(w, "cmbInvoiceType")->setCurrentText(QStringLiteral("Work Order"));
        QVERIFY(saveEnabled(w));
        Command(w, "actSave")->trigger();
        QVERIFY(prompts->texts(QStringLiteral("error")).isEmpty());
        QVERIFY(!saveEnabled(w));
        QVERIFY(!m_state.currentDocument.Header.IsNew);
        // The sheet is stored as one tblInvData row under that number, and the document counter
        // now stands one above it.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tblInvData WHERE intInvNumber = %1").arg(number)), 1);
        QCOMPARE(ReadDocumentCounter(), number + 1);
        QVERIFY(Command(w, "actDelete")->isEnabled());
        QVERIFY(Command(w, "actEditPrices")->isEnabled());
        auto* kinds = Find<QComboBox>(w, "cmbInvoiceType");
        // Once saved, only three kinds are offered. The chosen kind stays in the combo and in
        // SavedData.
        QCOMPARE(kinds->count(), 3);
        QCOMPARE(kinds->currentText(), QStringLiteral("Work Order"));
        QCOMPARE(m_state.currentDocument.SavedData.InvName, QStringLiteral("Work Order"));

        // The sheet form is refilled from the saved document: three prime choices, with wash and
        // mask still checked.
        auto* prime = Find<QComboBox>(w, "cmbxPrime");
        QCOMPARE(prime->count(), 3);
        QVERIFY(Find<QCheckBox>(w, "ckbxWash")->isChecked());
        QVERIFY(Find<QCheckBox>(w, "ckbxMask")->isChecked());
        QCOMPARE(m_state.currentDocument.WorkSheets[0].Wash, FlagSet);
    }

    void taxExemptRemovesTheTaxes()
    {
        ScopedPrompts prompts;
        // Set before open, so the boxes are captioned from the names. The third, with rate 0 and
        // no name, keeps its default caption and is disabled.
        m_state.companySettings.InvData.TaxRates = {0.05, 0.02, 0};
        m_state.companySettings.InvData.TaxNames = {QStringLiteral("State"), QStringLiteral("City"), QString()};
        TfrmInvoiceVelmar* w = open(true);
        auto* tax1 = Find<QCheckBox>(w, "ckbxTaxOption1");
        auto* tax3 = Find<QCheckBox>(w, "ckbxTaxOption3");
        QCOMPARE(tax1->text(), QStringLiteral("State"));
        QCOMPARE(tax3->text(), QStringLiteral("Tax Option 3"));
        QVERIFY(!tax3->isEnabled());
        addSheet(w);
        // Two doors give the sheet a positive total, so the two checked taxes add something.
        Find<QSpinBox>(w, "SpinEditNumOfDoors")->setValue(2);
        Find<QPushButton>(w, "btnCompleteWorkSheet")->click();
        tax1->click();
        Find<QCheckBox>(w, "ckbxTaxOption2")->click();
        QVERIFY(m_state.currentDocument.Totals.TaxTotal() > 0);
        QVERIFY(Find<QLineEdit>(w, "txtInvoiceTaxTotal")->text() != Regional::CurrencyText(0));

        // Tax exempt unchecks both taxes, clears all three UseTax flags and shows the tax total as
        // CurrencyText(0).
        Find<QCheckBox>(w, "ckbxTaxExempt")->click();
        QVERIFY(!tax1->isChecked());
        QVERIFY(!Find<QCheckBox>(w, "ckbxTaxOption2")->isChecked());
        const TrecInvHeader& h = m_state.currentDocument.Header;
        QVERIFY(h.CustTaxExempt);
        QVERIFY(!h.UseTax1 && !h.UseTax2 && !h.UseTax3);
        QCOMPARE(m_state.currentDocument.Totals.TaxTotal(), 0.0);
        QCOMPARE(Find<QLineEdit>(w, "txtInvoiceTaxTotal")->text(), Regional::CurrencyText(0));
    }

    void changedRatesAreAskedAboutOnce_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    void changedRatesAreAskedAboutOnce()
    {
        QFETCH(bool, accept);
        ScopedPrompts prompts;
        const int number = saved(QStringLiteral("Invoice"), {PaintedRoom(QStringLiteral("Kitchen"))});
        const double savedRate = m_state.companySettings.InvData.TaxRates[0];
        const double currentRate = savedRate + 0.0125;
        // The saved invoice carries the rate from when it was saved. Raising the company's rate by
        // 0.0125 before opening makes the editor ask, once, whether to take the current rates.
        m_state.companySettings.InvData.TaxRates[0] = currentRate;
        prompts->answers.push_back(accept ? PromptAnswer::Yes : PromptAnswer::No);
        TfrmInvoiceVelmar* w = open(false, number);
        QCOMPARE(prompts->texts(QStringLiteral("yesno")),
                 QStringList{QStringLiteral("Saved Tax Rates for Invoice %1 are different than current Tax Rates, "
                                            "Do you want to update to current Tax Rates?").arg(number)});
        // Yes puts the current rate in the header and counts as a change, so Save is enabled. No
        // keeps the saved rate and leaves Save off.
        QCOMPARE(saveEnabled(w), accept);
        QCOMPARE(m_state.currentDocument.Header.TaxRate1, accept ? currentRate : savedRate);
        // For this saved invoice the kind cannot be changed.
        QVERIFY(!Find<QComboBox>(w, "cmbInvoiceType")->isEnabled());
    }

    // A stored date the file's form cannot read is named and kept, never silently
    // replaced by today; picking a date replaces it.
    void anUnreadableStoredDateIsKeptUnlessADateIsPicked_data()
    {
        QTest::addColumn<bool>("pick");
        QTest::newRow("kept on saving") << false;
        QTest::newRow("replaced by a picked date") << true;
    }

    void anUnreadableStoredDateIsKeptUnlessADateIsPicked()
    {
        QFETCH(bool, pick);
        // Pinned because the prompt quotes today's date in the file's form.
        SetClockForTesting(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
        const auto clock = qScopeGuard([] { SetClockForTesting(QDateTime()); });
        const int number = saved(QStringLiteral("Estimate"), {PaintedRoom(QStringLiteral("Kitchen"))});
        {
            Connection db = OpenDatabase();
            // The stored date is overwritten with a dotted text that the file's recorded formats
            // do not read.
            db.exec(QStringLiteral("UPDATE tblInvHeader SET strInvDate = '13.12.2026' WHERE intInvNumber = ?;"), {number});
        }
        ScopedPrompts prompts;
        TfrmInvoiceVelmar* w = open(false, number);
        QCOMPARE(prompts->texts(QStringLiteral("info")),
                 QStringList{QStringLiteral("Estimate %1 has the date \"13.12.2026\", which is not a date in the form "
                                            "this company file writes them (today is 12/15/2026). The date is kept as "
                                            "it is unless you pick another one.")
                                 .arg(number)});
        QCOMPARE(m_state.currentDocument.Header.InvDate, QStringLiteral("13.12.2026"));
        if (pick)
            Find<QDateEdit>(w, "dateTimePickerInvoice")->setDate(QDate(2026, 12, 1));
        // A PO change enables Save, so both rows save. Only the row that picks a date writes a new
        // one, in the file's short form.
        Find<QLineEdit>(w, "txtCustPO")->setText(QStringLiteral("PO 7"));
        Command(w, "actSave")->trigger();
        Connection db = OpenDatabase();
        Statement& row = db.exec(QStringLiteral("SELECT strInvDate, strCustPONumber FROM tblInvHeader "
                                                "WHERE intInvNumber = ?;"),
                                 {number});
        QCOMPARE(row.columnText(0), pick ? QStringLiteral("12/1/2026") : QStringLiteral("13.12.2026"));
        QCOMPARE(row.columnText(1), QStringLiteral("PO 7"));
    }

    void theSeventiethSheetIsTheLast()
    {
        ScopedPrompts prompts;
        TfrmInvoiceVelmar* w = open(true);
        // MaxWorkSheets − 1 complete sheets are placed straight into the document, so one more add
        // reaches the limit. The new sheet is named after its position, which the next checks show
        // is 70.
        m_state.currentDocument.WorkSheets.assign(MaxWorkSheets - 1, PaintedRoom(QStringLiteral("Room")));
        addSheet(w);
        QCOMPARE(int(m_state.currentDocument.WorkSheets.size()), MaxWorkSheets);
        QCOMPARE(m_state.currentDocument.WorkSheets.back().WorkSheetName, QStringLiteral("Work Sheet 70"));
        QCOMPARE(w->currentSheet(), MaxWorkSheets - 1);
        QCOMPARE(Find<QTreeWidget>(w, "lstvwWorkSheetName")->topLevelItemCount(), MaxWorkSheets);
        Find<QSpinBox>(w, "SpinEditNumOfDoors")->setValue(1);
        Find<QPushButton>(w, "btnCompleteWorkSheet")->click();
        // Another add, after completing the last sheet, shows the maximum prompt and leaves the
        // count and the page as they were.
        addSheet(w);
        QCOMPARE(prompts->texts(QStringLiteral("info")), QStringList{QStringLiteral("Maximum number of Work Sheets are in use")});
        QCOMPARE(int(m_state.currentDocument.WorkSheets.size()), MaxWorkSheets);
        QVERIFY(!w->onWorkSheetPage());
    }

    void removingTheLastSheetEmptiesThePage()
    {
        ScopedPrompts prompts;
        TfrmInvoiceVelmar* w = open(true);
        addSheet(w);
        Find<QLineEdit>(w, "txtAreaName")->setText(QStringLiteral("Den"));
        // The first removal is cancelled and the second confirmed. Both ask the same question,
        // naming the sheet and the document.
        prompts->answers = {PromptAnswer::Cancel, PromptAnswer::Yes};
        Command(w, "actRemoveWorkSheet")->trigger();
        QCOMPARE(m_state.currentDocument.WorkSheets.size(), size_t(1));
        QVERIFY(w->onWorkSheetPage());
        Command(w, "actRemoveWorkSheet")->trigger();
        const QString question = QStringLiteral("Remove Work Sheet Den from Estimate %1?").arg(m_state.currentDocument.Header.InvNumber);
        QCOMPARE(prompts->texts(QStringLiteral("yesnocancel")), QStringList({question, question}));
        // Removing the only sheet returns to the document page, with the name box empty and
        // disabled, and Add a new Work Sheet listed as missing again.
        QVERIFY(m_state.currentDocument.WorkSheets.empty());
        QVERIFY(!w->onWorkSheetPage());
        QCOMPARE(Find<QLineEdit>(w, "txtAreaName")->text(), QString());
        QVERIFY(!Find<QLineEdit>(w, "txtAreaName")->isEnabled());
        QCOMPARE(Find<QTreeWidget>(w, "lstvwWorkSheetName")->topLevelItemCount(), 0);
        QVERIFY(required(w).contains(QStringLiteral("* Add a new Work Sheet")));
    }

    void pdfDialogProposesKindTwoBlanksAndNumber()
    {
        ScopedPrompts prompts;
        // Built on m_state and handed to the editor through m_state.printData in
        // openChangedInvoice.
        TmodPrintData printData(m_state);
        const auto noPrintData = qScopeGuard([this] { m_state.printData = nullptr; });
        // Enabled by a change; nothing is written when the chooser is cancelled.
        TfrmInvoiceVelmar* w = openChangedInvoice(printData);
        const int number = m_state.currentDocument.Header.InvNumber;
        QVERIFY(Command(w, "actPDF")->isEnabled());
        // An empty file name from the scripted chooser counts as cancelling.
        prompts->files.push_back(QString());
        Command(w, "actPDF")->trigger();
        // The proposal has two spaces between kind and number, both in the chooser caption and in
        // PdfProposedName.
        QCOMPARE(prompts->texts(QStringLiteral("save")),
                 QStringList{QStringLiteral("Save Invoice  %1 as .pdf Document").arg(number)});
        QCOMPARE(PdfProposedName(m_state.currentDocument.Header), QStringLiteral("Invoice  %1").arg(number));
    }

    void closingAsksAboutUnsavedChanges_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("stored");
        // Cancel keeps the window and stores nothing. No closes without storing. Yes stores, then
        // closes.
        QTest::newRow("cancel stays") << int(PromptAnswer::Cancel) << false << false;
        QTest::newRow("no drops") << int(PromptAnswer::No) << true << false;
        QTest::newRow("yes saves") << int(PromptAnswer::Yes) << true << true;
    }

    void closingAsksAboutUnsavedChanges()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, stored);
        ScopedPrompts prompts;
        const int number = saved(QStringLiteral("Estimate"), {PaintedRoom(QStringLiteral("Kitchen"))});
        TfrmInvoiceVelmar* w = open(false, number);
        // The PO holds double quotes, so the count below finds the stored row only if those
        // characters were kept.
        Find<QLineEdit>(w, "txtCustPO")->setText(QStringLiteral("PO \"7\""));
        prompts->answers.push_back(PromptAnswer(answer));
        QTest::keyClick(w, Qt::Key_Escape);
        QCOMPARE(prompts->texts(QStringLiteral("yesnocancel")),
                 QStringList{QStringLiteral("Save changes to Estimate %1?").arg(number)});
        QCOMPARE(w->isVisible(), !closed);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader WHERE strCustPONumber = 'PO \"7\"'")),
                 qint64(stored ? 1 : 0));
    }

    void closingOnAnIncompleteSheetOffersToResume_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        // On an incomplete new sheet, Yes and Cancel both keep the editor open to resume; only No
        // closes it.
        QTest::newRow("yes resumes") << int(PromptAnswer::Yes) << false;
        QTest::newRow("cancel resumes") << int(PromptAnswer::Cancel) << false;
        QTest::newRow("no closes") << int(PromptAnswer::No) << true;
    }

    void closingOnAnIncompleteSheetOffersToResume()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        ScopedPrompts prompts;
        TfrmInvoiceVelmar* w = open(true);
        addSheet(w);
        prompts->answers.push_back(PromptAnswer(answer));
        Command(w, "actClose")->trigger();
        const QString name = QStringLiteral("Estimate %1").arg(m_state.currentDocument.Header.InvNumber);
        QCOMPARE(prompts->texts(QStringLiteral("yesnocancel")),
                 QStringList{name + QStringLiteral(" is not complete. To save changes click cancel and complete Work Sheet.\n"
                                                   "Do you want to resume working on ") + name + QStringLiteral("?")});
        QCOMPARE(w->isVisible(), !closed);
    }

    // Whatever page shows, closing asks about a change that is not saved.
    void closingFromTheWorkSheetPageAsksAboutChanges_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("stored");
        QTest::newRow("saved, Close, cancel stays") << false << "Close" << int(PromptAnswer::Cancel) << false << false;
        QTest::newRow("saved, Escape, yes saves") << false << "Escape" << int(PromptAnswer::Yes) << true << true;
        QTest::newRow("saved, close button, no drops") << false << "close button" << int(PromptAnswer::No) << true << false;
        QTest::newRow("new, Close, yes saves") << true << "Close" << int(PromptAnswer::Yes) << true << true;
    }

    void closingFromTheWorkSheetPageAsksAboutChanges()
    {
        QFETCH(bool, isNew);
        QFETCH(QString, way);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, stored);
        ScopedPrompts prompts;
        TfrmInvoiceVelmar* w = nullptr;
        if (isNew) {
            // A new document whose only sheet is complete: one door.
            w = open(true);
            addSheet(w);
            auto* doors = Find<QSpinBox>(w, "SpinEditNumOfDoors");
            doors->setFocus();
            // Up raises doors from 0 to 1, which makes the only sheet complete and the document
            // changed.
            QTest::keyClick(doors, Qt::Key_Up);
        } else {
            // A saved estimate; its sheet chosen in the list, its coats raised from 2 to 3.
            w = open(false, saved(QStringLiteral("Estimate"), {PaintedRoom(QStringLiteral("Kitchen"))}));
            auto* list = Find<QTreeWidget>(w, "lstvwWorkSheetName");
            list->setFocus();
            list->setCurrentItem(list->topLevelItem(0));
            // Return on the current row opens the sheet, as a click on the row does.
            QTest::keyClick(list, Qt::Key_Return);
            const QString totalBefore = Find<QLineEdit>(w, "txtInvoiceTotal")->text();
            auto* coats = Find<QSpinBox>(w, "SpinEditNumOfPaintCoats");
            coats->setFocus();
            QTest::keyClick(coats, Qt::Key_Up);
            QCOMPARE(coats->value(), 3);
            // The invoice total follows the coats at once, before the sheet is completed.
            QVERIFY(Find<QLineEdit>(w, "txtInvoiceTotal")->text() != totalBefore);
        }
        QVERIFY(w->onWorkSheetPage());
        QVERIFY(prompts->shown.empty());
        const int number = m_state.currentDocument.Header.InvNumber;
        prompts->answers.push_back(PromptAnswer(answer));
        // The same question must come whether the window is closed through the command, through
        // Escape on the focused widget, or through the window's own close.
        if (way == QStringLiteral("Close"))
            Command(w, "actClose")->trigger();
        else if (way == QStringLiteral("Escape"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            w->windowHandle()->close();
        QCOMPARE(prompts->texts(QStringLiteral("yesnocancel")),
                 QStringList{QStringLiteral("Save changes to Estimate %1?").arg(number)});
        QCOMPARE(w->isVisible(), !closed);
        // For a new document, the header row existing proves the save. For a saved one, only a
        // sheet row with three coats does, since the header row was already there.
        const QString stores = isNew ? QStringLiteral("SELECT COUNT(*) FROM tblInvHeader WHERE intInvNumber = %1")
                                     : QStringLiteral("SELECT COUNT(*) FROM tblInvData WHERE intInvNumber = %1 "
                                                      "AND intPaintsCoats = 3");
        QCOMPARE(Count(stores.arg(number)), qint64(stored ? 1 : 0));
    }

    // The save that closing makes asks nothing more: an answer there would be lost with the window.
    void closingSavesWithoutAskingAboutTheRatesAgain()
    {
        ScopedPrompts prompts;
        const int number = saved(QStringLiteral("Invoice"), {PaintedRoom(QStringLiteral("Kitchen"))});
        const double savedRate = m_state.companySettings.InvData.TaxRates[0];
        m_state.companySettings.InvData.TaxRates[0] = savedRate + 0.0125;
        // Keep the saved rates, then save the change; a third answer waits for a question that must not come.
        prompts->answers = {PromptAnswer::No, PromptAnswer::Yes, PromptAnswer::Yes};
        TfrmInvoiceVelmar* w = open(false, number);
        auto* po = Find<QLineEdit>(w, "txtCustPO");
        po->setFocus();
        // keyClicks types the PO through real key events, so the change takes the same path as
        // typing.
        QTest::keyClicks(po, QStringLiteral("PO-9"));
        Command(w, "actClose")->trigger();
        // Only one yes/no prompt, the rates question at opening. The third queued answer stays
        // unused.
        QCOMPARE(prompts->texts(QStringLiteral("yesno")).size(), 1);
        QCOMPARE(prompts->texts(QStringLiteral("yesnocancel")),
                 QStringList{QStringLiteral("Save changes to Invoice %1?").arg(number)});
        QVERIFY(!w->isVisible());
        Connection db = OpenDatabase();
        Statement& row = db.exec(
            QStringLiteral("SELECT dbTaxRate1, strCustPONumber FROM tblInvHeader WHERE intInvNumber = ?;"), {number});
        // The stored rate is still the saved one, so the No given at opening holds through the
        // closing save.
        QCOMPARE(row.columnReal(0), savedRate);
        QCOMPARE(row.columnText(1), QStringLiteral("PO-9"));
    }

    // Typed without ".pdf", the name still meets the chooser's own question about the file
    // really written.
    void thePdfChooserAsksBeforeWritingOverAFile()
    {
        QTemporaryDir folder;
        // A file with known content is made first, and the chooser is then given its name without
        // the extension.
        const QString existing = folder.filePath(QStringLiteral("Kitchen job.pdf"));
        {
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept");
        }
        ScopedPrompts prompts;
        TmodPrintData printData(m_state);
        const auto noPrintData = qScopeGuard([this] { m_state.printData = nullptr; });
        TfrmInvoiceVelmar* w = openChangedInvoice(printData);

        // The program's own chooser, not the scripted one.
        std::unique_ptr<PromptService> scripted = InstallPromptService(std::make_unique<WidgetPromptService>());
        const auto restore = qScopeGuard([&] { InstallPromptService(std::move(scripted)); });
        QString question;
        // Runs once the chooser's modal loop has started. It queues the inner timer before
        // pressing Return, so the overwrite box is answered from inside its own loop.
        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!chooser)
                return;
            // The overwrite question: its text is kept, and No sends the user back to the chooser.
            QTimer::singleShot(0, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    question = box->text();
                    // Escape answers the box with No, which returns to the chooser. The outer
                    // callback then rejects the chooser, so nothing is written.
                    QTest::keyClick(box, Qt::Key_Escape);
                }
            });
            auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setText(folder.filePath(QStringLiteral("Kitchen job")));
            QTest::keyClick(name, Qt::Key_Return);
            chooser->reject();
        });
        Command(w, "actPDF")->trigger();
        // The question names the file with .pdf added, and the existing file keeps its bytes.
        QVERIFY2(question.startsWith(QStringLiteral("Kitchen job.pdf already exists.")), qPrintable(question));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept"));
    }

    // After a change that reprices every sheet, the list shows the new per-sheet totals.
    void theSheetListFollowsTheTotals_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("discount") << "discount";
        QTest::newRow("customer pick") << "customer pick";
        QTest::newRow("edit saved prices") << "edit saved prices";
    }

    void theSheetListFollowsTheTotals()
    {
        QFETCH(QString, change);
        ScopedPrompts prompts;
        const int number = saved(QStringLiteral("Estimate"),
                                 {PaintedRoom(QStringLiteral("Kitchen")), PaintedRoom(QStringLiteral("Hall"))});
        TrecCustomer customer;
        customer.FirstName = QStringLiteral("Ada");
        customer.LastName = QStringLiteral("Brook");
        customer.Discount = 10;
        // One customer with a 10 percent discount replaces the seeded ones, so the picker's first
        // row is this customer.
        OpenDatabase().exec(QStringLiteral("DELETE FROM tblCustomers;"));
        SaveCustomer(customer);
        TfrmInvoiceVelmar* w = open(false, number);
        auto* list = Find<QTreeWidget>(w, "lstvwWorkSheetName");
        // listed reads the list's third column. computed formats each in-memory sheet total with
        // CurrencyText, so the two match only if the list was refreshed.
        const auto listed = [list] {
            QStringList totals;
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                totals << list->topLevelItem(row)->text(2);
            return totals;
        };
        const auto computed = [this] {
            QStringList totals;
            for (const WorkSheet& sheet : m_state.currentDocument.WorkSheets)
                totals << Regional::CurrencyText(sheet.SheetTotal);
            return totals;
        };
        const QStringList before = listed();
        QCOMPARE(before, computed());

        if (change == QStringLiteral("discount")) {
            auto* discount = Find<QSpinBox>(w, "SpinEditCustDiscount");
            discount->setFocus();
            // Up raises the document discount by one, repricing every sheet.
            QTest::keyClick(discount, Qt::Key_Up);
        } else if (change == QStringLiteral("customer pick")) {
            // Acts only if the modal is the customer picker; otherwise it does nothing, and the
            // comparisons below fail.
            QTimer::singleShot(0, [] {
                QWidget* picker = QApplication::activeModalWidget();
                if (!picker || picker->objectName() != QStringLiteral("frmCustomer"))
                    return;
                auto* customers = picker->findChild<QAbstractItemView*>(QStringLiteral("lstvCustomers"));
                customers->setFocus();
                customers->setCurrentIndex(customers->model()->index(0, 0));
                QTest::keyClick(customers, Qt::Key_Return);
            });
            Command(w, "actAddCustomer")->trigger();
            QCOMPARE(m_state.currentDocument.Header.CustDiscountPercent, 10);
        } else {
            // The interior painting price of this document, from 0.21 to 1 per square foot.
            QTimer::singleShot(0, [] {
                auto* prices = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!prices || prices->objectName() != QStringLiteral("frmPriceVelmar"))
                    return;
                auto* items = prices->findChild<QAbstractItemView*>(QStringLiteral("lstPrice"));
                items->setFocus();
                items->setCurrentIndex(items->model()->index(0, 0));
                QTest::keyClick(items, Qt::Key_Return);
                auto* labor = prices->findChild<QLineEdit*>(QStringLiteral("txtLaborPrice"));
                labor->selectAll();
                QTest::keyClicks(labor, QStringLiteral("1"));
                // The edited labor price is saved into this document's prices, and Escape in the
                // price list then closes the dialog.
                prices->findChild<QAction*>(QStringLiteral("actSave"))->trigger();
                QTest::keyClick(items, Qt::Key_Escape);
                // Whatever went wrong above, the editor gets its turn again.
                if (prices->isVisible())
                    prices->done(QDialog::Rejected);
            });
            Command(w, "actEditPrices")->trigger();
            // The document's labor price for item 1 is now 1.0.
            QCOMPARE(m_state.currentDocument.Prices.labor(1), 1.0);
        }
        QVERIFY(computed() != before);
        QCOMPARE(listed(), computed());
    }

    // A user's "&" is a character, never a keyboard accelerator that hides it.
    void userTextsShowLiterally()
    {
        ScopedPrompts prompts;
        // A tax name with one '&', plus a sheet name typed below with one, must both display as
        // typed.
        m_state.companySettings.InvData.TaxNames[0] = QStringLiteral("Sales & Use");
        m_state.companySettings.InvData.TaxRates[0] = 0.06;
        TfrmInvoiceVelmar* w = open(true);
        addSheet(w);
        auto* name = Find<QLineEdit>(w, "txtAreaName");
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Bed & Bath"));
        const std::pair<QString, QString> captions[] = {
            {Find<QGroupBox>(w, "grpWorkSheet")->title(), QStringLiteral("Work Sheet Name: Bed & Bath")},
            {Find<QCheckBox>(w, "ckbxTaxOption1")->text(), QStringLiteral("Sales & Use")},
            {Command(w, "actTaxOption1")->text(), QStringLiteral("Sales & Use")},
        };
        // Each caption must display the text unchanged once accelerators are read, and define no
        // mnemonic, so a user's '&' must be doubled in the caption.
        for (const auto& [caption, text] : captions) {
            QCOMPARE(Shown(caption), text);
            QVERIFY2(QKeySequence::mnemonic(caption).isEmpty(), qPrintable(caption));
        }
        // The sheet keeps the single '&' in its name; only the captions double it.
        QCOMPARE(m_state.currentDocument.WorkSheets[0].WorkSheetName, QStringLiteral("Bed & Bath"));
    }

    void aFailedSaveKeepsEverythingInMemory()
    {
        ScopedPrompts prompts;
        TfrmInvoiceVelmar* w = open(true);
        addSheet(w);
        Find<QSpinBox>(w, "SpinEditNumOfDoors")->setValue(3);
        Find<QPushButton>(w, "btnCompleteWorkSheet")->click();
        const int counter = ReadDocumentCounter();
        const QString sheetBefore = Dump(m_state.currentDocument.WorkSheets[0]);

        // Another program holds the database locked.
        sqlite3* other = nullptr;
        // A second raw sqlite3 connection takes an exclusive transaction, so the editor's Ctrl+S
        // cannot write.
        QCOMPARE(sqlite3_open(DatabasePath().toUtf8().constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        // The lock is released straight after the failed save, which has already returned.
        sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
        sqlite3_close(other);

        // One error prompt. The window, Save state, IsNew flag, sheet and counter are all as
        // before, and no header row exists.
        QCOMPARE(prompts->texts(QStringLiteral("error")).size(), 1);
        QVERIFY(w->isVisible());
        QVERIFY(saveEnabled(w));
        QVERIFY(m_state.currentDocument.Header.IsNew);
        QCOMPARE(Dump(m_state.currentDocument.WorkSheets[0]), sheetBefore);
        QCOMPARE(ReadDocumentCounter(), counter);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader")), qint64(0));

        // Once the lock is gone the same document saves.
        QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader")), qint64(1));
        QVERIFY(!saveEnabled(w));
    }

    void paidInFullTurnsRecurringOff()
    {
        ScopedPrompts prompts;
        TfrmInvoiceVelmar* w = open(true);
        // Recurring is offered once the kind is Invoice, and the deposit button then reads Amount
        // Paid.
        Find<QComboBox>(w, "cmbInvoiceType")->setCurrentText(QStringLiteral("Invoice"));
        auto* recurring = Find<QCheckBox>(w, "ckbxRecurring");
        QVERIFY(recurring->isEnabled());
        recurring->click();
        QVERIFY(m_state.currentDocument.Header.Recurring);
        QCOMPARE(Find<QPushButton>(w, "btnPaidDeposit")->text(), QStringLiteral("Amount Paid"));
        // PaidInFull is set directly in the header, and pChangeData runs the editor's change
        // handling, which refuses the pair: it shows the prompt, then unchecks and disables
        // Recurring.
        m_state.currentDocument.Header.PaidInFull = true;
        w->pChangeData();
        QCOMPARE(prompts->texts(QStringLiteral("info")), QStringList{QStringLiteral("Invoice can not be Paid In Full and Recurring")});
        QVERIFY(!recurring->isChecked());
        QVERIFY(!recurring->isEnabled());
        QVERIFY(!m_state.currentDocument.Header.Recurring);
    }

    void printOptionsNeverEnableSave()
    {
        ScopedPrompts prompts;
        const int number = saved(QStringLiteral("Estimate"), {PaintedRoom(QStringLiteral("Kitchen"))});
        TfrmInvoiceVelmar* w = open(false, number);
        // Contract and signature options reach the header, but they do not count as changes that
        // enable Save.
        Find<QCheckBox>(w, "ckbxPrintContract")->click();
        Find<QCheckBox>(w, "ckbxAddSignatureLine")->click();
        QVERIFY(m_state.currentDocument.Header.PrintContract);
        QVERIFY(m_state.currentDocument.Header.AddSignatureLine);
        QVERIFY(!m_state.currentDocument.Header.PrintWarranty);
        QVERIFY(!saveEnabled(w));
    }

    void deleteAsksAndRemovesTheDocument()
    {
        ScopedPrompts prompts;
        const int number = saved(QStringLiteral("Work Order"), {PaintedRoom(QStringLiteral("Kitchen"))});
        TfrmInvoiceVelmar* w = open(false, number);
        // No leaves the window open. Yes deletes the document, closes the window and leaves no
        // header row.
        prompts->answers = {PromptAnswer::No, PromptAnswer::Yes};
        Command(w, "actDelete")->trigger();
        QVERIFY(w->isVisible());
        Command(w, "actDelete")->trigger();
        const QString question = QStringLiteral("Delete Work Order %1?").arg(number);
        QCOMPARE(prompts->texts(QStringLiteral("yesnocancel")), QStringList({question, question}));
        QVERIFY(!w->isVisible());
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tblInvHeader")), qint64(0));
    }

    void anEstimateTypedWithTheKeyboardAlone()
    {
        ScopedPrompts prompts;
        TrecCustomer customer;
        customer.FirstName = QStringLiteral("Ada");
        customer.LastName = QStringLiteral("Brook");
        customer.Address = QStringLiteral("4 Mill Lane");
        OpenDatabase().exec(QStringLiteral("DELETE FROM tblCustomers;")); // the seeded customer would list first
        SaveCustomer(customer);
        TfrmInvoiceVelmar* w = open(true, 0, false);
        const int number = m_state.currentDocument.Header.InvNumber;
        // A new document without a customer starts with focus on Add Customer.
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(w, "btnAddCustomer"));

        // The customer: Space opens the picker, Down and Enter pick the first row.
        QTimer::singleShot(0, [] {
            QWidget* picker = QApplication::activeModalWidget();
            QVERIFY(picker && picker->objectName() == QStringLiteral("frmCustomer"));
            QWidget* list = picker->findChild<QWidget*>(QStringLiteral("lstvCustomers"));
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
        });
        // Space on the focused button opens the picker modally. Press returns after the queued
        // callback has closed it.
        Press(Qt::Key_Space);
        QCOMPARE(m_state.currentDocument.Header.CustFullName, QStringLiteral("Ada Brook"));
        QCOMPARE(Find<QPushButton>(w, "btnAddCustomer")->text(), QStringLiteral("Change Customer"));
        // The keyboard is back in the editor once the picker has closed.
        QTRY_COMPARE(QApplication::activeWindow(), w);

        // First sheet: a name and one door on the Add-ons tab.
        QVERIFY(TabTo(Find<QWidget>(w, "btnAddWorkSheet")));
        Press(Qt::Key_Space);
        QVERIFY(w->onWorkSheetPage());
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(w, "txtAreaName"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Kitchen"));
        QVERIFY(TabTo(Find<QTabWidget>(w, "PageControlWorkOptions")));
        // With the tab bar focused, Right switches tabs, and the doors box is then reachable by
        // Tab.
        Press(Qt::Key_Right);
        QVERIFY(TabTo(Find<QWidget>(w, "SpinEditNumOfDoors")));
        Press(Qt::Key_Up);
        QVERIFY(TabTo(Find<QWidget>(w, "btnCompleteWorkSheet")));
        Press(Qt::Key_Space);
        QVERIFY(!w->onWorkSheetPage());

        // Second sheet: two coats on walls and ceiling, measured with the arrow keys.
        QVERIFY(TabTo(Find<QWidget>(w, "btnAddWorkSheet")));
        Press(Qt::Key_Space);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Hall"));
        QVERIFY(TabTo(Find<QWidget>(w, "SpinEditNumOfPaintCoats")));
        Press(Qt::Key_Up, Qt::NoModifier, 2);
        QVERIFY(TabTo(Find<QWidget>(w, "SpinEditAreaLength")));
        // PageUp steps the length by 10 and two Ups add 2, giving 12. The width gets 10 from
        // PageUp alone, and the height 8 from eight Ups.
        Press(Qt::Key_PageUp);
        Press(Qt::Key_Up, Qt::NoModifier, 2);
        QVERIFY(TabTo(Find<QWidget>(w, "SpinEditAreaWidth")));
        Press(Qt::Key_PageUp);
        QVERIFY(TabTo(Find<QWidget>(w, "SpinEditAreaHeight")));
        Press(Qt::Key_Up, Qt::NoModifier, 8);
        QVERIFY(TabTo(Find<QWidget>(w, "btnCompleteWorkSheet")));
        Press(Qt::Key_Space);
        QVERIFY(!w->onWorkSheetPage());

        // Enter in the list opens the selected sheet.
        QVERIFY(TabTo(Find<QWidget>(w, "lstvwWorkSheetName")));
        // Home selects the first sheet, and Return opens it.
        Press(Qt::Key_Home);
        Press(Qt::Key_Return);
        QVERIFY(w->onWorkSheetPage());
        QCOMPARE(w->currentSheet(), 0);
        QCOMPARE(Find<QLineEdit>(w, "txtAreaName")->text(), QStringLiteral("Kitchen"));
        QVERIFY(TabTo(Find<QWidget>(w, "btnCompleteWorkSheet")));
        Press(Qt::Key_Space);

        // Ctrl+S saves both sheets without a prompt, as two tblInvData rows under the document's
        // number.
        Press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(prompts->shown.empty());
        const auto& sheets = m_state.currentDocument.WorkSheets;
        QCOMPARE(sheets.size(), size_t(2));
        QCOMPARE(sheets[0].NumOfDoors, 1);
        QCOMPARE(QList<int>({sheets[1].PaintsCoats, sheets[1].AreaLength, sheets[1].AreaWidth, sheets[1].AreaHeight}),
                 QList<int>({2, 12, 10, 8}));
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tblInvData WHERE intInvNumber = %1").arg(number)), qint64(2));
        QVERIFY(!saveEnabled(w));
        // With nothing unsaved, Escape closes without asking.
        Press(Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    void newInvoiceOpensTheEditorAndRefreshesPrintRecurring()
    {
        ScopedPrompts prompts;
        TfrmMain main(m_state);
        // An empty recurring run. Print Recurring starts disabled.
        main.setRecurringRun([] {});
        main.show();
        auto* printRecurring = main.findChild<QPushButton*>(QStringLiteral("btnPrintRecurring"));
        QVERIFY(!printRecurring->isEnabled());
        TrecCustomer customer;
        customer.Company = QStringLiteral("Brook & Sons");
        OpenDatabase().exec(QStringLiteral("DELETE FROM tblCustomers;")); // the seeded customer would list first
        SaveCustomer(customer);
        bool seenOpen = false;
        // Runs inside the editor's modal loop opened by actNewInvoice. seenOpen records that the
        // session was open, with window mode 1, on a new document.
        QTimer::singleShot(0, [&] {
            auto* editor = qobject_cast<TfrmInvoiceVelmar*>(QApplication::activeModalWidget());
            if (!editor)
                return;
            seenOpen = m_state.editorOpen && m_state.windowMode == 1 && m_state.currentDocument.Header.IsNew;
            // The customer is picked in the customer window, which keeps WindowMode 1.
            QTimer::singleShot(0, [&] {
                QWidget* picker = QApplication::activeModalWidget();
                if (!picker || m_state.windowMode != 1)
                    return;
                auto* list = picker->findChild<QAbstractItemView*>(QStringLiteral("lstvCustomers"));
                list->setCurrentIndex(list->model()->index(0, 0));
                QTest::keyClick(list, Qt::Key_Return);
            });
            Command(editor, "actAddCustomer")->trigger();
            // A recurring invoice is saved while the editor is open.
            Find<QComboBox>(editor, "cmbInvoiceType")->setCurrentText(QStringLiteral("Invoice"));
            Find<QCheckBox>(editor, "ckbxRecurring")->click();
            Command(editor, "actAddWorkSheet")->trigger();
            Find<QSpinBox>(editor, "SpinEditNumOfDoors")->setValue(1);
            Find<QPushButton>(editor, "btnCompleteWorkSheet")->click();
            Command(editor, "actSave")->trigger();
            editor->close();
        });
        main.findChild<QAction*>(QStringLiteral("actNewInvoice"))->trigger();
        QVERIFY(seenOpen);
        QCOMPARE(m_state.currentDocument.Header.CustCmpnyName, QStringLiteral("Brook & Sons"));
        QVERIFY(!m_state.currentDocument.Header.IsNew);
        QVERIFY(!m_state.editorOpen);
        // Print Recurring is enabled once the editor has closed with a saved recurring invoice.
        QVERIFY(printRecurring->isEnabled());
    }

    void theDispatcherOpensAndClosesTheSession()
    {
        ScopedPrompts prompts;
        const int number = saved(QStringLiteral("Estimate"), {PaintedRoom(QStringLiteral("Kitchen"))});
        // Starting from 3 shows that the dispatcher itself sets mode 1 while the editor is open.
        m_state.windowMode = 3;
        m_state.currentDocument.Header.InvNumber = number;
        struct Seen {
            QString window;
            int mode = 0;
            bool editorOpen = false;
            int sheets = -1;
        } seen;
        // Runs inside the editor's modal loop, records the window name, mode, session flag and
        // sheet count seen there, then closes the window.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            seen = {modal->objectName(), m_state.windowMode, m_state.editorOpen,
                    int(m_state.currentDocument.WorkSheets.size())};
            modal->close();
        });
        Dispatcher::ShowInvoiceEditor(m_state, nullptr, false);
        QCOMPARE(seen.window, QStringLiteral("frmInvoiceVelmar"));
        QCOMPARE(seen.mode, 1);
        QVERIFY(seen.editorOpen);
        QCOMPARE(seen.sheets, 1);
        // After return the session has ended, and the document is not marked as a blank form.
        QVERIFY(!m_state.editorOpen);
        QVERIFY(!m_state.currentDocument.Header.BlankForm);

        // A number without a document: the error is shown and the session ends.
        m_state.currentDocument.Header.InvNumber = 999999;
        // No document has this number. The dispatcher shows one error and ends the session.
        Dispatcher::ShowInvoiceEditor(m_state, nullptr, false);
        QCOMPARE(prompts->texts(QStringLiteral("error")).size(), 1);
        QVERIFY(!m_state.editorOpen);
    }
};

VELMAR_TEST_MAIN(TestEditor)
#include "tst_editor.moc"

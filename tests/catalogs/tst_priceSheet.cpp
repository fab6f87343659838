/*
 * Drives the Velmar price sheet window through Qt Test to check its list, commands, fields, key
 * filter, edit flow and what each save writes to the database. Before each test, init resets
 * AppState and builds a fresh database. The test then builds a TfrmPriceVelmar on that state,
 * picks rows by clicking the list and types with simulated keys. Results are read back through the
 * list model, the widgets, the prompts recorded by ScopedPrompts, and direct SQL through stored.
 * Global mode reads and writes tblPrices, while an open editor, window mode 1 and document 600
 * make the window read and write that document's rows in tblSavedPrices, which saveDocumentPrices
 * fills beforehand.
 */
#include "documents/AppState.h"
#include "catalogs/AllowNumDecimalOnly.h"
#include "support/ScopedRegion.h"
#include "catalogs/PriceListModel.h"
#include "catalogs/PriceSheetStore.h"
#include "catalogs/gui/TfrmPriceVelmar.h"
#include "data/Database.h"
#include "data/DataFeed.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "CatalogTestHelpers.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>

// The price sheet in both modes, its key filter and the numbers it stores.
class TestPriceSheet : public QObject {
    Q_OBJECT

    AppState m_state;

    // Clicks a row of lstPrice; as the tests below show, this starts editing that item and loads
    // its description, prices and ID into the edit area.
    static void chooseRow(TfrmPriceVelmar& window, int row)
    {
        ClickListRow(child<QTreeView>(window, "lstPrice"), row);
    }
    // Replaces a field's whole text through key events rather than setText, so every character
    // goes through the window's key filter: select all plus one Backspace empties the field, then
    // each character of text is typed in turn.
    static void retype(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    // One item's prices as read back by stored; labourType is SQLite's typeof of the labour
    // column, which tells a value stored as real apart from one stored as text or integer.
    struct Stored {
        double labour;
        double material;
        QString labourType;
    };
    // Reads an item's labour and material prices straight from the database. A nonzero document
    // reads tblSavedPrices for that document number and ignores table. Zero reads the named table,
    // which is spliced into the SQL with arg because a table name cannot be bound as a parameter.
    static Stored stored(const char* table, int item, int document = 0)
    {
        Connection db = OpenDatabase();
        const QString sql = document
            ? QStringLiteral("SELECT dbLbrPrc, dbMatPrc, typeof(dbLbrPrc) FROM tblSavedPrices "
                             "WHERE intPrcItemNumID = ? AND intPrcItemInvNum = ?;")
            : QStringLiteral("SELECT dbLbrPrc, dbMatPrc, typeof(dbLbrPrc) FROM %1 WHERE intPrcItemNumID = ?;")
                  .arg(QLatin1String(table));
        Statement& row = document ? db.exec(sql, {item, document}) : db.exec(sql, {item});
        return {row.columnReal(0), row.columnReal(1), row.columnText(2)};
    }
    // Document 600 with every saved price ten times the sheet's.
    static void saveDocumentPrices()
    {
        Connection db = OpenDatabase();
        // An item number with no row in tblPrices inserts nothing, because the SELECT finds no row
        // to copy.
        for (int item = 1; item <= 27; ++item)
            db.exec(QStringLiteral("INSERT INTO tblSavedPrices(intPrcItemNumID,intPrcItemInvNum,dbLbrPrc,dbMatPrc) "
                                   "SELECT intPrcItemNumID, 600, dbLbrPrc * 10, dbMatPrc * 10 FROM tblPrices "
                                   "WHERE intPrcItemNumID = ?;"),
                    {item});
    }

private slots:
    // Runs before every test function, so a save, a renamed item or a dropped table in one test
    // does not carry into the next.
    void init()
    {
        m_state = AppState();
        TestEnvironment::freshDatabase(m_state);
    }

    void listShowsTwentyTwoItems()
    {
        TfrmPriceVelmar window(m_state);
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Velmar Price Sheet"));
        const PriceListModel& model = *window.listModel();
        // Rows are zero-based, so row 21 holds item ID 22. LaborPrice and MaterialPrice hold the
        // shown text with a dollar sign and two decimals, while LabPrice and MatPrice hold the
        // plain text used for editing.
        QCOMPARE(model.rowCount(), 22);
        QCOMPARE(model.cellText(0, PriceListModel::Description), QStringLiteral("Interior Painting - per SQFT"));
        QCOMPARE(model.cellText(21, PriceListModel::Description),
                 QStringLiteral("Exterior Paint Window Frame/Trim - each"));
        QCOMPARE(model.cellText(0, PriceListModel::LaborPrice), QStringLiteral("$0.21"));
        QCOMPARE(model.cellText(17, PriceListModel::MaterialPrice), QStringLiteral("$8.25"));
        QCOMPARE(model.cellText(0, PriceListModel::LabPrice), QStringLiteral("0.21"));
        QCOMPARE(model.cellText(16, PriceListModel::MatPrice), QStringLiteral("6.55"));
        QCOMPARE(model.cellText(21, PriceListModel::PriceItmID), QStringLiteral("22"));
        auto* list = child<QTreeView>(window, "lstPrice");
        // The edit-text columns and the ID column are kept in the model but hidden from the list.
        for (int column : {PriceListModel::LabPrice, PriceListModel::MatPrice, PriceListModel::PriceItmID})
            QVERIFY(list->isColumnHidden(column));
        QVERIFY(list->columnWidth(PriceListModel::Description) >= 345);
        // With no row chosen, the labour field is disabled, and neither Save nor Cancel has
        // anything to act on.
        QVERIFY(!child(window, "txtLaborPrice")->isEnabled());
        QVERIFY(!action(window, "actSave")->isEnabled());
        QVERIFY(!action(window, "actCancel")->isEnabled());
        QCOMPARE(child(window, "txtMatPrice")->toolTip(), QStringLiteral("Enter a Material Price"));

        // Opening the window also publishes the list to m_state.listFeed, whose rv-prefixed fields
        // carry the same descriptions and shown prices as the model.
        DataFeed* feed = m_state.listFeed;
        QVERIFY(feed);
        QCOMPARE(feed->rowCount(), 22);
        QCOMPARE(feed->value(21, QStringLiteral("rvstrDescription")),
                 QStringLiteral("Exterior Paint Window Frame/Trim - each"));
        QCOMPARE(feed->value(0, QStringLiteral("rvstrLabPrice")), QStringLiteral("$0.21"));
    }

    void commandsInTheirOrderWithTheirHints_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        // One row per toolbar command. An empty hint means the command has no status tip, and its
        // tool tip is then built from the caption instead.
        QTest::newRow("close") << "actClose" << "Close" << "Close";
        QTest::newRow("save") << "actSave" << "Save" << "Save current Price Item to your list";
        QTest::newRow("cancel") << "actCancel" << "Cancel" << "Cancel Edit of this price Item";
        QTest::newRow("preview") << "actPrintPreview" << "Print Preview" << "Print Preview current Price list";
        QTest::newRow("print") << "actPrint" << "Print" << "Print current Price list";
        QTest::newRow("help has no hint") << "actHelp" << "Help" << "";
    }

    void commandsInTheirOrderWithTheirHints()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        TfrmPriceVelmar window(m_state);
        window.show();
        auto* command = child<QAction>(window, name);
        QCOMPARE(command->text(), caption);
        QCOMPARE(command->statusTip(), hint);
        QCOMPARE(command->toolTip(), TipOf(command, hint.isEmpty() ? caption : hint));
        // The full toolbar order is checked in every row, with "|" standing for a separator.
        QCOMPARE(ToolBarCommands(window, QStringLiteral("ToolBarPrice")),
                 (QStringList{"actClose", "|", "actSave", "actCancel", "|", "actPrintPreview", "actPrint", "|",
                              "actHelp"}));
    }

    void fieldsCaptionsHintsAndLimits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("tabStop");
        // A limit of -1 skips the maxLength check, since the list is not a line edit, and its
        // empty caption skips the caption check. Only the two price fields take Tab focus.
        QTest::newRow("list") << "lstPrice" << "" << "Select a Price Item to edit" << -1 << false;
        QTest::newRow("description") << "txtPriceItmDiscription" << "Price Item Description" << "Name of Price Item" << 45 << false;
        QTest::newRow("labour") << "txtLaborPrice" << "Labor Price" << "Enter a Labor Price" << 10 << true;
        QTest::newRow("material") << "txtMatPrice" << "Material Price" << "Enter a Material Price" << 10 << true;
    }

    void fieldsCaptionsHintsAndLimits()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(int, limit);
        QFETCH(bool, tabStop);
        TfrmPriceVelmar window(m_state);
        window.show();
        QWidget* field = child(window, name);
        if (!caption.isEmpty()) {
            // The edit area names its fields in a row of captions above them.
            QStringList captions;
            for (const QLabel* l : child(window, "gbxEditArea")->findChildren<QLabel*>())
                captions << l->text();
            QVERIFY2(captions.contains(caption), qPrintable(captions.join(QLatin1Char('|'))));
        }
        COMPARE_HINT(field, hint);
        QCOMPARE(bool(field->focusPolicy() & Qt::TabFocus), tabStop);
        if (limit >= 0)
            QCOMPARE(qobject_cast<QLineEdit*>(field)->maxLength(), limit);
        // The item ID label stays hidden even though it holds the chosen item's number.
        QVERIFY(!child(window, "lblPriceItmID")->isVisible());
    }

    void keyFilter_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Each row types its text key by key and gives what the filter lets through. In en_US a
        // comma key enters the point, and once a separator is in the field any later point or
        // comma is dropped, so 1.2.3 keeps 1.23. In de_DE the same rule runs with the comma as
        // separator, and the point key enters a comma.
        QTest::newRow("digits and one point") << "en_US" << "12.50" << "12.50";
        QTest::newRow("second point ignored") << "en_US" << "1.2.3" << "1.23";
        QTest::newRow("letters ignored") << "en_US" << "a1b2" << "12";
        QTest::newRow("signs ignored") << "en_US" << "-5+" << "5";
        QTest::newRow("blanks ignored") << "en_US" << " 7 " << "7";
        QTest::newRow("a comma enters the point") << "en_US" << "0,35" << "0.35";
        QTest::newRow("a comma after the point ignored") << "en_US" << "1.2,3" << "1.23";
        QTest::newRow("separator alone") << "en_US" << "." << ".";
        QTest::newRow("comma region: the keypad's point enters the comma") << "de_DE" << "12.5" << "12,5";
        QTest::newRow("comma region: the comma") << "de_DE" << "12,5" << "12,5";
        QTest::newRow("comma region: one separator only") << "de_DE" << "1,2.3" << "1,23";
    }

    void keyFilter()
    {
        QFETCH(QString, region);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        ScopedRegion formats(region);
        TfrmPriceVelmar window(m_state);
        window.show();
        // Row 0 is chosen first because the labour field stays disabled until a row is being
        // edited.
        chooseRow(window, 0);
        auto* labour = child<QLineEdit>(window, "txtLaborPrice");
        retype(labour, typed);
        QCOMPARE(labour->text(), kept);
        // Backspace must pass the filter too and remove only the last kept character, for example
        // 12.50 becomes 12.5.
        QTest::keyClick(labour, Qt::Key_Backspace);
        QCOMPARE(labour->text(), kept.chopped(1));
    }

    void keyFilterFollowsTheSeparator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<bool>("accepted");
        // Checks the filter's whole-text rule directly, without a window: digits with at most one
        // separator, and only the separator passed in, so a point is refused when the comma is the
        // separator. Empty text is accepted, which lets a field be cleared, while signs and
        // exponents are refused.
        QTest::newRow("empty") << "" << QChar('.') << true;
        QTest::newRow("point") << "0.25" << QChar('.') << true;
        QTest::newRow("comma locale") << "0,25" << QChar(',') << true;
        QTest::newRow("point in comma locale") << "0.25" << QChar(',') << false;
        QTest::newRow("two separators") << "1,2,5" << QChar(',') << false;
        QTest::newRow("minus") << "-1" << QChar('.') << false;
        QTest::newRow("exponent") << "1e5" << QChar('.') << false;
        QTest::newRow("arabic digit") << QString::fromUtf8("\u0661") << QChar('.') << false;
    }

    void keyFilterFollowsTheSeparator()
    {
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        QFETCH(bool, accepted);
        QCOMPARE(AllowNumDecimalOnly::accepts(text, separator), accepted);
    }

    void choosingARowAndTheChangeRule()
    {
        TfrmPriceVelmar window(m_state);
        window.show();
        // Row 2 is item 3. Choosing it fills the edit fields and the hidden ID label, locks the
        // list and the read-only description, and enables Cancel but not Save until a price
        // changes.
        chooseRow(window, 2);
        QCOMPARE(child<QLineEdit>(window, "txtPriceItmDiscription")->text(),
                 QStringLiteral("Interior Trim Painting - per LNFT"));
        QCOMPARE(child<QLineEdit>(window, "txtLaborPrice")->text(), QStringLiteral("0.95"));
        QCOMPARE(child<QLineEdit>(window, "txtMatPrice")->text(), QStringLiteral("0.24"));
        QCOMPARE(child<QLabel>(window, "lblPriceItmID")->text(), QStringLiteral("3"));
        QVERIFY(!child<QLabel>(window, "lblPriceItmID")->isVisible());
        QVERIFY(!child(window, "lstPrice")->isEnabled());
        QVERIFY(!action(window, "actSave")->isEnabled());
        QVERIFY(action(window, "actCancel")->isEnabled());
        QVERIFY(child<QLineEdit>(window, "txtPriceItmDiscription")->isReadOnly());

        // Typing into the material price turns Save on. Clearing it turns Save off again, even
        // though the empty text differs from the loaded 0.24.
        auto* material = child<QLineEdit>(window, "txtMatPrice");
        QTest::keyClicks(material, QStringLiteral("5"));
        QVERIFY(action(window, "actSave")->isEnabled());
        material->clear();
        QVERIFY(!action(window, "actSave")->isEnabled());
    }

    void focusFollowsTheEdit()
    {
        ScopedPrompts prompts;
        TfrmPriceVelmar window(m_state);
        window.show();
        // QApplication::focusWidget only reports a widget in the active window, so the test waits
        // for activation before checking where focus went.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        chooseRow(window, 3);
        QCOMPARE(QApplication::focusWidget(), child(window, "txtLaborPrice"));
        // Nothing was typed, so Cancel ends the edit and hands focus back to the list.
        action(window, "actCancel")->trigger();
        QCOMPARE(QApplication::focusWidget(), child(window, "lstPrice"));
    }

    void aTypedPriceIsStoredAsANumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("edited");
        // Every typed price must be stored as a real, even a whole number. 12.375 keeps all its
        // decimals in the edit column but shows rounded as $12.38, and a trailing or lone point
        // reads as the number before it, or as zero.
        QTest::newRow("whole number") << "5" << 5.0 << "$5.00" << "5.0";
        QTest::newRow("decimals") << "12.375" << 12.375 << "$12.38" << "12.375";
        QTest::newRow("trailing point") << "7." << 7.0 << "$7.00" << "7.0";
        QTest::newRow("point alone") << "." << 0.0 << "$0.00" << "0.0";
    }

    void aTypedPriceIsStoredAsANumber()
    {
        QFETCH(QString, typed);
        QFETCH(double, number);
        QFETCH(QString, shown);
        QFETCH(QString, edited);
        ScopedPrompts prompts;
        TfrmPriceVelmar window(m_state);
        window.show();
        chooseRow(window, 0);
        retype(child<QLineEdit>(window, "txtLaborPrice"), typed);
        action(window, "actSave")->trigger();

        // Item 1 is row 0. Its material price was not touched and must still hold its loaded 0.09.
        const Stored price = stored("tblPrices", 1);
        QCOMPARE(price.labour, number);
        QCOMPARE(price.labourType, QStringLiteral("real"));
        QCOMPARE(price.material, 0.09);
        QCOMPARE(window.listModel()->cellText(0, PriceListModel::LaborPrice), shown);
        QCOMPARE(window.listModel()->cellText(0, PriceListModel::LabPrice), edited);
        // After a save the edit ends: the list is usable again and the labour field is disabled
        // and emptied. A global-mode save does not mark the application's data as changed, and no
        // prompt appears.
        QVERIFY(child(window, "lstPrice")->isEnabled());
        QVERIFY(!child(window, "txtLaborPrice")->isEnabled());
        QCOMPARE(child<QLineEdit>(window, "txtLaborPrice")->text(), QString());
        QVERIFY(!m_state.dataChanged);
        QVERIFY(prompts->shown.empty());
    }

    void aStoredPriceSurvivesEverySave_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("field");
        // The database's own text of 1e-05 is "1.0e-05", which the key filter read as 1.005.
        QTest::newRow("1e-05") << 1e-05 << "0.00001";
        QTest::newRow("1.5e-07") << 1.5e-07 << "0.00000015";
        QTest::newRow("one tenth") << 0.1 << "0.1";
        QTest::newRow("whole") << 5.0 << "5";
        QTest::newRow("large") << 1234567.5 << "1234567.5";
    }

    void aStoredPriceSurvivesEverySave()
    {
        QFETCH(double, price);
        QFETCH(QString, field);
        {
            Connection db = OpenDatabase();
            // The price is written straight into the database, bypassing the window, so the field
            // text the window builds from it can be checked.
            db.exec(QStringLiteral("UPDATE tblPrices SET dbLbrPrc = ? WHERE intPrcItemNumID = 1;"), {price});
        }
        ScopedPrompts prompts;
        TfrmPriceVelmar window(m_state);
        window.show();
        // Three saves in a row change only the material, to 1, 2 and 3. Each time the labour field
        // must show the plain decimal from the table, and the stored labour must still compare
        // equal to what was written.
        for (int save = 0; save < 3; ++save) {
            chooseRow(window, 0);
            QCOMPARE(child<QLineEdit>(window, "txtLaborPrice")->text(), field);
            // Only the material is changed; the labour goes back as it came.
            retype(child<QLineEdit>(window, "txtMatPrice"), QString::number(save + 1));
            action(window, "actSave")->trigger();
            QCOMPARE(stored("tblPrices", 1).labour, price);
            QCOMPARE(stored("tblPrices", 1).material, double(save + 1));
        }
        QVERIFY(prompts->shown.empty());
    }

    void priceTextToNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        // PriceFromText turns field text into the stored number. Text with no digits, whether
        // empty or a lone point, gives 0.
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no digits") << "." << 0.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("plain") << "22.0" << 22.0;
        // Typed under other settings, a comma still separates the decimals: never 35.
        QTest::newRow("comma") << "0,35" << 0.35;
    }

    void priceTextToNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        QCOMPARE(PriceFromText(text), number);
    }

    void commaLocaleStoresAPointNumber()
    {
        // Under de_DE both directions use the comma: 12,5 reads as 12.5, and 0.21 is given for
        // editing as 0,21.
        ScopedRegion formats(QStringLiteral("de_DE"));
        QCOMPARE(PriceFromText(QStringLiteral("12,5")), 12.5);
        QCOMPARE(PriceEditText(0.21), QStringLiteral("0,21"));
    }

    void cancelWithUnsavedChanges_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("staysEditing");
        QTest::addColumn<double>("storedLabour");
        // Row 1 loads labour 0.22, and the typed 9 lands after it, making 0.229. Cancel leaves the
        // list locked with that text still in the field, No discards it, and Yes stores 0.229
        // before the edit ends.
        QTest::newRow("Cancel keeps editing") << int(PromptAnswer::Cancel) << true << 0.22;
        QTest::newRow("No drops the change") << int(PromptAnswer::No) << false << 0.22;
        QTest::newRow("Yes saves") << int(PromptAnswer::Yes) << false << 0.229;
    }

    void cancelWithUnsavedChanges()
    {
        QFETCH(int, answer);
        QFETCH(bool, staysEditing);
        QFETCH(double, storedLabour);
        ScopedPrompts prompts;
        // The answer is queued before the window is built so that the save question raised by
        // Cancel receives it. texts must then list exactly that one question.
        prompts->answers.push_back(PromptAnswer(answer));
        TfrmPriceVelmar window(m_state);
        window.show();
        chooseRow(window, 1);
        auto* labour = child<QLineEdit>(window, "txtLaborPrice");
        QTest::keyClicks(labour, QStringLiteral("9"));
        action(window, "actCancel")->trigger();
        QCOMPARE(prompts->texts("yesnocancel"), QStringList{"Save changes to this Price Item?"});
        QCOMPARE(!child(window, "lstPrice")->isEnabled(), staysEditing);
        QCOMPARE(labour->text(), staysEditing ? QStringLiteral("0.229") : QString());
        QCOMPARE(stored("tblPrices", 2).labour, storedLabour);
    }

    void closingWithUnsavedChanges_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<double>("storedMaterial");
        QTest::newRow("Cancel keeps the window") << int(PromptAnswer::Cancel) << false << 0.09;
        QTest::newRow("No closes") << int(PromptAnswer::No) << true << 0.09;
        // Close asks the same question as Cancel. Cancel keeps the window and the material at
        // 0.09, No closes without saving, and Yes stores the typed 1 and then closes.
        QTest::newRow("Yes saves and closes") << int(PromptAnswer::Yes) << true << 1.0;
    }

    void closingWithUnsavedChanges()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(double, storedMaterial);
        ScopedPrompts prompts;
        prompts->answers.push_back(PromptAnswer(answer));
        TfrmPriceVelmar window(m_state);
        window.show();
        chooseRow(window, 0);
        retype(child<QLineEdit>(window, "txtMatPrice"), QStringLiteral("1"));
        action(window, "actClose")->trigger();
        QCOMPARE(prompts->texts("yesnocancel"), QStringList{"Save changes to this Price Item?"});
        QCOMPARE(window.isVisible(), !closes);
        QCOMPARE(stored("tblPrices", 1).material, storedMaterial);
    }

    void documentModeEditsTheFrozenPrices()
    {
        saveDocumentPrices();
        {
            Connection db = OpenDatabase();
            db.exec(QStringLiteral("UPDATE tblPrices SET strPrcItemName = ? WHERE intPrcItemNumID = 2;"),
                    {QStringLiteral("Outside walls")});
        }
        // With an editor open, window mode 1 and document 600 current, the window opens in
        // document mode on the prices that saveDocumentPrices set to ten times the sheet's.
        m_state.editorOpen = true;
        m_state.windowMode = 1;
        m_state.currentDocument.Header.InvNumber = 600;
        ScopedPrompts prompts;
        TfrmPriceVelmar window(m_state);
        window.show();
        QVERIFY(window.isDocumentMode());
        const PriceListModel& model = *window.listModel();
        QCOMPARE(model.rowCount(), 22);
        // Descriptions still come from tblPrices, so the rename shows, while prices come from the
        // document: row 1's 0.22 shows as $2.20, and row 16 edits as 283.5, ten times its sheet
        // price.
        QCOMPARE(model.cellText(1, PriceListModel::Description), QStringLiteral("Outside walls"));
        QCOMPARE(model.cellText(1, PriceListModel::LaborPrice), QStringLiteral("$2.20"));
        QCOMPARE(model.cellText(16, PriceListModel::LabPrice), QStringLiteral("283.5"));
        // Printing stays off in document mode, both before and after a save.
        QVERIFY(!action(window, "actPrint")->isEnabled());
        QVERIFY(!action(window, "actPrintPreview")->isEnabled());

        chooseRow(window, 0);
        QCOMPARE(child<QLineEdit>(window, "txtLaborPrice")->text(), QStringLiteral("2.1"));
        retype(child<QLineEdit>(window, "txtLaborPrice"), QStringLiteral("3"));
        action(window, "actSave")->trigger();
        // A document save marks the application's data as changed and keeps window mode 1. It
        // writes only document 600's row, so the sheet's own labour price for item 1 stays at
        // 0.21.
        QVERIFY(m_state.dataChanged);
        QCOMPARE(m_state.windowMode, 1);
        QCOMPARE(stored("tblSavedPrices", 1, 600).labour, 3.0);
        QCOMPARE(stored("tblPrices", 1).labour, 0.21);
        QCOMPARE(model.cellText(0, PriceListModel::LaborPrice), QStringLiteral("$3.00"));
        QVERIFY(!action(window, "actPrint")->isEnabled());
    }

    void aListThatCannotBeReadEndsTheWindow()
    {
        {
            Connection db = OpenDatabase();
            // Dropping tblPrices makes the list query fail when the window opens.
            db.exec(QStringLiteral("DROP TABLE tblPrices;"));
        }
        ScopedPrompts prompts;
        TfrmPriceVelmar window(m_state);
        window.show();
        // The SQLite error is reported as one error prompt. The window then closes, and
        // QTRY_VERIFY polls for that because the close may happen after show returns.
        QCOMPARE(prompts->texts("error"), QStringList{"SQLite Error 1 - no such table: tblPrices."});
        QTRY_VERIFY(!window.isVisible());
    }

    void globalModeLeavesSavedDocumentsAlone()
    {
        // Mirror of document mode: a global save changes tblPrices only, so document 600 keeps its
        // frozen 2.1 and nothing is marked changed.
        saveDocumentPrices();
        ScopedPrompts prompts;
        TfrmPriceVelmar window(m_state);
        window.show();
        chooseRow(window, 0);
        retype(child<QLineEdit>(window, "txtLaborPrice"), QStringLiteral("0.5"));
        action(window, "actSave")->trigger();
        QCOMPARE(stored("tblPrices", 1).labour, 0.5);
        QCOMPARE(stored("tblSavedPrices", 1, 600).labour, 2.1);
        QVERIFY(!m_state.dataChanged);
    }
};

// TestPriceSheet declares Q_OBJECT inside this .cpp, so the generated moc file is included at the
// end; without it the meta-object code that Qt Test needs to find the private slots would not be
// built.
VELMAR_TEST_MAIN(TestPriceSheet)
#include "tst_priceSheet.moc"

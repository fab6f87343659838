/*
 * Qt Test cases for the contract and warranty text editor, each run against a fresh database.
 * `init` rebuilds the state and the database, then installs a print data module whose queue writes
 * each job to a numbered PDF in a temporary folder; `cleanup` takes that module out of the state
 * again. Each test sets `m_state.contractMode` to pick which text the window opens. It then works
 * the window through keys, field setters and its actions. The results are read back through
 * `LoadTextDocument`, the prompts recorded by `ScopedPrompts`, and the text that `pdftotext` pulls
 * out of the printed files.
 */
#include "documents/AppState.h"
#include "app/gui/Dispatcher.h"
#include "catalogs/CatalogTestHelpers.h"
#include "data/Database.h"
#include "printing/gui/TfrmPrntPreview.h"
#include "printing/gui/TmodPrintData.h"
#include "support/FilePrintQueue.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "texts/ContractWarrantyStore.h"
#include "texts/gui/TfrmTextEditor.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

// Registers `PromptAnswer` with the meta-type system, which `QTest::addColumn<PromptAnswer>` and
// `QFETCH` need in order to carry an answer in a data row.
Q_DECLARE_METATYPE(PromptAnswer)

// The contract and warranty editor: what it loads, when it asks, what it stores and prints.
class TestTextEditor : public QObject {
    Q_OBJECT

    AppState m_state;
    // Lives as long as the test object, so every test writes its jobs into the same folder;
    // because job numbers restart in `init`, a test's first print always lands in job1.pdf and
    // replaces any earlier file of that name.
    QTemporaryDir m_output;
    // Counts the jobs the file queue received in the current test; the queue increments it before
    // naming the file, so the first job is 1, not 0.
    int m_jobs = 0;
    // Owned here; `m_state.printData` only borrows the raw pointer, which is why `cleanup` clears
    // that pointer before resetting this one.
    std::unique_ptr<TmodPrintData> m_printData;

    // For example, job 2 maps to "<temporary folder>/job2.pdf".
    QString jobPath(int job) const { return m_output.filePath(QStringLiteral("job%1.pdf").arg(job)); }

    // Runs pdftotext with -layout and "-" as the output, so the text arrives on standard output.
    // If the process does not finish within 30 seconds or exits with a non-zero code, the result
    // is an empty string. A `contains` check on it then fails instead of the test stopping.
    static QString pdfText(const QString& path)
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    // The editor's fields are found by object name, so renaming a widget in the window breaks
    // these lookups.
    static QLineEdit* title(TfrmTextEditor& window) { return child<QLineEdit>(window, "txtContractWarrantyName"); }
    static QPlainTextEdit* body(TfrmTextEditor& window) { return child<QPlainTextEdit>(window, "txtTextEditor"); }
    // Reads back through the same store the editor loads from, so each comparison sees what a
    // reopened window would see.
    static StoredTextDocument stored(TextKind kind) { return LoadTextDocument(kind); }
    // Writes a value into row 1 exactly as given, without the line-ending conversion the editor
    // applies on save. This sets up stored states that the editor itself would not produce.
    // Callers pass only fixed column names, since the name goes into the SQL text while the value
    // is bound.
    static void storeRaw(const QString& column, const QString& value)
    {
        Connection db = OpenDatabase();
        db.exec(QStringLiteral("UPDATE tblContractWarranty SET %1 = ? WHERE intContractWarrantyID = 1;").arg(column),
                {value});
    }

private slots:
    // Runs before every test function and every data row, so no test sees another's edits.
    void init()
    {
        // Resetting the state first clears `contractMode`, `dataChanged` and `windowMode` left
        // behind by the previous test; `freshDatabase` then loads settings and preferences into
        // it.
        m_state = AppState();
        TestEnvironment::freshDatabase(m_state);
        m_jobs = 0;
        m_printData = std::make_unique<TmodPrintData>(m_state);
        // The queue's own int argument is ignored; the callback numbers the jobs itself, so
        // `m_jobs` equals the number of jobs created.
        m_printData->printQueue = FilePrintQueue::make([this](int) { return jobPath(++m_jobs); });
        m_state.printData = m_printData.get();
    }

    // Order matters: the state's pointer is cleared before the module it points to is destroyed,
    // so the state never holds a dangling pointer.
    void cleanup()
    {
        m_state.printData = nullptr;
        m_printData.reset();
    }

    // One row per text kind: the mode flag, the word used in captions and hints, and the sample
    // title and first body line that a fresh database holds.
    void opensTheChosenText_data()
    {
        QTest::addColumn<bool>("contractMode");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("storedTitle");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("contract") << true << "Contract" << "SAMPLE CONTRACT"
                                  << QString::fromUtf8("SAMPLE CONTRACT ONLY – Replace with your CONTRACT!");
        QTest::newRow("warranty") << false << "Warranty" << "SAMPLE WARRANTY"
                                  << QString::fromUtf8("SAMPLE WARRANTY ONLY – Replace with your WARRANTY!");
    }
    // Checks everything the window shows on opening. It then closes an untouched window and
    // expects no question.
    void opensTheChosenText()
    {
        QFETCH(bool, contractMode);
        QFETCH(QString, kind);
        QFETCH(QString, storedTitle);
        QFETCH(QString, firstLine);
        ScopedPrompts prompts;
        m_state.contractMode = contractMode;
        TfrmTextEditor window(m_state);
        window.show();
        QCOMPARE(window.windowTitle(), kind + QStringLiteral(" Writer"));
        QCOMPARE(title(window)->text(), storedTitle);
        QCOMPARE(title(window)->maxLength(), 45);
        QCOMPARE(LabelOf(window, title(window)), QStringLiteral("Title: "));
        const QString text = body(window)->toPlainText();
        QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), firstLine);
        QVERIFY(!text.contains(QLatin1Char('\r')));
        // The database keeps CR LF line endings while the editor shows bare LF, so the stored copy
        // is converted before the whole texts are compared; `replace` works on the temporary that
        // `stored` returned.
        QCOMPARE(text, stored(contractMode ? TextKind::Contract : TextKind::Warranty).body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(body(window)->font().family(), QStringLiteral("Arial"));
        QCOMPARE(body(window)->font().pixelSize(), 13);
        // Focus starts in the body, not in the title field above it.
        QCOMPARE(window.focusWidget(), body(window));

        COMPARE_HINT(title(window), QStringLiteral("Enter a title for ") + kind);
        COMPARE_HINT(body(window), QStringLiteral("Edit ") + kind);
        QCOMPARE(action(window, "actSave")->statusTip(), QStringLiteral("Save changes to ") + kind);
        QCOMPARE(action(window, "actPrintPreview")->statusTip(), QStringLiteral("Print Preview ") + kind);
        QCOMPARE(action(window, "actPrint")->statusTip(), QStringLiteral("Print ") + kind);
        QCOMPARE(action(window, "actClose")->statusTip(), QStringLiteral("Close"));
        QCOMPARE(action(window, "actHelp")->statusTip(), QStringLiteral("Open Help"));
        // "|" stands for a toolbar separator in the list `ToolBarCommands` returns, so this also
        // fixes where the separators fall.
        QCOMPARE(ToolBarCommands(window, "ToolBarTextEditor"),
                 (QStringList{"actClose", "|", "actSave", "|", "actPrintPreview", "actPrint", "|", "actHelp"}));

        // Save stays off until something changes; Print and Preview start enabled because the
        // sample body is not empty.
        QVERIFY(!action(window, "actSave")->isEnabled());
        QVERIFY(action(window, "actPrint")->isEnabled());
        QVERIFY(action(window, "actPrintPreview")->isEnabled());
        // Nothing changed: closing does not ask.
        window.close();
        QVERIFY(!window.isVisible());
        QVERIFY(prompts->shown.empty());
    }

    // Six rows cross the edited field with the answer to the close question. In these rows only
    // Cancel keeps the window open (`stays`), and only Yes writes the edit to the database
    // (`savedAfter`).
    void eitherFieldEnablesSaveAndTheQuestion_data()
    {
        QTest::addColumn<bool>("editTitle");
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<bool>("savedAfter");
        QTest::newRow("body, yes") << false << PromptAnswer::Yes << false << true;
        QTest::newRow("body, no") << false << PromptAnswer::No << false << false;
        QTest::newRow("body, cancel") << false << PromptAnswer::Cancel << true << false;
        QTest::newRow("title only, yes") << true << PromptAnswer::Yes << false << true;
        QTest::newRow("title only, no") << true << PromptAnswer::No << false << false;
        QTest::newRow("title only, cancel") << true << PromptAnswer::Cancel << true << false;
    }
    void eitherFieldEnablesSaveAndTheQuestion()
    {
        QFETCH(bool, editTitle);
        QFETCH(PromptAnswer, answer);
        QFETCH(bool, stays);
        QFETCH(bool, savedAfter);
        const StoredTextDocument before = stored(TextKind::Warranty);
        ScopedPrompts prompts;
        m_state.contractMode = false;
        TfrmTextEditor window(m_state);
        window.show();
        QWidget* field = editTitle ? static_cast<QWidget*>(title(window)) : body(window);
        field->setFocus();
        // End moves to the end of a line edit, but a plain text edit needs Ctrl+End to reach the
        // end of the whole document. Either way " 2024" is appended to the very end, which the
        // expected stored values rely on.
        QTest::keyClick(field, Qt::Key_End, editTitle ? Qt::NoModifier : Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral(" 2024"));
        QVERIFY(action(window, "actSave")->isEnabled());

        // The answer is queued before Escape because the question is asked while the window is
        // closing, and the scripted prompt takes the next queued answer.
        prompts->answers.push_back(answer);
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(prompts->texts(QStringLiteral("yesnocancel")), QStringList{QStringLiteral("Save changes to Warranty?")});
        QCOMPARE(window.isVisible(), stays);

        const StoredTextDocument after = stored(TextKind::Warranty);
        // The title gains the suffix only when Yes saved a title edit: "SAMPLE WARRANTY" becomes
        // "SAMPLE WARRANTY 2024". In every other row it is unchanged; the body follows the same
        // rule for body edits.
        QCOMPARE(after.title, savedAfter && editTitle ? before.title + QStringLiteral(" 2024") : before.title);
        QCOMPARE(after.body, savedAfter && !editTitle ? before.body + QStringLiteral(" 2024") : before.body);
        // The other text is never touched.
        QCOMPARE(stored(TextKind::Contract).title, QStringLiteral("SAMPLE CONTRACT"));
    }

    // Each row pairs what is typed with what the database must hold. LF becomes CR LF on save,
    // quotes and SQL-like text are kept verbatim, an empty title and body are accepted, and
    // accented and other non-ASCII characters survive. The title is always stored as typed.
    void savingStoresTheTextAsTyped_data()
    {
        QTest::addColumn<QString>("typedTitle");
        QTest::addColumn<QString>("typedBody");
        QTest::addColumn<QString>("storedBody");
        QTest::newRow("lines") << "Terms" << "First line\nSecond line\n\nLast" << "First line\r\nSecond line\r\n\r\nLast";
        QTest::newRow("quotes") << "The \"Best\" Contract" << "It's \"final\"; DROP TABLE tblReport;--"
                                << "It's \"final\"; DROP TABLE tblReport;--";
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("accents and dashes") << QString::fromUtf8("Contrat – été")
                                            << QString::fromUtf8("Naïve café\n€ 100") << QString::fromUtf8("Naïve café\r\n€ 100");
    }
    // Setting the fields directly counts as a change. Saving turns Save off again, sets
    // `m_state.dataChanged`, and writes only the contract row. A close after the save asks
    // nothing.
    void savingStoresTheTextAsTyped()
    {
        QFETCH(QString, typedTitle);
        QFETCH(QString, typedBody);
        QFETCH(QString, storedBody);
        ScopedPrompts prompts;
        m_state.contractMode = true;
        TfrmTextEditor window(m_state);
        window.show();
        title(window)->setText(typedTitle);
        body(window)->setPlainText(typedBody);
        QVERIFY(action(window, "actSave")->isEnabled());
        action(window, "actSave")->trigger();
        QVERIFY(!action(window, "actSave")->isEnabled());
        QVERIFY(m_state.dataChanged);
        QCOMPARE(stored(TextKind::Contract).title, typedTitle);
        QCOMPARE(stored(TextKind::Contract).body, storedBody);
        QCOMPARE(stored(TextKind::Warranty).title, QStringLiteral("SAMPLE WARRANTY"));
        window.close();
        QVERIFY(!window.isVisible());
        QVERIFY(prompts->shown.empty());
    }

    // When only the title is edited, the body is written back exactly as it was loaded, with its
    // mixed line endings and trailing blank line kept, not normalised to CR LF.
    void anUntouchedBodyStaysByteForByte()
    {
        // Stored by some earlier version with bare line feeds and a trailing blank line.
        const QString original = QStringLiteral("One\nTwo\r\nThree\n\n");
        storeRaw(QStringLiteral("strContract"), original);
        ScopedPrompts prompts;
        m_state.contractMode = true;
        TfrmTextEditor window(m_state);
        window.show();
        // Loading a body whose line endings differ from the editor's does not by itself count as a
        // change.
        QVERIFY(!action(window, "actSave")->isEnabled());
        title(window)->setText(QStringLiteral("New Title"));
        action(window, "actSave")->trigger();
        QCOMPARE(stored(TextKind::Contract).body, original);
        QCOMPARE(stored(TextKind::Contract).title, QStringLiteral("New Title"));
    }

    // A stored title of 60 characters is longer than the field's 45-character limit, yet it is
    // shown whole and does not count as a change. `contractMode` is left as `init` set it, and the
    // window opens on the warranty text.
    void aLongerStoredTitleIsKeptWhole()
    {
        const QString longTitle = QString(60, QLatin1Char('T'));
        storeRaw(QStringLiteral("strWarrantyName"), longTitle);
        ScopedPrompts prompts;
        TfrmTextEditor window(m_state);
        window.show();
        QCOMPARE(title(window)->text(), longTitle);
        QVERIFY(!action(window, "actSave")->isEnabled());
    }

    // Change tracking compares the fields with what was loaded, not with the edit history: typing
    // X and then deleting it makes the text match again and turns Save off.
    void typingBackTheStoredTextIsNoChange()
    {
        ScopedPrompts prompts;
        m_state.contractMode = true;
        TfrmTextEditor window(m_state);
        window.show();
        title(window)->setFocus();
        QTest::keyClick(title(window), Qt::Key_End);
        QTest::keyClick(title(window), Qt::Key_X);
        QVERIFY(action(window, "actSave")->isEnabled());
        QTest::keyClick(title(window), Qt::Key_Backspace);
        QVERIFY(!action(window, "actSave")->isEnabled());
    }

    // An empty body disables Print but leaves Preview on. Triggering a disabled `QAction` does
    // nothing, so no job reaches the queue and `m_jobs` stays 0; typing one character enables
    // Print again.
    void anEmptyBodyCannotBePrintedButPreviewed()
    {
        ScopedPrompts prompts;
        m_state.contractMode = true;
        TfrmTextEditor window(m_state);
        window.show();
        body(window)->selectAll();
        QTest::keyClick(body(window), Qt::Key_Delete);
        QVERIFY(body(window)->toPlainText().isEmpty());
        QVERIFY(!action(window, "actPrint")->isEnabled());
        QVERIFY(action(window, "actPrintPreview")->isEnabled());
        action(window, "actPrint")->trigger();
        QCOMPARE(m_jobs, 0);
        QTest::keyClicks(body(window), QStringLiteral("x"));
        QVERIFY(action(window, "actPrint")->isEnabled());
    }

    // Renaming the table makes the editor's save fail. The failure is shown as an SQLite error
    // prompt, and the text stays marked changed. Once the table is renamed back, the same Save
    // succeeds.
    void aFailedSaveKeepsTheTextUnsaved()
    {
        ScopedPrompts prompts;
        m_state.contractMode = true;
        TfrmTextEditor window(m_state);
        window.show();
        body(window)->setPlainText(QStringLiteral("Changed"));
        {
            Connection db = OpenDatabase();
            db.exec(QStringLiteral("ALTER TABLE tblContractWarranty RENAME TO tblAway;"));
        }
        action(window, "actSave")->trigger();
        QCOMPARE(prompts->texts(QStringLiteral("error")),
                 QStringList{QStringLiteral("SQLite Error 1 - no such table: tblContractWarranty.")});
        QVERIFY(action(window, "actSave")->isEnabled());
        QVERIFY(window.isChanged());

        // Closing still asks; a Yes that fails again keeps the window open.
        prompts->answers.push_back(PromptAnswer::Yes);
        // The queued Yes makes the close try to save. The save fails again, so the window stays
        // visible.
        window.close();
        QVERIFY(window.isVisible());
        QCOMPARE(prompts->texts(QStringLiteral("yesnocancel")), QStringList{QStringLiteral("Save changes to Contract?")});

        {
            Connection db = OpenDatabase();
            db.exec(QStringLiteral("ALTER TABLE tblAway RENAME TO tblContractWarranty;"));
        }
        action(window, "actSave")->trigger();
        QVERIFY(!action(window, "actSave")->isEnabled());
        QCOMPARE(stored(TextKind::Contract).body, QStringLiteral("Changed"));
    }

    // With no row in the table, the editor opens with empty fields and Print disabled. Saving
    // creates a single row without any prompt, and the contract title of that new row is empty.
    void aMissingRowIsMadeOnSave()
    {
        {
            Connection db = OpenDatabase();
            db.exec(QStringLiteral("DELETE FROM tblContractWarranty;"));
        }
        ScopedPrompts prompts;
        m_state.contractMode = false;
        TfrmTextEditor window(m_state);
        window.show();
        QCOMPARE(title(window)->text(), QString());
        QCOMPARE(body(window)->toPlainText(), QString());
        QVERIFY(!action(window, "actPrint")->isEnabled());
        title(window)->setText(QStringLiteral("Our Warranty"));
        body(window)->setPlainText(QStringLiteral("One year.\nLabor only."));
        action(window, "actSave")->trigger();
        QVERIFY(prompts->shown.empty());
        QCOMPARE(stored(TextKind::Warranty).title, QStringLiteral("Our Warranty"));
        // The typed "One year.\nLabor only." is stored as "One year.\r\nLabor only.", with CR LF
        // in place of the bare LF.
        QCOMPARE(stored(TextKind::Warranty).body, QStringLiteral("One year.\r\nLabor only."));
        QCOMPARE(stored(TextKind::Contract).title, QString());
        Connection db = OpenDatabase();
        QCOMPARE(db.exec(QStringLiteral("SELECT COUNT(*) FROM tblContractWarranty;")).columnInt(0), 1);
    }

    // Printing prints what is stored, not what the fields show: the first job carries the sample
    // contract even though the body was changed, and only a saved edit reaches the second job.
    void printsTheSavedText()
    {
        ScopedPrompts prompts;
        m_state.contractMode = true;
        // `windowMode` is set to 0 first, so the check for 5 shows that the print command set it.
        m_state.windowMode = 0;
        TfrmTextEditor window(m_state);
        window.show();
        body(window)->setPlainText(QStringLiteral("UNSAVED WORDING"));
        action(window, "actPrint")->trigger();
        QCOMPARE(m_state.windowMode, 5);
        QCOMPARE(m_jobs, 1);
        // This is job1.pdf because `init` reset the job count; "CANCELLATION" is a word in the
        // sample contract body.
        const QString printed = pdfText(jobPath(1));
        QVERIFY2(printed.contains(QStringLiteral("SAMPLE CONTRACT")), qPrintable(printed));
        QVERIFY(printed.contains(QString::fromUtf8("SAMPLE CONTRACT ONLY – Replace with your CONTRACT!")));
        QVERIFY(printed.contains(QStringLiteral("CANCELLATION")));
        QVERIFY(!printed.contains(QStringLiteral("UNSAVED WORDING")));

        // Once saved, the new title and body print.
        title(window)->setText(QStringLiteral("Painting Agreement"));
        action(window, "actSave")->trigger();
        action(window, "actPrint")->trigger();
        // The saved body replaced the sample text, so the sample word must be gone from job 2.
        const QString saved = pdfText(jobPath(2));
        QVERIFY(saved.contains(QStringLiteral("Painting Agreement")));
        QVERIFY(saved.contains(QStringLiteral("UNSAVED WORDING")));
        QVERIFY(!saved.contains(QStringLiteral("CANCELLATION")));
    }

    // The preview is modal, so the zero-delay timer runs inside its event loop. There it records
    // the caption and closes the window, which lets `trigger` return. The cast check skips any
    // other modal widget.
    void warrantyPreviewUsesItsMode()
    {
        ScopedPrompts prompts;
        m_state.contractMode = false;
        TfrmTextEditor window(m_state);
        window.show();
        QString caption;
        QTimer::singleShot(0, [&] {
            QWidget* preview = QApplication::activeModalWidget();
            if (!qobject_cast<TfrmPrntPreview*>(preview))
                return;
            caption = preview->windowTitle();
            preview->close();
        });
        action(window, "actPrintPreview")->trigger();
        // The warranty preview sets `windowMode` to 6, where the contract print set 5.
        QCOMPARE(m_state.windowMode, 6);
        QCOMPARE(caption, QStringLiteral("Preview Warranty"));
        QVERIFY(window.isVisible());
    }

    void commandsOpenTheirText_data()
    {
        QTest::addColumn<bool>("contract");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Contract Writer") << true << "Contract Writer";
        QTest::newRow("Warranty Writer") << false << "Warranty Writer";
    }
    // `contractMode` starts at the opposite of the command and `dataChanged` starts true. The
    // window is checked from inside its modal loop, so this proves each command picks its own text
    // and clears `dataChanged` before the editor shows.
    void commandsOpenTheirText()
    {
        QFETCH(bool, contract);
        QFETCH(QString, caption);
        ScopedPrompts prompts;
        m_state.contractMode = !contract;
        m_state.dataChanged = true;
        QString seen;
        bool cleared = false;
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            if (!qobject_cast<TfrmTextEditor*>(window))
                return;
            seen = window->windowTitle();
            cleared = !m_state.dataChanged;
            window->close();
        });
        if (contract)
            Dispatcher::ShowContractWriter(m_state, nullptr);
        else
            Dispatcher::ShowWarrantyWriter(m_state, nullptr);
        QCOMPARE(seen, caption);
        QVERIFY(cleared);
        QCOMPARE(m_state.contractMode, contract);
    }
};

// Prepares the process before the `QApplication` exists and checks the locale and font after it is
// made, then runs every private slot through `QTest::qExec`; the moc include that follows is
// needed because the `Q_OBJECT` class is defined in this .cpp file.
VELMAR_TEST_MAIN(TestTextEditor)
#include "tst_textEditor.moc"

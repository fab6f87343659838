/*
 * Tests the activity edit form: its captions and hints, the default times of a new activity, the
 * rules that keep the end from coming before the start, saving one stored row per day, the
 * yes/no/cancel settling of unsaved changes, deleting, the 250-character note limit where a line
 * break counts as two, failed database writes, and a wall-clock time that falls in a daylight
 * saving gap. The helpers build wall-clock times, count tblPlanner rows, and store a three-day
 * activity to edit. init gives each test an empty planner table, and cleanup restores the time
 * zone changed by the last test.
 */
#include "documents/AppState.h"
#include "platform/Regional.h"
#include "platform/gui/TfrmSaving.h"
#include "data/Database.h"
#include "planner/ActivityStore.h"
#include "planner/gui/TfrmActivityEdit.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "catalogs/CatalogTestHelpers.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimeEdit>
#include <QToolButton>
#include <ctime>

Q_DECLARE_METATYPE(PromptAnswer)

namespace {

// Builds times through Regional::WallClock, the same route the form's values take, so comparisons
// match exactly.
QDateTime at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return Regional::WallClock(QDate(year, month, day), QTime(hour, minute));
}

// Counts tblPlanner rows matching a raw SQL condition; the default counts every row. The text is
// pasted into the query, so callers quote their own string values.
int storedCount(const QString& where = QStringLiteral("1=1"))
{
    return int(OpenDatabase().exec(QStringLiteral("SELECT COUNT(*) FROM tblPlanner WHERE ") + where + QLatin1Char(';'))
                   .columnInt(0));
}

// Stores an activity from 3/14 9 AM to 3/16 5 PM with notes and priority, which makes three rows,
// one per day.
TrecActivityEdit existing()
{
    TrecActivityEdit a;
    a.start = at(2011, 3, 14, 9);
    a.end = at(2011, 3, 16, 17);
    a.activity = QStringLiteral("Paint the Jones porch");
    a.notes = QStringLiteral("Two coats\r\nsouth side");
    a.priority = true;
    // The id returned by SaveActivity becomes masterId, tying the form to the stored rows it
    // edits.
    a.masterId = QString::number(SaveActivity(a));
    return a;
}

const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, two UTF-16 units

// isHidden reports only whether the widget was itself hidden, so it also works before the window
// is shown.
bool shown(QWidget& window, const char* name)
{
    return !child(window, QString::fromLatin1(name))->isHidden();
}

} // namespace

class TestActivityEdit : public QObject {
    Q_OBJECT

    AppState m_state;

    // Buttons are looked up by object name, like every other control here.
    QToolButton* button(QWidget& window, const char* name) { return child<QToolButton>(window, QString::fromLatin1(name)); }

private slots:
    void init()
    {
        // A fresh AppState resets dataChanged, which several tests check.
        m_state = AppState();
        TestEnvironment::freshDatabase(m_state);
        // Planner rows are deleted so that storedCount starts from zero.
        OpenDatabase().exec(QStringLiteral("DELETE FROM tblPlanner;"));
    }
    void cleanup()
    {
        // Restores the default zone, which the daylight saving test changes, and tzset makes the C
        // time functions use it again.
        qunsetenv("TZ");
        tzset();
    }

    void controlsCaptionsAndHints()
    {
        TfrmActivityEdit window(m_state, nullptr, NewActivityOn(QDate(2011, 3, 15)));
        QCOMPARE(window.windowTitle(), QStringLiteral("Activity Edit Form"));
        const std::pair<const char*, const char*> hints[] = {
            {"txtPlannerActivity", "Enter or Edit Activity here"},
            {"ckbxActPriority", "Check if this Activity is a high priority"},
            {"dtPickerPlannerStartDateTime", "Select a start date for your activity"},
            {"dtPickerPlannerStartTime", "Select a start Time for this Activity"},
            {"dtPickerPlannerEndDateTime", "Select an end date for your activity"},
            {"dtPickerPlannerEndTime", "Select an end Time for this Activity"},
            {"txtActivityNotes", "Enter or Edit Activity Notes here"},
            {"tlbtnClose", "Close"},
            {"tlbtnSave", "Save changes to this Activity"},
            {"tlbtnCancel", "Cancel changes to this activity"},
            {"tlbtnDelete", "Delete this activity"},
        };
        // Checks each control's hint by its object name.
        for (const auto& [name, hint] : hints)
            COMPARE_HINT(child(window, QString::fromLatin1(name)), QString::fromUtf8(hint));
        QCOMPARE(child<QCheckBox>(window, "ckbxActPriority")->text(), QStringLiteral("Mark Activity as a High Priority"));
        QCOMPARE(child<QLineEdit>(window, "txtPlannerActivity")->maxLength(), 35);
        QCOMPARE(LabelOf(window, child(window, "txtPlannerActivity")), QStringLiteral("Activity"));
        QCOMPARE(LabelOf(window, child(window, "dtPickerPlannerStartDateTime")), QStringLiteral("Activity Start"));
        QCOMPARE(LabelOf(window, child(window, "dtPickerPlannerEndDateTime")), QStringLiteral("Activity End"));
        QCOMPARE(LabelOf(window, child(window, "txtActivityNotes")), QStringLiteral("Activity Notes"));
        // Each button's caption is its object name without the five-letter prefix; for example
        // tlbtnClose shows Close.
        for (const char* name : {"tlbtnClose", "tlbtnSave", "tlbtnCancel", "tlbtnDelete"})
            QCOMPARE(button(window, name)->text(), QString::fromLatin1(name + 5));
    }

    void aNewActivityStartsAndEndsAtEight()
    {
        TfrmActivityEdit window(m_state, nullptr, NewActivityOn(QDate(2011, 3, 15)));
        window.show();
        // A new activity starts and ends at 8 AM on the chosen date.
        QCOMPARE(window.startDateTime(), at(2011, 3, 15, 8));
        QCOMPARE(window.endDateTime(), at(2011, 3, 15, 8));
        QCOMPARE(child<QTimeEdit>(window, "dtPickerPlannerStartTime")->text(), QStringLiteral("8:00:00 AM"));
        QCOMPARE(child<QDateTimeEdit>(window, "dtPickerPlannerEndDateTime")->text(), QStringLiteral("3/15/2011"));
        // With no activity text there is nothing to save, cancel or delete.
        QVERIFY(!shown(window, "tlbtnSave") && !shown(window, "tlbtnCancel") && !shown(window, "tlbtnDelete"));

        QTest::keyClicks(child(window, "txtPlannerActivity"), QStringLiteral("Estimate"));
        // Typing shows Save and Cancel; Delete stays hidden while the activity is not stored yet.
        QVERIFY(shown(window, "tlbtnSave") && shown(window, "tlbtnCancel"));
        QVERIFY(!shown(window, "tlbtnDelete"));
        // Emptied again, there is nothing to save.
        child<QLineEdit>(window, "txtPlannerActivity")->clear();
        QVERIFY(!shown(window, "tlbtnSave") && !shown(window, "tlbtnCancel"));
    }

    void anExistingActivityShowsItsValues()
    {
        const TrecActivityEdit activity = existing();
        TfrmActivityEdit window(m_state, nullptr, activity);
        window.show();
        QCOMPARE(window.startDateTime(), activity.start);
        QCOMPARE(window.endDateTime(), activity.end);
        QCOMPARE(child<QTimeEdit>(window, "dtPickerPlannerEndTime")->text(), QStringLiteral("5:00:00 PM"));
        QCOMPARE(child<QLineEdit>(window, "txtPlannerActivity")->text(), activity.activity);
        // The stored CR LF notes are shown with a plain line feed.
        QCOMPARE(child<QPlainTextEdit>(window, "txtActivityNotes")->toPlainText(), QStringLiteral("Two coats\nsouth side"));
        QVERIFY(child<QCheckBox>(window, "ckbxActPriority")->isChecked());
        // Nothing has changed yet, so Save is hidden, while Cancel and Delete are offered.
        QVERIFY(!shown(window, "tlbtnSave"));
        QVERIFY(shown(window, "tlbtnCancel") && shown(window, "tlbtnDelete"));
    }

    void theTimePickersCarryIntoTheDatePickers()
    {
        TfrmActivityEdit window(m_state, nullptr, existing());
        window.show();
        // Only the time part changes; the date of each picker stays as stored.
        child<QTimeEdit>(window, "dtPickerPlannerStartTime")->setTime(QTime(10, 30));
        child<QTimeEdit>(window, "dtPickerPlannerEndTime")->setTime(QTime(16, 15));
        QCOMPARE(window.startDateTime(), at(2011, 3, 14, 10, 30));
        QCOMPARE(window.endDateTime(), at(2011, 3, 16, 16, 15));
        // A changed time is a change to save.
        QVERIFY(shown(window, "tlbtnSave"));
    }

    // Each row gives the date picker changed, its new date, the start and end expected afterwards,
    // and any info messages.
    void startAndEndRules_data()
    {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QStringList>("messages");
        // The start moves to 3/18, past the end of 3/16, so the end moves to 3/18 and keeps its
        // own 5 PM.
        QTest::newRow("start past the end moves the end along")
            << "dtPickerPlannerStartDateTime" << QDate(2011, 3, 18) << at(2011, 3, 18, 9) << at(2011, 3, 18, 17)
            << QStringList();
        // An end of 3/10 before the 3/14 start is refused with a message, and the end is put on
        // the start's date, still at 5 PM.
        QTest::newRow("end before the start is refused")
            << "dtPickerPlannerEndDateTime" << QDate(2011, 3, 10) << at(2011, 3, 14, 9) << at(2011, 3, 14, 17)
            << QStringList{"Date must be equal to or later than: 3/14/2011"};
        QTest::newRow("start earlier changes nothing else")
            << "dtPickerPlannerStartDateTime" << QDate(2011, 3, 1) << at(2011, 3, 1, 9) << at(2011, 3, 16, 17)
            << QStringList();
        QTest::newRow("end on the start day is fine")
            << "dtPickerPlannerEndDateTime" << QDate(2011, 3, 14) << at(2011, 3, 14, 9) << at(2011, 3, 14, 17)
            << QStringList();
    }
    void startAndEndRules()
    {
        QFETCH(QString, picker);
        QFETCH(QDate, date);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QStringList, messages);
        ScopedPrompts prompts;
        TfrmActivityEdit window(m_state, nullptr, existing());
        window.show();
        child<QDateTimeEdit>(window, picker)->setDate(date);
        QCOMPARE(window.startDateTime(), start);
        QCOMPARE(window.endDateTime(), end);
        // Only the refused end raises an info message.
        QCOMPARE(prompts->texts(QStringLiteral("info")), messages);
    }

    void savingStoresOneRowPerDayAndCloses()
    {
        ScopedPrompts prompts;
        TfrmActivityEdit window(m_state, nullptr, NewActivityOn(QDate(2011, 3, 14)));
        window.show();
        // Quotes in the activity text must be stored as typed.
        QTest::keyClicks(child(window, "txtPlannerActivity"), QStringLiteral("Paint \"the\" porch"));
        child<QTimeEdit>(window, "dtPickerPlannerStartTime")->setTime(QTime(9, 0));
        child<QDateTimeEdit>(window, "dtPickerPlannerEndDateTime")->setDate(QDate(2011, 3, 16));
        child<QTimeEdit>(window, "dtPickerPlannerEndTime")->setTime(QTime(17, 0));
        QTest::mouseClick(button(window, "tlbtnSave"), Qt::LeftButton);

        QVERIFY(!window.isVisible());
        QVERIFY(m_state.dataChanged);
        QVERIFY(prompts->shown.empty());
        // 3/14 9 AM to 3/16 5 PM covers three days, so three rows carry the same start, end and
        // text.
        QCOMPARE(storedCount(QStringLiteral("strActStartDateTime = '3/14/2011 9:00:00 AM' AND "
                                            "strActEndDateTime = '3/16/2011 5:00:00 PM' AND "
                                            "strActivity = 'Paint \"the\" porch'")),
                 3);
        // The progress window is still up right after the click, and it closes on its own; QTRY
        // waits for that.
        QVERIFY(TfrmSaving::instance());
        QCOMPARE(TfrmSaving::instance()->windowTitle(), QStringLiteral("Saving Activity Information..."));
        QTRY_VERIFY(!TfrmSaving::instance());
    }

    // Cancel and closing with unsaved changes ask; Yes saves, No drops, Cancel stays.
    void unsavedChangesAreSettled_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("open");
        // Cancel and Close ask differently worded questions; Escape asks the Close question.
        const QString cancelQuestion = QStringLiteral("Do you want to save changes to this Activity?");
        const QString closeQuestion = QStringLiteral("Save changes before closing?");
        QTest::newRow("Cancel, Yes") << "tlbtnCancel" << PromptAnswer::Yes << cancelQuestion << true << false;
        QTest::newRow("Cancel, No") << "tlbtnCancel" << PromptAnswer::No << cancelQuestion << false << false;
        QTest::newRow("Cancel, Cancel") << "tlbtnCancel" << PromptAnswer::Cancel << cancelQuestion << false << true;
        QTest::newRow("Close, Yes") << "tlbtnClose" << PromptAnswer::Yes << closeQuestion << true << false;
        QTest::newRow("Close, No") << "tlbtnClose" << PromptAnswer::No << closeQuestion << false << false;
        QTest::newRow("Close, Cancel") << "tlbtnClose" << PromptAnswer::Cancel << closeQuestion << false << true;
        QTest::newRow("Escape, Yes") << "Escape" << PromptAnswer::Yes << closeQuestion << true << false;
        QTest::newRow("Escape, Cancel") << "Escape" << PromptAnswer::Cancel << closeQuestion << false << true;
    }
    void unsavedChangesAreSettled()
    {
        QFETCH(QString, how);
        QFETCH(PromptAnswer, answer);
        QFETCH(QString, question);
        QFETCH(bool, saved);
        QFETCH(bool, open);
        ScopedPrompts prompts;
        prompts->answers.push_back(answer);
        TfrmActivityEdit window(m_state, nullptr, existing());
        window.show();
        // setText is enough to count as an unsaved change.
        child<QLineEdit>(window, "txtPlannerActivity")->setText(QStringLiteral("Changed"));
        if (how == QLatin1String("Escape"))
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            QTest::mouseClick(button(window, how.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(prompts->texts(QStringLiteral("yesnocancel")), QStringList{question});
        // A Yes replaces the three stored rows with three changed ones; the total always stays
        // three.
        QCOMPARE(storedCount(QStringLiteral("strActivity = 'Changed'")), saved ? 3 : 0);
        QCOMPARE(storedCount(), 3);
        QCOMPARE(window.isVisible(), open);
        // dataChanged is set only when something was saved.
        QCOMPARE(m_state.dataChanged, saved);
    }

    // Cancel first refreshes Save from the activity text, so an existing activity always
    // asks; No closes and stores nothing.
    void cancelOnAnUnchangedActivityAsksAndNoStoresNothing()
    {
        ScopedPrompts prompts;
        prompts->answers.push_back(PromptAnswer::No);
        TfrmActivityEdit window(m_state, nullptr, existing());
        window.show();
        QTest::mouseClick(button(window, "tlbtnCancel"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(prompts->texts(QStringLiteral("yesnocancel")),
                 QStringList{QStringLiteral("Do you want to save changes to this Activity?")});
        QVERIFY(!m_state.dataChanged);
        // Nothing was stored or removed.
        QCOMPARE(storedCount(), 3);
    }

    // Each row gives the answer to the delete question and the rows left afterwards.
    void deleting_data()
    {
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<int>("left");
        QTest::newRow("Yes") << PromptAnswer::Yes << 1;
        // Yes leaves only the single row of the other activity; No keeps its row plus the three of
        // the edited one.
        QTest::newRow("No") << PromptAnswer::No << 4;
    }
    void deleting()
    {
        QFETCH(PromptAnswer, answer);
        QFETCH(int, left);
        // The progress window of an earlier save keeps its first caption while it is up.
        QTRY_VERIFY(!TfrmSaving::instance());
        TrecActivityEdit other;
        // An activity on a single day stores one row, kept apart from the deleted rows.
        other.start = other.end = at(2011, 4, 1, 8);
        other.activity = QStringLiteral("Other");
        SaveActivity(other);
        ScopedPrompts prompts;
        prompts->answers.push_back(answer);
        TfrmActivityEdit window(m_state, nullptr, existing());
        window.show();
        child<QLineEdit>(window, "txtPlannerActivity")->setText(QStringLiteral("Changed"));
        QTest::mouseClick(button(window, "tlbtnDelete"), Qt::LeftButton);
        // Closed either way, without asking about the change, and the planner refreshes.
        QCOMPARE(prompts->texts(), QStringList{"Delete this Activity from your list?"});
        QVERIFY(!window.isVisible());
        // dataChanged is set even after a No, so the planner refreshes either way.
        QVERIFY(m_state.dataChanged);
        QCOMPARE(storedCount(), left);
        // Only a Yes shows the delete progress window.
        if (answer == PromptAnswer::Yes)
            QCOMPARE(TfrmSaving::instance()->windowTitle(), QStringLiteral("Deleting Activity Information..."));
        QTRY_VERIFY(!TfrmSaving::instance());
    }

    // A paste past the limit is cut at it, as in the one-line fields; a character is never
    // halved and line breaks count as stored, CR LF.
    void aPasteIsCutAtTheLimit_data()
    {
        // Each row gives the notes before the paste, the cursor position, the pasted text, and the
        // expected result, with 250 stored characters as the limit.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        const QChar a(QLatin1Char('a'));
        // 300 characters pasted into an empty note keep the first 250.
        QTest::newRow("into an empty note") << QString() << 0 << QString(300, QLatin1Char('x'))
                                            << QString(250, QLatin1Char('x'));
        // 200 present leave room for 50.
        QTest::newRow("at the end") << QString(200, a) << 200 << QString(100, QLatin1Char('b'))
                                    << QString(200, a) + QString(50, QLatin1Char('b'));
        // "ab" uses 2, leaving 248, and each line break counts as two, so 124 of them fit between
        // a and b.
        QTest::newRow("line breaks in the middle") << QStringLiteral("ab") << 1 << QString(200, QLatin1Char('\n'))
                                                   << QStringLiteral("a") + QString(124, QLatin1Char('\n')) + QStringLiteral("b");
        // 248 plus x make 249, the two-unit emoji would reach 251, so the paste stops before it
        // and y is dropped too.
        QTest::newRow("an emoji at the cut stays out") << QString(248, a) << 248 << QStringLiteral("x") + kSmile + QStringLiteral("y")
                                                       << QString(248, a) + QStringLiteral("x");
    }
    void aPasteIsCutAtTheLimit()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        TfrmActivityEdit window(m_state, nullptr, NewActivityOn(QDate(2011, 3, 14)));
        window.show();
        // An activity text is typed first, so the form has something to save.
        QTest::keyClicks(child(window, "txtPlannerActivity"), QStringLiteral("Porch"));
        auto* notes = child<QPlainTextEdit>(window, "txtActivityNotes");
        notes->setPlainText(before);
        notes->setFocus();
        QTextCursor at = notes->textCursor();
        at.setPosition(cursor);
        notes->setTextCursor(at);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(notes, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(notes->toPlainText(), after);
        // The cursor ends just after what was inserted.
        QCOMPARE(notes->textCursor().position(), cursor + int(after.size() - before.size()));
        // Undo cannot bring back what was cut.
        QTest::keyClick(notes, Qt::Key_Z, Qt::ControlModifier);
        // The length counts each line break twice, as stored.
        QVERIFY(notes->toPlainText().size() + notes->toPlainText().count(QLatin1Char('\n')) <= 250);
        QVERIFY(shown(window, "tlbtnSave"));
    }

    // A delete the database refuses shows the error and leaves the editor open with its changes.
    void aFailedDeleteKeepsTheWindowOpen()
    {
        const TrecActivityEdit activity = existing();
        // The trigger fails every delete with the given message.
        OpenDatabase().exec(QStringLiteral(
            "CREATE TRIGGER tgrKeep BEFORE DELETE ON tblPlanner BEGIN SELECT RAISE(ABORT, 'database is locked'); END;"));
        ScopedPrompts prompts;
        prompts->answers.push_back(PromptAnswer::Yes);
        TfrmActivityEdit window(m_state, nullptr, activity);
        window.show();
        child<QLineEdit>(window, "txtPlannerActivity")->setText(QStringLiteral("Changed"));
        QTest::mouseClick(button(window, "tlbtnDelete"), Qt::LeftButton);
        // The delete question is a yes/no prompt, unlike the save questions.
        QCOMPARE(prompts->texts(QStringLiteral("yesno")), QStringList{"Delete this Activity from your list?"});
        QCOMPARE(prompts->texts(QStringLiteral("error")).size(), 1);
        QVERIFY(window.isVisible());
        // The failed delete keeps the unsaved change, so Save stays offered.
        QVERIFY(shown(window, "tlbtnSave"));
        // All three rows are still stored.
        QCOMPARE(storedCount(), 3);
        QTRY_VERIFY(!TfrmSaving::instance());
    }

    void aFailedSaveKeepsTheWindowAndTheOldRows()
    {
        // The trigger fails only the insert for day of year 74, 3/15/2011 (59 days to the end of
        // February plus 15).
        OpenDatabase().exec(QStringLiteral(
            "CREATE TRIGGER tgrFull BEFORE INSERT ON tblPlanner WHEN NEW.intActDayOfYear = 74 "
            "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;"));
        // Stored on days 72 and 73; the edit reaches day 74, where the insert fails.
        TrecActivityEdit activity;
        activity.start = at(2011, 3, 13, 9);
        activity.end = at(2011, 3, 14, 9);
        activity.activity = QStringLiteral("Before");
        activity.masterId = QString::number(SaveActivity(activity));
        ScopedPrompts prompts;
        TfrmActivityEdit window(m_state, nullptr, activity);
        window.show();
        // The edit moves the end to 3/16, so the save must write days 72 to 75 and fails at day
        // 74.
        child<QLineEdit>(window, "txtPlannerActivity")->setText(QStringLiteral("After"));
        child<QDateTimeEdit>(window, "dtPickerPlannerEndDateTime")->setDate(QDate(2011, 3, 16));
        QTest::mouseClick(button(window, "tlbtnSave"), Qt::LeftButton);
        QCOMPARE(prompts->texts(QStringLiteral("error")), QStringList{"SQLite Error 19 - database or disk is full."});
        QVERIFY(window.isVisible());
        QVERIFY(shown(window, "tlbtnSave"));
        // A failed save does not mark the data changed.
        QVERIFY(!m_state.dataChanged);
        // The two old rows are still there, with their old text and no new rows beside them.
        QCOMPARE(storedCount(QStringLiteral("strActivity = 'Before'")), 2);
        QCOMPARE(storedCount(), 2);
        QTRY_VERIFY(!TfrmSaving::instance());
    }

    // Line breaks count as stored, CR LF; a longer stored note can still be shortened.
    void notesKeepTo250StoredCharacters()
    {
        TfrmActivityEdit window(m_state, nullptr, NewActivityOn(QDate(2011, 3, 14)));
        window.show();
        auto* notes = child<QPlainTextEdit>(window, "txtActivityNotes");
        // 240 letters plus four line breaks, each counting two, already use 248 of the 250.
        notes->setPlainText(QString(240, QLatin1Char('a')) + QStringLiteral("\n\n\n\n"));
        notes->moveCursor(QTextCursor::End);
        // Only b and c fit; d, e and f are refused.
        QTest::keyClicks(notes, QStringLiteral("bcdef"));
        QCOMPARE(notes->toPlainText().size() + notes->toPlainText().count(QLatin1Char('\n')), 250);
        QVERIFY(notes->toPlainText().endsWith(QStringLiteral("\n\n\n\nbc")));
        QTest::keyClick(notes, Qt::Key_Backspace);
        // Backspace frees one place, which z takes.
        QTest::keyClicks(notes, QStringLiteral("z"));
        QVERIFY(notes->toPlainText().endsWith(QStringLiteral("\n\n\n\nbz")));
    }

    // A wall-clock time inside the local spring-forward gap stays what it is.
    void aTimeInTheSpringGapSavesAsWritten()
    {
        // A named zone whose clocks skip from 2 AM to 3 AM on 3/10/2024, and tzset applies it to
        // the C time functions.
        qputenv("TZ", "America/New_York");
        tzset();
        TrecActivityEdit activity;
        activity.start = at(2024, 3, 9, 22);
        // 2:30 AM on 3/10/2024 does not exist on local clocks.
        activity.end = at(2024, 3, 10, 2, 30);
        activity.activity = QStringLiteral("Night job");
        activity.masterId = QString::number(SaveActivity(activity));
        TfrmActivityEdit window(m_state, nullptr, activity);
        window.show();
        QCOMPARE(child<QTimeEdit>(window, "dtPickerPlannerEndTime")->text(), QStringLiteral("2:30:00 AM"));
        // The gap time is shown and kept as written, not shifted by an hour.
        QCOMPARE(window.endDateTime(), activity.end);
        child<QCheckBox>(window, "ckbxActPriority")->setChecked(true);
        QTest::mouseClick(button(window, "tlbtnSave"), Qt::LeftButton);
        // Both days are saved with the end still at 2:30 AM and the priority that was just
        // checked.
        QCOMPARE(storedCount(QStringLiteral("strActEndDateTime = '3/10/2024 2:30:00 AM' AND strActPriority = '-1'")), 2);
    }
};

VELMAR_TEST_MAIN(TestActivityEdit)
#include "tst_activityedit.moc"

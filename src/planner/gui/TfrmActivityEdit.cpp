/*
 * Edits one planner activity record in a dialog. The constructor builds the widgets, fills them
 * from the record it is given, and only then connects their change signals, so the loaded values
 * never count as edits. Every later edit runs pEditActivity. It folds each time picker's time into
 * its date picker, shows Save and Cancel while the activity text is non-empty, and keeps the end
 * date from falling before the start date. Save writes a copy of the record and adopts it only on
 * success. Close, Escape and the window's close button all reach closeEvent, which asks about
 * unsaved changes while Save is shown. Success is reported by setting dataChanged on the shared
 * AppState.
 */
#include "planner/gui/TfrmActivityEdit.h"

#include "documents/AppState.h"
#include "platform/Guard.h"
#include "platform/PromptService.h"
#include "platform/Regional.h"
#include "platform/gui/WidgetLook.h"
#include "catalogs/gui/CommandIcons.h"
#include "catalogs/gui/PlainTextLimit.h"
#include "catalogs/gui/ProgressScope.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Most characters the activity field accepts, applied through setMaxLength.
constexpr int kActivityLength = 35;
// Length limit handed to the PlainTextLimit wrapped around the notes editor.
constexpr int kNotesLength = 250;

// Builds one command button with a 32-pixel icon above its caption. When the kind has standard
// keys, only the first becomes the button's shortcut, and its native text is appended to the hint.
// For example, if the first key were Ctrl+S, the Save button's tool tip would read "Save changes
// to this Activity (Ctrl+S)".
QToolButton* makeButton(QWidget* parent, const char* name, const QString& caption, const QString& hint,
                        CommandIcons::Kind kind)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setIcon(CommandIcons::icon(kind));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setMinimumWidth(64);
    SetHint(button, hint);
    // The kind's standard key, named in the tool tip as on every other command.
    const QList<QKeySequence> keys = CommandIcons::shortcuts(kind);
    if (!keys.isEmpty()) {
        button->setShortcut(keys.first());
        button->setToolTip(hint + QStringLiteral(" (") + keys.first().toString(QKeySequence::NativeText)
                           + QLatin1Char(')'));
    }
    return button;
}

// The date picker carries a full date and time. Only the date is shown and picked, while the time
// part is written into it by pCopyTimes from the paired time picker.
QDateTimeEdit* makeDatePicker(QWidget* parent, const char* name)
{
    auto* picker = new QDateTimeEdit(parent);
    picker->setObjectName(QString::fromLatin1(name));
    // Wall-clock values: no local zone, so a day with a daylight-saving change keeps
    // every time of day.
    picker->setTimeSpec(Qt::UTC);
    // The company file's region writes the picker's digits and names.
    picker->setLocale(Regional::Locale());
    // The display format holds only the short date, so the time stored in the picker is never
    // edited here.
    picker->setDisplayFormat(Regional::ShortDateFormat());
    picker->setCalendarPopup(true);
    return picker;
}

// Time picker paired with a date picker, using the same UTC spec and regional locale so the time
// copied across in pCopyTimes lands unchanged.
QTimeEdit* makeTimePicker(QWidget* parent, const char* name)
{
    auto* picker = new QTimeEdit(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setTimeSpec(Qt::UTC);
    picker->setLocale(Regional::Locale());
    picker->setDisplayFormat(Regional::LongTimeFormat());
    return picker;
}

} // namespace

TfrmActivityEdit::TfrmActivityEdit(AppState& state, QWidget* parent, const TrecActivityEdit& activity)
    : QDialog(parent), m_state(state), m_activity(activity)
{
    setObjectName(QStringLiteral("frmActivityEdit"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    tlbtnClose = makeButton(this, "tlbtnClose", QStringLiteral("Close"), QStringLiteral("Close"),
                            CommandIcons::Kind::Close);
    tlbtnSave = makeButton(this, "tlbtnSave", QStringLiteral("Save"), QStringLiteral("Save changes to this Activity"),
                           CommandIcons::Kind::Save);
    tlbtnCancel = makeButton(this, "tlbtnCancel", QStringLiteral("Cancel"),
                             QStringLiteral("Cancel changes to this activity"), CommandIcons::Kind::Cancel);
    tlbtnDelete = makeButton(this, "tlbtnDelete", QStringLiteral("Delete"), QStringLiteral("Delete this activity"),
                             CommandIcons::Kind::Delete);

    txtPlannerActivity = new QLineEdit(this);
    txtPlannerActivity->setObjectName(QStringLiteral("txtPlannerActivity"));
    txtPlannerActivity->setMaxLength(kActivityLength);
    FitToLength(txtPlannerActivity);
    ckbxActPriority = new QCheckBox(QStringLiteral("Mark Activity as a High Priority"), this);
    ckbxActPriority->setObjectName(QStringLiteral("ckbxActPriority"));
    dtPickerPlannerStartDateTime = makeDatePicker(this, "dtPickerPlannerStartDateTime");
    dtPickerPlannerStartTime = makeTimePicker(this, "dtPickerPlannerStartTime");
    dtPickerPlannerEndDateTime = makeDatePicker(this, "dtPickerPlannerEndDateTime");
    dtPickerPlannerEndTime = makeTimePicker(this, "dtPickerPlannerEndTime");
    txtActivityNotes = new QPlainTextEdit(this);
    txtActivityNotes->setObjectName(QStringLiteral("txtActivityNotes"));
    // The bar stays on, so the editor's width does not jump when the text grows past one screen.
    txtActivityNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves to the next field instead of inserting a tab character into the notes.
    txtActivityNotes->setTabChangesFocus(true);
    // Notes are set through m_notesLimit and read back through its storedText and changed signal,
    // not from the editor directly.
    m_notesLimit = new PlainTextLimit(txtActivityNotes, kNotesLength, 0);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    for (QToolButton* button : {tlbtnClose, tlbtnSave, tlbtnCancel, tlbtnDelete})
        buttons->addWidget(button);
    buttons->addStretch(1);

    auto* activityLabel = new QLabel(QStringLiteral("Activity"), this);
    activityLabel->setBuddy(txtPlannerActivity);
    auto* startLabel = new QLabel(QStringLiteral("Activity Start"), this);
    startLabel->setBuddy(dtPickerPlannerStartDateTime);
    auto* endLabel = new QLabel(QStringLiteral("Activity End"), this);
    endLabel->setBuddy(dtPickerPlannerEndDateTime);
    auto* notesLabel = new QLabel(QStringLiteral("Activity Notes"), this);
    notesLabel->setBuddy(txtActivityNotes);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    fields->addWidget(activityLabel, 0, 0, 1, 4);
    fields->addWidget(txtPlannerActivity, 1, 0, 1, 4);
    fields->addWidget(ckbxActPriority, 2, 0, 1, 4);
    fields->addWidget(startLabel, 3, 0, 1, 2);
    fields->addWidget(endLabel, 3, 2, 1, 2);
    // Row 4 pairs each date picker with its time picker: start in columns 0 and 1, end in columns
    // 2 and 3. The labels above each span two columns.
    fields->addWidget(dtPickerPlannerStartDateTime, 4, 0);
    fields->addWidget(dtPickerPlannerStartTime, 4, 1);
    fields->addWidget(dtPickerPlannerEndDateTime, 4, 2);
    fields->addWidget(dtPickerPlannerEndTime, 4, 3);
    fields->addWidget(notesLabel, 5, 0, 1, 4);
    fields->addWidget(txtActivityNotes, 6, 0, 1, 4);
    // Only the notes row takes extra height when the dialog grows.
    fields->setRowStretch(6, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(fields);
    resize(480, 380);

    // Fields come first in the tab order and the command buttons last, so Tab from the notes
    // reaches Close.
    setTabOrder(txtPlannerActivity, ckbxActPriority);
    setTabOrder(ckbxActPriority, dtPickerPlannerStartDateTime);
    setTabOrder(dtPickerPlannerStartDateTime, dtPickerPlannerStartTime);
    setTabOrder(dtPickerPlannerStartTime, dtPickerPlannerEndDateTime);
    setTabOrder(dtPickerPlannerEndDateTime, dtPickerPlannerEndTime);
    setTabOrder(dtPickerPlannerEndTime, txtActivityNotes);
    setTabOrder(txtActivityNotes, tlbtnClose);
    setTabOrder(tlbtnClose, tlbtnSave);
    setTabOrder(tlbtnSave, tlbtnCancel);
    setTabOrder(tlbtnCancel, tlbtnDelete);

    // The widgets are filled before any signal below is connected, so setting them reaches no
    // pEditActivity and Save stays hidden.
    pShowFormInformation();
    fillFromRecord();

    // Only the two date pickers pass a date cause. Text, priority, time and notes changes pass
    // Other, which skips the start/end date check.
    connect(txtPlannerActivity, &QLineEdit::textChanged, this, [this] { pEditActivity(Cause::Other); });
    connect(ckbxActPriority, &QCheckBox::toggled, this, [this] { pEditActivity(Cause::Other); });
    connect(dtPickerPlannerStartDateTime, &QDateTimeEdit::dateChanged, this, [this] { pEditActivity(Cause::StartDate); });
    connect(dtPickerPlannerEndDateTime, &QDateTimeEdit::dateChanged, this, [this] { pEditActivity(Cause::EndDate); });
    connect(dtPickerPlannerStartTime, &QTimeEdit::timeChanged, this, [this] { pEditActivity(Cause::Other); });
    connect(dtPickerPlannerEndTime, &QTimeEdit::timeChanged, this, [this] { pEditActivity(Cause::Other); });
    connect(m_notesLimit, &PlainTextLimit::changed, this, [this] { pEditActivity(Cause::Other); });
    // Close goes through close(), so it meets closeEvent's question about unsaved changes.
    connect(tlbtnClose, &QToolButton::clicked, this, [this] { close(); });
    connect(tlbtnSave, &QToolButton::clicked, this, [this] { tlbtnSaveClick(); });
    connect(tlbtnCancel, &QToolButton::clicked, this, [this] { tlbtnCancelClick(); });
    connect(tlbtnDelete, &QToolButton::clicked, this, [this] { tlbtnDeleteClick(); });
}

void TfrmActivityEdit::pShowFormInformation()
{
    setWindowTitle(QStringLiteral("Activity Edit Form"));
    SetHint(txtPlannerActivity, QStringLiteral("Enter or Edit Activity here"));
    SetHint(ckbxActPriority, QStringLiteral("Check if this Activity is a high priority"));
    SetHint(dtPickerPlannerStartDateTime, QStringLiteral("Select a start date for your activity"));
    SetHint(dtPickerPlannerStartTime, QStringLiteral("Select a start Time for this Activity"));
    SetHint(dtPickerPlannerEndDateTime, QStringLiteral("Select an end date for your activity"));
    SetHint(dtPickerPlannerEndTime, QStringLiteral("Select an end Time for this Activity"));
    SetHint(txtActivityNotes, QStringLiteral("Enter or Edit Activity Notes here"));
}

void TfrmActivityEdit::fillFromRecord()
{
    // While m_filling is set, pEditActivity returns at once.
    m_filling = true;
    // An empty master id marks a new activity that is not yet stored.
    const bool existing = !m_activity.masterId.isEmpty();
    // A new activity starts and ends at 08:00 on the record's dates. An existing one keeps its
    // stored times.
    const QTime eight(8, 0);
    const QTime startTime = existing ? m_activity.start.time() : eight;
    const QTime endTime = existing ? m_activity.end.time() : eight;
    dtPickerPlannerStartDateTime->setDateTime(Regional::WallClock(m_activity.start.date(), startTime));
    dtPickerPlannerEndDateTime->setDateTime(Regional::WallClock(m_activity.end.date(), endTime));
    dtPickerPlannerStartTime->setTime(startTime);
    dtPickerPlannerEndTime->setTime(endTime);
    // Delete and Cancel show only for a stored activity, and Save only after an edit. A new
    // activity therefore opens with Close alone.
    tlbtnDelete->setVisible(existing);
    tlbtnCancel->setVisible(existing);
    txtPlannerActivity->setText(m_activity.activity);
    m_notesLimit->setText(m_activity.notes);
    ckbxActPriority->setChecked(m_activity.priority);
    tlbtnSave->setVisible(false);
    m_filling = false;
}

void TfrmActivityEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus goes to the activity text on the first show only, so a later re-show keeps whatever
    // had focus.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    txtPlannerActivity->setFocus();
}

QDateTime TfrmActivityEdit::startDateTime() const
{
    return dtPickerPlannerStartDateTime->dateTime();
}

QDateTime TfrmActivityEdit::endDateTime() const
{
    return dtPickerPlannerEndDateTime->dateTime();
}

// isHidden reports the button's own hidden flag, so the answer holds even while the dialog itself
// is not on screen. isVisible would be false then.
bool TfrmActivityEdit::saveShown() const
{
    return !tlbtnSave->isHidden();
}

// Save and Cancel appear and disappear together, while Delete keeps the state fillFromRecord gave
// it.
void TfrmActivityEdit::pShowSave(bool shown)
{
    tlbtnSave->setVisible(shown);
    tlbtnCancel->setVisible(shown);
}

// Writes each time picker's time into its date picker, so startDateTime and endDateTime return a
// full date and time. The date pickers' signals are blocked so these sets cannot re-enter
// pEditActivity through dateChanged.
void TfrmActivityEdit::pCopyTimes()
{
    const QSignalBlocker startBlock(dtPickerPlannerStartDateTime);
    const QSignalBlocker endBlock(dtPickerPlannerEndDateTime);
    dtPickerPlannerStartDateTime->setDateTime(
        Regional::WallClock(dtPickerPlannerStartDateTime->date(), dtPickerPlannerStartTime->time()));
    dtPickerPlannerEndDateTime->setDateTime(
        Regional::WallClock(dtPickerPlannerEndDateTime->date(), dtPickerPlannerEndTime->time()));
}

// Runs on every edit. After the times are synced, Save shows only when the activity text is
// non-empty. A date change that leaves the start after the end moves the end to the start's date
// and keeps the end time. For example, with a start on the 10th at 09:00, setting the end date to
// the 9th shows a message naming the 10th, and the end becomes the 10th at its own time. Moving
// the start to the 12th, past an end on the 11th, moves the end without a message.
void TfrmActivityEdit::pEditActivity(Cause cause)
{
    if (m_filling)
        return;
    pCopyTimes();
    pShowSave(!txtPlannerActivity->text().isEmpty());
    if (cause == Cause::Other || startDateTime() <= endDateTime())
        return;
    if (cause == Cause::EndDate)
        ShowInfo(QStringLiteral("Date must be equal to or later than: ")
                 + Regional::FormatShortDate(startDateTime().date()));
    // Blocked so the corrected end date does not fire dateChanged and run this check a second
    // time.
    const QSignalBlocker endBlock(dtPickerPlannerEndDateTime);
    dtPickerPlannerEndDateTime->setDateTime(
        Regional::WallClock(dtPickerPlannerStartDateTime->date(), dtPickerPlannerEndTime->time()));
}

bool TfrmActivityEdit::pSavePlannerActivity()
{
    // Works on a copy, so a failed save leaves m_activity and the visible Save button as they
    // were.
    TrecActivityEdit activity = m_activity;
    activity.start = startDateTime();
    activity.end = endDateTime();
    activity.activity = txtPlannerActivity->text();
    activity.notes = m_notesLimit->storedText();
    activity.priority = ckbxActPriority->isChecked();
    // Guarded returns false when the work inside failed. The progress scope lasts only while
    // SaveActivity runs, and the number it returns becomes the copy's masterId.
    const bool saved = Guarded([&] {
        const ProgressScope progress(QStringLiteral("Saving Activity Information..."));
        activity.masterId = QString::number(SaveActivity(activity));
    });
    if (!saved)
        return false;
    m_activity = activity;
    // Hiding Save keeps closeEvent from asking again. Cancel is left visible.
    tlbtnSave->setVisible(false);
    // The planner reads this flag after the editor returns and then re-reads the year and redraws.
    m_state.dataChanged = true;
    return true;
}

bool TfrmActivityEdit::pDeletePlannerActivity()
{
    // The store is only touched for a Yes answer on a stored record. A failed delete returns false
    // and the window stays open.
    if (AskYesNo(QStringLiteral("Delete this Activity from your list?")) == PromptAnswer::Yes
        && !m_activity.masterId.isEmpty()) {
        const bool deleted = Guarded([this] {
            const ProgressScope progress(QStringLiteral("Deleting Activity Information..."));
            DeleteActivity(m_activity.masterId);
        });
        if (!deleted)
            return false;
    }
    // Hiding Save lets the close that follows pass closeEvent without a question.
    m_state.dataChanged = true;
    tlbtnSave->setVisible(false);
    return true;
}

void TfrmActivityEdit::tlbtnSaveClick()
{
    // Folding the picked times into the dates and rechecking the text first means a call made
    // without a prior edit signal still sees current values. With empty activity text, Save stays
    // hidden and nothing is written.
    pEditActivity(Cause::Other);
    if (!saveShown())
        return;
    // The window closes only after a successful save.
    if (pSavePlannerActivity())
        close();
}

void TfrmActivityEdit::tlbtnCancelClick()
{
    pEditActivity(Cause::Other);
    if (saveShown()) {
        // The save is passed as a callback. A false result keeps the window open with the edits in
        // place.
        if (!AskToSaveChanges(QStringLiteral("Do you want to save changes to this Activity?"),
                              [this] { return pSavePlannerActivity(); }))
            return;
        // The changes are saved or dropped: closing asks nothing more.
        tlbtnSave->setVisible(false);
    }
    close();
}

void TfrmActivityEdit::tlbtnDeleteClick()
{
    pEditActivity(Cause::Other);
    // The window closes only when pDeletePlannerActivity returns true.
    if (pDeletePlannerActivity())
        close();
}

void TfrmActivityEdit::closeEvent(QCloseEvent* event)
{
    // Every close path lands here. While Save is shown the user is asked, and a false result
    // ignores the event so the window stays open.
    if (saveShown()
        && !AskToSaveChanges(QStringLiteral("Save changes before closing?"), [this] { return pSavePlannerActivity(); })) {
        event->ignore();
        return;
    }
    event->accept();
    // Every path ends with the Rejected result, so callers learn of a save or delete from
    // dataChanged rather than from the result.
    QDialog::done(QDialog::Rejected);
}

void TfrmActivityEdit::reject()
{
    // Escape closes through the same question as the Close button.
    close();
}

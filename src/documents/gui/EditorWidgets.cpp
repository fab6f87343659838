/*
 * Small factories for the editor's controls. Each one creates a widget under the given parent,
 * sets its object name from a Latin-1 string and, where one is given, its hint. The Bind functions
 * tie an existing button or check box to a QAction, so the command and the control stay in step.
 */
#include "documents/gui/EditorWidgets.h"

#include "platform/gui/TextLimit.h"
#include "platform/gui/WidgetLook.h"
#include "catalogs/gui/CommandIcons.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace EditorWidgets {

// The range is inclusive: minimum and maximum are both allowed values.
QSpinBox* ArrowsOnlySpin(QWidget* parent, const char* name, int minimum, int maximum, const char* hint)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(minimum, maximum);
    // Changed by its arrows (or the arrow keys) only.
    spin->findChild<QLineEdit*>()->setReadOnly(true);
    spin->setMinimumWidth(70);
    SetHint(spin, QString::fromLatin1(hint));
    return spin;
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const char* caption, const char* hint)
{
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    // The hint is optional here, and a null hint leaves the box without one.
    if (hint)
        SetHint(box, QString::fromLatin1(hint));
    return box;
}

QLineEdit* LineEdit(QWidget* parent, const char* name, int maxLength, const char* hint)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // A maxLength of zero or less sets no limit.
    if (maxLength > 0)
        SetTextLimit(edit, maxLength);
    if (hint)
        SetHint(edit, QString::fromLatin1(hint));
    return edit;
}

QLineEdit* ReadOnlyBox(QWidget* parent, const char* name, bool yellow)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // These boxes only show values. With NoFocus, neither Tab nor a click gives them the focus.
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setAlignment(Qt::AlignRight);
    // The yellow box gets its own colour sheet and read-only flag. All other boxes take the shared
    // ShowReadOnly look.
    if (yellow) {
        edit->setReadOnly(true);
        edit->setStyleSheet(QStringLiteral("QLineEdit { background: #ffff80; color: black; }"));
    } else {
        ShowReadOnly(edit);
    }
    return edit;
}

QLabel* Caption(QWidget* parent, const QString& text, QWidget* buddy, const char* name)
{
    auto* label = new QLabel(text, parent);
    // If the caption has a mnemonic, pressing it moves the focus to the buddy.
    label->setBuddy(buddy);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

QGroupBox* RadioGroup(QWidget* parent, const char* name, const char* title, const QStringList& choices,
                      QButtonGroup*& group, const char* hint)
{
    auto* box = new QGroupBox(QString::fromLatin1(title), parent);
    box->setObjectName(QString::fromLatin1(name));
    SetHint(box, QString::fromLatin1(hint));
    // The group is owned by the box and handed back through the reference, so the caller can read
    // the checked id.
    group = new QButtonGroup(box);
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(2);
    for (int i = 0; i < choices.size(); ++i) {
        auto* radio = new QRadioButton(choices[i], box);
        // Each radio is named after the group plus its index, and its id in the group equals its
        // index in choices. For example, name "RadioGroupX" with a second choice gives
        // "RadioGroupXItem1" with id 1.
        radio->setObjectName(QStringLiteral("%1Item%2").arg(QString::fromLatin1(name)).arg(i));
        group->addButton(radio, i);
        layout->addWidget(radio);
    }
    // The group starts with id 0 checked.
    group->button(0)->setChecked(true);
    return box;
}

// A button that carries a command: the command's caption, hint and enabled state.
void BindButton(QPushButton* button, QAction* action)
{
    // Enter in a field must not press a button of the page.
    button->setAutoDefault(false);
    // These are the initial values; later changes arrive through QAction::changed below.
    button->setText(action->text());
    button->setToolTip(action->toolTip());
    button->setStatusTip(action->statusTip());
    // A click triggers the command, so the command's handlers run the same way whether it starts
    // from the button or from a shortcut.
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    // From here on, any change to the command's text, hints or enabled state is copied to the
    // button.
    QObject::connect(action, &QAction::changed, button, [button, action] {
        button->setText(action->text());
        button->setToolTip(action->toolTip());
        button->setStatusTip(action->statusTip());
        button->setEnabled(action->isEnabled());
    });
}

// A check box that carries a command: triggering the command clicks the box.
void BindCheckBox(QCheckBox* box, QAction* action)
{
    // The action is made checkable so its checked mark can follow the box. When the command is
    // triggered, it clicks the box, which toggles it as a user click would. The blocker keeps the
    // action's own setChecked from emitting toggled and changed again. Afterwards the action is
    // set to match the box.
    action->setCheckable(true);
    QObject::connect(action, &QAction::triggered, box, [box, action] {
        const QSignalBlocker blocker(action);
        box->click();
        action->setChecked(box->isChecked());
    });
    // A direct click on the box only updates the action's checked mark; it does not trigger the
    // command.
    QObject::connect(box, &QCheckBox::toggled, action, [action](bool on) {
        const QSignalBlocker blocker(action);
        action->setChecked(on);
    });
}

QAction* Command(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* action = new QAction(caption, parent);
    action->setObjectName(QString::fromLatin1(name));
    SetHint(action, hint);
    // The action is added to the parent, so any shortcut given to it works in the parent's window.
    parent->addAction(action);
    return action;
}

} // namespace EditorWidgets

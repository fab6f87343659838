/*
 * Builds the shared OK and Cancel commands for a dialog and places them on a new tool bar inside
 * it. The dialog owns the tool bar and both actions. OK gets Ctrl+Return and Ctrl+Enter but no
 * handler, so the caller must connect it. Cancel is connected to reject.
 */
#include "documents/gui/DialogCommands.h"

#include "platform/gui/ThemeIcons.h"
#include "catalogs/gui/CommandIcons.h"

#include <QAction>
#include <QDialog>
#include <QToolBar>

DialogCommands MakeDialogCommands(QDialog* dialog, const QString& okHint, const QString& cancelHint)
{
    DialogCommands commands{};
    commands.bar = CommandIcons::makeToolBar(dialog, QStringLiteral("ToolBarDialog"));
    commands.ok = new QAction(ThemeIcon("dialog-ok", QStyle::SP_DialogOkButton), QStringLiteral("OK"), dialog);
    commands.ok->setObjectName(QStringLiteral("tlbtnOK"));
    SetHint(commands.ok, okHint);
    // Both keys work, so the main Return key and the keypad Enter key both accept. The tooltip
    // names only the first.
    commands.ok->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    commands.ok->setToolTip(okHint + QStringLiteral(" (")
                            + QKeySequence(Qt::CTRL | Qt::Key_Return).toString(QKeySequence::NativeText)
                            + QLatin1Char(')'));
    commands.cancel = new QAction(ThemeIcon("dialog-cancel", QStyle::SP_DialogCancelButton), QStringLiteral("Cancel"), dialog);
    commands.cancel->setObjectName(QStringLiteral("tlbtnCancel"));
    SetHint(commands.cancel, cancelHint);
    commands.cancel->setToolTip(cancelHint + QStringLiteral(" (Esc)"));
    commands.bar->addAction(commands.ok);
    commands.bar->addAction(commands.cancel);
    dialog->addAction(commands.ok);
    // Cancel closes through reject, the same way Escape does.
    QObject::connect(commands.cancel, &QAction::triggered, dialog, &QDialog::reject);
    return commands;
}

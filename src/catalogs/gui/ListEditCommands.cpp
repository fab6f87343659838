/*
 * Makes the shared command set of the customer and price sheet windows and connects each command.
 * All six actions go through makeAction, so each has its window-wide shortcut and hint. Close goes
 * through the window's own close handling, Save and the print commands act only while enabled, and
 * Cancel and Help run directly. The print lambdas capture the AppState by reference, so it must
 * outlive the window.
 */
#include "catalogs/gui/ListEditCommands.h"

#include "catalogs/gui/CommandIcons.h"
#include "catalogs/gui/ListPrinting.h"
#include "platform/Guard.h"
#include "platform/ShellServices.h"

#include <QAction>
#include <QWidget>

ListEditCommands MakeListEditCommands(QWidget* window, AppState& state, const ListEditHints& hints,
                                      std::function<void()> save, std::function<void()> cancel)
{
    using CommandIcons::Kind;
    using CommandIcons::makeAction;
    ListEditCommands commands;
    commands.close = makeAction(window, QStringLiteral("actClose"), QStringLiteral("Close"), QStringLiteral("Close"),
                                Kind::Close);
    commands.save = makeAction(window, QStringLiteral("actSave"), QStringLiteral("Save"), hints.save, Kind::Save);
    commands.cancel = makeAction(window, QStringLiteral("actCancel"), QStringLiteral("Cancel"), hints.cancel,
                                 Kind::Cancel);
    commands.printPreview = makeAction(window, QStringLiteral("actPrintPreview"), QStringLiteral("Print Preview"),
                                       hints.printPreview, Kind::PrintPreview);
    commands.print = makeAction(window, QStringLiteral("actPrint"), QStringLiteral("Print"), hints.print, Kind::Print);
    commands.help = makeAction(window, QStringLiteral("actHelp"), QStringLiteral("Help"), hints.help, Kind::Help);

    // QWidget::close sends a close event, so Close passes through the same unsaved-changes check
    // as the title bar.
    QObject::connect(commands.close, &QAction::triggered, window, &QWidget::close);
    // The enabled check sits in the handler itself, so a trigger that reaches a disabled Save does
    // nothing.
    QObject::connect(commands.save, &QAction::triggered, window, [action = commands.save, save = std::move(save)] {
        if (action->isEnabled())
            save();
    });
    // Cancel has no enabled check; `cancel` runs on every trigger.
    QObject::connect(commands.cancel, &QAction::triggered, window, std::move(cancel));
    for (QAction* action : {commands.printPreview, commands.print}) {
        // One loop serves both print commands; `preview` tells ListPrinting::run whether to
        // preview or print.
        const bool preview = action == commands.printPreview;
        QObject::connect(action, &QAction::triggered, window, [action, preview, &state] {
            if (action->isEnabled())
                Guarded([&state, preview] { ListPrinting::run(state, preview); });
        });
    }
    QObject::connect(commands.help, &QAction::triggered, window, [] { OpenHelpFile(); });
    return commands;
}

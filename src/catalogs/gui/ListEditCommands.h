#pragma once

#include <QString>
#include <functional>

struct AppState;
class QAction;
class QWidget;

// The tool-bar commands the customer window and the price sheet share: Close, Save,
// Cancel, Print Preview, Print and Help, each with the window's own hint.
struct ListEditCommands {
    QAction* close = nullptr;
    QAction* save = nullptr;
    QAction* cancel = nullptr;
    QAction* printPreview = nullptr;
    QAction* print = nullptr;
    QAction* help = nullptr;
};

struct ListEditHints {
    QString save;
    QString cancel;
    QString printPreview;
    QString print;
    QString help;
};

// Makes the commands on `window`. Close closes the window, Help opens the help page,
// Cancel runs `cancel`. Save runs `save` and the two print commands print or preview the
// window's list through the print service, each only while it is enabled: their keys
// reach them whatever the window shows.
ListEditCommands MakeListEditCommands(QWidget* window, AppState& state, const ListEditHints& hints,
                                      std::function<void()> save, std::function<void()> cancel);

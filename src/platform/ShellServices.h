#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Both hand the page to the desktop opener (xdg-open) and return at once; when the
// opener is missing or reports failure the message is shown then. Never raise.

// Opens the help page beside the executable; on failure shows
// "Unable to open the Help files!".
void OpenHelpFile();
// Opens the maker's web site; on failure shows "Unable to open the Web Browser!".
void OpenWebSite();

// How a desktop tool (xdg-open, xdg-email) ended.
struct DesktopToolResult {
    bool started = false; // false: the tool is not installed or could not run
    bool crashed = false;
    int exitCode = 0;
    bool succeeded() const { return started && !crashed && exitCode == 0; }
};

// Runs a desktop tool without blocking the window and hands its result to `finished`
// when it ends: without a desktop these tools wait for the program they opened. Its
// output goes where the program's goes.
void StartDesktopTool(const QString& program, const QStringList& arguments,
                      std::function<void(const DesktopToolResult&)> finished);
// Runs a desktop tool and waits until it ends, for the commands that run without windows.
DesktopToolResult RunDesktopTool(const QString& program, const QStringList& arguments);

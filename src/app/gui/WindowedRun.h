#pragma once

#include <functional>

class TfrmMain;

// The program with its windows, once the command line has asked for nothing else: the
// icon theme, the prompt service, the instance lock, the database, the main window with
// the print service, and the message loop. Returns the exit status. `shown`, when given,
// is called right after the main window is shown; tools that time the start use it.
int RunWithWindows(const std::function<void(TfrmMain&)>& shown = {});

#pragma once

#include "app/CommandLine.h"

#include <QString>
#include <functional>

struct AppState;
class QTextStream;

// The ground of the commands that work on a saved document without a window (velmar
// --pdf, --email): reads the company settings and document `documentNumber` as the
// document window shows it with the print boxes of `extras` ticked, with the print
// service in place, and runs `act`. Reads the
// database and creates nothing: without a database it fails instead of building one.
// Returns `act`'s status, or kCommandFailedStatus with the reason on `errors` when the
// document cannot be read or `act` raises.
int RunOnSavedDocument(int documentNumber, const PdfExtras& extras, QTextStream& errors,
                       const std::function<int(AppState&)>& act);

// Writes "velmar: " and the message on `errors`; returns kCommandFailedStatus.
int CommandFailed(QTextStream& errors, const QString& message);

#pragma once

#include "app/CommandLine.h"

class QTextStream;

// velmar --email NUMBER: writes saved document NUMBER as the document window's E-mail
// command does (with the print boxes of `extras` ticked) and opens the desktop's mail composer with it, then waits for xdg-email.
// Nothing is sent: the user reads, changes and sends the message. Returns 0 when the
// composer has it, kCommandFailedStatus otherwise, with the reason (and where the PDF
// is, when it was written) on `errors`.
int RunEmailCommand(int documentNumber, const PdfExtras& extras, QTextStream& errors);

#pragma once

#include "platform/ShellServices.h"

#include <QString>
#include <QStringList>
#include <functional>

// The desktop's mail composer, reached through xdg-email. Nothing is ever sent from
// here: the composer opens with the message, and the user reads, changes and sends it.

struct MailMessage {
    QString address;    // may be empty: the user fills it in
    QString subject;
    QString body;       // lines broken with '\n'
    QString attachment; // the path of a file to attach
};

enum class MailOutcome {
    Opened,        // the composer has the message
    NoMailProgram, // xdg-email is missing or finds no mail program
    Failed,        // xdg-email or the mail program reported another failure
};

// The message as a mailto URI: address, subject and body percent-encoded as UTF-8, line
// breaks as CR LF. Starting with "mailto:", it is never taken for an option, whatever the
// address begins with, and no shell ever sees the texts.
QString MailtoUri(const MailMessage& message);
// The arguments of xdg-email for the message.
QStringList MailComposerArguments(const MailMessage& message);

// What xdg-email's end says: its exit status 3 is "no method available".
MailOutcome MailOutcomeOf(const DesktopToolResult& result);
// The words for an outcome other than Opened, naming the file so it can be attached by
// hand.
QString MailFailureMessage(MailOutcome outcome, const QString& attachment);

// Opens the composer without blocking; `finished` gets the outcome once xdg-email ends.
void StartMailComposer(const MailMessage& message, std::function<void(MailOutcome)> finished);
// Opens the composer and waits until xdg-email ends.
MailOutcome RunMailComposer(const MailMessage& message);

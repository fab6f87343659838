#pragma once

#include <QDateTime>
#include <QString>

// The folder the PDFs handed to the mail composer are written into: this user's own
// (only the owner may enter it), under the user's cache folder rather than a fixed name
// in the shared /tmp, and kept across starts, since a composer may attach a file only
// when the message is sent.

// The folder, made when missing. Raises VelmarError when it cannot be made or when what
// stands under its name is not a folder of this user's (a link, another user's folder).
QString MailAttachmentFolder();

// Removes the PDFs in the folder last written before `now` less a week; returns how many.
// Anything else in the folder stays, and nothing is raised: a file that cannot be
// removed is tried again at the next start.
int RemoveOldMailAttachments(const QDateTime& now);

#pragma once

#include "platform/MailComposer.h"

#include <QString>

struct AppState;
struct CompanySettings;
struct TrecInvHeader;

// Sending a document to its customer: the PDF the PDF command writes, attached to a
// message the desktop's mail composer opens for the user to read, change and send.

// "Estimate 1042.pdf"; a character a file name cannot hold becomes "-".
QString EmailPdfFileName(const TrecInvHeader& header);
// "Estimate 1042 from Brush & Roller Ltd." ("Estimate 1042" without a company name).
QString EmailSubject(const TrecInvHeader& header, const CompanySettings& settings);
// A few lines naming the document and the company.
QString EmailBody(const TrecInvHeader& header, const CompanySettings& settings);
// The message to the document's address with the PDF at `pdfPath` attached.
MailMessage DocumentMailMessage(const TrecInvHeader& header, const CompanySettings& settings,
                                const QString& pdfPath);

// Writes the current document as the PDF command does (signature line, contract and
// warranty as ticked) into this user's private folder for attachments, through the
// print service, and returns the file's path. Raises when it cannot be written.
QString WriteDocumentPdfForMail(AppState& state);

// The E-mail command of the document window and the preview: writes the PDF and opens
// the mail composer, then returns; when xdg-email reports that it could not, a message
// says so and where the PDF is. Raises when the PDF cannot be written.
void SendDocumentByEmail(AppState& state);

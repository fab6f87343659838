/*
 * Sends the current document to its customer. The PDF is written through the print service into
 * the mail attachment folder, under a file name derived from the document name. A message is then
 * built from the header and company settings (address, subject and body) and handed to the mail
 * composer. WriteDocumentPdfForMail runs first so the path exists before the composer sees it.
 * When the composer cannot be opened, the callback shows a message naming the PDF's path.
 */
#include "documents/DocumentEmail.h"

#include "data/CompanySettings.h"
#include "documents/AppState.h"
#include "documents/EditorRules.h"
#include "documents/PrintService.h"
#include "platform/MailAttachments.h"
#include "platform/PromptService.h"
#include "platform/VelmarError.h"

#include <QDir>

namespace {

constexpr int kDocumentMode = 1;

} // namespace

QString EmailPdfFileName(const TrecInvHeader& header)
{
    // The kind comes from the file as stored; it must not reach into another folder.
    QString name = DocumentName(header);
    for (QChar& c : name) {
        // Slashes, backslashes and control characters become '-', so a name like "A/B" gives "A-B"
        // and cannot reach into a subfolder.
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'-';
    }
    // A leading dot would make a hidden file, so it becomes '-' as well.
    if (name.startsWith(u'.'))
        name[0] = u'-';
    return name + QStringLiteral(".pdf");
}

QString EmailSubject(const TrecInvHeader& header, const CompanySettings& settings)
{
    const QString company = settings.CompanyData.CompName.trimmed();
    return company.isEmpty() ? DocumentName(header) : DocumentName(header) + QStringLiteral(" from ") + company;
}

QString EmailBody(const TrecInvHeader& header, const CompanySettings& settings)
{
    const QString company = settings.CompanyData.CompName.trimmed();
    // The contact's full name is preferred; the company name is used only when the full name is
    // blank after trimming, and neither gives a plain "Hello,".
    const QString customer = !header.CustFullName.trimmed().isEmpty() ? header.CustFullName.trimmed()
                                                                      : header.CustCmpnyName.trimmed();
    QStringList lines;
    lines << (customer.isEmpty() ? QStringLiteral("Hello,") : QStringLiteral("Hello %1,").arg(customer)) << QString();
    lines << (company.isEmpty() ? QStringLiteral("Please find attached %1.").arg(DocumentName(header))
                                : QStringLiteral("Please find attached %1 from %2.").arg(DocumentName(header), company));
    lines << QString() << QStringLiteral("Kind regards,");
    if (!company.isEmpty())
        lines << company;
    return lines.join(QLatin1Char('\n'));
}

MailMessage DocumentMailMessage(const TrecInvHeader& header, const CompanySettings& settings, const QString& pdfPath)
{
    return {header.CustEmail.trimmed(), EmailSubject(header, settings), EmailBody(header, settings), pdfPath};
}

QString WriteDocumentPdfForMail(AppState& state)
{
    if (!state.printData)
        throw VelmarError(QStringLiteral("There is no print service to write the PDF"));
    const QString path = QDir(MailAttachmentFolder()).filePath(EmailPdfFileName(state.currentDocument.Header));
    // WindowMode is set to the document mode before the print service writes the file, and it
    // stays set after this returns.
    state.windowMode = kDocumentMode;
    state.printData->pCreatePDFFile(path);
    return path;
}

void SendDocumentByEmail(AppState& state)
{
    const QString path = WriteDocumentPdfForMail(state);
    StartMailComposer(DocumentMailMessage(state.currentDocument.Header, state.companySettings, path),
                      [path](MailOutcome outcome) {
                          if (outcome != MailOutcome::Opened)
                              ShowInfo(MailFailureMessage(outcome, path));
                      });
}

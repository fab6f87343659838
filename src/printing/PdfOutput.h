#pragma once

#include "printing/DisplayList.h"
#include "printing/ReportEngine.h"

#include <QString>

// The document information a PDF file carries.
struct PdfDocumentInfo {
    QString title;
    QString author;
    QString subject;
    QString keywords;
    QString creator;
    QString producer;
};

// Writes the pages as a PDF file at `path`, replacing a file of that name. The file is
// built in memory and moved into place in one step, so a failure leaves any earlier
// file untouched and no half-written one. Raises VelmarError when it cannot be written.
void WritePdfFile(const QString& path, const DisplayDocument& document, const PdfDocumentInfo& info,
                  const PageProgress& progress = {});

// The pages of a print job as a PDF in memory, titled with the job's name, each page
// shrunk by `scale` (at most 1) about its centre so that it fits a printer's printable
// area.
QByteArray PrintJobPdf(const DisplayDocument& document, const QString& title, double scale = 1.0,
                       const PageProgress& progress = {});

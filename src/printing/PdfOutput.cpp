// qpdf: use std::shared_ptr throughout, without its older pointer holder.
#define POINTERHOLDER_TRANSITION 4

#include "printing/PdfOutput.h"

#include "data/DatabaseError.h"
#include "printing/PagePainter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

namespace {

// Fine enough that rounding to device pixels never shows.
constexpr int kPdfResolution = 1200;

// Divides the size by kUnitsPerInch to get inches, so a page 8500 by 11000 in 1/1000 inch becomes
// 8.5 by 11 inches. ExactMatch keeps those dimensions rather than snapping them to a nearby
// standard paper size.
QPageSize PageSizeOf(const DisplayPage& page)
{
    return QPageSize(QSizeF(page.size.width() / double(kUnitsPerInch), page.size.height() / double(kUnitsPerInch)),
                     QPageSize::Inch, QString(), QPageSize::ExactMatch);
}

// The pages as a PDF; each page shrunk by `scale` about its centre, unless it is 1.
QByteArray RenderPdf(const DisplayDocument& document, const QString& title, const QString& creator, double scale,
                     const PageProgress& progress)
{
    // The PDF is built in a QBuffer over `bytes`, so nothing reaches the disk here.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setTitle(title);
        writer.setCreator(creator);
        // The first page's size must be set before the painter begins, because beginning opens the
        // first page. Later pages set their size just before newPage(). An empty document keeps
        // the writer's default size.
        if (!document.pages.empty())
            writer.setPageSize(PageSizeOf(document.pages.front()));
        // Zero margins put the painter's origin on the paper's corner, which PaintDisplayPage
        // expects.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        for (size_t p = 0; p < document.pages.size(); ++p) {
            const DisplayPage& page = document.pages[p];
            // newPage() is called only between pages; the painter has already opened the first
            // page.
            if (p > 0) {
                writer.setPageSize(PageSizeOf(page));
                writer.newPage();
            }
            if (scale == 1.0) {
                PaintDisplayPage(painter, page, kPdfResolution);
            } else {
                // The page centre in device pixels: for a page 8500 wide at 1200 dpi, 8500 * 1200
                // / 2000 = 5100.
                const QPointF centre(page.size.width() * kPdfResolution / (2.0 * kUnitsPerInch),
                                     page.size.height() * kPdfResolution / (2.0 * kUnitsPerInch));
                // Translate, scale and translate back shrinks the page about its centre. save()
                // and restore() stop the transform from carrying into the next page.
                painter.save();
                painter.translate(centre);
                painter.scale(scale, scale);
                painter.translate(-centre);
                PaintDisplayPage(painter, page, kPdfResolution);
                painter.restore();
            }
            // Reports the number of pages finished so far, counted from 1.
            if (progress)
                progress(static_cast<int>(p) + 1);
        }
        // Ends the painter while the writer still exists, which completes the last page and the
        // file.
        painter.end();
    }
    buffer.close();
    return bytes;
}

// Qt writes only some of the document information; the Info dictionary is rewritten
// with all of it.
QByteArray WithDocumentInfo(const QByteArray& pdf, const PdfDocumentInfo& info)
{
    // Parses Qt's output from memory; "report" is only the name qpdf gives the input. qpdf errors
    // come out as exceptions, which WritePdfFile turns into VelmarError.
    QPDF qpdf;
    qpdf.processMemoryFile("report", pdf.constData(), static_cast<size_t>(pdf.size()));
    QPDFObjectHandle trailer = qpdf.getTrailer();
    QPDFObjectHandle infoDict = trailer.getKey("/Info");
    // When the trailer has no usable Info dictionary, a new indirect one is created and linked
    // from the trailer.
    if (!infoDict.isDictionary()) {
        infoDict = qpdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", infoDict);
    }
    // All six keys are replaced, so an empty field is written as an empty string rather than
    // keeping Qt's value.
    const std::pair<const char*, const QString*> fields[] = {
        {"/Title", &info.title},       {"/Author", &info.author},   {"/Subject", &info.subject},
        {"/Keywords", &info.keywords}, {"/Creator", &info.creator}, {"/Producer", &info.producer},
    };
    for (const auto& [key, value] : fields)
        infoDict.replaceKey(key, QPDFObjectHandle::newUnicodeString(value->toStdString()));

    QPDFWriter writer(qpdf);
    writer.setOutputMemory();
    writer.setStaticID(false);
    writer.write();
    // The bytes are copied out of qpdf's buffer into a QByteArray that the caller owns.
    const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char*>(out->getBuffer()), static_cast<qsizetype>(out->getSize()));
}

} // namespace

void WritePdfFile(const QString& path, const DisplayDocument& document, const PdfDocumentInfo& info,
                  const PageProgress& progress)
{
    // Every failure, whether in rendering, in qpdf or on disk, is reported with this same prefix.
    const QString failure = QStringLiteral("Cannot write file %1").arg(path);
    QByteArray bytes;
    try {
        // Any std::exception raised while rendering or rewriting becomes a VelmarError carrying
        // the library's message.
        bytes = WithDocumentInfo(RenderPdf(document, info.title, info.creator, 1.0, progress), info);
    } catch (const std::exception& error) {
        throw VelmarError(failure + QStringLiteral(" - ") + QString::fromLocal8Bit(error.what()));
    }
    // QSaveFile writes to a temporary file and commit() moves it into place. With the direct-write
    // fallback turned off, open() fails instead of writing over the target in place.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throw VelmarError(failure + QStringLiteral(" - ") + file.errorString());
    // A short write or a failed commit throws. An uncommitted QSaveFile drops its temporary file,
    // so the earlier file stays as it was.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw VelmarError(failure + QStringLiteral(" - ") + file.errorString());
}

QByteArray PrintJobPdf(const DisplayDocument& document, const QString& title, double scale,
                       const PageProgress& progress)
{
    // Print jobs get no creator, and their Info dictionary is not rewritten.
    return RenderPdf(document, title, QString(), scale, progress);
}

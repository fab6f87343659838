/*
 * Checks how FitToPrintableArea picks one scale that shrinks a document about the page centre
 * until all it draws lies inside a printer's margins, and that PrintJobPdf applies such a scale.
 * Pages are letter size in thousandths of an inch and margins are in inches, so a 0.25 margin is
 * 250 units. Each data row gives a document, margins and the expected scale. The second test
 * renders one document at full and at 0.9 scale and compares where its words land.
 */
#include "printing/PdfOutput.h"
#include "printing/PrintableArea.h"
#include "printing/PrintTestSupport.h"
#include "support/TestEnvironment.h"

#include <QTemporaryDir>

// Lets QTest data columns and QFETCH carry a DisplayDocument.
Q_DECLARE_METATYPE(DisplayDocument)

namespace {

// 8.5 by 11 inch letter paper in thousandths of an inch, the unit of every box below.
const QSize kLetter(8500, 11000);

DisplayFont Body()
{
    // 10 point is 10/72 inch, about 0.139 inch, which is 139 thousandths.
    DisplayFont font;
    font.family = QStringLiteral("Arial");
    font.pixelSize = 139; // 10 point
    font.color = Qt::black;
    return font;
}

DisplayText Text(const QRect& box, const QString& text, Qt::Alignment alignment = Qt::AlignLeft)
{
    return DisplayText{box, text, Body(), alignment};
}

DisplayRect Box(const QRect& box, bool border)
{
    DisplayRect rect;
    rect.box = box;
    rect.border = border;
    rect.borderColor = Qt::black;
    return rect;
}

DisplayDocument Pages(std::initializer_list<std::vector<DisplayPrimitive>> pages)
{
    DisplayDocument document;
    for (const auto& primitives : pages)
        document.pages.push_back(DisplayPage{kLetter, primitives});
    return document;
}

} // namespace

// How a job is shrunk for a printer that cannot print near the edges of the paper.
class TestPrintableArea : public QObject {
    Q_OBJECT

private slots:
    void fitsJustEnoughAboutTheCentre_data()
    {
        QTest::addColumn<DisplayDocument>("document");
        QTest::addColumn<QMarginsF>("margins");
        QTest::addColumn<double>("scale");
        const QMarginsF quarter(0.25, 0.25, 0.25, 0.25);
        // A fill without a border, 0.3 to 8.2 inch across, 0.1 to 10.4 down: the
        // invoice's reach.
        const DisplayDocument invoice = Pages({{Box(QRect(300, 100, 7900, 10300), false)}});
        QTest::newRow("a printer that prints to the edge") << invoice << QMarginsF() << 1.0;
        // With quarter-inch margins the printable area reaches 5500 - 250 = 5250 above the centre
        // (4250, 5500), while the invoice's top at 100 lies 5400 above it; its other edges fit, so
        // the scale is 5250/5400.
        QTest::newRow("top line 0.1 in from the edge") << invoice << quarter << 5250.0 / 5400.0;
        QTest::newRow("inside the printable area")
            << Pages({{Box(QRect(300, 300, 7900, 10400), false)}}) << quarter << 1.0;
        QTest::newRow("a border's pen reaches over its box")
            << Pages({{Box(QRect(300, 250, 7900, 10000), true)}}) << quarter << 5250.0 / 5254.0;
        QTest::newRow("a wide margin on one side")
            << invoice << QMarginsF(0.5, 0, 0, 0) << 3750.0 / 3950.0;
        QTest::newRow("a right-aligned text ends at its box")
            << Pages({{Text(QRect(5800, 5000, 2600, 200), QStringLiteral("Page 1 of 1"), Qt::AlignRight)}})
            << quarter << 4000.0 / 4150.0;
        QTest::newRow("a short text in a box past the edge")
            << Pages({{Text(QRect(400, 5000, 8500, 200), QStringLiteral("Kitchen"))}}) << quarter << 1.0;
        // The first page fits; the second page's top at 100 decides, as in the invoice row.
        QTest::newRow("the page that reaches furthest decides")
            << Pages({{Box(QRect(300, 300, 7900, 10000), false)}, {Box(QRect(300, 100, 7900, 10000), false)}})
            << quarter << 5250.0 / 5400.0;
        QTest::newRow("margins that leave nothing to print on")
            << invoice << QMarginsF(5, 6, 5, 6) << 1.0;
        // A page that draws nothing needs no shrinking.
        QTest::newRow("an empty page") << Pages({{}}) << quarter << 1.0;
    }
    void fitsJustEnoughAboutTheCentre()
    {
        QFETCH(DisplayDocument, document);
        QFETCH(QMarginsF, margins);
        QFETCH(double, scale);
        // Compares within 1e-9 and reports the actual scale to six decimals on failure.
        QVERIFY2(qAbs(FitToPrintableArea(document, margins) - scale) < 1e-9,
                 qPrintable(QString::number(FitToPrintableArea(document, margins), 'f', 6)));
    }

    void aShrunkJobKeepsThePageCentre()
    {
        // One word near the top edge, one right of the centre and one near the bottom, so the move
        // toward the centre is checked in both directions.
        const DisplayDocument document =
            Pages({{Text(QRect(300, 100, 3000, 200), QStringLiteral("Harbor")),
                    Text(QRect(5800, 5400, 2400, 200), QStringLiteral("Middle"), Qt::AlignRight),
                    Text(QRect(300, 10500, 3000, 200), QStringLiteral("Footer"))}});
        QTemporaryDir folder;
        // Writes the job at the given scale into the temporary folder; the scale in the file name
        // keeps the two files apart, and a file that cannot be opened still yields its path.
        const auto write = [&folder, &document](double scale) {
            const QString path = folder.filePath(QStringLiteral("job%1.pdf").arg(scale));
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(PrintJobPdf(document, QStringLiteral("Invoice 1042"), scale));
            return path;
        };
        const QString fullPath = write(1.0);
        const QString shrunkPath = write(0.9);
        // The job carries its name, as a print queue shows it.
        QCOMPARE(PrintTest::PdfInfo(shrunkPath).value(QStringLiteral("Title")), QStringLiteral("Invoice 1042"));
        const QList<PrintTest::PdfWord> full = PrintTest::PdfWords(fullPath);
        const QList<PrintTest::PdfWord> shrunk = PrintTest::PdfWords(shrunkPath);
        QCOMPARE(full.size(), 3);
        QCOMPARE(shrunk.size(), 3);
        // The centre of a letter page in PDF points, 612 by 792 halved.
        const QPointF centre(306, 396);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(shrunk[i].text, full[i].text);
            // A point d from the centre at full size should lie 0.9 d from it when shrunk; a word
            // whose left is at 21.6 points (0.3 inch) goes to 306 - 284.4 * 0.9 = 50.04.
            const QPointF expected = centre + (full[i].box.topLeft() - centre) * 0.9;
            // Words are paired by their position in each list, and must match within 0.2 point.
            QVERIFY2(QLineF(expected, shrunk[i].box.topLeft()).length() < 0.2, qPrintable(full[i].text));
            QVERIFY(qAbs(shrunk[i].box.width() - 0.9 * full[i].box.width()) < 0.2);
        }
    }
};

// The test class is declared in this source file, so its meta-object code comes from the .moc file
// included after this line.
VELMAR_TEST_MAIN(TestPrintableArea)
#include "tst_printablearea.moc"

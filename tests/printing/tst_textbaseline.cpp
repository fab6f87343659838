#include "printing/PagePainter.h"
#include "printing/TextMeasure.h"
#include "support/TestEnvironment.h"

#include <QFontDatabase>
#include <QPainter>
#include <QRawFont>

namespace {

struct Ink {
    int left = INT_MAX;
    int right = -1;
    int top = INT_MAX;
    int bottom = -1;
};

Ink InkOf(const QImage& image)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 160) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

// The totals box's font: Arial, bold, 12 points.
DisplayFont AmountFont()
{
    DisplayFont font;
    font.family = QStringLiteral("Arial");
    font.pixelSize = 167;
    font.bold = true;
    font.color = Qt::black;
    return font;
}

// One text in a box one line high, painted at `dpi`.
QImage Painted(const QString& text, Qt::Alignment alignment, const QRect& box, double dpi)
{
    const DisplayFont font = AmountFont();
    DisplayPage page;
    page.size = QSize(4000, 1000);
    page.primitives.emplace_back(DisplayText{box, text, font, alignment});
    QImage image(int(4 * dpi), int(1 * dpi), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintDisplayPage(painter, page, dpi);
    return image;
}

// Whether any installed family other than Arial's draws the yen sign, taller than Arial.
bool TallerFallbackFor(QChar sign)
{
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(100);
    if (QRawFont::fromFont(arial).supportsCharacter(sign))
        return false;
    const QFontMetricsF arialMetrics(arial);
    for (const QString& family : QFontDatabase::families()) {
        QFont other(family);
        other.setPixelSize(100);
        if (QRawFont::fromFont(other).supportsCharacter(sign) && QFontMetricsF(other).ascent() > arialMetrics.ascent())
            return true;
    }
    return false;
}

} // namespace

// Amounts sit in their boxes whatever font supplies a glyph of them.
class TestTextBaseline : public QObject {
    Q_OBJECT

private slots:
    void aSignFromATallerFontKeepsTheAmountInItsBox_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<double>("dpi");
        for (const double dpi : {100.0, 300.0}) {
            const QByteArray at = " at " + QByteArray::number(dpi);
            QTest::newRow("left" + at) << int(Qt::AlignLeft) << dpi;
            QTest::newRow("right" + at) << int(Qt::AlignRight) << dpi;
            QTest::newRow("centred" + at) << int(Qt::AlignHCenter) << dpi;
        }
    }

    void aSignFromATallerFontKeepsTheAmountInItsBox()
    {
        QFETCH(int, alignment);
        QFETCH(double, dpi);
        const QChar yen(0xFFE5);
        // The case to show: Arial lacks the sign and a taller font has it
        // (fonts-droid-fallback, which the test dependencies install).
        QVERIFY2(TallerFallbackFor(yen), "no font taller than Arial draws U+FFE5; install fonts-droid-fallback");
        const QRect box(1000, 300, 2000, TextMeasure::LineHeight(AmountFont()));
        const Ink plain = InkOf(Painted(QStringLiteral("1234"), Qt::Alignment(alignment), box, dpi));
        const Ink signed_ = InkOf(Painted(QString(yen) + QStringLiteral("1234"), Qt::Alignment(alignment), box, dpi));
        // The digits stand on the same baseline with or without the sign.
        QVERIFY2(std::abs(signed_.bottom - plain.bottom) <= 1,
                 qPrintable(QStringLiteral("bottom %1, without the sign %2").arg(signed_.bottom).arg(plain.bottom)));
        // And all of it inside the box, a device pixel of smoothing aside.
        const double scale = dpi / kUnitsPerInch;
        QVERIFY(signed_.top >= int(box.top() * scale) - 1);
        QVERIFY(signed_.bottom <= int((box.top() + box.height()) * scale) + 1);
        QVERIFY(signed_.left >= int(box.left() * scale) - 1);
        QVERIFY(signed_.right <= int((box.left() + box.width()) * scale) + 1);
        if (Qt::Alignment(alignment) & Qt::AlignRight)
            QVERIFY(std::abs(signed_.right - plain.right) <= 1);
    }
};

VELMAR_TEST_MAIN(TestTextBaseline)
#include "tst_textbaseline.moc"

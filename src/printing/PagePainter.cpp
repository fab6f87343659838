/*
 * Draws a laid-out page onto any QPainter. PaintDisplayPage scales the painter from layout units
 * to device pixels, then hands each primitive of the page, in order, to the Painter overload for
 * its kind. Later primitives therefore paint over earlier ones. Painter state is saved before the
 * page and restored after it, so the caller's pen, brush and transform come back unchanged.
 */
#include "printing/PagePainter.h"

#include "printing/TextMeasure.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QPen LinePen(const QColor& color, LineStyle style)
{
    // Width is in layout units, and the painter's scale turns it into device pixels. Flat caps
    // keep a line from reaching past its end points.
    QPen pen(color, kPenWidth);
    pen.setStyle(style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

struct Painter {
    QPainter& painter;

    void operator()(const DisplayText& text) const
    {
        painter.setFont(TextMeasure::ToQFont(text.font));
        painter.setPen(text.font.color);
        // The baseline is the box font's own, and the width is measured with the fonts
        // that supply the glyphs: a sign the box font lacks ("￥") comes from a taller
        // font, which would otherwise push the whole line down below its box.
        const QRectF box(text.box);
        const double width = TextMeasure::TextAdvance(text.font, text.text);
        double left = box.left();
        // Alignment is worked out by hand from the measured advance instead of letting drawText
        // align within a box; without AlignRight or AlignHCenter the text starts at the box's
        // left.
        if (text.alignment & Qt::AlignRight)
            left = box.right() - width;
        else if (text.alignment & Qt::AlignHCenter)
            left = box.left() + (box.width() - width) / 2;
        // The baseline sits one ascent of the box font below the box top.
        painter.drawText(QPointF(left, box.top() + TextMeasure::Ascent(text.font)), text.text);
    }
    void operator()(const DisplayLine& line) const
    {
        painter.setPen(LinePen(line.color, line.style));
        painter.drawLine(line.from, line.to);
    }
    void operator()(const DisplayRect& rect) const
    {
        painter.setPen(rect.border ? LinePen(rect.borderColor, rect.borderStyle) : QPen(Qt::NoPen));
        painter.setBrush(rect.fill.isValid() ? QBrush(rect.fill) : QBrush(Qt::NoBrush));
        if (rect.cornerRadius > 0)
            painter.drawRoundedRect(QRectF(rect.box), rect.cornerRadius, rect.cornerRadius);
        else
            painter.drawRect(QRectF(rect.box));
        // The brush is reset so that later drawing on this painter fills nothing.
        painter.setBrush(Qt::NoBrush);
    }
    void operator()(const DisplayImage& image) const
    {
        painter.drawImage(QRectF(image.box), image.image);
    }
};

} // namespace

void PaintDisplayPage(QPainter& painter, const DisplayPage& page, double devicePixelsPerInch)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The scale is device pixels per layout unit, so every primitive's layout coordinates map
    // straight onto device pixels.
    const double scale = devicePixelsPerInch / kUnitsPerInch;
    painter.scale(scale, scale);
    // std::visit picks the Painter overload that matches each primitive's held type.
    for (const auto& primitive : page.primitives)
        std::visit(Painter{painter}, primitive);
    painter.restore();
}

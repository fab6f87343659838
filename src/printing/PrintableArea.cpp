/*
 * Works out where a page leaves ink and how much a job must shrink to print inside a printer's
 * margins. The Ink visitor turns each display primitive into the rectangle it marks. For text this
 * is the measured width of the visible text, placed by its alignment; lines and borders are
 * widened by the pen. InkBounds unites these rectangles per page. FitToPrintableArea compares each
 * side of that rectangle with the allowed distance from the page centre and keeps the smallest
 * ratio over all pages, so the whole job uses one scale.
 */
#include "printing/PrintableArea.h"

#include "printing/PagePainter.h"
#include "printing/TextMeasure.h"

#include <algorithm>

namespace {

QRectF TextInk(const DisplayText& text)
{
    QString visible = text.text;
    // Trailing blanks print nothing. A text made only of blanks gives a null rectangle, which
    // InkBounds skips.
    while (!visible.isEmpty() && visible.back().isSpace())
        visible.chop(1);
    if (visible.isEmpty())
        return QRectF();
    const double width = TextMeasure::TextWidth(text.font, visible);
    double left = text.box.left();
    // With a box left of 1000, a box width of 2000 and text 800 wide: right alignment puts the ink
    // at 2200, centring puts it at 1600, and left alignment keeps it at 1000.
    if (text.alignment & Qt::AlignRight)
        left = text.box.left() + text.box.width() - width;
    else if (text.alignment & Qt::AlignHCenter)
        left = text.box.left() + (text.box.width() - width) / 2.0;
    // The ink height is one line's height, measured from the top of the box.
    return QRectF(left, text.box.top(), width, TextMeasure::LineHeight(text.font));
}

QRectF WithPen(const QRectF& shape)
{
    // Half the pen width, 4 units, is added on every side, since a stroke is centred on its path.
    const double half = kPenWidth / 2.0;
    return shape.adjusted(-half, -half, half, half);
}

struct Ink {
    QRectF operator()(const DisplayText& text) const { return TextInk(text); }
    QRectF operator()(const DisplayLine& line) const
    {
        // normalized() gives a positive size to lines drawn leftward or upward. A horizontal line
        // ends up 8 units high once the pen is added.
        return WithPen(QRectF(QPointF(line.from), QPointF(line.to)).normalized());
    }
    QRectF operator()(const DisplayRect& rect) const
    {
        const QRectF box(rect.box);
        // Only bordered rectangles get the pen added; a rectangle without a border marks exactly
        // its box.
        return rect.border ? WithPen(box) : box;
    }
    QRectF operator()(const DisplayImage& image) const { return QRectF(image.box); }
};

// How far the ink may reach from the centre over how far it does, on one side.
void Limit(double& scale, double reach, double allowed)
{
    // When `allowed` is zero or less, the margins reach the centre and this side is ignored.
    // Example: centreX 4250, ink left 100 and a left margin of 250 give reach 4150 and allowed
    // 4000, so the scale becomes 4000 / 4150 ≈ 0.964.
    if (reach > allowed && allowed > 0)
        scale = std::min(scale, allowed / reach);
}

} // namespace

QRectF InkBounds(const DisplayPage& page)
{
    QRectF bounds;
    for (const auto& primitive : page.primitives) {
        const QRectF ink = std::visit(Ink{}, primitive);
        // A horizontal line has no height but still prints.
        if (ink.width() <= 0 && ink.height() <= 0)
            continue;
        // The first ink rectangle starts the bounds, and later ones are united with it.
        bounds = bounds.isNull() ? ink : bounds.united(ink);
    }
    return bounds;
}

double FitToPrintableArea(const DisplayDocument& document, const QMarginsF& margins)
{
    // Converts the margins from inches to page units, so they can be compared with the ink.
    const QMarginsF units = margins * kUnitsPerInch;
    double scale = 1.0;
    for (const DisplayPage& page : document.pages) {
        const QRectF ink = InkBounds(page);
        // A page without ink puts no limit on the scale.
        if (ink.isNull())
            continue;
        const double centreX = page.size.width() / 2.0;
        const double centreY = page.size.height() / 2.0;
        Limit(scale, centreX - ink.left(), centreX - units.left());
        Limit(scale, ink.right() - centreX, centreX - units.right());
        Limit(scale, centreY - ink.top(), centreY - units.top());
        Limit(scale, ink.bottom() - centreY, centreY - units.bottom());
    }
    return scale;
}

#pragma once

#include "printing/DisplayList.h"

#include <QMarginsF>
#include <QRectF>

// Where a page puts ink, in 1/1000 inch: texts as wide as they measure, lines and
// borders with their pen. Empty for a page without ink.
QRectF InkBounds(const DisplayPage& page);

// The factor, at most 1, by which the pages of a job shrink about their centres so that
// the ink of every page lies inside the area a printer prints, `margins` (inches) from
// the edges of the paper. 1 when the ink already lies inside, or when the margins leave
// no area to print on.
double FitToPrintableArea(const DisplayDocument& document, const QMarginsF& margins);

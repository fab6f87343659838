#pragma once

#include "printing/DisplayList.h"

class QPainter;

// Thin lines and borders: about half a point, in 1/1000 inch.
inline constexpr int kPenWidth = 8;

// Paints one page on any device (printer, PDF, preview image) at its resolution.
// The painter's origin is the page's top-left corner.
void PaintDisplayPage(QPainter& painter, const DisplayPage& page, double devicePixelsPerInch);

#pragma once
// Our own pictures for the strips the drawings name (base/DrawContext.h,
// strips::): the bodies of the six gates and fourteen function blocks
// (35 x 50 cells) and the terminal icons (16 input and 8 output cells of
// 25 x 25, plain and lit). They are drawn by code, as vectors, so a cell
// stays sharp at every zoom: a body at zoom 1.5 is painted at 52 x 75, not
// stretched from 35 x 50. tools in this folder write them out as PNG files
// for the resources folder.

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QSize>

namespace nuvel::pictures {

struct CStripInfo {
  int cells = 0;
  QSize cell;  // size of one cell at zoom 1
};

// The layout of a strip; false for a number that is no strip of ours.
bool StripInfo(int strip, CStripInfo& info);

// Paints one cell of a strip into `dest`, at whatever size that is.
// Nothing for an unknown strip or cell.
void PaintCell(QPainter& p, int strip, int cell, const QRectF& dest);

// One cell at a size in device pixels, cached.
const QPixmap& CellPixmap(int strip, int cell, QSize size);

// The whole strip at its nominal size (cells side by side), times `scale`.
QImage StripImage(int strip, int scale = 1);

// A short name of the picture of a cell, for tooltips and the resource files.
const char* CellName(int strip, int cell);

}  // namespace nuvel::pictures

#pragma once
// A chart as a page to keep, send or print: the canvas with its grid, day
// numbers and percent labels, the view's title, the target date, the legend
// and the three compatibility captions, on white.
//
// The sheet is drawn in its own units (sheetSize): one unit is one pixel of
// the PNG at scale 1 and one point of the PDF. The curves are the tracer's
// arcs (cycleTrace::CycleArcs), each an exact quadratic curve, so that SVG
// and PDF carry them as vector paths and every output draws them at its own
// resolution. Files are written whole or not at all.

#include "state/chartfile.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <optional>

class QIODevice;
class QPainter;
class QPrinter;
struct ChartSheet;

namespace chartExport {

inline constexpr QSizeF sheetSize{800, 480};

// Where the canvas lies on the sheet.
QRectF canvasArea();

// Draws the sheet with its top left corner at the painter's origin.
void paintSheet(QPainter &painter, const ChartSheet &sheet);

// Maps the sheet into `page`, as large as it fits, centred.
QTransform fitToPage(const QRectF &page);

// The sheet as a picture, `scale` pixels to the unit.
QImage sheetImage(const ChartSheet &sheet, qreal scale = 2.0);

// Writes the sheet in that format (PNG at twice the sheet's size); false
// when it could not be written.
bool writeSheet(const ChartSheet &sheet, chartFile::Format format, QIODevice &device);

// Saves the sheet at `path`, a name the user chose, as ownFiles::saveUserFile
// does: whole or not at all, never through a link that another account could
// have placed, never over another account's file. The reason, when it could
// not.
std::optional<QString> saveSheet(const ChartSheet &sheet, const QString &path, chartFile::Format format);

// The sheet as a PDF of one page of that printer's paper, fitted to it in
// its orientation, for a print queue (printQueue::sendToQueue); empty when
// it could not be made. Only the printer's settings are read: nothing is
// written to it, nor to any file it names.
QByteArray pdfFor(const ChartSheet &sheet, const QPrinter &printer);

} // namespace chartExport

#include "chart/chartexport.h"

#include "files/ownfiles.h"
#include "state/chartgrid.h"
#include "state/chartsheet.h"
#include "state/cycletrace.h"
#include "state/titles.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include <png.h>

#include <new>

namespace chartExport {

namespace {

constexpr qreal margin = 24;
constexpr QRectF titleBox{margin, 12, 752, 28};
constexpr QRectF dateRow{margin, 42, 752, 20};
constexpr QRectF canvasBox{margin, 66, 752, 250};
constexpr qreal legendTop = 330;
constexpr qreal legendColumn = 376;
constexpr qreal rowStep = 24;

const QColor gridGrey(0xA0, 0xA0, 0xA0);
const QColor textColor(Qt::black);

// Fonts sized in sheet units, so that they scale with the sheet on any device.
QFont sheetFont(const QString &family, qreal size, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(qRound(size));
    font.setBold(bold);
    return font;
}

QFont verdana(qreal size, bool bold = false)
{
    return sheetFont(QStringLiteral("Verdana"), size, bold);
}

QFont msSansSerif(qreal size, bool bold = false)
{
    return sheetFont(QStringLiteral("MS Sans Serif"), size, bold);
}

// Canvas units to sheet units.
class CanvasMap
{
public:
    explicit CanvasMap(const chartGrid::CanvasScale &scale)
        : m_x(canvasBox.width() / scale.width)
        , m_y(canvasBox.height() / scale.height)
    {
    }
    QPointF operator()(double x, double y) const { return canvasBox.topLeft() + QPointF(x * m_x, y * m_y); }
    QPointF operator()(const QPointF &p) const { return (*this)(p.x(), p.y()); }
    qreal x(double x) const { return canvasBox.left() + x * m_x; }
    qreal y(double y) const { return canvasBox.top() + y * m_y; }
    qreal unitsX(double width) const { return width * m_x; }

private:
    qreal m_x;
    qreal m_y;
};

// The window's grid controls, painted: the same places (chartGrid::gridPlaces)
// as frmBio::PositionGrid gives its lines and labels, drawn in sheet units so
// that every output draws them at its own resolution.
void paintGrid(QPainter &painter, const ChartSheet &sheet, const chartGrid::CanvasScale &scale)
{
    const CanvasMap map(scale);
    const QFont percentFont = verdana(11, true);
    const QFontMetricsF percent(percentFont);
    const auto extent = [&percent, &map, &scale](const QString &text) {
        return chartGrid::TextExtent{percent.horizontalAdvance(text) / map.unitsX(1),
                                     percent.height() / (canvasBox.height() / scale.height)};
    };
    const QString hundred = QStringLiteral("100%");
    const QString zero = QStringLiteral("0%");
    const chartGrid::GridPlaces places = chartGrid::gridPlaces(sheet.targetDay, scale, extent(hundred), extent(zero));

    const auto vertical = [&](double x, qreal width, const QColor &color) {
        painter.fillRect(QRectF(map.x(x) - width / 2, canvasBox.top(), width, canvasBox.height()), color);
    };
    for (int k = 0; k < chartGrid::linesPerSide; ++k) {
        vertical(places.nextLineX[k], 1, gridGrey);
        vertical(places.prevLineX[k], 1, gridGrey);
    }
    vertical(places.targetX, 2, Qt::black);
    painter.fillRect(QRectF(canvasBox.left(), map.y(places.axisY) - 0.5, canvasBox.width(), 1), Qt::black);

    painter.setPen(textColor);
    painter.setFont(msSansSerif(11));
    for (int k = 0; k < chartGrid::dayLabelsPerSide; ++k) {
        const std::pair<const QPointF &, const std::optional<int> &> labels[] = {
            {places.nextDayTopLeft[k], places.nextDay[k]}, {places.prevDayTopLeft[k], places.prevDay[k]}};
        for (const auto &[topLeft, day] : labels) {
            if (day)
                painter.drawText(QRectF(map(topLeft), QSizeF(30, 16)), Qt::AlignLeft | Qt::AlignTop,
                                 QString::number(*day));
        }
    }
    painter.setFont(percentFont);
    painter.drawText(QRectF(canvasBox.right() - 60, map.y(places.hundredTopLeft.y()), 56, 16),
                     Qt::AlignRight | Qt::AlignTop, hundred);
    painter.drawText(QRectF(canvasBox.right() - 60, map.y(places.axisY) + 2, 56, 16), Qt::AlignRight | Qt::AlignTop,
                     zero);
    painter.drawText(QRectF(canvasBox.right() - 60, canvasBox.bottom() - 18, 56, 16), Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("-100%"));

    painter.setFont(verdana(13, true));
    painter.drawText(dateRow, Qt::AlignLeft | Qt::AlignVCenter, places.least);
    painter.drawText(dateRow, Qt::AlignRight | Qt::AlignVCenter, places.most);
}

// Each arc of the tracer is a parabola through the midline at both ends and
// the extreme between: exactly the quadratic curve whose control point lies
// at the extreme's x, twice as far from the midline as the extreme. Its x
// runs evenly with the curve's parameter, so the part over the canvas is the
// same curve taken between two parameters (the control point of that part
// is the curve's blossom at them). The curves are cut to the canvas here
// rather than by a clip, which not every output keeps.
QPainterPath curve(const ChartSheet::Person &person, int period, const chartGrid::CanvasScale &scale)
{
    const CanvasMap map(scale);
    const double mid = scale.height / 2.0;
    const double right = scale.width;
    QPainterPath path;
    cycleTrace::CycleArcs(person.daysLived, period, scale.width, scale.height, [&](const cycleTrace::Arc &arc) {
        const QPointF p0(arc.vertexX - (arc.endX - arc.vertexX), mid);
        const QPointF p1(arc.vertexX, 2 * arc.vertexY - mid);
        const QPointF p2(arc.endX, mid);
        const double span = p2.x() - p0.x();
        const double from = qBound(0.0, (0.0 - p0.x()) / span, 1.0);
        const double to = qBound(0.0, (right - p0.x()) / span, 1.0);
        if (from >= to)
            return;
        const auto blossom = [&](double a, double b) {
            return p0 * ((1 - a) * (1 - b)) + p1 * ((1 - a) * b + a * (1 - b)) + p2 * (a * b);
        };
        path.moveTo(map(blossom(from, from)));
        path.quadTo(map(blossom(from, to)), map(blossom(to, to)));
    });
    return path;
}

void paintCurves(QPainter &painter, const ChartSheet &sheet, const chartGrid::CanvasScale &scale)
{
    painter.save();
    painter.setClipRect(canvasBox);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const ChartSheet::Person &person : sheet.persons) {
        QPen pen(person.color, 1.0);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawPath(curve(person, sheet.period, scale));
    }
    painter.restore();
}

// A name on one line of the page: control characters (line breaks, tabs and
// those no SVG may hold) become blanks.
QString oneLine(const QString &name)
{
    QString line = name;
    for (QChar &c : line) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return line;
}

void paintLegend(QPainter &painter, const ChartSheet &sheet)
{
    const QFont nameFont = verdana(13, true);
    const QFontMetricsF metrics(nameFont);
    painter.setFont(nameFont);
    for (int i = 0; i < sheet.persons.size(); ++i) {
        const ChartSheet::Person &person = sheet.persons[i];
        const QPointF topLeft(margin + (i % 2) * legendColumn, legendTop + (i / 2) * rowStep);
        painter.fillRect(QRectF(topLeft + QPointF(0, 3), QSizeF(24, 12)), person.color);
        painter.setPen(QColor(0x60, 0x60, 0x60));
        painter.drawRect(QRectF(topLeft + QPointF(0, 3), QSizeF(24, 12)));
        painter.setPen(person.color);
        const qreal room = legendColumn - 40;
        painter.drawText(QRectF(topLeft + QPointF(32, 0), QSizeF(room, 18)),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(oneLine(person.name), Qt::ElideRight, room));
    }
}

// libpng's output, gathered; a failure to grow goes back through libpng's
// own error path, not as an exception through its C code.
void appendToPng(png_structp png, png_bytep data, size_t length)
{
    bool grown = true;
    try {
        static_cast<QByteArray *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data),
                                                                 static_cast<qsizetype>(length));
    } catch (const std::bad_alloc &) {
        grown = false;
    }
    if (!grown)
        png_error(png, "out of memory");
}

void flushPng(png_structp) {}

// libpng reports a failure by a jump back here; nothing between the jump
// and its landing has to be undone but what png_destroy_write_struct frees.
bool writePng(png_structp png, png_infop info, const QImage &image, png_uint_32 pixelsPerMetre)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, pixelsPerMetre, pixelsPerMetre, PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    // The picture's rows as they are: 0xffRRGGBB words, the unused byte left out.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
#else
    png_set_filler(png, 0, PNG_FILLER_BEFORE);
#endif
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, image.constScanLine(y));
    png_write_end(png, nullptr);
    return true;
}

// A PNG file of an opaque picture, written by libpng rather than by Qt's
// image writer, which spends most of its time choosing a filter for each
// row: rows go in unfiltered, deflated at zlib's fastest level, which on a
// page of large white areas packs nearly as small in a fraction of the time.
// `scale` pixels to the device-independent pixel go in as the resolution.
QByteArray pngOf(const QImage &picture, qreal scale)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = false;
    if (info) {
        png_set_write_fn(png, &bytes, appendToPng, flushPng);
        written = writePng(png, info, image, static_cast<png_uint_32>(qRound(96.0 * scale / 0.0254)));
    }
    png_destroy_write_struct(&png, &info);
    return written ? bytes : QByteArray();
}

} // namespace

QRectF canvasArea()
{
    return canvasBox;
}

void paintSheet(QPainter &painter, const ChartSheet &sheet)
{
    painter.save();
    painter.fillRect(QRectF(QPointF(), sheetSize), Qt::white);
    painter.setPen(textColor);
    painter.setFont(verdana(20, true));
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, sheet.title);
    painter.setFont(verdana(13, true));
    painter.drawText(dateRow, Qt::AlignHCenter | Qt::AlignVCenter, sheet.dateText);

    chartGrid::CanvasScale scale; // the chart's 28 days by 23.474 units
    scale.pixels = canvasBox.size().toSize();
    painter.fillRect(canvasBox, Qt::white);
    paintGrid(painter, sheet, scale);
    paintCurves(painter, sheet, scale);
    // The frame lies just outside the canvas, as a window's sunken frame does.
    const QRectF frame = canvasBox.adjusted(-1, -1, 1, 1);
    for (const QRectF &side : {QRectF(frame.left(), frame.top(), frame.width(), 1),
                               QRectF(frame.left(), canvasBox.bottom(), frame.width(), 1),
                               QRectF(frame.left(), canvasBox.top(), 1, canvasBox.height()),
                               QRectF(canvasBox.right(), canvasBox.top(), 1, canvasBox.height())})
        painter.fillRect(side, gridGrey);

    paintLegend(painter, sheet);
    painter.setPen(textColor);
    painter.setFont(verdana(14, true));
    const qsizetype legendRows = qMax<qsizetype>(1, (sheet.persons.size() + 1) / 2);
    const qreal captionsTop = legendTop + legendRows * rowStep + 12;
    for (size_t i = 0; i < sheet.captions.size(); ++i) {
        painter.drawText(QRectF(margin, captionsTop + i * rowStep, canvasBox.width(), 20),
                         Qt::AlignLeft | Qt::AlignVCenter, sheet.captions[i]);
    }
    painter.setPen(QColor(0x70, 0x70, 0x70));
    painter.setFont(verdana(11));
    painter.drawText(QRectF(margin, sheetSize.height() - 32, canvasBox.width(), 20), Qt::AlignRight | Qt::AlignVCenter,
                     titles::windowCaption);
    painter.restore();
}

QTransform fitToPage(const QRectF &page)
{
    const qreal scale = qMin(page.width() / sheetSize.width(), page.height() / sheetSize.height());
    const QSizeF fitted = sheetSize * scale;
    QTransform transform;
    transform.translate(page.left() + (page.width() - fitted.width()) / 2,
                        page.top() + (page.height() - fitted.height()) / 2);
    transform.scale(scale, scale);
    return transform;
}

QImage sheetImage(const ChartSheet &sheet, qreal scale)
{
    QImage image((sheetSize * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintSheet(painter, sheet);
    return image;
}

bool writeSheet(const ChartSheet &sheet, chartFile::Format format, QIODevice &device)
{
    const QString title = sheet.title + QStringLiteral(", ") + sheet.dateText;
    switch (format) {
    case chartFile::Format::Png:
    {
        const QByteArray png = pngOf(sheetImage(sheet, 2.0), 2.0);
        return !png.isEmpty() && device.write(png) == png.size();
    }
    case chartFile::Format::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&device);
        svg.setSize(sheetSize.toSize());
        svg.setViewBox(QRectF(QPointF(), sheetSize));
        svg.setTitle(title);
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        paintSheet(painter, sheet);
        return painter.end();
    }
    case chartFile::Format::Pdf: {
        QPdfWriter pdf(&device);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Vorel Biorhythm Compatibility"));
        pdf.setPageSize(QPageSize(sheetSize, QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF());
        pdf.setResolution(1200);
        QPainter painter;
        if (!painter.begin(&pdf))
            return false;
        painter.scale(pdf.resolution() / 72.0, pdf.resolution() / 72.0);
        paintSheet(painter, sheet);
        return painter.end();
    }
    }
    return false;
}

std::optional<QString> saveSheet(const ChartSheet &sheet, const QString &path, chartFile::Format format)
{
    // Drawn in memory first, then written whole or not at all, never through
    // a link another account could have placed, never over another's file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !writeSheet(sheet, format, buffer))
        return QStringLiteral("the chart could not be drawn");
    if (const ownFiles::Written saved = ownFiles::saveUserFile(path, bytes); !saved)
        return saved.problem;
    return std::nullopt;
}

QByteArray pdfFor(const ChartSheet &sheet, const QPrinter &printer)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    QPdfWriter writer(&buffer);
    writer.setTitle(printer.docName());
    writer.setCreator(QStringLiteral("Vorel Biorhythm Compatibility"));
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    QPainter painter;
    if (!painter.begin(&writer))
        return QByteArray();
    const QRectF page(QPointF(), writer.pageLayout().paintRectPixels(writer.resolution()).size());
    painter.setTransform(fitToPage(page));
    paintSheet(painter, sheet);
    return painter.end() ? pdf : QByteArray();
}

} // namespace chartExport

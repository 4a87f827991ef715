#include "chart/chartcanvas.h"

#include "chart/gridline.h"
#include "ui/accessiblefactory.h"
#include "ui/look.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>

namespace {

// To a screen reader the canvas is one chart, told by its name and
// description; the grid's lines and labels are only how it is drawn.
class AccessibleChart : public QAccessibleWidget
{
public:
    explicit AccessibleChart(QWidget *canvas)
        : QAccessibleWidget(canvas, QAccessible::Chart)
    {
    }

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
};

QAccessibleInterface *accessibleChart(const QString &className, QObject *object)
{
    if (className == QLatin1String("ChartCanvas") && object && object->isWidgetType())
        return new AccessibleChart(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

ChartCanvas::ChartCanvas(QWidget *parent)
    : QWidget(parent)
{
    installAccessibleFactory<accessibleChart>();
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab reaches the chart, so that what it shows is read in one place.
    setFocusPolicy(Qt::StrongFocus);
    // The canvas's own font only measures the percent labels, whose left edge
    // it sets from its line height; at 9 pt "100%" in bold stays inside the
    // right edge in the fonts at hand.
    setFont(look::msSansSerif(9));
}

void ChartCanvas::setScaleWidth(float width)
{
    m_scaleWidth = width;
}

void ChartCanvas::clear()
{
    matchImageToScreen();
    m_image.fill(Qt::white);
    update();
}

ChartCanvas::Plotter::Plotter(QImage &image, float scaleWidth, float scaleHeight, QRgb color)
    : m_bits(image.bits())
    , m_bytesPerLine(image.bytesPerLine())
    , m_width(static_cast<float>(image.width()))
    , m_height(static_cast<float>(image.height()))
    , m_unitX(image.width() / scaleWidth)
    , m_unitY(image.height() / scaleHeight)
    , m_color(color | 0xFF000000u)
    , m_pen(std::max(1, qRound(image.devicePixelRatio())))
{
}

void ChartCanvas::Plotter::drawHeavy(float px, float py) const
{
    if (m_joined) {
        const float dx = px - m_lastX;
        const float dy = py - m_lastY;
        const int steps = static_cast<int>(std::ceil(std::max(std::fabs(dx), std::fabs(dy))));
        for (int i = 1; i < steps; ++i)
            stamp(m_lastX + dx * i / steps, m_lastY + dy * i / steps);
    }
    stamp(px, py);
    m_joined = true;
    m_lastX = px;
    m_lastY = py;
}

// A square of the pen's width, centred on the point's pixel.
void ChartCanvas::Plotter::stamp(float px, float py) const
{
    const int left = std::max(0, static_cast<int>(px) - (m_pen - 1) / 2);
    const int top = std::max(0, static_cast<int>(py) - (m_pen - 1) / 2);
    const int right = std::min(static_cast<int>(m_width), left + m_pen);
    const int bottom = std::min(static_cast<int>(m_height), top + m_pen);
    for (int row = top; row < bottom; ++row) {
        auto *line = reinterpret_cast<QRgb *>(m_bits + row * m_bytesPerLine);
        std::fill(line + left, line + right, m_color);
    }
}

chartGrid::TextExtent ChartCanvas::textExtent(const QString &text) const
{
    const QFontMetricsF metrics(font(), this);
    const chartGrid::CanvasScale units = scale();
    return {metrics.horizontalAdvance(text) / units.pixelsPerUnitX(), metrics.height() / units.pixelsPerUnitY()};
}

void ChartCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    if (m_image.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(QPoint(0, 0), m_image);
    paintGridLines(painter);
    if (hasFocus()) {
        QStyleOptionFocusRect focusMark;
        focusMark.initFrom(this);
        focusMark.rect = rect().adjusted(1, 1, -1, -1);
        focusMark.backgroundColor = Qt::white;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focusMark, &painter, this);
    }
}

// The grid's line controls are drawn here, in whole device pixels: each
// line its width times the screen scale, rounded, from the device pixel
// nearest its edge. Drawn by the lines themselves, at a fractional scale
// their edges would fall between device pixels and lines of one width would
// come out one or two pixels wide by where they stand.
void ChartCanvas::paintGridLines(QPainter &painter) const
{
    const qreal ratio = devicePixelRatioF();
    const auto span = [ratio](int start, int length) {
        const qreal first = std::round(start * ratio);
        return std::make_pair(first / ratio, std::max(1.0, std::round(length * ratio)) / ratio);
    };
    for (const GridLine *line : findChildren<GridLine *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!line->isVisibleTo(this))
            continue;
        const auto [left, width] = span(line->x(), line->width());
        const auto [top, height] = span(line->y(), line->height());
        painter.fillRect(QRectF(left, top, width, height), line->color());
    }
}

// The picture has one pixel per device pixel, so that curves stay sharp on
// high-DPI screens. Every view clears the canvas first, so a move to a screen
// of another resolution is picked up by the next view.
void ChartCanvas::matchImageToScreen()
{
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels = (QSizeF(size()) * ratio).toSize();
    if (m_image.size() == devicePixels && m_image.devicePixelRatio() == ratio)
        return;
    m_image = QImage(devicePixels, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(Qt::white);
}

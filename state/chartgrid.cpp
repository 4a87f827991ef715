#include "state/chartgrid.h"

#include "state/valuetypes.h"

#include <QDate>
#include <QtMath>

#include <cmath>

namespace chartGrid {

QPoint canvasToPixels(const CanvasScale &scale, double x, double y)
{
    // The pixel that holds the point; the tolerance keeps a corner that lands
    // on a pixel edge from slipping into the pixel before it by a rounding error.
    constexpr double tolerance = 1e-6;
    return QPoint(static_cast<int>(std::floor(x * scale.pixelsPerUnitX() + tolerance)),
                  static_cast<int>(std::floor(y * scale.pixelsPerUnitY() + tolerance)));
}

std::optional<int> dayOfMonth(double targetDay, int offset)
{
    const QDate date = modBiorhythm::fromDaySerial(targetDay + offset);
    if (!date.isValid())
        return std::nullopt;
    return date.day();
}

GridPlaces gridPlaces(double targetDay, const CanvasScale &scale, TextExtent hundred, TextExtent zero)
{
    const double W = scale.width;
    const double H = scale.height;
    GridPlaces places;
    places.axisY = H / 2;
    places.targetX = W / 2;

    // The day labels stand at fixed places that meet the target-day line only
    // on a canvas 28 units wide; the first label after the line sits 0.14
    // lower than the rest, as designed.
    places.nextDayTopLeft[0] = QPointF(14.2, 0.14);
    places.nextDay[0] = dayOfMonth(targetDay, 1);
    for (int k = 1; k < dayLabelsPerSide; ++k) {
        places.nextDayTopLeft[k] = QPointF(places.nextDayTopLeft[k - 1].x() + 1, 0.0);
        places.nextDay[k] = dayOfMonth(targetDay, k + 1);
    }
    places.prevDayTopLeft[dayLabelsPerSide - 1] = QPointF(13.2, 0.14);
    places.prevDay[dayLabelsPerSide - 1] = dayOfMonth(targetDay, -1);
    for (int k = dayLabelsPerSide - 2; k >= 0; --k) {
        places.prevDayTopLeft[k] = QPointF(places.prevDayTopLeft[k + 1].x() - 1, 0.14);
        places.prevDay[k] = dayOfMonth(targetDay, -(dayLabelsPerSide - k));
    }

    places.nextLineX[0] = places.targetX + 1;
    places.prevLineX[0] = places.targetX - 1;
    for (int k = 1; k < linesPerSide; ++k) {
        places.nextLineX[k] = places.nextLineX[k - 1] + 1;
        places.prevLineX[k] = places.prevLineX[k - 1] - 1;
    }

    places.least = QString::number(-(W / 2));
    places.most = QString::number(W / 2);

    // The text width sets the top and the text height the left: this keeps
    // "100%" near the top right corner and "0%" just under the axis at the
    // right edge.
    places.hundredTopLeft = QPointF(W - hundred.height + 0.01, H / 2 + hundred.width / 2 - 10);
    places.zeroTopLeft = QPointF(W - zero.height + 0.5, H / 2 + zero.width / 2);
    return places;
}

int centredOver(int canvasLeft, int canvasWidth, int labelWidth)
{
    return qRound(canvasLeft + canvasWidth / 2.0 - labelWidth / 2.0);
}

} // namespace chartGrid

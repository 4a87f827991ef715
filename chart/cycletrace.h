#pragma once
// The curve of one biorhythm cycle, traced with parabolic arcs.
//
// The extremes (peaks on the top edge, troughs on the bottom edge) are placed
// exactly from the days lived, and each half period between two midline
// crossings is one parabola drawn point by point, 0.01 day apart. The tracer
// hands every point, in canvas units, to a sink: the chart canvas plots it,
// tests record it. Nothing is kept between calls.

#include <QtGlobal>

namespace cycleTrace {

constexpr double pointStep = 0.01;

// One arc: the parabola with its vertex at (vertexX, vertexY) that meets the
// midline of a canvas `canvasHeight` high at vertexX +- (endX - vertexX).
template <typename Sink>
void Parabola(double vertexX, double vertexY, double endX, float canvasHeight, Sink &&plot)
{
    const double mid = static_cast<double>(canvasHeight) / 2.0;
    const double halfWidth = endX - vertexX;
    const double k = (mid - vertexY) / (halfWidth * halfWidth);
    const double end = endX;
    for (double x = vertexX - halfWidth; x <= end; x += pointStep) {
        const double dx = x - vertexX;
        plot(static_cast<float>(x), static_cast<float>(k * dx * dx + vertexY));
    }
}

// The whole curve of a cycle of `period` days across a canvas of
// canvasWidth x canvasHeight units, for a person who has lived `daysLived`
// days on the target day at canvasWidth / 2 (negative before the birth).
template <typename Sink>
void TraceCycle(qint64 daysLived, int period, float canvasWidth, float canvasHeight, Sink &&plot)
{
    const double P = period;
    // The remainder keeps the sign of daysLived: -5 days in a 23-day cycle is -5.
    const qint64 phase = daysLived % period;
    // The wave peaks where (daysLived + t) mod P = P / 4, t days from the target day.
    double x = canvasWidth / 2.0 - (static_cast<double>(phase) - P / 4.0);
    while (x > 0)
        x -= P;
    x -= P / 2.0; // the trough before the last peak at or left of the left edge
    while (static_cast<float>(x) < canvasWidth) {
        x += P / 2.0;
        if (x + P / 4.0 >= 0)
            Parabola(x, 0.0, x + P / 4.0, canvasHeight, plot);
        x += P / 2.0;
        if (x + P / 4.0 >= 0)
            Parabola(x, canvasHeight, x + P / 4.0, canvasHeight, plot);
    }
}

} // namespace cycleTrace

#pragma once
// The curve of one biorhythm cycle, traced with parabolic arcs.
//
// The extremes (peaks on the top edge, troughs on the bottom edge) are placed
// exactly from the days lived, and each half period between two midline
// crossings is one parabola drawn point by point, 0.01 day apart. The tracer
// hands every point, in canvas units, to a sink: the chart canvas plots it,
// tests record it. Nothing is kept between calls.

#include <QtGlobal>

#include <cmath>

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

// One half period of a curve: the parabola through the extreme at
// (vertexX, vertexY) that meets the midline at vertexX +- (endX - vertexX).
struct Arc
{
    double vertexX;
    double vertexY;
    double endX;
};

// The arcs of a cycle of `period` days across a canvas of canvasWidth x
// canvasHeight units, for a person who has lived `daysLived` days on the
// target day at canvasWidth / 2 (negative before the birth), from the left
// edge to the right: peaks on the top edge, troughs on the bottom edge.
template <typename ArcSink>
void CycleArcs(qint64 daysLived, int period, float canvasWidth, float canvasHeight, ArcSink &&arc)
{
    const double P = period;
    // The remainder keeps the sign of daysLived: -5 days in a 23-day cycle is -5.
    const qint64 phase = daysLived % period;
    // The wave peaks where (daysLived + t) mod P = P / 4, t days from the target day.
    double x = canvasWidth / 2.0 - (static_cast<double>(phase) - P / 4.0);
    while (x > 0)
        x -= P;
    x -= P / 2.0; // the trough before the last peak at or left of the left edge
    // Arcs that end left of the canvas are skipped; on the right the last
    // trough may lie wholly beyond the edge.
    while (static_cast<float>(x) < canvasWidth) {
        x += P / 2.0;
        if (x + P / 4.0 >= 0)
            arc(Arc{x, 0.0, x + P / 4.0});
        x += P / 2.0;
        if (x + P / 4.0 >= 0)
            arc(Arc{x, static_cast<double>(canvasHeight), x + P / 4.0});
    }
}

// The whole curve of a cycle, point by point.
template <typename Sink>
void TraceCycle(qint64 daysLived, int period, float canvasWidth, float canvasHeight, Sink &&plot)
{
    CycleArcs(daysLived, period, canvasWidth, canvasHeight, [canvasHeight, &plot](const Arc &arc) {
        Parabola(arc.vertexX, arc.vertexY, arc.endX, canvasHeight, plot);
    });
}

// Where the curve stands on the target day, from -100 (the bottom edge) to
// 100 (the top edge), rounded to a whole number: what the chart shows at its
// target-day line, read from the same arcs that draw it.
inline int levelOnTargetDay(qint64 daysLived, int period)
{
    constexpr float width = 28.0f;
    constexpr float height = 2.0f;
    const double target = width / 2.0;
    double level = 0.0;
    CycleArcs(daysLived, period, width, height, [&](const Arc &arc) {
        const double halfWidth = arc.endX - arc.vertexX;
        const double dx = target - arc.vertexX;
        if (dx < -halfWidth || dx > halfWidth)
            return;
        const double y = (1.0 - arc.vertexY) / (halfWidth * halfWidth) * dx * dx + arc.vertexY;
        level = (1.0 - y) * 100.0;
    });
    return static_cast<int>(std::lround(level));
}

} // namespace cycleTrace

#pragma once
// Where the grid of the chart canvas goes, computed without a window.
//
// The canvas is addressed in its own units: 28 across (one per day, the
// target day at 14), 23.474 down (+100 % at the top, 0 % on the midline,
// -100 % at the bottom). gridPlaces() gives every line position, label corner
// and day number for one target day; frmBio::PositionGrid() applies them to
// the canvas's child controls. canvasToPixels() turns canvas units into the
// canvas's pixels.

#include <QPointF>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

namespace chartGrid {

constexpr int linesPerSide = 13;
constexpr int dayLabelsPerSide = 14;

// The canvas's user scale over its size in pixels.
struct CanvasScale
{
    float width = 28.0f;
    float height = 23.474f;
    QSize pixels;

    double pixelsPerUnitX() const { return pixels.width() / static_cast<double>(width); }
    double pixelsPerUnitY() const { return pixels.height() / static_cast<double>(height); }
};

// The canvas pixel that holds the point (x, y) given in canvas units.
QPoint canvasToPixels(const CanvasScale &scale, double x, double y);

// A text's extent as the canvas measures it, in canvas units.
struct TextExtent
{
    double width = 0;  // x units
    double height = 0; // y units
};

struct GridPlaces
{
    double axisY = 0;       // lnHor, from x = 0 to the width
    double targetX = 0;     // lnVert, from y = 0 to the height
    std::array<double, linesPerSide> nextLineX{}; // lnVertNext(k)
    std::array<double, linesPerSide> prevLineX{}; // lnVertPre(k)
    std::array<QPointF, dayLabelsPerSide> nextDayTopLeft{}; // lblNextDay(k)
    std::array<QPointF, dayLabelsPerSide> prevDayTopLeft{}; // lblPrevDay(k)
    // Days of the month; empty where the date lies outside the calendar, so
    // that the label keeps what it showed.
    std::array<std::optional<int>, dayLabelsPerSide> nextDay{};
    std::array<std::optional<int>, dayLabelsPerSide> prevDay{};
    QString least; // lblLeast
    QString most;  // lblMost
    QPointF hundredTopLeft; // lblPercent(0), "100%"
    QPointF zeroTopLeft;    // lblPercent(1), "0%"
};

// The day of the month `offset` days from the target day.
std::optional<int> dayOfMonth(double targetDay, int offset);

GridPlaces gridPlaces(double targetDay, const CanvasScale &scale, TextExtent hundred, TextExtent zero);

// The left edge, in the window's pixels, that centres a label of
// `labelWidth` over the canvas.
int centredOver(int canvasLeft, int canvasWidth, int labelWidth);

} // namespace chartGrid

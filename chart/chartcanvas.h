#pragma once

#include "state/chartgrid.h"

#include <QImage>
#include <QWidget>

#include <cmath>

// The chart's drawing surface, picBiorhythm: a white canvas addressed in its
// own units (chartGrid::CanvasScale) that keeps what is plotted on it in an
// image at the screen's resolution and only copies that image when painted.
// Clearing it erases the picture and leaves its child controls (the grid)
// alone. Tab stops on it (a focus mark shows it), and a screen reader finds
// it as one chart, read from its name and description, without the grid.
class QPainter;

class ChartCanvas : public QWidget
{
    Q_OBJECT

public:
    // Plots points given in canvas units straight into the image's pixels;
    // points off the canvas are dropped. On a screen scaled above 1 the pen
    // is as wide as a grid line there (the scale, rounded, in device pixels)
    // and each point is joined to the one before, so that the curve is as
    // heavy as the grid and has no gaps; at a scale of 1 each point is one
    // pixel. A plotter exists only for the length of one plot() call and
    // cannot be copied out of it, so it never outlives the image it writes
    // into.
    class Plotter
    {
    public:
        Plotter(const Plotter &) = delete;
        Plotter &operator=(const Plotter &) = delete;

        void operator()(float x, float y) const
        {
            const float px = x * m_unitX;
            const float py = y * m_unitY;
            if (!(px >= 0.0f && px < m_width && py >= 0.0f && py < m_height)) {
                m_joined = false;
                return;
            }
            if (m_pen > 1) {
                drawHeavy(px, py);
                return;
            }
            const int column = static_cast<int>(px);
            const int row = static_cast<int>(py);
            reinterpret_cast<QRgb *>(m_bits + row * m_bytesPerLine)[column] = m_color;
        }

    private:
        friend class ChartCanvas;
        Plotter(QImage &image, float scaleWidth, float scaleHeight, QRgb color);
        void drawHeavy(float px, float py) const;
        void stamp(float px, float py) const;

        uchar *const m_bits;
        const qsizetype m_bytesPerLine;
        const float m_width;
        const float m_height;
        const float m_unitX;
        const float m_unitY;
        const QRgb m_color;
        const int m_pen;
        // The last point drawn, to join the next one to.
        mutable bool m_joined = false;
        mutable float m_lastX = 0.0f;
        mutable float m_lastY = 0.0f;
    };

    explicit ChartCanvas(QWidget *parent = nullptr);

    chartGrid::CanvasScale scale() const { return {m_scaleWidth, m_scaleHeight, size()}; }
    void setScaleWidth(float width);

    // Erases the picture; the child controls stay.
    void clear();

    // Calls trace(plotter) with a plotter of that colour: what it plots goes
    // onto the picture. `trace` must leave the canvas itself alone.
    template <typename Trace>
    void plot(QRgb color, Trace &&trace)
    {
        matchImageToScreen();
        update();
        const Plotter plotter(m_image, m_scaleWidth, m_scaleHeight, color);
        trace(plotter);
    }

    // Text extent in canvas units, in the canvas's own font.
    chartGrid::TextExtent textExtent(const QString &text) const;

    const QImage &picture() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void matchImageToScreen();
    void paintGridLines(QPainter &painter) const;

    float m_scaleWidth = chartGrid::CanvasScale().width;
    float m_scaleHeight = chartGrid::CanvasScale().height;
    QImage m_image;
};

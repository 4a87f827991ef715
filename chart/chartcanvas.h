#pragma once

#include "chartgrid.h"

#include <QImage>
#include <QWidget>

#include <cmath>

// The chart's drawing surface, picBiorhythm: a white canvas addressed in its
// own units (chartGrid::CanvasScale) that keeps what is plotted on it in an
// image at the screen's resolution and only copies that image when painted.
// Clearing it erases the picture and leaves its child controls (the grid)
// alone.
class QPainter;

class ChartCanvas : public QWidget
{
    Q_OBJECT

public:
    // Plots points given in canvas units straight into the image's pixels;
    // points off the canvas are dropped.
    class Plotter
    {
    public:
        void operator()(float x, float y) const
        {
            const float px = x * m_unitX;
            const float py = y * m_unitY;
            if (!(px >= 0.0f && px < m_width && py >= 0.0f && py < m_height))
                return;
            const int column = static_cast<int>(px);
            const int row = static_cast<int>(py);
            reinterpret_cast<QRgb *>(m_bits + row * m_bytesPerLine)[column] = m_color;
        }

    private:
        friend class ChartCanvas;
        uchar *m_bits = nullptr;
        qsizetype m_bytesPerLine = 0;
        float m_width = 0;
        float m_height = 0;
        float m_unitX = 0;
        float m_unitY = 0;
        QRgb m_color = 0;
    };

    explicit ChartCanvas(QWidget *parent = nullptr);

    chartGrid::CanvasScale scale() const { return {m_scaleWidth, m_scaleHeight, size()}; }
    void setScaleWidth(float width);

    // Erases the picture; the child controls stay.
    void clear();
    Plotter plotter(QRgb color);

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

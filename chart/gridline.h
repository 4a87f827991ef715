#pragma once

#include <QWidget>

// A line control of the chart grid: a thin strip of one colour on the canvas.
// The canvas draws it (ChartCanvas::paintGridLines), in whole device pixels;
// the control itself paints nothing and covers nothing, so that the canvas
// does not have to cut every line out of the region it repaints.
class GridLine : public QWidget
{
    Q_OBJECT

public:
    explicit GridLine(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }

private:
    QColor m_color = Qt::black;
};

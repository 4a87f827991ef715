/*
 * Stores a grid line's colour; a change repaints its area, widened by one pixel, on the parent.
 */
#include "chart/gridline.h"

GridLine::GridLine(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GridLine::setColor(const QColor &color)
{
    m_color = color;
    if (parentWidget())
        parentWidget()->update(geometry().adjusted(-1, -1, 1, 1));
}

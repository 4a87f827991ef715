#include "gridline.h"

#include <QPainter>

GridLine::GridLine(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GridLine::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void GridLine::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_color);
}

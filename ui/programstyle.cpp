/*
 * Paints the focus ring, the option circle and the check box itself, from the option's rect and
 * palette and with a pen one grid line wide. Every other primitive and control comes from the
 * wrapped style. A push button gets the ring drawn on top of the style's own drawing, and only
 * while it has the focus after a keyboard focus change. The two toolbar extension icons are built
 * from the wrapped style inside a lambda.
 */
#include "ui/programstyle.h"

#include "resources/deferredicon.h"
#include "ui/look.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>

namespace {

// A line as wide as a grid line: the screen scale, rounded, in device pixels.
qreal lineWidth(const QPainter *painter)
{
    // Without a paint device, a ratio of 1 is assumed.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // For example, at a ratio of 1.5 the width is round(1.5) = 2 device pixels, which is 1.33
    // logical; it is never less than one device pixel.
    return std::max(1.0, std::round(ratio)) / ratio;
}

QColor blackOrWhiteOn(const QColor &background)
{
    // Mid grey 0x808080 has a luminance of about 0.216, giving 5.3 against black and 3.9 against
    // white, so black is chosen; ties also go to black.
    return look::contrastRatio(Qt::black, background) >= look::contrastRatio(Qt::white, background) ? Qt::black
                                                                                                   : Qt::white;
}

void drawFocusMark(const QStyleOption *option, QPainter *painter)
{
    const auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option);
    // Uses the background the caller filled in, as drawControl does with the button colour, and
    // otherwise the palette's window colour.
    const QColor background = focus && focus->backgroundColor.isValid()
        ? focus->backgroundColor
        : option->palette.color(QPalette::Window);
    const qreal width = lineWidth(painter);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(blackOrWhiteOn(background), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    // Inset by half a pen width, because the stroke is centred on the path and must stay inside
    // the rect.
    painter->drawRect(QRectF(option->rect).adjusted(width / 2, width / 2, -width / 2, -width / 2));
    painter->restore();
}

void drawOptionCircle(const QStyleOption *option, QPainter *painter)
{
    const qreal width = lineWidth(painter);
    const qreal side = std::min(option->rect.width(), option->rect.height());
    // The largest square that fits the indicator rect, inset by half a pen and built at the
    // origin.
    const QRectF circle = QRectF(QPointF(), QSizeF(side, side)).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    const QPointF centre = QRectF(option->rect).center();
    const QPalette &palette = option->palette;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Moves the circle's centre onto the rect's centre; in a 13 by 20 rect the side is 13 and the
    // circle starts 3.5 below the top.
    painter->translate(centre - circle.center());
    painter->setPen(QPen(palette.color(QPalette::WindowText), width));
    // When pressed, the inside takes the button colour; otherwise it takes the box (Base) colour.
    painter->setBrush(palette.color(option->state & QStyle::State_Sunken ? QPalette::Button : QPalette::Base));
    painter->drawEllipse(circle);
    if (option->state & QStyle::State_On) {
        // A dot 0.4 of the side across: 5.2 on a side of 13.
        const qreal radius = side * 0.2;
        painter->setPen(Qt::NoPen);
        painter->setBrush(palette.color(QPalette::Text));
        painter->drawEllipse(circle.center(), radius, radius);
    }
    painter->restore();
}

// A check box drawn as the option circles are: its frame in the text's
// colour (a style's own light grey frame stands too little from white), the
// check mark in the field's text colour.
void drawCheckBox(const QStyleOption *option, QPainter *painter)
{
    const qreal width = lineWidth(painter);
    const qreal side = std::min(option->rect.width(), option->rect.height());
    QRectF box(QPointF(), QSizeF(side, side));
    // A square of the rect's shorter side, centred in the rect.
    box.moveCenter(QRectF(option->rect).center());
    const QPalette &palette = option->palette;
    painter->save();
    // The frame is drawn without antialiasing, like the focus ring; the mark drawn after it is
    // smoothed.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(palette.color(QPalette::WindowText), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(palette.color(option->state & QStyle::State_Sunken ? QPalette::Button : QPalette::Base));
    painter->drawRect(box.adjusted(width / 2, width / 2, -width / 2, -width / 2));
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The mark's pen is at least an eighth of the side: 2 on a side of 16.
    painter->setPen(QPen(palette.color(QPalette::Text), std::max(width, side / 8), Qt::SolidLine, Qt::RoundCap,
                         Qt::RoundJoin));
    // Maps fractions of the box to points, so at(0.5, 0.5) is its centre.
    const auto at = [&box](qreal x, qreal y) { return box.topLeft() + QPointF(x * box.width(), y * box.height()); };
    if (option->state & QStyle::State_On) {
        const QPointF tick[] = {at(0.22, 0.52), at(0.42, 0.72), at(0.78, 0.28)};
        painter->drawPolyline(tick, int(std::size(tick)));
    } else if (option->state & QStyle::State_NoChange) {
        painter->drawLine(at(0.25, 0.5), at(0.75, 0.5));
    }
    painter->restore();
}

} // namespace

// Wraps whatever style the application uses at the moment this is constructed.
ProgramStyle::ProgramStyle()
    : QProxyStyle(QApplication::style())
{
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    switch (element) {
    case PE_FrameFocusRect:
        // A style may leave the mark out after a mouse click (Fusion does);
        // so does the program.
        if (option->state & State_KeyboardFocusChange)
            drawFocusMark(option, painter);
        // Returns in either case, so the wrapped style never draws a ring of its own as well.
        return;
    case PE_IndicatorRadioButton:
        drawOptionCircle(option, painter);
        return;
    case PE_IndicatorCheckBox:
        drawCheckBox(option, painter);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    // The style paints the button first; the ring then goes on top of it.
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus) || !(option->state & State_KeyboardFocusChange))
        return;
    QStyleOptionFocusRect focus;
    // Copies the shared option fields (state, palette, rect and so on) through the base class's
    // assignment.
    focus.QStyleOption::operator=(*option);
    focus.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
    // Sets the button face as the background, so black or white is chosen against the button's own
    // colour.
    focus.backgroundColor = option->palette.color(QPalette::Button);
    drawFocusMark(&focus, painter);
}

// Every menu bar makes its overflow button, with its icon, though a window
// whose menus fit never shows it; the style would read the icon's picture
// at once, and the first picture read has Qt look through every image
// format plugin installed.
QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // Any icon other than the two toolbar extension buttons comes straight from the wrapped style.
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // A QPointer, so that if the base style is gone when the lambda runs, an empty icon is
    // returned.
    const QPointer<QStyle> base = baseStyle();
    return QIcon(new DeferredIconEngine([base, icon] { return base ? base->standardIcon(icon) : QIcon(); }));
}

void ProgramStyle::useForApplication()
{
    // Checks first, so that a second call does not wrap the program's style in another one;
    // QApplication takes ownership of the new style.
    if (!qobject_cast<ProgramStyle *>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle);
}

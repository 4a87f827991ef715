#pragma once
// Contrast measured in what a widget draws, as WCAG measures it: the ratio
// of two colours' relative luminances (each plus 0.05), 1 to 21.

#include <QColor>
#include <QImage>
#include <QRect>

class QWidget;

// The colour most of `box` (in logical pixels of `picture`) shows.
QColor commonestColour(const QImage &picture, const QRect &box);

// The contrast of the pixel of `box` that stands out most from `behind`.
double strongestContrast(const QImage &picture, const QRect &box, const QColor &behind);

// How many device pixels of `box` stand at least `ratio` from `behind`.
int pixelsStandingOut(const QImage &picture, const QRect &box, const QColor &behind, double ratio = 3.0);

// How many device pixels turn into a colour at least `ratio` from the one
// they had, between two pictures of one size.
int pixelsChanged(const QImage &before, const QImage &after, double ratio = 3.0);

// The widget as drawn, in device pixels.
QImage drawn(QWidget *widget);

// How many device pixels of `widget`, drawn before and after `change`, turn
// into a colour at least `ratio` from the one they had: what the change
// shows (a focus mark, a check mark).
template <typename Change>
int pixelsChangedBy(QWidget *widget, Change change, double ratio = 3.0)
{
    const QImage before = drawn(widget);
    change();
    return pixelsChanged(before, drawn(widget), ratio);
}

#pragma once
// A designed box, given in 1/1440 inch, in device-independent pixels
// (15 to the pixel), worked out here on its own rather than by the
// program's helper, so that a test of a layout also checks the conversion.

#include <QRect>
#include <QtMath>

inline QRect twips(int left, int top, int width, int height)
{
    return QRect(qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0), qRound(height / 15.0));
}

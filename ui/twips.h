#pragma once
// Window layouts are designed in 1/1440 inch; 15 of those make one
// device-independent pixel, and Qt scales pixels for high-DPI screens.

#include <QRect>
#include <QtMath>

namespace formStyle {

constexpr double twipsPerPixel = 15.0;

inline int twipsToPixels(double twips)
{
    return qRound(twips / twipsPerPixel);
}

inline QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

} // namespace formStyle

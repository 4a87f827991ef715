/*
 * Builds the program's fonts and measures colour contrast. contrastRatio linearises each sRGB
 * channel, weights the channels into a relative luminance and compares the two luminances.
 * dayLineColour keeps a colour's hue and saturation and steps its HSL lightness one unit at a time
 * until the contrast test passes.
 */
#include "ui/look.h"

#include <algorithm>
#include <cmath>

namespace look {

QFont designFont(const QString &family, double points, bool bold, bool underline)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

double contrastRatio(const QColor &first, const QColor &second)
{
    const auto luminance = [](const QColor &color) {
        const auto linear = [](double channel) {
            // Undoes the sRGB gamma: channels up to 0.04045 are near linear, and 0.5 becomes about
            // 0.214.
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
    };
    const double one = luminance(first);
    const double other = luminance(second);
    // The order of the arguments does not matter: white against black gives (1 + 0.05) / (0 +
    // 0.05) = 21.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor dayLineColour(const QColor &frame)
{
    QColor line = frame.toHsl();
    const int hue = line.hslHue();
    const int saturation = line.hslSaturation();
    int lightness = line.lightness();
    // Darkens until white stands 3:1 away, then lightens while black stands under 3:1; lightness
    // stays within 0 to 255.
    while (lightness > 0 && contrastRatio(line, Qt::white) < 3.0)
        line = QColor::fromHsl(hue, saturation, --lightness);
    while (lightness < 255 && contrastRatio(line, Qt::black) < 3.0)
        line = QColor::fromHsl(hue, saturation, ++lightness);
    return line.toRgb();
}

} // namespace look

/*
 * Measures what a widget draws. drawn grabs the widget into an RGB32 image. The box functions
 * first turn a logical-pixel box into device pixels and cut it to the image, then scan it for its
 * commonest colour, its strongest contrast against a background, or how many pixels reach a given
 * contrast. pixelsChanged compares two pictures pixel by pixel. Every contrast comes from
 * look::contrastRatio.
 */
#include "support/contrastchecks.h"

#include "ui/look.h"

#include <QHash>
#include <QWidget>

#include <algorithm>

namespace {

QRect devicePixels(const QImage &picture, const QRect &box)
{
    // For example, at ratio 2 a box at (3,4) of size 10x5 becomes (6,8) of size 20x10.
    const qreal ratio = picture.devicePixelRatio();
    return QRect((QPointF(box.topLeft()) * ratio).toPoint(), (QSizeF(box.size()) * ratio).toSize())
        .intersected(picture.rect());
}

} // namespace

QColor commonestColour(const QImage &picture, const QRect &box)
{
    const QRect area = devicePixels(picture, box);
    QHash<QRgb, int> shown;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++shown[picture.pixel(x, y)];
    }
    // A box wholly outside the picture gives an invalid QColor.
    if (shown.isEmpty())
        return QColor();
    // When two colours tie, the one returned depends on the hash's iteration order.
    return QColor(std::max_element(shown.cbegin(), shown.cend()).key());
}

double strongestContrast(const QImage &picture, const QRect &box, const QColor &behind)
{
    const QRect area = devicePixels(picture, box);
    // Starts at 1, the lowest ratio there is, so an empty box gives 1.
    double most = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            most = std::max(most, look::contrastRatio(picture.pixelColor(x, y), behind));
    }
    return most;
}

int pixelsStandingOut(const QImage &picture, const QRect &box, const QColor &behind, double ratio)
{
    const QRect area = devicePixels(picture, box);
    int standing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            standing += look::contrastRatio(picture.pixelColor(x, y), behind) >= ratio;
    }
    return standing;
}

int pixelsChanged(const QImage &before, const QImage &after, double ratio)
{
    // -1 marks pictures of different sizes, which cannot be compared pixel by pixel.
    if (before.size() != after.size())
        return -1;
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const QRgb was = before.pixel(x, y);
            const QRgb is = after.pixel(x, y);
            // A pixel counts only if its colour differs and the old and new colours are at least
            // `ratio` apart.
            changed += was != is && look::contrastRatio(QColor(was), QColor(is)) >= ratio;
        }
    }
    return changed;
}

QImage drawn(QWidget *widget)
{
    // Converting to RGB32 puts both grabs in one format, so equal colours compare equal in
    // pixelsChanged.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

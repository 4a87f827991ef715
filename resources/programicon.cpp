#include "resources/programicon.h"

#include "resources/deferredicon.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

#include <png.h>

namespace {

constexpr int renderedSizes[] = {VOREL_ICON_SIZES};
// Up to the size a task bar or window switcher shows a window's icon at (an
// X11 window gets every size at once); the larger ones are for the icon theme.
constexpr int largestWindowIcon = 128;

// One of the PNGs carried in the program, read by libpng: through Qt's image
// reader the first picture would have Qt look through every image format
// plugin installed first.
QImage decodedIcon(int size)
{
    QFile file(QStringLiteral(":/icon-%1.png").arg(size));
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray bytes = file.readAll();
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.constData(), static_cast<size_t>(bytes.size())))
        return QImage();
    // QImage's 0xAARRGGBB words, byte by byte in memory.
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_ARGB32);
    if (image.isNull()
        || !png_image_finish_read(&png, nullptr, image.bits(), static_cast<png_int_32>(image.bytesPerLine()),
                                  nullptr)) {
        png_image_free(&png);
        return QImage();
    }
    return image;
}

QList<int> windowIconSizes()
{
    QList<int> sizes;
    for (const int size : renderedSizes) {
        if (size <= largestWindowIcon)
            sizes << size;
    }
    return sizes;
}

// Each picture is read once, whichever window asks first.
QIcon decodedProgramIcon()
{
    static const QList<QImage> images = [] {
        QList<QImage> decoded;
        for (const int size : windowIconSizes())
            decoded << decodedIcon(size);
        return decoded;
    }();
    QIcon icon;
    for (const QImage &image : images) {
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

QIcon programIcon()
{
    QList<QSize> sizes;
    for (const int size : windowIconSizes())
        sizes << QSize(size, size);
    return QIcon(new DeferredIconEngine(decodedProgramIcon, sizes));
}

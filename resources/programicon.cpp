#include "resources/programicon.h"

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {VOREL_ICON_SIZES})
        icon.addFile(QStringLiteral(":/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

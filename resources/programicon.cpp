#include "programicon.h"

QIcon programIcon()
{
    return QIcon(QStringLiteral(":/vorel-biorhythm.svg"));
}

#include "state/webpages.h"

namespace modHelp {

const QString productFolderAddress = QStringLiteral("https://www.halvexsoftwares.com/vorel-biorhythm/");
const QString programTitle = QStringLiteral("Vorel Biorhythm Compatibility");
const QString windowCaption = programTitle + QStringLiteral(" v" VOREL_VERSION);

QUrl pageAddress(const QString &pageKey)
{
    return QUrl(productFolderAddress + QStringLiteral("ssd.php?page=") + pageKey);
}

} // namespace modHelp

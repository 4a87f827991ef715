/*
 * Builds a page address by appending a page key to the page script's query in the product folder.
 */
#include "state/webpages.h"

namespace webPages {

const QString productFolderAddress = QStringLiteral("https://www.halvexsoftwares.com/vorel-biorhythm/");

QUrl pageAddress(const QString &pageKey)
{
    return QUrl(productFolderAddress + QStringLiteral("ssd.php?page=") + pageKey);
}

} // namespace webPages

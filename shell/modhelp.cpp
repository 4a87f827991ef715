/*
 * Builds page-script addresses under the product folder from a page key, and opens them in the
 * user's browser.
 */
#include "modhelp.h"

#include <QDesktopServices>

namespace modHelp {

QUrl pageAddress(const QString &pageKey)
{
    return QUrl(productFolderAddress + QStringLiteral("ssd.php?page=") + pageKey);
}

void OpenWebPage(const QString &pageKey)
{
    QDesktopServices::openUrl(pageAddress(pageKey));
}

} // namespace modHelp

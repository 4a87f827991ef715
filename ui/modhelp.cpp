/*
 * Opens the page of a key through the desktop, reporting nothing back.
 */
#include "ui/modhelp.h"

#include "state/webpages.h"

#include <QDesktopServices>

namespace modHelp {

void OpenWebPage(const QString &pageKey)
{
    QDesktopServices::openUrl(pageAddress(pageKey));
}

} // namespace modHelp

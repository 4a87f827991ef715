#include "ui/webbrowser.h"

#include "state/webpages.h"

#include <QDesktopServices>

namespace webBrowser {

void OpenWebPage(const QString &pageKey)
{
    QDesktopServices::openUrl(webPages::pageAddress(pageKey));
}

} // namespace webBrowser

/*
 * Opens addresses through the desktop's URL handler; when that fails, shows a warning whose text
 * can be selected, naming the address.
 */
#include "ui/webbrowser.h"

#include "state/webpages.h"
#include "ui/messagebox.h"

#include <QDesktopServices>
#include <QUrl>

namespace webBrowser {

bool OpenAddress(const QUrl &address, QWidget *window)
{
    if (QDesktopServices::openUrl(address))
        return true;
    messageBox::showMessage(window, QMessageBox::Warning,
                            QStringLiteral("No web browser could open %1").arg(address.toString()),
                            QMessageBox::Ok, messageBox::Text::Selectable);
    // Returned only after the user has closed the modal warning.
    return false;
}

bool OpenWebPage(const QString &pageKey, QWidget *window)
{
    // Looks up the key's address first, then opens it.
    return OpenAddress(webPages::pageAddress(pageKey), window);
}

} // namespace webBrowser

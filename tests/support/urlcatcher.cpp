/*
 * Registers itself with QDesktopServices as the handler for https, so opening such an address
 * calls open() instead of a browser, and removes the handler on destruction. addresses() gives the
 * recorded urls as strings.
 */
#include "support/urlcatcher.h"

#include <QDesktopServices>

UrlCatcher::UrlCatcher(QObject *parent)
    : QObject(parent)
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
}

UrlCatcher::~UrlCatcher()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

QStringList UrlCatcher::addresses() const
{
    QStringList texts;
    for (const QUrl &url : urls)
        texts << url.toString();
    return texts;
}

void UrlCatcher::open(const QUrl &url)
{
    urls.append(url);
}

#pragma once
// Opens the maker's web pages (addresses in state/webpages.h).

#include <QString>

namespace webBrowser {

// Opens the page in the user's browser; whether that works is not looked at.
void OpenWebPage(const QString &pageKey);

} // namespace webBrowser

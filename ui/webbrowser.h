#pragma once
// Opens the maker's web pages (addresses in state/webpages.h), and any
// address the program makes (the referral), in the user's browser.

#include <QString>

class QUrl;
class QWidget;

namespace webBrowser {

// Opens the address; where no browser could open it, says so over `window`
// (or on its own, without one), naming the address for the user to copy.
// Whether it was opened.
bool OpenAddress(const QUrl &address, QWidget *window);

// Opens the page of that key, as OpenAddress() does.
bool OpenWebPage(const QString &pageKey, QWidget *window);

} // namespace webBrowser

#pragma once
// The addresses of the maker's web pages.
//
// Every link of every window opens one page of one page script, chosen by a
// page key; pageAddress() builds the address and webBrowser::OpenWebPage()
// (ui/webbrowser.h) opens it.

#include <QString>
#include <QUrl>

namespace webPages {

// Scheme, host and folder of this product on the maker's site.
extern const QString productFolderAddress;

QUrl pageAddress(const QString &pageKey);

} // namespace webPages

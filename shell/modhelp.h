#pragma once
// The program's links to its maker's web site, and its window titles.
//
// Every link of every window opens one page of one page script, chosen by a
// page key, through OpenWebPage(). The address is built by pageAddress(),
// which tests check without a browser.

#include <QString>
#include <QUrl>

namespace modHelp {

// Scheme, host and folder of this product on the maker's site.
inline const QString productFolderAddress = QStringLiteral("https://www.halvexsoftwares.com/vorel-biorhythm/");

inline const QString programTitle = QStringLiteral("Vorel Biorhythm Compatibility");
inline const QString windowCaption = QStringLiteral("Vorel Biorhythm Compatibility v1.20");

QUrl pageAddress(const QString &pageKey);

// Opens the page in the user's browser; whether that works is not looked at.
void OpenWebPage(const QString &pageKey);

} // namespace modHelp

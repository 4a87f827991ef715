#pragma once
// The program's names and the addresses of its maker's web pages.
//
// Every link of every window opens one page of one page script, chosen by a
// page key; pageAddress() builds the address and modHelp::OpenWebPage()
// (ui/modhelp.h) opens it.

#include <QString>
#include <QUrl>

namespace modHelp {

// Scheme, host and folder of this product on the maker's site.
extern const QString productFolderAddress;

extern const QString programTitle;
// The title with the version, as every window shows it.
extern const QString windowCaption;

QUrl pageAddress(const QString &pageKey);

} // namespace modHelp

#pragma once
// The menus that the entry and the chart window share: Help, with its three
// pages of the maker's site and About, and Donate beside it. The two windows
// word and name their entries each in their own way.

#include <QString>

class QAction;
class QMenuBar;
class QWidget;

namespace helpMenu {

// An entry's object name and caption.
struct Entry
{
    const char *name;
    QString text;
};

struct Entries
{
    Entry help;
    Entry onlineHelp;
    Entry visitUs;
    const char *firstSeparator;
    Entry checkForUpdate;
    const char *secondSeparator;
    Entry about;
    Entry donate;
};

// Adds Help and Donate to the menu bar; returns the About entry, which the
// window connects.
QAction *addHelpAndDonate(QMenuBar *bar, const Entries &entries);

// A menu entry that opens a page of the maker's site.
QAction *addPageLink(QWidget *menu, const Entry &entry, const QString &pageKey);

} // namespace helpMenu

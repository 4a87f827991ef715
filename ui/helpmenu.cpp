/*
 * Builds the Help menu and the Donate entry on a menu bar from names and captions the caller
 * supplies. Each page entry, when triggered, opens a web page by its key over the menu's window.
 */
#include "ui/helpmenu.h"

#include "ui/formstyle.h"
#include "ui/webbrowser.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace helpMenu {

QAction *addPageLink(QWidget *menu, const Entry &entry, const QString &pageKey)
{
    QAction *action = formStyle::named(new QAction(entry.text, menu), entry.name);
    menu->addAction(action);
    // The connection lives only as long as the action, its context. menu->window() is read when
    // the entry is triggered, not when it is made.
    QObject::connect(action, &QAction::triggered, action, [menu, pageKey] {
        webBrowser::OpenWebPage(pageKey, menu->window());
    });
    return action;
}

QAction *addHelpAndDonate(QMenuBar *bar, const Entries &entries)
{
    using formStyle::named;
    QMenu *help = named(bar->addMenu(entries.help.text), entries.help.name);
    addPageLink(help, entries.onlineHelp, QStringLiteral("help-web-page"));
    addPageLink(help, entries.visitUs, QStringLiteral("home-page"));
    named(help->addSeparator(), entries.firstSeparator);
    addPageLink(help, entries.checkForUpdate, QStringLiteral("download-web-page"));
    named(help->addSeparator(), entries.secondSeparator);
    QAction *about = named(help->addAction(entries.about.text), entries.about.name);
    // Donate goes on the bar itself rather than in a menu, so it is triggered straight from the
    // bar.
    addPageLink(bar, entries.donate, QStringLiteral("donate"));
    return about;
}

} // namespace helpMenu

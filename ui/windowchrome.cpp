#include "ui/windowchrome.h"

#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace windowChrome {

void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = window->screen()) {
        window->setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), screen->availableGeometry()));
    }
}

void placeAtTop(QWidget *window)
{
    if (const QScreen *screen = window->screen()) {
        const QRect available = screen->availableGeometry();
        window->move(available.left() + (available.width() - window->width()) / 2, available.top());
    }
}

// The scroll area `client` goes into when `window` would not fit its screen,
// sized to what fits; none where the window fits.
static QScrollArea *scrollAreaFor(QWidget *window, QWidget *client)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return nullptr;
    // The window manager's frame is not known before the window shows: room
    // is left for a title bar and borders of the usual kind.
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const QSize room = screen->availableGeometry().size() - QSize(8, 2 * titleBar);
    const int above = window->sizeHint().height() - client->height(); // a menu bar
    const QSize designed = client->size();
    const bool tooWide = designed.width() > room.width();
    const bool tooHigh = designed.height() > room.height() - above;
    if (!tooWide && !tooHigh)
        return nullptr;
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    auto *scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("scrollClient"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFixedSize(std::min(designed.width() + (tooHigh ? bar : 0), room.width()),
                         std::min(designed.height() + (tooWide ? bar : 0), room.height() - above));
    return scroll;
}

void fitToScreen(QMainWindow *window)
{
    QWidget *client = window->centralWidget();
    QScrollArea *scroll = client ? scrollAreaFor(window, client) : nullptr;
    if (!scroll)
        return;
    scroll->setWidget(window->takeCentralWidget());
    window->setCentralWidget(scroll);
    window->adjustSize();
}

void fitToScreen(QWidget *window, QWidget *client)
{
    QScrollArea *scroll = window->layout() ? scrollAreaFor(window, client) : nullptr;
    if (!scroll)
        return;
    delete window->layout()->replaceWidget(client, scroll);
    scroll->setWidget(client);
    window->adjustSize();
}

} // namespace windowChrome

#include "ui/windowchrome.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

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

} // namespace windowChrome

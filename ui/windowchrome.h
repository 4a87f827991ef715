#pragma once
// What the window manager shows around the program's windows, and where
// they first come up. Every window has a fixed size, so none of them can be
// maximised or minimised: the title bar holds the system menu and the close
// box alone.

#include <Qt>

class QMainWindow;
class QWidget;

namespace windowChrome {

// Title, system menu and close box for a window of `kind` (Qt::Window,
// Qt::Dialog).
constexpr Qt::WindowFlags fixedWindow(Qt::WindowType kind)
{
    return kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
}

// In the middle of the screen's available area.
void centreOnScreen(QWidget *window);

// Centred across the screen's available area, at its top.
void placeAtTop(QWidget *window);

// A window of fixed, designed size that would not fit the available area of
// its screen (a small screen at a large scale) keeps its client at that size
// inside a scroll area that fits, so that every control stays in reach and a
// menu bar in sight. Where it fits, nothing changes. The client is a main
// window's central widget, or the one widget of a window's layout.
void fitToScreen(QMainWindow *window);
void fitToScreen(QWidget *window, QWidget *client);

} // namespace windowChrome

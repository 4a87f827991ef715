#pragma once

#include <QWidget>

// Tells a screen reader of a change that no focused control shows: what a
// step entered, the chart's new day or view. From Qt 6.8 on, each text is an
// announcement of the window's focused control (Qt's own). Qt 6.4 has no
// announcements: there it is a notification, hidden and shown again with
// each text it says (screen readers read a notification as it shows), which
// stays shown with the last text said in between. It takes no room and no
// focus, and draws nothing.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void say(const QString &text);

protected:
    // Hidden with its window, it stays hidden when the window shows again,
    // which would otherwise say the last text once more.
    void hideEvent(QHideEvent *event) override;
};

// Has a screen reader look afresh at the controls of `window`, which it may
// have looked at while the window was hidden: it keeps what it saw (not
// visible), and Qt, as the window shows, tells it only that each control is
// now showing. Each control is retired for the screen reader and made anew.
void renewForScreenReaders(QWidget *window);

// Tells a screen reader again that `widget` has the focus, once the events
// waiting now have been handled, if it has it then. For when a popup over
// its window (a menu, a calendar) has gone: the focus never left the window,
// so Qt (6.4 and 6.8 alike) tells of nothing, and the screen reader would go
// on reading the popup.
void tellFocusAgain(QWidget *widget);

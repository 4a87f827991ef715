#pragma once

#include <QObject>

// Alt and a letter, while a screen reader runs, act as they do without one.
//
// With a screen reader listening to keys (Orca 43 does), Qt 6.4 and 6.8 alike
// hand each key press to it and deliver the press only when it answers
// (NotifyListenersSync), yet act on shortcuts at once. Of Alt+F,
// the F opens the File menu, and the Alt pressed before it comes afterwards:
// the open menu closes on it, and its release puts the menu bar in keyboard
// mode, as a lone Alt does. The filter, on the application, drops an Alt
// press older than the last shortcut acted on, and tells the menu bars a
// shortcut was taken, so that the Alt held for it is no lone Alt.
class LateAltFilter : public QObject
{
    Q_OBJECT

public:
    explicit LateAltFilter(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    quint64 m_lastKey = 0;    // the time of the latest key pressed
    quint64 m_shortcutAt = 0; // the time of the key of the last shortcut
};

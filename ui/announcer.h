#pragma once

#include <QWidget>

// Tells a screen reader of a change that no focused control shows: what a
// step entered, the chart's new day or view. It is a notification that shows
// for the moment it is said (screen readers read a notification as it shows)
// and then hides; it takes no room and no focus, and draws nothing.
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

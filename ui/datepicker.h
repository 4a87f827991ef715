#pragma once

#include <QDateEdit>
#include <QStyleOptionComboBox>

// A date box with a calendar that drops down: the entry window's two date
// pickers.
//
// The calendar is made when it is first dropped down, not with the box:
// most people never open it, and a calendar made in advance sits hidden in
// what a screen reader follows. Its own typed-date box is left off: dates
// are typed into the picker itself, and Qt 6.4 leaks that box when the
// calendar goes away while it shows.
//
// A screen reader hears the whole date after every change, however it came
// (arrows, typing, the calendar): the picker tells it the date's day number
// as its value, which changes with every date.
//
// A style that leaves out the drop-down arrow of a box this low (Adwaita
// does, below 29 pixels) has it drawn by the picker.
class DatePicker : public QDateEdit
{
    Q_OBJECT

public:
    explicit DatePicker(const QDate &date, QWidget *parent = nullptr);

    QLineEdit *editor() const { return lineEdit(); }

    // Widens the box to the right, if need be, so that the widest date its
    // format can show fits the editor the style leaves inside it: a locale's
    // dates may be wider than the box was designed for.
    void makeRoomForDates();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void prepareCalendar();
    QStyleOptionComboBox boxOption() const;
    bool styleDrawsArrow();

    bool m_calendarReady = false;
    // Whether the style draws the drop-down arrow, once asked.
    enum class Arrow { Unknown, Drawn, Missing } m_arrow = Arrow::Unknown;
};

// The date picker itself: a date box whose calendar is made when first dropped down.
#include "ui/datepicker.h"

#include "ui/accessibledatepicker.h"
#include "ui/announcer.h"

#include <QCalendarWidget>
#include <QStyle>

DatePicker::DatePicker(const QDate &date, QWidget *parent)
    : QDateEdit(date, parent)
{
    tellScreenReadersOfDates(this);
    setCalendarPopup(true);
}

bool DatePicker::eventFilter(QObject *watched, QEvent *event)
{
    // A screen reader would go on reading the hidden calendar: the picker
    // is read again, with the date as it now is.
    if (event->type() == QEvent::Hide && watched == calendarWidget()->window())
        tellFocusAgain(this);
    return QDateEdit::eventFilter(watched, event);
}

QStyleOptionComboBox DatePicker::boxOption() const
{
    // With its calendar the picker is drawn as an editable combo box.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.frame = hasFrame();
    option.subControls = QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxEditField | QStyle::SC_ComboBoxArrow;
    return option;
}

void DatePicker::prepareCalendar()
{
    if (m_calendarReady)
        return;
    m_calendarReady = true;
    QCalendarWidget *const calendar = calendarWidget();
    calendar->setDateEditEnabled(false);
    calendar->window()->installEventFilter(this);
}

// Only a click drops the calendar down.
void DatePicker::mousePressEvent(QMouseEvent *event)
{
    prepareCalendar();
    QDateEdit::mousePressEvent(event);
}

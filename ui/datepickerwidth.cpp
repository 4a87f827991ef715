// The picker widened to the right to fit the widest date its locale shows.
#include "ui/datepicker.h"

#include <QLineEdit>
#include <QStyle>

#include <algorithm>

void DatePicker::makeRoomForDates()
{
    int widest = 0;
    for (int month = 1; month <= 12; ++month)
        widest = std::max(widest, fontMetrics().horizontalAdvance(textFromDateTime(QDateTime(QDate(2008, month, 28),
                                                                                              QTime()))));
    // The room its style, as polished, leaves for the text.
    ensurePolished();
    const QStyleOptionComboBox option = boxOption();
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The editor's text starts two pixels in and ends two before its edge.
    const QMargins margins = editor()->textMargins();
    const int needed = widest + 4 + margins.left() + margins.right() + (width() - field.width());
    if (needed > width())
        resize(needed, height());
}

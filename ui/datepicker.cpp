#include "ui/datepicker.h"

#include "ui/announcer.h"
#include "ui/look.h"

#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>

namespace {

// A spin box whose value is the date's day number and whose text is what
// the box shows, selected and edited as it is there. (Qt gives the editor
// inside a spin box no interface of its own, so the text is served here.)
class AccessibleDatePicker : public QAccessibleWidget,
                             public QAccessibleValueInterface,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface
{
public:
    explicit AccessibleDatePicker(DatePicker *picker)
        : QAccessibleWidget(picker, QAccessible::SpinBox)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        switch (type) {
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface *>(this);
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface *>(this);
        default:
            return QAccessibleWidget::interface_cast(type);
        }
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return picker()->text();
        return QAccessibleWidget::text(kind);
    }

    // The editor is the picker itself to a screen reader.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QVariant currentValue() const override { return double(picker()->date().toJulianDay()); }
    void setCurrentValue(const QVariant &value) override
    {
        picker()->setDate(QDate::fromJulianDay(value.toLongLong()));
    }
    QVariant maximumValue() const override { return double(picker()->maximumDate().toJulianDay()); }
    QVariant minimumValue() const override { return double(picker()->minimumDate().toJulianDay()); }
    QVariant minimumStepSize() const override { return 1.0; }

    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && editor()->hasSelectedText()) {
            *start = editor()->selectionStart();
            *end = editor()->selectionEnd();
        }
    }
    int selectionCount() const override { return editor()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            editor()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            editor()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return editor()->cursorPosition(); }
    void setCursorPosition(int position) override { editor()->setCursorPosition(position); }
    QString text(int start, int end) const override { return editor()->text().mid(start, end - start); }
    int characterCount() const override { return int(editor()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString text = editor()->text();
        if (offset < 0 || offset >= text.size())
            return QRect();
        // As the box lays out a text that fits: from its left margin on.
        QLineEdit *const line = editor();
        const QFontMetrics metrics = line->fontMetrics();
        const QRect inside = line->contentsRect().marginsRemoved(line->textMargins());
        const int left = inside.left() + metrics.horizontalAdvance(text.left(offset));
        const QRect box(left, inside.top(), metrics.horizontalAdvance(text.at(offset)), inside.height());
        return QRect(line->mapToGlobal(box.topLeft()), box.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return editor()->cursorPositionAt(editor()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { editor()->setCursorPosition(start); }
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return QString();
    }

    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        QString now = editor()->text();
        now.replace(start, end - start, text);
        editor()->setText(now);
    }

private:
    DatePicker *picker() const { return static_cast<DatePicker *>(widget()); }
    QLineEdit *editor() const { return picker()->editor(); }
};

QAccessibleInterface *accessibleDatePicker(const QString &className, QObject *object)
{
    if (className == QLatin1String("DatePicker") && object && object->isWidgetType())
        return new AccessibleDatePicker(static_cast<DatePicker *>(object));
    return nullptr;
}

} // namespace

DatePicker::DatePicker(const QDate &date, QWidget *parent)
    : QDateEdit(date, parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleDatePicker), true);
    Q_UNUSED(factoryInstalled);
    setCalendarPopup(true);
    // Qt tells of a new value when the arrows step the date, not when a
    // typed digit or the calendar sets it; a screen reader hears only what
    // it is told. (Told twice of one value, it says it once.)
    connect(this, &QDateEdit::dateChanged, this, [this](QDate date) {
        if (!QAccessible::isActive())
            return;
        QAccessibleValueChangeEvent changed(this, double(date.toJulianDay()));
        QAccessible::updateAccessibility(&changed);
    });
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

// The style's box drawn apart, and its arrow's place looked at: the arrow
// is there if enough pixels stand 3:1 from the colour most of the place
// shows. (A style may draw it too faintly: Fusion's is half transparent.)
bool DatePicker::styleDrawsArrow()
{
    if (m_arrow == Arrow::Unknown) {
        const QStyleOptionComboBox option = boxOption();
        QImage box(size(), QImage::Format_ARGB32_Premultiplied);
        box.fill(palette().color(QPalette::Base));
        QPainter painter(&box);
        style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
        painter.end();
        const QRect place = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this)
                                .intersected(box.rect());
        QHash<QRgb, int> shown;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x)
                ++shown[box.pixel(x, y)];
        }
        int standing = 0;
        if (!shown.isEmpty()) {
            const QColor common(std::max_element(shown.cbegin(), shown.cend()).key());
            for (auto pixel = shown.cbegin(); pixel != shown.cend(); ++pixel) {
                if (look::contrastRatio(QColor(pixel.key()), common) >= 3.0)
                    standing += pixel.value();
            }
        }
        // As many as half the place is high: a small arrow, clearly drawn.
        m_arrow = standing >= place.height() / 2 ? Arrow::Drawn : Arrow::Missing;
    }
    return m_arrow == Arrow::Drawn;
}

void DatePicker::paintEvent(QPaintEvent *event)
{
    QDateEdit::paintEvent(event);
    if (styleDrawsArrow())
        return;
    // A small triangle pointing down, in the box's text colour.
    const QStyleOptionComboBox option = boxOption();
    const QRectF place = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    const qreal half = std::round(std::min(place.width(), place.height()) * 0.2);
    const QPointF centre = place.center();
    const QPointF corners[] = {centre + QPointF(-half, -half / 2), centre + QPointF(half, -half / 2),
                               centre + QPointF(0, half / 2)};
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Text));
    painter.drawPolygon(corners, 3);
}

void DatePicker::changeEvent(QEvent *event)
{
    // An inactive window's colours may be paler.
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
        m_arrow = Arrow::Unknown;
        break;
    default:
        break;
    }
    QDateEdit::changeEvent(event);
}

// A style may draw the arrow at one height and not at another.
void DatePicker::resizeEvent(QResizeEvent *event)
{
    m_arrow = Arrow::Unknown;
    QDateEdit::resizeEvent(event);
}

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

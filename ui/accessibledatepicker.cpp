// The date picker as a screen reader reads it.
#include "ui/accessibledatepicker.h"

#include "ui/accessiblefactory.h"
#include "ui/datepicker.h"

#include <QAccessibleWidget>
#include <QLineEdit>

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

    // Digits are typed into it. A screen reader reads an editable text anew
    // each time; Orca 48 keeps the text of any other for two seconds, and
    // said the date before a quick change again.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !picker()->isReadOnly();
        return state;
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

void tellScreenReadersOfDates(DatePicker *picker)
{
    installAccessibleFactory<accessibleDatePicker>();
    // Qt tells of a new value when the arrows step the date, not when a
    // typed digit or the calendar sets it; a screen reader hears only what
    // it is told. (Told twice of one value, it says it once.)
    QObject::connect(picker, &QDateEdit::dateChanged, picker, [picker](QDate date) {
        if (!QAccessible::isActive())
            return;
        QAccessibleValueChangeEvent changed(picker, double(date.toJulianDay()));
        QAccessible::updateAccessibility(&changed);
    });
}

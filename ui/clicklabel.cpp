/*
 * Turns a QLabel into a control that emits clicked() from the mouse or the keyboard. The
 * constructor installs a factory whose interface lets assistive technology see it. That interface
 * reads the label's plain text as its name when no accessible name is set, and it adds a press
 * action that queues click(). A mouse press and the following release are paired through
 * m_pressed, so a click needs a left press and then a left release inside the label.
 */
#include "ui/clicklabel.h"

#include "ui/accessiblefactory.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

class AccessibleClickLabel : public QAccessibleWidget
{
public:
    explicit AccessibleClickLabel(ClickLabel *label)
        : QAccessibleWidget(label, label->accessibleRole())
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // The cast holds because the factory makes this interface only for objects whose class
        // name is ClickLabel.
        const auto *label = static_cast<const ClickLabel *>(widget());
        if (kind == QAccessible::Name && label->accessibleName().isEmpty()) {
            // Text that the label would show as rich is turned into plain text, so tags are not
            // read aloud: "<b>Help</b>" is read as "Help".
            const bool rich = label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        // Later, as a button's press is: what the click opens may be modal,
        // and the assistive technology waits for the answer to its request.
        if (action == pressAction())
            QMetaObject::invokeMethod(static_cast<ClickLabel *>(widget()), &ClickLabel::click, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *accessibleClickLabel(const QString &className, QObject *object)
{
    if (className == QLatin1String("ClickLabel") && object && object->isWidgetType())
        return new AccessibleClickLabel(static_cast<ClickLabel *>(object));
    return nullptr;
}

} // namespace

ClickLabel::ClickLabel(QWidget *parent)
    : QLabel(parent)
{
    // StrongFocus lets both Tab and a click give it the focus.
    setFocusPolicy(Qt::StrongFocus);
    installAccessibleFactory<accessibleClickLabel>();
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    m_pressed = true;
    // If the policy is later set without ClickFocus, a click leaves the focus where it was and
    // still clicks.
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release that follows no left press here, such as a right press followed by a left release,
    // does not click.
    if (event->button() != Qt::LeftButton || !m_pressed)
        return QLabel::mouseReleaseEvent(event);
    m_pressed = false;
    // Pressing on the label and releasing outside it cancels the click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the keypad arrives with KeypadModifier. Any other modifier, as in Ctrl+Enter,
        // goes on to QLabel.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            emit clicked();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Two rings, the outer on the label's edge: a label sized to its text
    // has the text up to its edges, where one ring would run over it.
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // The label's background colour is given to the style so that it can draw rings that show
    // against it.
    option.backgroundColor = palette().color(backgroundRole());
    for (const QRect &ring : {rect(), rect().adjusted(1, 1, -1, -1)}) {
        option.rect = ring;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}

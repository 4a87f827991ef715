/*
 * Speaks text to screen readers through a widget that takes no room and draws nothing. From Qt 6.8
 * each text is an announcement event; before that, a factory presents the widget as a
 * notification, and its name is changed while it is hidden. Two free helpers send accessibility
 * events again, either for all of a window's child controls or for one focused control.
 */
#include "ui/announcer.h"

#include "ui/accessiblefactory.h"

#include <QAccessibleWidget>

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
QAccessibleInterface *accessibleAnnouncer(const QString &className, QObject *object)
{
    if (className == QLatin1String("Announcer") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    // Any other class is left to the other factories and to Qt's defaults.
    return nullptr;
}
#endif

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    installAccessibleFactory<accessibleAnnouncer>();
#endif
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    hide();
}

void Announcer::say(const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Said by the focused control: a screen reader may pass over the events
    // of anything else that come in quick succession (Orca does).
    QWidget *const focus = window()->focusWidget();
    QAccessibleAnnouncementEvent announcement(focus ? focus : window(), text);
    QAccessible::updateAccessibility(&announcement);
#else
    hide();
    setAccessibleName(text);
    show();
#endif
}

void renewForScreenReaders(QWidget *window)
{
    if (!QAccessible::isActive())
        return;
    // Parents before their children, as findChildren() lists them.
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        QAccessibleEvent retired(control, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&retired);
    }
    // The passes stay apart: every destroyed event goes out before any cached interface is
    // deleted, and only then do the created events make Qt build fresh interfaces.
    for (QWidget *control : controls) {
        if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(control))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
    for (QWidget *control : controls) {
        QAccessibleEvent made(control, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&made);
    }
}

void tellFocusAgain(QWidget *widget)
{
    if (!QAccessible::isActive())
        return;
    // The queued call is dropped if `widget` is destroyed first, because `widget` is also the
    // call's context.
    QMetaObject::invokeMethod(
        widget,
        [widget] {
            if (!widget->hasFocus())
                return;
            QAccessibleEvent focus(widget, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

void Announcer::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // isHidden() is false here only when the hide came from the window; hide() then hides the
    // widget in its own right.
    if (!isHidden())
        hide();
}

/*
 * Records what is told to assistive technology during a test. The constructor points a file-level
 * pointer at the new recorder, installs the static record function as Qt's accessibility update
 * handler and switches platform accessibility on; the destructor undoes these steps in reverse.
 * record keeps each event's object and kind, plus announcement texts, the names of shown
 * notifications, and the numbers carried by value changes.
 */
#include "support/accessibleevents.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// record is static, so this pointer is its only way to reach the live recorder's lists.
AccessibleEvents *recording = nullptr;

void setAccessibilityActive(bool active)
{
    // A platform with no accessibility object is skipped.
    if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}

} // namespace

AccessibleEvents::AccessibleEvents()
{
    recording = this;
    // The handler that was installed before is kept so the destructor can put it back.
    m_previous = QAccessible::installUpdateHandler(&AccessibleEvents::record);
    setAccessibilityActive(true);
}

AccessibleEvents::~AccessibleEvents()
{
    setAccessibilityActive(false);
    QAccessible::installUpdateHandler(m_previous);
    recording = nullptr;
}

void AccessibleEvents::record(QAccessibleEvent *event)
{
    // Events that come with no live recorder, or for an object with no accessible interface, are
    // dropped.
    QAccessibleInterface *source = recording ? event->accessibleInterface() : nullptr;
    if (!source)
        return;
    recording->m_told.append({event->object(), event->type()});
    switch (event->type()) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    case QAccessible::Announcement:
        recording->m_notifications << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
        break;
#endif
    case QAccessible::ObjectShow:
        if (source->role() == QAccessible::Notification)
            recording->m_notifications << source->text(QAccessible::Name);
        break;
    case QAccessible::ValueChanged:
        recording->m_values.append(
            {event->object(), static_cast<QAccessibleValueChangeEvent *>(event)->value().toDouble()});
        break;
    default:
        break;
    }
}

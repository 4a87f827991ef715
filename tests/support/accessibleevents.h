#pragma once
// What the program tells assistive technology while an AccessibleEvents
// lives: accessibility is switched on as a screen reader switches it on
// (on any platform, the offscreen one included), and the events are kept
// instead of going to the platform.

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QStringList>

class AccessibleEvents
{
public:
    AccessibleEvents();
    ~AccessibleEvents();
    AccessibleEvents(const AccessibleEvents &) = delete;
    AccessibleEvents &operator=(const AccessibleEvents &) = delete;

    // What was announced, in turn: the announcements (Qt 6.8), or the names
    // of the notifications shown (Qt 6.4, which has no announcements).
    QStringList notifications() const { return m_notifications; }
    // The values told for `object`, in turn, as numbers.
    QList<double> values(const QObject *object) const
    {
        QList<double> told;
        for (const auto &[source, value] : m_values) {
            if (source == object)
                told << value;
        }
        return told;
    }
    // The objects told to have the focus, in turn.
    QList<const QObject *> focused() const
    {
        QList<const QObject *> objects;
        for (const auto &[source, kind] : m_told) {
            if (kind == QAccessible::Focus)
                objects << source;
        }
        return objects;
    }
    // Every kind of event told of `object`, in turn.
    QList<QAccessible::Event> told(const QObject *object) const
    {
        QList<QAccessible::Event> kinds;
        for (const auto &[source, kind] : m_told) {
            if (source == object)
                kinds << kind;
        }
        return kinds;
    }

private:
    static void record(QAccessibleEvent *event);

    QAccessible::UpdateHandler m_previous = nullptr;
    QStringList m_notifications;
    QList<std::pair<const QObject *, double>> m_values;
    QList<std::pair<const QObject *, QAccessible::Event>> m_told;
};

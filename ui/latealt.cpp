#include "ui/latealt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include <algorithm>

LateAltFilter::LateAltFilter(QObject *parent)
    : QObject(parent)
{
}

bool LateAltFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Alt && !key->isAutoRepeat() && m_shortcutAt != 0
            && key->timestamp() <= m_shortcutAt)
            return true;
        m_lastKey = std::max(m_lastKey, key->timestamp());
        break;
    }
    case QEvent::Shortcut: {
        m_shortcutAt = m_lastKey;
        // A menu bar counts an Alt as lone until another key or a click
        // comes, and Qt 6.4 does not count a shortcut; it forgets the Alt on
        // a change of activation.
        QWidget *window = watched->isWidgetType() ? static_cast<QWidget *>(watched)->window()
                                                  : QApplication::activeWindow();
        if (!window)
            break;
        for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
            QEvent forget(QEvent::ActivationChange);
            static_cast<QObject *>(bar)->eventFilter(bar, &forget);
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

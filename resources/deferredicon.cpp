#include "resources/deferredicon.h"

DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> make, QList<QSize> sizes)
    : m_make(std::move(make))
    , m_sizes(std::move(sizes))
{
}

QIcon &DeferredIconEngine::made()
{
    if (!m_made) {
        m_made = true;
        m_icon = m_make();
    }
    return m_icon;
}

QSize DeferredIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return made().actualSize(size, mode, state);
}

// Sizes given to pixmap() are in device pixels: the made icon is asked at a
// ratio of 1, or it would scale them once more.
QPixmap DeferredIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return made().pixmap(size, 1.0, mode, state);
}

// Up to Qt 6.7 QIcon hands scaledPixmap() the size in device pixels; from
// 6.8 on, in logical pixels with the scale beside it.
QPixmap DeferredIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return made().pixmap(size, scale, mode, state);
#else
    Q_UNUSED(scale);
    return made().pixmap(size, 1.0, mode, state);
#endif
}

void DeferredIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    made().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    if (!m_made && !m_sizes.isEmpty())
        return mode == QIcon::Normal && state == QIcon::Off ? m_sizes : QList<QSize>();
    return made().availableSizes(mode, state);
}

bool DeferredIconEngine::isNull()
{
    return !m_made && !m_sizes.isEmpty() ? false : made().isNull();
}

QString DeferredIconEngine::key() const
{
    return QStringLiteral("DeferredIconEngine");
}

QIconEngine *DeferredIconEngine::clone() const
{
    auto *copy = new DeferredIconEngine(m_make, m_sizes);
    copy->m_icon = m_icon;
    copy->m_made = m_made;
    return copy;
}

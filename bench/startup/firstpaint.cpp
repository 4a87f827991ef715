/*
 * An application-wide event filter waits for the first expose of the window with the watched
 * title, then prints peak memory and ends the process. The report is queued behind the expose, so
 * the paint done while handling it comes first.
 */
#include "startup/firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

// VmHWM: the most memory the process has held resident, in kB.
long peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
    }
    return -1;
}

} // namespace

FirstPaintProbe::FirstPaintProbe(const QString &title, QObject *parent)
    : QObject(parent)
    , m_title(title)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose) {
        auto *window = qobject_cast<QWindow *>(watched);
        if (window && window->isExposed() && window->title() == m_title && !m_seen) {
            m_seen = true;
            // Widgets paint while the exposure is handled; the report waits
            // for that.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::printf("painted peak_rss_kb %ld\n", peakResidentKilobytes());
                    std::fflush(stdout);
                    // _Exit skips destructors and exit handlers, so the fflush before it is what
                    // keeps the printed line from being lost.
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

// Alt and a letter act as they do without a screen reader when the Alt press
// comes late, as it does while a screen reader holds each key press: the
// menu opened stays open.

#include "ui/latealt.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

namespace {

void keyFromTheWindowSystem(QWidget *window, ulong time, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                            const QString &text = QString())
{
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        window->windowHandle(), time, type, key, modifiers, text);
}

} // namespace

class TestLateAlt : public QObject
{
    Q_OBJECT

private slots:
    void altAndF_data();
    void altAndF();
};

void TestLateAlt::altAndF_data()
{
    QTest::addColumn<ulong>("altDeliveredAt");
    QTest::addColumn<bool>("menuOpen");
    // F is pressed at 1000, the Alt held for it at 990.
    QTest::newRow("File menu, Alt late") << ulong(990) << true;
    QTest::newRow("File menu, Alt pressed again while it is open") << ulong(1500) << false;
}

void TestLateAlt::altAndF()
{
    QFETCH(ulong, altDeliveredAt);
    QFETCH(bool, menuOpen);
    LateAltFilter filter;
    qApp->installEventFilter(&filter);
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("Exit"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The Alt's shortcut check comes at once; its press is held back.
    QKeyEvent altCheck(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    altCheck.setTimestamp(990);
    QApplication::sendEvent(&window, &altCheck);
    keyFromTheWindowSystem(&window, 1000, QEvent::KeyPress, Qt::Key_F, Qt::AltModifier, QStringLiteral("f"));
    keyFromTheWindowSystem(&window, altDeliveredAt, QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    keyFromTheWindowSystem(&window, std::max(altDeliveredAt, ulong(1010)) + 1, QEvent::KeyRelease, Qt::Key_Alt,
                           Qt::AltModifier);
    keyFromTheWindowSystem(&window, std::max(altDeliveredAt, ulong(1010)) + 2, QEvent::KeyRelease, Qt::Key_F,
                           Qt::NoModifier, QStringLiteral("f"));
    QTest::qWait(50);

    QCOMPARE(QApplication::activePopupWidget() == file, menuOpen);
    if (QApplication::activePopupWidget())
        QApplication::activePopupWidget()->close();
    qApp->removeEventFilter(&filter);
}

QTEST_MAIN(TestLateAlt)
#include "tst_latealt.moc"

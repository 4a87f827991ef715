// An icon made on first need: what a window does with its icon before it is
// drawn (offscreen, as on Wayland) makes nothing; the first picture makes
// the icon once, for every copy.

#include "resources/deferredicon.h"
#include "resources/programicon.h"

#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QWidget>

class TestDeferredIcon : public QObject
{
    Q_OBJECT

private slots:
    void madeOnlyWhenDrawn();
    void programIconIsThere();
    void drawnAtTheScreensScale();
};

void TestDeferredIcon::madeOnlyWhenDrawn()
{
    int made = 0;
    const auto make = [&made] {
        ++made;
        QPixmap red(32, 32);
        red.fill(Qt::red);
        return QIcon(red);
    };
    QIcon icon(new DeferredIconEngine(make, {QSize(32, 32)}));
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    QVERIFY(!icon.isNull());
    QWidget window;
    window.setWindowIcon(icon);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(made, 0);

    const QIcon copy = icon;
    QCOMPARE(copy.pixmap(32, 32).toImage().pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(made, 1);
    QPixmap canvas(32, 32);
    QPainter painter(&canvas);
    icon.paint(&painter, canvas.rect());
    painter.end();
    QCOMPARE(canvas.toImage().pixelColor(16, 16), QColor(Qt::red));
    QCOMPARE(made, 1);
}

// The pictures carried in the program, read by libpng as asked for: the
// same pixels as Qt's own reader gives.
void TestDeferredIcon::programIconIsThere()
{
    for (const int size : {16, 32, 48, 64, 128}) {
        const QImage picture = programIcon().pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage byQt = QImage(QStringLiteral(":/icon-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(picture.size(), QSize(size, size));
        QCOMPARE(picture, byQt);
    }
}

// On a screen of twice the density, a picture of 32 pixels is 64 device
// pixels, taken from the 64-pixel rendering.
void TestDeferredIcon::drawnAtTheScreensScale()
{
    const QPixmap picture = programIcon().pixmap(QSize(32, 32), 2.0);
    QCOMPARE(picture.size(), QSize(64, 64));
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QImage shown = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    shown.setDevicePixelRatio(1.0);
    QCOMPARE(shown, QImage(QStringLiteral(":/icon-64.png")).convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(TestDeferredIcon)
#include "tst_deferredicon.moc"

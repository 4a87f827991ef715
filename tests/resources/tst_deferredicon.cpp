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

// The pictures carried in the program, read by libpng as asked for.
void TestDeferredIcon::programIconIsThere()
{
    const QImage picture = programIcon().pixmap(64, 64).toImage();
    QCOMPARE(picture.size(), QSize(64, 64));
    QVERIFY(picture.hasAlphaChannel());
    QCOMPARE(picture.pixelColor(0, 0).alpha(), 0); // the corner is clear
    int drawn = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            drawn += picture.pixelColor(x, y).alpha() == 255;
    }
    QVERIFY(drawn > 64 * 64 / 4);
}

QTEST_MAIN(TestDeferredIcon)
#include "tst_deferredicon.moc"

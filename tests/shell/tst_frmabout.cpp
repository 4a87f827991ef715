/*
 * Checks the About window as a person meets it: its fixed size, title, icon and label texts, that
 * no label is cut off, and that it sits centred on its screen. It also checks every way it closes
 * while it runs modal, and that its two links, clicked or reached with Tab and pressed with Enter
 * or Space, hand their addresses to the UrlCatcher in order while the window stays open. Each test
 * builds its own frmAbout on the stack, so no state carries from one test to the next.
 */
#include "shell/frmabout.h"
#include "support/layoutchecks.h"
#include "support/modalwatcher.h"
#include "support/platformtraits.h"
#include "support/urlcatcher.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>


class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void window();
    void closesOnEnterEscAndOk_data();
    void closesOnEnterEscAndOk();
    void linksKeepItOpen();
    void linksAreReachedFromTheKeyboard();
};

void TestAbout::window()
{
    frmAbout about;
    about.show();
    QCOMPARE(about.windowTitle(), QStringLiteral("Vorel Biorhythm Compatibility v1.20"));
    QCOMPARE(about.size(), QSize(469, 227));
    // Equal minimum and maximum sizes mean the window cannot be resized, so the 469 by 227 size
    // above is the only one it has.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(!about.windowIcon().isNull());
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("picIcon"))->pixmap().size(), QSize(32, 32));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Label2"))->text(),
             QStringLiteral("Vorel Biorhythm Compatibility v1.20"));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblHomePage"))->text(),
             QStringLiteral("Click here to visit www.halvexsoftwares.com"));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblCobrand"))->text(),
             QStringLiteral("Click here for more details."));
    // labelsThatDoNotFit must report no label at all, so an empty list is the only passing value.
    QCOMPARE(labelsThatDoNotFit(&about), QStringList());
    const QRect screen = about.screen()->availableGeometry();
    // Only the horizontal centres are compared, and a difference of one pixel either way still
    // passes.
    QVERIFY(qAbs(about.geometry().center().x() - screen.center().x()) <= 1);
}

void TestAbout::closesOnEnterEscAndOk_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    // 0 is not a key: the test body reads it as a left click on cmdOK instead of a key press.
    QTest::newRow("OK button") << 0;
}

void TestAbout::closesOnEnterEscAndOk()
{
    QFETCH(int, key);
    frmAbout about;
    // Each way of closing, while the window runs modal.
    QTimer::singleShot(0, &about, [&about, key] {
        if (key == 0)
            QTest::mouseClick(about.findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        else // a key pressed over the paragraph reaches the window
            QTest::keyClick(about.findChild<QWidget *>(QStringLiteral("Label1")), Qt::Key(key));
    });
    bool stuck = false; // the key did not close it; the test ends it here
    // If nothing has closed the window after five seconds, this timer rejects it, so exec()
    // returns and the test fails on stuck instead of hanging.
    QTimer::singleShot(5000, &about, [&about, &stuck] {
        stuck = true;
        about.reject();
    });
    // exec() runs its own event loop, and the zero-delay timer above only fires inside that loop,
    // which is why the key or click is sent from the timer and not before this call.
    about.exec();
    QVERIFY(!stuck);
    QVERIFY(!about.isVisible());
}

void TestAbout::linksKeepItOpen()
{
    UrlCatcher catcher;
    frmAbout about;
    about.show();
    QTest::mouseClick(about.findChild<QWidget *>(QStringLiteral("lblHomePage")), Qt::LeftButton);
    QTest::mouseClick(about.findChild<QWidget *>(QStringLiteral("lblCobrand")), Qt::LeftButton);
    // Both links are recorded in click order, and neither click closes the window.
    QCOMPARE(catcher.addresses(), (QStringList{"https://www.halvexsoftwares.com/vorel-biorhythm/ssd.php?page=home-page",
                                        "https://www.halvexsoftwares.com/vorel-biorhythm/ssd.php?page=fully-branded"}));
    QVERIFY(about.isVisible());
}

// The keyboard starts on OK (Enter closes); Tab then reaches each link, which
// opens its page on Enter or Space, About staying open.
void TestAbout::linksAreReachedFromTheKeyboard()
{
    UrlCatcher catcher;
    frmAbout about;
    about.show();
    // Keyboard focus and Tab only work in the active window, so activation is asked for and then
    // waited for.
    setActiveWindowForTest(&about);
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdOK"));
    QStringList stops;
    // Three Tabs from OK must visit both links and come back to OK, so the focus chain has exactly
    // these three stops.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(stops, (QStringList{"lblHomePage", "lblCobrand", "cmdOK"}));
    // From OK, one Tab reaches the home page link and Return opens it; the next Tab reaches the
    // other link and Space opens it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(catcher.addresses(), (QStringList{"https://www.halvexsoftwares.com/vorel-biorhythm/ssd.php?page=home-page",
                                        "https://www.halvexsoftwares.com/vorel-biorhythm/ssd.php?page=fully-branded"}));
    QVERIFY(about.isVisible());
}

QTEST_MAIN(TestAbout)
#include "tst_frmabout.moc"

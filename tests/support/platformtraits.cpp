#include "support/platformtraits.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <private/qapplication_p.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>

bool platformActivatesWindows()
{
    return QGuiApplicationPrivate::platformIntegration()->hasCapability(QPlatformIntegration::WindowActivation);
}

void setActiveWindowForTest(QWidget *window)
{
    // Qt 6.5 deprecates the public call for QWidget::activateWindow(), which
    // asks the window system (a Wayland compositor need not grant it); Qt
    // itself and its tests keep the private one.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QApplicationPrivate::setActiveWindow(window);
#else
    QApplication::setActiveWindow(window);
#endif
}

bool activateForTest(QWidget *window)
{
    if (platformActivatesWindows()) {
        setActiveWindowForTest(window);
        return QTest::qWaitForWindowActive(window);
    }
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    // A Wayland compositor hands the keyboard to a window a moment after it
    // shows or a dialog over it closes, and Qt's active window follows: told
    // before that, Qt would take it back from the window as the keyboard
    // left the dialog. Where no keyboard comes (a compositor without a
    // seat), Qt is told all the same.
    static_cast<void>(
        QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); }, 2000));
    setActiveWindowForTest(window);
    return QApplication::activeWindow() == window;
}

bool platformPlacesWindows()
{
    return QGuiApplication::platformName() != QLatin1String("wayland");
}

bool clipboardUsableInTests()
{
#if defined(__SANITIZE_ADDRESS__) && QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    return QGuiApplication::platformName() != QLatin1String("wayland");
#else
    return true;
#endif
}

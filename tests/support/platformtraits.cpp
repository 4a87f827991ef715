#include "support/platformtraits.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>

bool platformActivatesWindows()
{
    return QGuiApplicationPrivate::platformIntegration()->hasCapability(QPlatformIntegration::WindowActivation);
}

bool activateForTest(QWidget *window)
{
    QApplication::setActiveWindow(window);
    if (platformActivatesWindows())
        return QTest::qWaitForWindowActive(window);
    return QTest::qWaitForWindowExposed(window) && QApplication::activeWindow() == window;
}

bool platformPlacesWindows()
{
    return QGuiApplication::platformName() != QLatin1String("wayland");
}

bool clipboardUsableInTests()
{
#if defined(__SANITIZE_ADDRESS__)
    return QGuiApplication::platformName() != QLatin1String("wayland");
#else
    return true;
#endif
}

// The names the program gives the desktop agree with its desktop entry, so
// that the desktop matches its windows to the entry's name and icon.

#include "resources/programidentity.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QSettings>
#include <QTest>

class TestIdentity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesTheDesktopEntry();
    void entryNamesTheWindowClassAndIcon();
    void everyWindowGetsTheIcon();
};

void TestIdentity::initTestCase()
{
    programIdentity::apply();
}

void TestIdentity::namesTheDesktopEntry()
{
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("com.halvexsoftwares.VorelBiorhythm"));
    QCOMPARE(QCoreApplication::applicationName(), programIdentity::applicationName);
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.20"));
    QVERIFY(QFile::exists(QStringLiteral(VOREL_RESOURCES "/") + programIdentity::desktopEntry + QStringLiteral(".desktop")));
}

void TestIdentity::entryNamesTheWindowClassAndIcon()
{
    QSettings entry(QStringLiteral(VOREL_RESOURCES "/") + programIdentity::desktopEntry + QStringLiteral(".desktop"),
                    QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    // Under X11 the class of every Qt window is the application name.
    QCOMPARE(entry.value(QStringLiteral("StartupWMClass")).toString(), programIdentity::applicationName);
    QCOMPARE(entry.value(QStringLiteral("Icon")).toString(), programIdentity::desktopEntry);
}

void TestIdentity::everyWindowGetsTheIcon()
{
    const QIcon icon = QGuiApplication::windowIcon();
    QVERIFY(!icon.isNull());
    for (const int size : {16, 32, 48, 64, 128})
        QCOMPARE(icon.pixmap(size, size).size(), QSize(size, size));
    QCOMPARE(icon.availableSizes().constLast(), QSize(128, 128));
}

QTEST_MAIN(TestIdentity)
#include "tst_identity.moc"

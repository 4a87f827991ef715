// The program on a Wayland compositor (run by tests/desktop.sh weston or
// mutter-wayland): the real program names its desktop entry as its app id,
// with its title and fixed size, and prints nothing; then a whole session,
// driven in-process with QTest (no input tool reaches a headless
// compositor), from the entry window to the chart, back, and out through
// the exit window.

#include "chart/frmbio.h"
#include "entry/frmatfirst.h"
#include "files/instancelock.h"
#include "files/settingsfile.h"
#include "resources/programidentity.h"
#include "shell/frmnagscreen2.h"
#include "shell/mainwindows.h"
#include "shell/startprogram.h"
#include "state/modbiorhythm.h"
#include "support/entrywizard.h"
#include "support/modalwatcher.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8's text input warns of a focus leave event for a surface already
    // destroyed (null): mutter 48 sends it for a window that has just closed.
    if (qstrcmp(context.category, "qt.qpa.wayland.textinput") == 0
        && message.contains(QLatin1String("Got leave event for surface 0x0")))
        return;
#else
    Q_UNUSED(context);
#endif
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void programAnnouncesItself();
    void aSessionInProcess();
};

void TestWayland::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// The requests the program sends the compositor, as WAYLAND_DEBUG shows
// them; every other line it prints would be a warning.
void TestWayland::programAnnouncesItself()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VOREL_PROGRAM), QStringList());
    QVERIFY(program.waitForStarted());
    QString requests;
    // Until the first window is committed with everything checked below. A
    // request names its object as interface@id (libwayland 1.21) or
    // interface#id (1.23).
    const auto arrived = [&requests](const char *request) { return requests.contains(QLatin1String(request)); };
    const QRegularExpression surfaceCommitted(QStringLiteral("wl_surface[@#]\\d+\\.commit\\(\\)"));
    QTRY_VERIFY_WITH_TIMEOUT((requests += QString::fromUtf8(program.readAllStandardError()), true)
                                 && arrived("xdg_toplevel") && requests.contains(surfaceCommitted)
                                 && arrived("set_app_id(") && arrived("set_title(") && arrived("set_min_size(")
                                 && arrived("set_max_size("),
                             10000);
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    requests += QString::fromUtf8(program.readAllStandardError());

    QVERIFY(requests.contains(QLatin1String("set_app_id(\"com.halvexsoftwares.VorelBiorhythm\")")));
    QVERIFY(requests.contains(QLatin1String("set_title(\"Vorel Biorhythm Compatibility v1.20\")")));
    const QRegularExpression minimum(QStringLiteral("set_min_size\\((\\d+), (\\d+)\\)"));
    const QRegularExpression maximum(QStringLiteral("set_max_size\\((\\d+), (\\d+)\\)"));
    const QRegularExpressionMatch least = minimum.match(requests);
    const QRegularExpressionMatch most = maximum.match(requests);
    QVERIFY(least.hasMatch() && most.hasMatch());
    QCOMPARE(least.captured(1), most.captured(1));
    QCOMPARE(least.captured(2), most.captured(2));
    QCOMPARE(least.captured(1).toInt(), 473);
    for (const QString &line : requests.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        QVERIFY2(line.startsWith(QLatin1Char('[')), qPrintable(line));
}

void TestWayland::aSessionInProcess()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString lockFolder = scratch.filePath(QStringLiteral("lock"));
    QVERIFY(QDir().mkdir(lockFolder));
    QFile::setPermissions(lockFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ModalWatcher watcher;
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);

    programIdentity::apply();
    modBiorhythm::SharedState state;
    MainWindows windows(state);
    QSignalSpy ended(&windows, &MainWindows::ended);
    InstanceLock lock({lockFolder});
    SettingsFile settings(scratch.filePath(QStringLiteral("settings.ini")));
    QVERIFY(StartProgram(windows, lock, settings, QDate(2026, 12, 13)));

    QPointer<frmAtFirst> entry = windows.entry();
    QVERIFY(entry && QTest::qWaitForWindowExposed(entry));
    QCOMPARE(entry->windowTitle(), QStringLiteral("Vorel Biorhythm Compatibility v1.20"));
    QCOMPARE(entry->minimumSize(), entry->maximumSize());
    enterPersonThroughTheWindow(entry, watcher, QStringLiteral("Ann"), QDate(1980, 5, 17), Qt::black);
    enterPersonThroughTheWindow(entry, watcher, QStringLiteral("Bob"), QDate(1982, 1, 9), Qt::red);
    QCOMPARE(watcher.takeTexts(), QStringList());

    QTest::mouseClick(entry->findChild<QPushButton *>(QStringLiteral("cmdSave")), Qt::LeftButton);
    QPointer<frmBio> chart = windows.chart();
    QVERIFY(chart && QTest::qWaitForWindowExposed(chart));
    QTRY_VERIFY(!entry);
    QTest::mouseClick(chart->findChild<QPushButton *>(QStringLiteral("cmdEmotional")), Qt::LeftButton);
    QCOMPARE(state.currentView, QStringLiteral("Emotional"));

    QTest::mouseClick(chart->findChild<QPushButton *>(QStringLiteral("cmdBack")), Qt::LeftButton);
    QTRY_VERIFY(!chart);
    entry = windows.entry();
    QVERIFY(entry && QTest::qWaitForWindowExposed(entry));
    QVERIFY(!windows.exitWindow() || !windows.exitWindow()->isVisible());

    entry->close();
    QTRY_VERIFY(!entry);
    frmNagScreen2 *exitWindow = windows.exitWindow();
    QVERIFY(exitWindow && QTest::qWaitForWindowExposed(exitWindow));
    QTest::mouseClick(exitWindow->findChild<QPushButton *>(QStringLiteral("cmdClose")), Qt::LeftButton);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.constFirst().constFirst().toInt(), 0);

    qInstallMessageHandler(previous);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"

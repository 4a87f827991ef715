#include <QDir>
#include <QScopeGuard>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// From process start to the first window painted: the program to its entry
// window, and beside it the least a Qt Widgets program does; offscreen, and
// on real desktops (Xvfb with GNOME's window manager, and weston's headless
// Wayland compositor, each started by tests/desktop.sh for its benchmark and
// not timed). Each benchmark starts the process 21 times and reports the
// median time (a process start is too coarse for QBENCHMARK's millisecond
// totals) and the median peak resident memory.
class BenchStartup : public QObject
{
    Q_OBJECT

private slots:
    void program();
    void programWithAHugeSettingsFile();
    void minimalWidgetsProgram();
    void minimalWidgetsProgramWithText();
    void programOnMutter();
    void minimalWidgetsProgramWithTextOnMutter();
    void programOnWeston();
    void minimalWidgetsProgramWithTextOnWeston();

private:
    // `prepare` runs on the home folder after the first run; `desktop` names
    // a desktop of tests/desktop.sh to start, when not offscreen.
    void measure(const QString &probe, const std::function<void(const QString &)> &prepare = {},
                 const QString &desktop = {});
};

namespace {

// The variables through which a program finds the desktop.
const QStringList desktopVariables = {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                                      QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("QT_QPA_PLATFORM"),
                                      QStringLiteral("QT_WAYLAND_TEXT_INPUT_PROTOCOL")};

// Starts a desktop that runs until `keeper` is closed, and adds its
// variables to `environment`.
bool startDesktop(QProcess &keeper, const QString &desktop, QProcessEnvironment &environment)
{
    QString script = QStringLiteral("printf '%s\\n'");
    for (const QString &name : desktopVariables)
        script += QStringLiteral(" \"$") + name + QLatin1Char('"');
    script += QStringLiteral("; read line");
    keeper.setProcessEnvironment(environment);
    keeper.start(QStringLiteral(VOREL_DESKTOP), {desktop, QStringLiteral("sh"), QStringLiteral("-c"), script});
    QList<QByteArray> values;
    for (int tries = 0; values.size() <= desktopVariables.size() && tries < 300; ++tries) {
        keeper.waitForReadyRead(100);
        values = keeper.peek(4096).split('\n');
    }
    if (values.size() <= desktopVariables.size())
        return false;
    for (qsizetype i = 0; i < desktopVariables.size(); ++i) {
        if (values[i].isEmpty())
            environment.remove(desktopVariables[i]);
        else
            environment.insert(desktopVariables[i], QString::fromLocal8Bit(values[i]));
    }
    return true;
}

} // namespace

void BenchStartup::measure(const QString &probe, const std::function<void(const QString &)> &prepare,
                           const QString &desktop)
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("runtime")));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    QProcess keeper;
    if (!desktop.isEmpty())
        QVERIFY2(startDesktop(keeper, desktop, environment), qPrintable(desktop));
    const auto stopDesktop = qScopeGuard([&keeper] {
        if (keeper.state() != QProcess::NotRunning) {
            keeper.closeWriteChannel();
            if (!keeper.waitForFinished(10000))
                keeper.kill();
        }
    });

    const auto run = [&] {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(probe, QStringList());
        process.waitForFinished(10000);
        return process.readAllStandardOutput().trimmed();
    };
    run(); // the first run writes the reminder's settings
    if (prepare)
        prepare(home.path());

    QList<qint64> nanoseconds;
    QList<long> peakKilobytes;
    for (int i = 0; i < 21; ++i) {
        QElapsedTimer timer;
        timer.start();
        const QByteArray report = run();
        nanoseconds << timer.nsecsElapsed();
        const QList<QByteArray> words = report.split(' ');
        QVERIFY2(words.size() == 3 && words[0] == "painted", report.constData());
        peakKilobytes << words[2].toLong();
    }
    std::sort(nanoseconds.begin(), nanoseconds.end());
    std::sort(peakKilobytes.begin(), peakKilobytes.end());
    const double milliseconds = nanoseconds[nanoseconds.size() / 2] / 1e6;
    qInfo("%s%s: %.2f ms to the first window painted, peak resident memory %.1f MB",
          qPrintable(QFileInfo(probe).fileName()), desktop.isEmpty() ? "" : qPrintable(QStringLiteral(" on ") + desktop),
          milliseconds, peakKilobytes[peakKilobytes.size() / 2] / 1024.0);
    QTest::setBenchmarkResult(milliseconds, QTest::WalltimeMilliseconds);
}

void BenchStartup::program()
{
    measure(QStringLiteral(VOREL_PROBE_PROGRAM));
}

// 100 MB where the settings go: turned down by its size, never read.
void BenchStartup::programWithAHugeSettingsFile()
{
    measure(QStringLiteral(VOREL_PROBE_PROGRAM), [](const QString &home) {
        QFile settings(home + QStringLiteral("/.config/probe_program/probe_program.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray lines = QByteArray("[Settings]\nGARBAGE=GARBAGE\n").repeated(1 << 15);
        while (settings.size() < 100 * 1000 * 1000)
            QCOMPARE(settings.write(lines), lines.size());
    });
}

void BenchStartup::minimalWidgetsProgram()
{
    measure(QStringLiteral(VOREL_PROBE_MINIMAL));
}

void BenchStartup::minimalWidgetsProgramWithText()
{
    measure(QStringLiteral(VOREL_PROBE_MINIMAL_TEXT));
}

void BenchStartup::programOnMutter()
{
    measure(QStringLiteral(VOREL_PROBE_PROGRAM), {}, QStringLiteral("mutter"));
}

void BenchStartup::minimalWidgetsProgramWithTextOnMutter()
{
    measure(QStringLiteral(VOREL_PROBE_MINIMAL_TEXT), {}, QStringLiteral("mutter"));
}

void BenchStartup::programOnWeston()
{
    measure(QStringLiteral(VOREL_PROBE_PROGRAM), {}, QStringLiteral("weston"));
}

void BenchStartup::minimalWidgetsProgramWithTextOnWeston()
{
    measure(QStringLiteral(VOREL_PROBE_MINIMAL_TEXT), {}, QStringLiteral("weston"));
}

QTEST_GUILESS_MAIN(BenchStartup)
#include "bench_startup.moc"

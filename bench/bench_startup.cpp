#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// From process start to the first window painted: the program to its entry
// window, beside the same window built plainly in Qt with nothing else (the
// plain copy) and the least a Qt Widgets program does with a line of text;
// offscreen and on real desktops (Xvfb alone, Xvfb with GNOME's window
// manager, weston's headless Wayland compositor, each started by
// tests/desktop.sh for its benchmark and not timed). The probes take turns,
// 21 starts each, so that a slower moment of the machine weighs on all
// alike; each reports its median time (a process start is too coarse for
// QBENCHMARK's millisecond totals) and median peak resident memory, and the
// program its ratios to the other two.
class BenchStartup : public QObject
{
    Q_OBJECT

private slots:
    void offscreen();
    void xvfb();
    void mutter();
    void weston();
    void programWithAHugeSettingsFile();
    void emptyWindow();

private:
    struct Figures
    {
        double milliseconds;
        double megabytes;
    };
    // Each probe's median figures; `prepare` runs on the home folder after
    // a first run of each; `desktop` names a desktop of tests/desktop.sh to
    // start, when not offscreen.
    QList<Figures> measure(const QStringList &probes, const std::function<void(const QString &)> &prepare = {},
                           const QString &desktop = {});
    void compare(const QString &desktop);
};

namespace {

const QString program = QStringLiteral(VOREL_PROBE_PROGRAM);
const QString plainCopy = QStringLiteral(VOREL_PROBE_PLAIN);
const QString oneLabel = QStringLiteral(VOREL_PROBE_MINIMAL_TEXT);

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

template <typename T>
T median(QList<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

QList<BenchStartup::Figures> BenchStartup::measure(const QStringList &probes,
                                                   const std::function<void(const QString &)> &prepare,
                                                   const QString &desktop)
{
    QTemporaryDir home;
    if (!home.isValid() || !QDir(home.path()).mkdir(QStringLiteral("runtime")))
        return {};
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    QProcess keeper;
    if (!desktop.isEmpty() && !startDesktop(keeper, desktop, environment))
        return {};
    const auto stopDesktop = qScopeGuard([&keeper] {
        if (keeper.state() != QProcess::NotRunning) {
            keeper.closeWriteChannel();
            if (!keeper.waitForFinished(10000))
                keeper.kill();
        }
    });

    const auto run = [&](const QString &probe) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(probe, QStringList());
        process.waitForFinished(10000);
        return process.readAllStandardOutput().trimmed();
    };
    for (const QString &probe : probes)
        run(probe); // the program's first run writes the reminder's settings
    if (prepare)
        prepare(home.path());

    QList<QList<qint64>> nanoseconds(probes.size());
    QList<QList<long>> peakKilobytes(probes.size());
    for (int i = 0; i < 21; ++i) {
        for (qsizetype p = 0; p < probes.size(); ++p) {
            QElapsedTimer timer;
            timer.start();
            const QByteArray report = run(probes[p]);
            nanoseconds[p] << timer.nsecsElapsed();
            const QList<QByteArray> words = report.split(' ');
            if (words.size() != 3 || words[0] != "painted") {
                qWarning("%s: %s", qPrintable(probes[p]), report.constData());
                return {};
            }
            peakKilobytes[p] << words[2].toLong();
        }
    }
    QList<Figures> figures;
    for (qsizetype p = 0; p < probes.size(); ++p) {
        figures.append({median(nanoseconds[p]) / 1e6, median(peakKilobytes[p]) / 1024.0});
        qInfo("%s%s: %.2f ms to the first window painted, peak resident memory %.1f MB",
              qPrintable(QFileInfo(probes[p]).fileName()),
              desktop.isEmpty() ? "" : qPrintable(QStringLiteral(" on ") + desktop), figures.last().milliseconds,
              figures.last().megabytes);
    }
    return figures;
}

// The program against the plain copy and the one-label window.
void BenchStartup::compare(const QString &desktop)
{
    const QList<Figures> figures = measure({program, plainCopy, oneLabel}, {}, desktop);
    QVERIFY2(figures.size() == 3, qPrintable(desktop));
    qInfo("the program takes %.2f times the plain copy and %.2f times the one-label window",
          figures[0].milliseconds / figures[1].milliseconds, figures[0].milliseconds / figures[2].milliseconds);
    QTest::setBenchmarkResult(figures[0].milliseconds, QTest::WalltimeMilliseconds);
}

void BenchStartup::offscreen()
{
    compare(QString());
}

void BenchStartup::xvfb()
{
    compare(QStringLiteral("x11"));
}

void BenchStartup::mutter()
{
    compare(QStringLiteral("mutter"));
}

void BenchStartup::weston()
{
    compare(QStringLiteral("weston"));
}

// 100 MB where the settings go: turned down by its size, never read.
void BenchStartup::programWithAHugeSettingsFile()
{
    const QList<Figures> figures = measure({program}, [](const QString &home) {
        QFile settings(home + QStringLiteral("/.config/probe_program/probe_program.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray lines = QByteArray("[Settings]\nGARBAGE=GARBAGE\n").repeated(1 << 15);
        while (settings.size() < 100 * 1000 * 1000)
            QCOMPARE(settings.write(lines), lines.size());
    });
    QVERIFY(figures.size() == 1);
    QTest::setBenchmarkResult(figures[0].milliseconds, QTest::WalltimeMilliseconds);
}

void BenchStartup::emptyWindow()
{
    const QList<Figures> figures = measure({QStringLiteral(VOREL_PROBE_MINIMAL)});
    QVERIFY(figures.size() == 1);
    QTest::setBenchmarkResult(figures[0].milliseconds, QTest::WalltimeMilliseconds);
}

QTEST_GUILESS_MAIN(BenchStartup)
#include "bench_startup.moc"

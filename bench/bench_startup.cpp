#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// From process start to the first window shown, offscreen: the program to its
// entry window, and beside it the least a Qt Widgets program does. Each
// benchmark starts the process 21 times and reports the median time (a
// process start is too coarse for QBENCHMARK's millisecond totals) and the
// median peak resident memory.
class BenchStartup : public QObject
{
    Q_OBJECT

private slots:
    void program();
    void programWithAHugeSettingsFile();
    void minimalWidgetsProgram();
    void minimalWidgetsProgramWithText();

private:
    // `prepare` runs on the home folder after the first run.
    void measure(const QString &probe, const std::function<void(const QString &)> &prepare = {});
};

void BenchStartup::measure(const QString &probe, const std::function<void(const QString &)> &prepare)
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
        QVERIFY2(words.size() == 3 && words[0] == "exposed", report.constData());
        peakKilobytes << words[2].toLong();
    }
    std::sort(nanoseconds.begin(), nanoseconds.end());
    std::sort(peakKilobytes.begin(), peakKilobytes.end());
    const double milliseconds = nanoseconds[nanoseconds.size() / 2] / 1e6;
    qInfo("%s: %.2f ms to the first window, peak resident memory %.1f MB", qPrintable(QFileInfo(probe).fileName()),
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

QTEST_GUILESS_MAIN(BenchStartup)
#include "bench_startup.moc"

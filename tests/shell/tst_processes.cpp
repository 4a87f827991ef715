// The program as real processes on a real X server (run under xvfb-run):
// one copy at a time, a killed copy not in the way, and Exit ending the
// process. Windows are found and driven with xdotool.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString mainCaption = QStringLiteral("^Vorel Biorhythm Compatibility v1.20$");
const QString messageCaption = QStringLiteral("^Vorel Biorhythm Compatibility$");

QString xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(5000)) {
        tool.kill();
        tool.waitForFinished();
        return QString();
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

// The visible windows of a process whose title matches.
QStringList windowsOf(const QProcess &process, const QString &caption)
{
    const QString found = xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                   QString::number(process.processId()), QStringLiteral("--name"), caption});
    return found.isEmpty() ? QStringList() : found.split(QLatin1Char('\n'));
}

// waitForFinished() says false for a process that has already ended.
bool ended(QProcess &process)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(10000);
}

void pressKeys(const QString &window, const QStringList &keys)
{
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    for (const QString &key : keys)
        xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
}

} // namespace

class TestProcesses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void oneCopyAtATime();
    void exitEndsTheProcess();
    void worksDespiteFaults_data();
    void worksDespiteFaults();

private:
    QProcess *start(const QProcessEnvironment &changes = {}, const QStringList &unset = {});
    void exitThroughTheExitWindow(QProcess *program);

    QList<QProcess *> m_processes;
};

void TestProcesses::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs an X server: run under xvfb-run");
}

void TestProcesses::cleanup()
{
    for (QProcess *process : std::as_const(m_processes)) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
        delete process;
    }
    m_processes.clear();
}

// The program with some variables changed or unset.
QProcess *TestProcesses::start(const QProcessEnvironment &changes, const QStringList &unset)
{
    auto *process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const QString &name : unset)
        environment.remove(name);
    for (const QString &name : changes.keys())
        environment.insert(name, changes.value(name));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(VOREL_PROGRAM), QStringList());
    m_processes << process;
    return process;
}

// File > Exit in the entry window, then Exit in the exit window: the process
// ends with code 0.
void TestProcesses::exitThroughTheExitWindow(QProcess *program)
{
    QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*program, mainCaption).size(), 1, 15000);
    const QString entry = windowsOf(*program, mainCaption).constFirst();
    pressKeys(entry, {QStringLiteral("alt+f"), QStringLiteral("x")});
    QTRY_VERIFY_WITH_TIMEOUT(!windowsOf(*program, mainCaption).contains(entry), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*program, mainCaption).size(), 1, 10000);
    QCOMPARE(program->state(), QProcess::Running);
    pressKeys(windowsOf(*program, mainCaption).constFirst(), {QStringLiteral("alt+x")});
    QVERIFY(ended(*program));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
}

void TestProcesses::oneCopyAtATime()
{
    QProcess *first = start();
    QVERIFY(first->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*first, mainCaption).size(), 1, 15000);
    const QString firstWindow = windowsOf(*first, mainCaption).constFirst();

    // A second copy says so, shows nothing else, and ends after OK.
    QProcess *second = start();
    QVERIFY(second->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*second, messageCaption).size(), 1, 15000);
    QCOMPARE(windowsOf(*second, mainCaption), QStringList());
    pressKeys(windowsOf(*second, messageCaption).constFirst(), {QStringLiteral("Return")});
    QVERIFY(ended(*second));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);

    // The first copy goes on untouched.
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(windowsOf(*first, mainCaption), QStringList{firstWindow});

    // A copy killed outright leaves its lock behind; the next start takes it over.
    first->kill();
    QVERIFY(first->waitForFinished());
    QProcess *third = start();
    QVERIFY(third->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*third, mainCaption).size(), 1, 15000);
    QCOMPARE(windowsOf(*third, messageCaption), QStringList());
}

void TestProcesses::exitEndsTheProcess()
{
    QProcess *program = start();
    QVERIFY(program->waitForStarted());
    exitThroughTheExitWindow(program);
}

void TestProcesses::worksDespiteFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("settings file unreadable") << "settings-folder";
    QTest::newRow("settings file garbage") << "settings-garbage";
    QTest::newRow("settings folder read-only") << "home-read-only";
    QTest::newRow("HOME unset") << "home-unset";
    QTest::newRow("runtime folder missing") << "runtime-missing";
    QTest::newRow("runtime folder not writable") << "runtime-read-only";
    QTest::newRow("no browser") << "no-browser";
    QTest::newRow("clock at 31 December 9999") << "clock-9999";
    QTest::newRow("clock at 1 January 1601") << "clock-1601";
}

// Under each fault the program starts, works and ends as always; links open
// nothing and say nothing when there is no browser.
void TestProcesses::worksDespiteFaults()
{
    QFETCH(QString, fault);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment changes;
    changes.insert(QStringLiteral("HOME"), home.path());
    QStringList unset;
    const QString settings = home.filePath(QStringLiteral(".config/vorel-biorhythm/vorel-biorhythm.ini"));
    QVERIFY(QDir().mkpath(QFileInfo(settings).path()));

    if (fault == QLatin1String("settings-folder")) {
        QVERIFY(QDir().mkpath(settings));
    } else if (fault == QLatin1String("settings-garbage")) {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x00\xff[Settings\n==%%\n\x01garbage=\"\n[[[\n");
    } else if (fault == QLatin1String("home-read-only")) {
        changes.insert(QStringLiteral("HOME"), QStringLiteral("/proc/self"));
    } else if (fault == QLatin1String("home-unset")) {
        unset << QStringLiteral("HOME");
    } else if (fault == QLatin1String("runtime-missing")) {
        changes.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("no such folder")));
    } else if (fault == QLatin1String("runtime-read-only")) {
        changes.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("/proc/self"));
    } else if (fault == QLatin1String("no-browser")) {
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("empty-path"))));
        changes.insert(QStringLiteral("PATH"), home.filePath(QStringLiteral("empty-path")));
        unset << QStringLiteral("BROWSER");
    } else if (fault.startsWith(QLatin1String("clock-"))) {
        const QString day = fault == QLatin1String("clock-9999") ? QStringLiteral("9999-12-31 12:00:00")
                                                                  : QStringLiteral("1601-01-01 12:00:00");
        // libfaketime preloaded into the program itself, so that its windows
        // carry the program's own process id.
        changes.insert(QStringLiteral("LD_PRELOAD"),
                       QStringLiteral("/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"));
        changes.insert(QStringLiteral("FAKETIME"), QStringLiteral("@") + day);
        changes.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
        // In the sanitizer build the sanitizer's runtime must then accept a
        // library loaded before it.
        changes.insert(QStringLiteral("ASAN_OPTIONS"),
                       qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
    }

    QProcess *program = start(changes, unset);
    QVERIFY(program->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*program, mainCaption).size(), 1, 15000);
    // No message box came up: nothing to report.
    QCOMPARE(windowsOf(*program, messageCaption), QStringList());
    if (fault == QLatin1String("no-browser")) {
        pressKeys(windowsOf(*program, mainCaption).constFirst(), {QStringLiteral("alt+d")});
        QTest::qWait(500);
        QCOMPARE(windowsOf(*program, messageCaption), QStringList());
    }
    exitThroughTheExitWindow(program);
}

QTEST_GUILESS_MAIN(TestProcesses)
#include "tst_processes.moc"

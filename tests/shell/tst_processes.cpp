// The program as real processes on a real X server (run under xvfb-run):
// one copy at a time, a killed copy not in the way, and Exit ending the
// process. Windows are found and driven with xdotool.

#include <QProcess>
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

private:
    QProcess *start();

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

QProcess *TestProcesses::start()
{
    auto *process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(VOREL_PROGRAM), QStringList());
    m_processes << process;
    return process;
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
    QVERIFY(second->waitForFinished(10000));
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
    QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*program, mainCaption).size(), 1, 15000);
    const QString entry = windowsOf(*program, mainCaption).constFirst();

    // File > Exit in the entry window brings up the exit window in its place.
    pressKeys(entry, {QStringLiteral("alt+f"), QStringLiteral("x")});
    QTRY_VERIFY_WITH_TIMEOUT(!windowsOf(*program, mainCaption).contains(entry), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*program, mainCaption).size(), 1, 10000);
    QCOMPARE(program->state(), QProcess::Running);

    // Its Exit ends the process.
    pressKeys(windowsOf(*program, mainCaption).constFirst(), {QStringLiteral("alt+x")});
    QVERIFY(program->waitForFinished(10000));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestProcesses)
#include "tst_processes.moc"

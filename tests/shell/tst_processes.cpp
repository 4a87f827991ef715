// The program as real processes on a real X server (run by tests/desktop.sh,
// bare and under window managers): one copy at a time, a killed copy not in
// the way, Exit ending the process, faults of the platform, and whatever may
// stand where the program keeps its settings and its lock. Windows are found
// and driven with xdotool. Every file a test makes, and every file the
// program writes, is inside the test's own temporary folders.

#include "support/strangefiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace {

// How long what the program shows may take to come on a loaded machine (a
// sanitizer build beside other tests); a passing test never waits it out.
constexpr int patience = 60000;

const QString mainCaption = QStringLiteral("^Vorel Biorhythm Compatibility v1.20$");
const QString messageCaption = QStringLiteral("^Vorel Biorhythm Compatibility$");

QString xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(5000)) {
        qWarning("xdotool %s: no answer within 5 s", qPrintable(arguments.join(QLatin1Char(' '))));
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

// The first window of `process` with `caption`, waited for: each read of
// the list asks the X server again, and a window manager may unmap a window
// for a moment between two reads. Empty, with the test failed, if none shows.
QString firstWindowOf(const QProcess &process, const QString &caption)
{
    QStringList found;
    if (QTest::qWaitFor([&] { return !(found = windowsOf(process, caption)).isEmpty(); }, patience))
        return found.constFirst();
    QTest::qFail(qPrintable(QStringLiteral("no window \"%1\" showed").arg(caption)), __FILE__, __LINE__);
    return QString();
}

// waitForFinished() says false for a process that has already ended.
bool ended(QProcess &process)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(patience);
}

// A window's property as xprop shows it, without its type, and of a long
// one (an icon) only the first bytes.
QString windowProperty(const QString &window, const char *name)
{
    QProcess tool;
    // An icon is read as plain numbers, not drawn.
    tool.start(QStringLiteral("xprop"), {QStringLiteral("-notype"), QStringLiteral("-len"), QStringLiteral("64"),
                                         QStringLiteral("-f"), QStringLiteral("_NET_WM_ICON"), QStringLiteral("32c"),
                                         QStringLiteral("-id"), window, QLatin1String(name)});
    tool.waitForFinished(5000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

// Whether a window manager runs on the display (it names its own window).
bool windowManagerRuns()
{
    QProcess tool;
    tool.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    tool.waitForFinished(5000);
    return tool.readAllStandardOutput().contains("window id");
}

// The window that has the keyboard: the window manager's active window, or
// without one, the X server's input focus.
QString activeWindow()
{
    const QString active = xdotool({QStringLiteral("getactivewindow")});
    return active.isEmpty() ? xdotool({QStringLiteral("getwindowfocus")}) : active;
}

// Keys as a person types them: to whatever window has the keyboard.
void typeKeys(const QStringList &keys)
{
    for (const QString &key : keys)
        xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
}

void pressKeys(const QString &window, const QStringList &keys)
{
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    typeKeys(keys);
}

// File > Exit in a main window, as typed: Alt+F, and once the menu shows (a
// window of its own, without a title), X.
void chooseFileExit(const QProcess &process, const QString &window)
{
    pressKeys(window, {QStringLiteral("alt+f")});
    QVERIFY(QTest::qWaitFor([&] { return !windowsOf(process, QStringLiteral("^$")).isEmpty(); }, patience));
    typeKeys({QStringLiteral("x")});
}

// Text with bytes of any value, NUL included.
template<size_t size>
QByteArray bytes(const char (&text)[size])
{
    return QByteArray(text, size - 1);
}

// Settings as every version of the program has written them (names and
// values scrambled): "Install" 1, "Duration" 1 January 2000.
const QByteArray settingsAskedIn2000 =
    "[Settings]\nBPCEELHOJJJHNL=GH\nBCDPEKGLIMJCNIAC=GEHKAIDKNFMLIGEBGKBE\n";

// Where the program's settings and its cache would go with the root of the
// file system for a home.
const QStringList foldersAtTheRoot = {QStringLiteral("/.config/vorel-biorhythm"), QStringLiteral("/.cache/vorel-biorhythm")};

const QByteArray garbage = bytes("\x00\xff[Settings\n==%%\n\x01garbage=\"\n[[[\n");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

bool makePrivateFolder(const QString &path)
{
    return QDir().mkpath(path) && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Whether this process may start one in a mount namespace of its own.
bool mountNamespacesWork()
{
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {QStringLiteral("--mount"), QStringLiteral("true")});
    return probe.waitForFinished() && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

// Runs the program with libfaketime's clock at `clock`.
void fakeClock(QProcessEnvironment &environment, const QString &clock)
{
    // Preloaded into the program itself, so that its windows carry the
    // program's own process id.
    environment.insert(QStringLiteral("LD_PRELOAD"),
                       QStringLiteral("/usr/lib/" VOREL_LIBRARY_ARCHITECTURE "/faketime/libfaketime.so.1"));
    environment.insert(QStringLiteral("FAKETIME"), clock);
    environment.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    // In the sanitizer build the sanitizer's runtime must then accept a
    // library loaded before it.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
}

} // namespace

class TestProcesses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void oneCopyAtATime();
    void exitEndsTheProcess();
    void windowsCarryTheProgramsNameAndIcon();
    void exitWindowTakesTheKeyboard_data();
    void exitWindowTakesTheKeyboard();
    void messagesTakeTheKeyboard_data();
    void messagesTakeTheKeyboard();
    void settingsOfTheCurrentLayoutAreRead();
    void worksDespiteFaults_data();
    void worksDespiteFaults();

    void settingsOfOtherKindsAreLeftAlone_data();
    void settingsOfOtherKindsAreLeftAlone();
    void settingsBesideAFolderNamedLikeALock();
    void leftoversOfKilledWritesAreRemoved();
    void lockFileOfAnyContentIsTakenOver_data();
    void lockFileOfAnyContentIsTakenOver();
    void copyKilledBeforeWritingItsLock();
    void lockOfOtherKindsIsLeftAlone_data();
    void lockOfOtherKindsIsLeftAlone();
    void namesTakenByAnotherUser_data();
    void namesTakenByAnotherUser();
    void runtimeFolderFullOrReadOnly_data();
    void runtimeFolderFullOrReadOnly();
    void oneCopyWhateverItsEnvironment_data();
    void oneCopyWhateverItsEnvironment();
    void clockOutsideTheYears_data();
    void clockOutsideTheYears();

private:
    // The program in the test's own home, runtime and temporary folders,
    // with some variables changed or unset, started through `wrapper` (a
    // command that ends by running the program, given as its last argument).
    QProcess *start(const QProcessEnvironment &changes = {}, const QStringList &unset = {},
                    const QStringList &wrapper = {});
    void reachesTheEntryWindow(QProcess *program);
    void secondCopyIsRefused(const QProcessEnvironment &changes = {}, const QStringList &unset = {},
                             const QStringList &wrapper = {});
    void exitThroughTheExitWindow(QProcess *program);

    QString settingsPath() const;
    QString temporaryLockPlace() const;

    QList<QProcess *> m_processes;
    std::unique_ptr<QTemporaryDir> m_scratch; // one for each test and row
    QString m_home;
    QString m_runtime;
    QString m_temporary;
    bool m_windowManager = false;
};

void TestProcesses::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs an X server: run under tests/desktop.sh");
    m_windowManager = windowManagerRuns();
}

void TestProcesses::init()
{
    // Whatever stands where the program keeps its files, faults of the
    // platform and the clock meet the program the same under any window
    // manager: they run on the bare X server, and under a window manager
    // only what one changes (who has the keyboard, what is in front, the
    // windows' names) runs again.
    static const QByteArrayList changedByWindowManagers = {
        "oneCopyAtATime", "exitEndsTheProcess", "windowsCarryTheProgramsNameAndIcon",
        "exitWindowTakesTheKeyboard", "messagesTakeTheKeyboard"};
    if (m_windowManager && !changedByWindowManagers.contains(QTest::currentTestFunction()))
        QSKIP("the same under any window manager: runs on the bare X server");

    m_scratch = std::make_unique<QTemporaryDir>();
    QVERIFY(m_scratch->isValid());
    m_home = m_scratch->filePath(QStringLiteral("home"));
    m_runtime = m_scratch->filePath(QStringLiteral("runtime"));
    m_temporary = m_scratch->filePath(QStringLiteral("tmp"));
    QVERIFY(makePrivateFolder(m_home));
    QVERIFY(makePrivateFolder(m_runtime));
    QVERIFY(makePrivateFolder(m_temporary));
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
    m_scratch.reset();
}

QProcess *TestProcesses::start(const QProcessEnvironment &changes, const QStringList &unset, const QStringList &wrapper)
{
    auto *process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Configuration and cache follow HOME.
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.remove(QStringLiteral("XDG_CACHE_HOME"));
    environment.insert(QStringLiteral("HOME"), m_home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    environment.insert(QStringLiteral("TMPDIR"), m_temporary);
    for (const QString &name : unset)
        environment.remove(name);
    for (const QString &name : changes.keys())
        environment.insert(name, changes.value(name));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (wrapper.isEmpty())
        process->start(QStringLiteral(VOREL_PROGRAM), QStringList());
    else
        process->start(wrapper.constFirst(), wrapper.mid(1) << QStringLiteral(VOREL_PROGRAM));
    m_processes << process;
    return process;
}

// The entry window comes up within a few seconds, with no message before it.
void TestProcesses::reachesTheEntryWindow(QProcess *program)
{
    QVERIFY(program->waitForStarted());
    if (!QTest::qWaitFor([&] { return windowsOf(*program, mainCaption).size() == 1; }, patience)) {
        // What there is instead: every window of the process, shown or not.
        const QString all = xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"),
                                     QString::number(program->processId()), QStringLiteral(".*")});
        for (const QString &window : all.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            qWarning("window %s \"%s\" %s", qPrintable(window),
                     qPrintable(xdotool({QStringLiteral("getwindowname"), window})),
                     qPrintable(windowProperty(window, "WM_STATE")));
        }
        qWarning("the program is %s", program->state() == QProcess::Running ? "running" : "gone");
    }
    QCOMPARE(windowsOf(*program, mainCaption).size(), 1);
    QCOMPARE(windowsOf(*program, messageCaption), QStringList());
}

// A second copy says so, shows nothing else, and ends after OK.
void TestProcesses::secondCopyIsRefused(const QProcessEnvironment &changes, const QStringList &unset,
                                        const QStringList &wrapper)
{
    QProcess *second = start(changes, unset, wrapper);
    QVERIFY(second->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*second, messageCaption).size(), 1, patience);
    QCOMPARE(windowsOf(*second, mainCaption), QStringList());
    pressKeys(firstWindowOf(*second, messageCaption), {QStringLiteral("Return")});
    QVERIFY(ended(*second));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
}

// File > Exit in the entry window, then Exit in the exit window: the process
// ends with code 0.
void TestProcesses::exitThroughTheExitWindow(QProcess *program)
{
    QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*program, mainCaption).size(), 1, patience);
    const QString entry = firstWindowOf(*program, mainCaption);
    chooseFileExit(*program, entry);
    QTRY_VERIFY_WITH_TIMEOUT(!windowsOf(*program, mainCaption).contains(entry), patience);
    QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*program, mainCaption).size(), 1, patience);
    QCOMPARE(program->state(), QProcess::Running);
    pressKeys(firstWindowOf(*program, mainCaption), {QStringLiteral("alt+x")});
    QVERIFY(ended(*program));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
}

QString TestProcesses::settingsPath() const
{
    return QDir(m_home).filePath(QStringLiteral(".config/vorel-biorhythm/vorel-biorhythm.ini"));
}

// Where the lock goes when the runtime folder cannot hold it.
QString TestProcesses::temporaryLockPlace() const
{
    return QDir(m_temporary).filePath(QStringLiteral("vorel-biorhythm-%1/vorel-biorhythm.lock").arg(::geteuid()));
}

void TestProcesses::oneCopyAtATime()
{
    QProcess *first = start();
    reachesTheEntryWindow(first);
    if (QTest::currentTestFailed())
        return;
    const QString firstWindow = firstWindowOf(*first, mainCaption);

    secondCopyIsRefused();
    if (QTest::currentTestFailed())
        return;

    // The first copy goes on untouched (a window manager may take a moment
    // to give it back the focus, and the list of its windows may flicker
    // meanwhile: seeing the window once is enough).
    QCOMPARE(first->state(), QProcess::Running);
    QVERIFY(QTest::qWaitFor([&] { return windowsOf(*first, mainCaption) == QStringList{firstWindow}; }, patience));

    // A copy killed outright leaves its lock behind; the next start takes it over.
    first->kill();
    QVERIFY(first->waitForFinished());
    QVERIFY(QFile::exists(QDir(m_runtime).filePath(QStringLiteral("vorel-biorhythm.lock"))));
    reachesTheEntryWindow(start());
}

void TestProcesses::exitEndsTheProcess()
{
    QProcess *program = start();
    QVERIFY(program->waitForStarted());
    exitThroughTheExitWindow(program);
    // The copy lets go of its lock; the file stays, naming no process.
    QCOMPARE(readFile(QDir(m_runtime).filePath(QStringLiteral("vorel-biorhythm.lock"))), QByteArray());
}

// Each window names the program's class (the desktop entry's
// StartupWMClass) and carries its icon, message boxes too.
void TestProcesses::windowsCarryTheProgramsNameAndIcon()
{
    const auto check = [](const QString &window) {
        QCOMPARE(windowProperty(window, "WM_CLASS"), QStringLiteral("WM_CLASS = \"vorel-biorhythm\", \"vorel-biorhythm\""));
        // The first icon's width and height, then its first pixels.
        QVERIFY2(windowProperty(window, "_NET_WM_ICON").startsWith(QStringLiteral("_NET_WM_ICON = 16, 16, ")),
                 qPrintable(windowProperty(window, "_NET_WM_ICON")));
    };
    QProcess *program = start();
    reachesTheEntryWindow(program);
    if (QTest::currentTestFailed())
        return;
    const QString entry = firstWindowOf(*program, mainCaption);
    check(entry);
    if (QTest::currentTestFailed())
        return;

    QProcess *second = start();
    QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*second, messageCaption).size(), 1, patience);
    const QString message = firstWindowOf(*second, messageCaption);
    check(message);
    if (QTest::currentTestFailed())
        return;
    pressKeys(message, {QStringLiteral("Return")});
    QVERIFY(ended(*second));

    chooseFileExit(*program, entry);
    QTRY_VERIFY_WITH_TIMEOUT(!windowsOf(*program, mainCaption).contains(entry), patience);
    QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*program, mainCaption).size(), 1, patience);
    const QString exitWindow = firstWindowOf(*program, mainCaption);
    check(exitWindow);
    if (QTest::currentTestFailed())
        return;
    pressKeys(exitWindow, {QStringLiteral("alt+x")});
    QVERIFY(ended(*program));
}

void TestProcesses::exitWindowTakesTheKeyboard_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("closeBoxes"); // the entry window closed by its close box, as the window manager does
    QTest::newRow("Enter") << "Return" << false;
    QTest::newRow("Space") << "space" << false;
    QTest::newRow("Alt+X") << "alt+x" << false;
    QTest::newRow("close boxes") << "" << true;
}

// Closing the entry window brings up the exit window above every other, with
// the keyboard on Exit: a person can leave with the keyboard alone.
void TestProcesses::exitWindowTakesTheKeyboard()
{
    QFETCH(QString, key);
    QFETCH(bool, closeBoxes);
    // wmctrl asks the window manager to close a window (_NET_CLOSE_WINDOW).
    const auto closeBox = [](const QString &window) {
        QProcess::execute(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), window});
    };
    if (closeBoxes && !windowManagerRuns())
        QSKIP("no window manager to press a close box");
    QProcess *program = start();
    reachesTheEntryWindow(program);
    if (QTest::currentTestFailed())
        return;
    const QString entry = firstWindowOf(*program, mainCaption);
    if (closeBoxes)
        closeBox(entry);
    else
        chooseFileExit(*program, entry);
    QTRY_VERIFY_WITH_TIMEOUT(!windowsOf(*program, mainCaption).contains(entry), patience);
    QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*program, mainCaption).size(), 1, patience);
    const QString exitWindow = firstWindowOf(*program, mainCaption);
    QVERIFY(windowProperty(exitWindow, "_NET_WM_STATE").contains(QStringLiteral("_NET_WM_STATE_ABOVE")));
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), exitWindow, patience);
    if (closeBoxes)
        closeBox(exitWindow);
    else
        typeKeys({key});
    QVERIFY(ended(*program));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
}

void TestProcesses::messagesTakeTheKeyboard_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("a second copy's message") << "second copy";
    QTest::newRow("the update reminder's question") << "reminder";
}

// A message that comes up before any window of its copy is in front and has
// the keyboard.
void TestProcesses::messagesTakeTheKeyboard()
{
    QFETCH(QString, message);
    if (message == QLatin1String("second copy")) {
        reachesTheEntryWindow(start());
    } else {
        QVERIFY(QDir().mkpath(QFileInfo(settingsPath()).path()));
        QVERIFY(writeFile(settingsPath(), settingsAskedIn2000));
    }
    if (QTest::currentTestFailed())
        return;
    QProcess *program = start();
    QVERIFY(program->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*program, messageCaption).size(), 1, patience);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), firstWindowOf(*program, messageCaption), patience);
    typeKeys({QStringLiteral("Escape")});
    if (message == QLatin1String("second copy")) {
        QVERIFY(ended(*program));
        QCOMPARE(program->exitCode(), 0);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*program, mainCaption).size(), 1, patience);
    }
}

// Settings as every version of the program has written them, under the
// name and in the place it has always used: a question was asked on
// 1 January 2000, so it is due again.
void TestProcesses::settingsOfTheCurrentLayoutAreRead()
{
    QVERIFY(QDir().mkpath(QFileInfo(settingsPath()).path()));
    QVERIFY(writeFile(settingsPath(), settingsAskedIn2000));
    QProcess *program = start();
    QVERIFY(program->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*program, messageCaption).size(), 1, patience);
    QCOMPARE(windowsOf(*program, mainCaption), QStringList());
    pressKeys(firstWindowOf(*program, messageCaption), {QStringLiteral("Escape")});
    exitThroughTheExitWindow(program);
    // Asked today: "Duration" holds another day now.
    QVERIFY(!readFile(settingsPath()).contains("BCDPEKGLIMJCNIAC=GEHKAIDKNFMLIGEBGKBE"));
    QVERIFY(readFile(settingsPath()).contains("BCDPEKGLIMJCNIAC="));
}

void TestProcesses::worksDespiteFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("settings folder read-only") << "home-read-only";
    QTest::newRow("HOME unset") << "home-unset";
    QTest::newRow("HOME unset, no folder named") << "no-home";
    QTest::newRow("runtime folder missing") << "runtime-missing";
    QTest::newRow("runtime folder not usable") << "runtime-read-only";
    QTest::newRow("no browser") << "no-browser";
    QTest::newRow("clock at 31 December 9999") << "clock-9999";
    QTest::newRow("clock at 1 January 1601") << "clock-1601";
    QTest::newRow("no file may grow (ulimit -f 0)") << "file-size-limit";
}

// Under each fault the program starts, works and ends as always; with no
// browser, a page that could not be opened is said.
void TestProcesses::worksDespiteFaults()
{
    QFETCH(QString, fault);
    QProcessEnvironment changes;
    QStringList unset;
    QStringList wrapper;

    if (fault == QLatin1String("home-read-only")) {
        changes.insert(QStringLiteral("HOME"), QStringLiteral("/proc/self"));
    } else if (fault == QLatin1String("home-unset")) {
        unset << QStringLiteral("HOME");
        // Without HOME the user's folders would be taken from the system's
        // root; the test keeps them in its own.
        changes.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(m_home).filePath(QStringLiteral(".config")));
        changes.insert(QStringLiteral("XDG_CACHE_HOME"), QDir(m_home).filePath(QStringLiteral(".cache")));
    } else if (fault == QLatin1String("no-home")) {
        // Qt would take the root of the file system for the home: the
        // program keeps nothing there (checked below), and has no settings.
        unset << QStringLiteral("HOME") << QStringLiteral("XDG_CONFIG_HOME") << QStringLiteral("XDG_CACHE_HOME");
        for (const QString &atTheRoot : foldersAtTheRoot)
            if (QFileInfo::exists(atTheRoot))
                QSKIP(qPrintable(atTheRoot + QStringLiteral(" is already there")));
    } else if (fault == QLatin1String("runtime-missing")) {
        changes.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_scratch->filePath(QStringLiteral("no such folder")));
    } else if (fault == QLatin1String("runtime-read-only")) {
        changes.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("/proc/self"));
    } else if (fault == QLatin1String("no-browser")) {
        const QString emptyPath = m_scratch->filePath(QStringLiteral("empty-path"));
        QVERIFY(QDir().mkpath(emptyPath));
        changes.insert(QStringLiteral("PATH"), emptyPath);
        unset << QStringLiteral("BROWSER");
    } else if (fault == QLatin1String("clock-9999")) {
        fakeClock(changes, QStringLiteral("@9999-12-31 12:00:00"));
    } else if (fault == QLatin1String("clock-1601")) {
        fakeClock(changes, QStringLiteral("@1601-01-01 12:00:00"));
    } else if (fault == QLatin1String("file-size-limit")) {
        wrapper << QStringLiteral("sh") << QStringLiteral("-c") << QStringLiteral("ulimit -f 0 && exec \"$0\"");
    }

    QProcess *program = start(changes, unset, wrapper);
    reachesTheEntryWindow(program);
    if (QTest::currentTestFailed())
        return;
    if (fault == QLatin1String("no-browser")) {
        pressKeys(firstWindowOf(*program, mainCaption), {QStringLiteral("alt+d")});
        QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*program, messageCaption).size(), 1, patience);
        pressKeys(firstWindowOf(*program, messageCaption), {QStringLiteral("Return")});
        QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*program, messageCaption).size(), 0, patience);
    }
    exitThroughTheExitWindow(program);
    if (fault == QLatin1String("no-home")) {
        QStringList made;
        for (const QString &atTheRoot : foldersAtTheRoot) {
            if (QFileInfo::exists(atTheRoot))
                made << atTheRoot;
            QDir(atTheRoot).removeRecursively();
        }
        QCOMPARE(made, QStringList());
    }
}

void TestProcesses::settingsOfOtherKindsAreLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString &kind : strangeFiles::kinds())
        QTest::newRow(qPrintable(kind)) << kind;
    QTest::newRow("100 MB") << "huge";
    QTest::newRow("garbage") << "garbage";
}

// Whatever stands where the settings go, the program starts at once, asks
// nothing, and leaves it exactly as it was (garbage in a file of its own
// excepted, where it finds no settings and stores them beside the garbage).
void TestProcesses::settingsOfOtherKindsAreLeftAlone()
{
    QFETCH(QString, kind);
    const QString path = settingsPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    if (kind == QLatin1String("huge")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray lines = QByteArray("[Settings]\nGARBAGE=GARBAGE\n").repeated(1 << 15);
        while (file.size() < 100 * 1000 * 1000)
            QCOMPARE(file.write(lines), lines.size());
    } else if (kind == QLatin1String("garbage")) {
        QVERIFY(writeFile(path, garbage));
    } else if (const QString why = strangeFiles::make(kind, path); !why.isEmpty()) {
        QSKIP(qPrintable(why));
    }
    const QByteArray before = strangeFiles::snapshot(path);

    QProcess *program = start();
    reachesTheEntryWindow(program);
    if (QTest::currentTestFailed())
        return;
    exitThroughTheExitWindow(program);

    if (kind == QLatin1String("garbage")) {
        const QByteArray after = readFile(path);
        QVERIFY(after.startsWith(garbage));
        QVERIFY(after.contains("\n[Settings]\n"));
    } else {
        QCOMPARE(strangeFiles::snapshot(path), before);
    }
}

// A folder where QSettings would have put the settings' own lock file is of
// no concern: the settings are written beside it.
void TestProcesses::settingsBesideAFolderNamedLikeALock()
{
    const QString folder = settingsPath() + QStringLiteral(".lock");
    QVERIFY(QDir().mkpath(folder));
    const QByteArray before = strangeFiles::snapshot(folder);
    QProcess *program = start();
    reachesTheEntryWindow(program);
    if (QTest::currentTestFailed())
        return;
    exitThroughTheExitWindow(program);
    QVERIFY(readFile(settingsPath()).startsWith("[Settings]\n"));
    QCOMPARE(strangeFiles::snapshot(folder), before);
}

// What writes of the settings left behind when the program was killed as it
// wrote them goes at the next start, once older than any write takes; the
// settings themselves stay.
void TestProcesses::leftoversOfKilledWritesAreRemoved()
{
    QVERIFY(QDir().mkpath(QFileInfo(settingsPath()).path()));
    QVERIFY(writeFile(settingsPath(), settingsAskedIn2000));
    const QDir folder = QFileInfo(settingsPath()).dir();
    const QString old = folder.filePath(QStringLiteral(".vorel-biorhythm.k1LLed.tmp"));
    const QString recent = folder.filePath(QStringLiteral(".vorel-biorhythm.wr1t1n.tmp"));
    QVERIFY(writeFile(old, "[Settings]\nBPCEEL"));
    QVERIFY(writeFile(recent, "[Settings]\n"));
    QFile oldFile(old);
    QVERIFY(oldFile.open(QIODevice::ReadWrite));
    QVERIFY(oldFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    oldFile.close();

    QProcess *program = start();
    QVERIFY(program->waitForStarted());
    // The settings ask the reminder's question: answered, they are written.
    QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*program, messageCaption).size(), 1, patience);
    QVERIFY(!QFileInfo::exists(old));
    QVERIFY(QFileInfo::exists(recent));
    pressKeys(firstWindowOf(*program, messageCaption), {QStringLiteral("Escape")});
    exitThroughTheExitWindow(program);
    QVERIFY(readFile(settingsPath()).startsWith("[Settings]\n"));
    QVERIFY(QFileInfo::exists(recent));
}

void TestProcesses::lockFileOfAnyContentIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("contents");
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << garbage;
    QTest::newRow("a process that is gone") << "2147483647\nvorel-biorhythm\n" + host + "\n";
    QTest::newRow("a process id since reused") << QByteArray::number(qint64(::getpid())) + "\nvorel-biorhythm\n" + host + "\n";
    QTest::newRow("another boot") << QByteArray("1\nvorel-biorhythm\nanother-machine\n");
}

// A lock file that no running copy holds is free, whatever it says.
void TestProcesses::lockFileOfAnyContentIsTakenOver()
{
    QFETCH(QByteArray, contents);
    const QString lock = QDir(m_runtime).filePath(QStringLiteral("vorel-biorhythm.lock"));
    QVERIFY(writeFile(lock, contents));
    QProcess *program = start();
    reachesTheEntryWindow(program);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(readFile(lock), QByteArray::number(program->processId()) + '\n');
    secondCopyIsRefused();
    if (QTest::currentTestFailed())
        return;
    exitThroughTheExitWindow(program);
    QCOMPARE(readFile(lock), QByteArray());
}

// Killed as it writes its lock file, a copy leaves an empty one; the next
// start takes it over.
void TestProcesses::copyKilledBeforeWritingItsLock()
{
    const QString lock = QDir(m_runtime).filePath(QStringLiteral("vorel-biorhythm.lock"));
    QProcess *killed = start({}, {},
                             {QStringLiteral("strace"), QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                              QStringLiteral("-P"), lock, QStringLiteral("-e"), QStringLiteral("trace=write,pwrite64"),
                              QStringLiteral("-e"), QStringLiteral("inject=write,pwrite64:error=EIO:signal=KILL")});
    QVERIFY(killed->waitForStarted());
    QVERIFY(killed->waitForFinished(30000));
    if (!QFile::exists(lock))
        QSKIP("strace cannot trace the program here");
    QCOMPARE(QFileInfo(lock).size(), 0);

    QProcess *program = start();
    reachesTheEntryWindow(program);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(readFile(lock), QByteArray::number(program->processId()) + '\n');
    exitThroughTheExitWindow(program);
}

void TestProcesses::lockOfOtherKindsIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString &kind : strangeFiles::kinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

// Whatever else stands where the lock goes is left alone; the lock goes to
// a folder of the user's own in the temporary folder, where a second copy
// meets it.
void TestProcesses::lockOfOtherKindsIsLeftAlone()
{
    QFETCH(QString, kind);
    const QString path = QDir(m_runtime).filePath(QStringLiteral("vorel-biorhythm.lock"));
    if (const QString why = strangeFiles::make(kind, path); !why.isEmpty())
        QSKIP(qPrintable(why));
    const QByteArray before = strangeFiles::snapshot(path);

    QProcess *program = start();
    reachesTheEntryWindow(program);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(readFile(temporaryLockPlace()), QByteArray::number(program->processId()) + '\n');
    secondCopyIsRefused();
    if (QTest::currentTestFailed())
        return;
    exitThroughTheExitWindow(program);
    QCOMPARE(strangeFiles::snapshot(path), before);
}

void TestProcesses::namesTakenByAnotherUser_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFOs") << "FIFO";
    QTest::newRow("empty files") << "empty file";
    QTest::newRow("folders of another user") << "folder of another user";
    QTest::newRow("folders of another user, closed to others") << "folder of another user, closed to others";
    QTest::newRow("files of another user") << "file of another user";
}

// With no runtime folder, every name in the shared temporary folder that the
// program or Qt might use for the user is taken by someone else first: the
// program starts at once, keeps its lock in the user's cache folder, and
// still lets only one copy run.
void TestProcesses::namesTakenByAnotherUser()
{
    QFETCH(QString, kind);
    const passwd *user = ::getpwuid(::geteuid());
    QVERIFY(user);
    const QStringList names = {QStringLiteral("runtime-") + QString::fromLocal8Bit(user->pw_name),
                               QStringLiteral("vorel-biorhythm-%1").arg(::geteuid()),
                               QStringLiteral("vorel-biorhythm.lock")};
    QList<QByteArray> before;
    for (const QString &name : names) {
        const QString path = QDir(m_temporary).filePath(name);
        if (kind == QLatin1String("empty file")) {
            QVERIFY(writeFile(path, QByteArray()));
        } else if (const QString why = strangeFiles::make(kind, path); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        before << strangeFiles::snapshot(path);
    }

    const QStringList unset{QStringLiteral("XDG_RUNTIME_DIR")};
    QProcess *program = start({}, unset);
    reachesTheEntryWindow(program);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(readFile(QDir(m_home).filePath(QStringLiteral(".cache/vorel-biorhythm/vorel-biorhythm.lock"))),
             QByteArray::number(program->processId()) + '\n');
    secondCopyIsRefused({}, unset);
    if (QTest::currentTestFailed())
        return;
    exitThroughTheExitWindow(program);
    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(strangeFiles::snapshot(QDir(m_temporary).filePath(names[i])), before[i]);
}

void TestProcesses::runtimeFolderFullOrReadOnly_data()
{
    QTest::addColumn<QString>("mount");
    // Every inode and every block taken.
    QTest::newRow("full") << "mount -t tmpfs -o size=8k,nr_inodes=2,mode=0700 tmpfs \"$1\" && "
                             "{ dd if=/dev/zero of=\"$1/filler\" bs=1k 2>/dev/null; true; }";
    QTest::newRow("read-only") << "mount -t tmpfs -o ro,mode=0700 tmpfs \"$1\"";
}

// Each copy sees the runtime folder on a small file system of its own
// (a mount namespace, gone with the copy): with no room there, the lock goes
// to the next place, and a second copy is still refused.
void TestProcesses::runtimeFolderFullOrReadOnly()
{
    QFETCH(QString, mount);
    if (!mountNamespacesWork())
        QSKIP("this machine gives no mount namespace");

    const QStringList wrapper{QStringLiteral("unshare"), QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
                              mount + QStringLiteral(" && exec \"$2\""), QStringLiteral("sh"), m_runtime};
    QProcess *program = start({}, {}, wrapper);
    reachesTheEntryWindow(program);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(readFile(temporaryLockPlace()), QByteArray::number(program->processId()) + '\n');
    secondCopyIsRefused({}, {}, wrapper);
    if (QTest::currentTestFailed())
        return;
    exitThroughTheExitWindow(program);
}

void TestProcesses::oneCopyWhateverItsEnvironment_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("from a desktop, then from a shell without a runtime folder") << "desktop" << "shell";
    QTest::newRow("from a shell, then from a desktop") << "shell" << "desktop";
    QTest::newRow("runtime folder full at the first start, not at the second") << "full runtime" << "desktop";
    QTest::newRow("Qt's runtime folder squatted by another user, then freed") << "squatted" << "shell";
}

// Copies of one user started in different environments, each of which
// finds another first place for its lock: the second is still refused.
void TestProcesses::oneCopyWhateverItsEnvironment()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    const QStringList shell{QStringLiteral("XDG_RUNTIME_DIR")};
    const passwd *user = ::getpwuid(::geteuid());
    QVERIFY(user);
    // Where Qt makes a runtime folder when none is named.
    const QString qtRuntime = QDir(m_temporary).filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(user->pw_name));

    QStringList unset;
    QStringList wrapper;
    if (first == QLatin1String("shell")) {
        unset = shell;
    } else if (first == QLatin1String("full runtime")) {
        if (!mountNamespacesWork())
            QSKIP("this machine gives no mount namespace");
        wrapper = {QStringLiteral("unshare"), QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("mount -t tmpfs -o size=8k,nr_inodes=2,mode=0700 tmpfs \"$1\" && "
                                  "{ dd if=/dev/zero of=\"$1/filler\" bs=1k 2>/dev/null; true; } && exec \"$2\""),
                   QStringLiteral("sh"), m_runtime};
    } else if (first == QLatin1String("squatted")) {
        unset = shell;
        if (const QString why = strangeFiles::make(QStringLiteral("folder of another user"), qtRuntime); !why.isEmpty())
            QSKIP(qPrintable(why));
    }
    QProcess *program = start({}, unset, wrapper);
    reachesTheEntryWindow(program);
    if (QTest::currentTestFailed())
        return;
    if (first == QLatin1String("squatted"))
        QVERIFY(QDir().rmdir(qtRuntime));

    secondCopyIsRefused({}, second == QLatin1String("shell") ? shell : QStringList());
    if (QTest::currentTestFailed())
        return;
    exitThroughTheExitWindow(program);
}

void TestProcesses::clockOutsideTheYears_data()
{
    QTest::addColumn<QString>("clock");
    QTest::newRow("year 50") << "@0050-06-01 12:00:00";
    QTest::newRow("year 10021") << "+8000y";
}

// With the clock outside the years a stored day can have, the reminder
// stores nothing and asks nothing; once the clock is right it asks as usual.
void TestProcesses::clockOutsideTheYears()
{
    QFETCH(QString, clock);
    // A first run long ago stores that day.
    QProcessEnvironment longAgo;
    fakeClock(longAgo, QStringLiteral("@2000-01-01 12:00:00"));
    QProcess *first = start(longAgo);
    reachesTheEntryWindow(first);
    if (QTest::currentTestFailed())
        return;
    exitThroughTheExitWindow(first);
    if (QTest::currentTestFailed())
        return;
    const QByteArray stored = strangeFiles::snapshot(settingsPath());
    QVERIFY(QFile::exists(settingsPath()));

    QProcessEnvironment wrong;
    fakeClock(wrong, clock);
    QProcess *program = start(wrong);
    reachesTheEntryWindow(program);
    if (QTest::currentTestFailed())
        return;
    exitThroughTheExitWindow(program);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(strangeFiles::snapshot(settingsPath()), stored);

    // The clock put right: the question is due, and comes before the entry window.
    QProcess *right = start();
    QVERIFY(right->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(windowsOf(*right, messageCaption).size(), 1, patience);
    QCOMPARE(windowsOf(*right, mainCaption), QStringList());
    pressKeys(firstWindowOf(*right, messageCaption), {QStringLiteral("Escape")});
    exitThroughTheExitWindow(right);
    QVERIFY(strangeFiles::snapshot(settingsPath()) != stored);
}

QTEST_GUILESS_MAIN(TestProcesses)
#include "tst_processes.moc"

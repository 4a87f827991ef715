// The program as a person uses it, on a real X server (run by tests/desktop.sh)
// with a fresh home: driven with xdotool through keys and clicks, with a fake
// browser on PATH that records every page it is asked to open. A picture of
// every window is kept in the test's artefacts folder.

#include "support/longtext.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

// How long what the program shows may take to come on a loaded machine (a
// sanitizer build beside other tests); a passing test never waits it out.
constexpr int patience = 60000;

const QString caption = QStringLiteral("^Vorel Biorhythm Compatibility v1.20$");

QString run(const QString &program, const QStringList &arguments, int timeout = 5000)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(timeout)) {
        tool.kill();
        tool.waitForFinished();
        return QString();
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

QString xdotool(const QStringList &arguments)
{
    return run(QStringLiteral("xdotool"), arguments);
}

QString xprop(const QStringList &arguments)
{
    return run(QStringLiteral("xprop"), QStringList{QStringLiteral("-notype")} + arguments);
}

// Where the keyboard and the pointer are, for a failure's message: which
// window has the input focus, which one the window manager made active.
QString whereInputGoes()
{
    const QString focus = xdotool({QStringLiteral("getwindowfocus")});
    const QString active = xdotool({QStringLiteral("getactivewindow")});
    return QStringLiteral("input focus on %1 \"%2\", active window %3, pointer %4")
        .arg(focus, xdotool({QStringLiteral("getwindowname"), focus}), active,
             xdotool({QStringLiteral("getmouselocation")}));
}

// The numbers in a text, in order.
QList<int> numbersIn(const QString &text)
{
    QList<int> numbers;
    QRegularExpressionMatchIterator found = QRegularExpression(QStringLiteral("\\d+")).globalMatch(text);
    while (found.hasNext())
        numbers << found.next().captured().toInt();
    return numbers;
}

// The window manager's name, or an empty text when there is none.
QString windowManager()
{
    const QString check = xprop({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    const qsizetype hash = check.indexOf(QLatin1String("# "));
    if (hash < 0)
        return QString();
    const QString name = xprop({QStringLiteral("-id"), check.mid(hash + 2), QStringLiteral("_NET_WM_NAME")});
    const qsizetype quote = name.indexOf(QLatin1Char('"'));
    return quote < 0 ? QString() : name.mid(quote + 1).chopped(1);
}

// Where a window's client area is on the screen, and the frame the window
// manager puts around it.
struct Placement
{
    QRect client;
    QMargins frame;
};

// (xwininfo, since xdotool counts a reparenting window manager's frame twice.)
Placement placementOf(const QString &window)
{
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    const auto value = [&info](const char *name) {
        const QList<int> numbers = numbersIn(info.section(QLatin1String(name), 1, 1).section(QLatin1Char('\n'), 0, 0));
        return numbers.isEmpty() ? -1 : numbers.constFirst();
    };
    const QRect client(value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"), value("Height:"));
    const QList<int> extents = numbersIn(xprop({QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")}));
    Placement placement{client, QMargins()};
    if (extents.size() == 4)
        placement.frame = QMargins(extents[0], extents[2], extents[1], extents[3]);
    return placement;
}

const QSize screenSize(1280, 1024);

// "Person's Name" in the entry window, below its menu bar.
const QRect nameBox(124, 149, 321, 19);

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void aPersonsSession();

private:
    QStringList windows(const QString &name) const;
    QSize sizeOf(const QString &window) const;
    QString waitForWindow(const QString &name, const QSize &size);
    QImage pictureOf(const QString &window) const;
    void keys(const QString &window, const QStringList &keys);
    void openMenu(const QString &window, const QString &key);
    void nextPerson(const QString &entry);
    void chooseNoColour(const QString &entry);
    void waitForAChangeFrom(const QString &window, const QImage &before);
    void type(const QString &window, const QString &text);
    void click(const QString &window, int x, int y);
    void keepPicture(const QString &window, const QString &name);
    void checkFixedAndPlaced(const QString &window, bool atTheTop);
    void closeAsTheWindowManagerDoes(const QString &window, const QStringList &keysWithoutOne);
    void pasteTooMuch(const QString &window, const QString &pictureName);

    QTemporaryDir m_home;
    QProcess m_program;
    QString m_windowManager;
    int m_menuBar = 0;
};

void TestEndToEnd::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs an X server: run under tests/desktop.sh");
    QVERIFY(m_home.isValid());
    QVERIFY(QDir().mkpath(QStringLiteral(VOREL_ARTEFACTS)));
    m_windowManager = windowManager();
    qInfo("window manager: %s", m_windowManager.isEmpty() ? "none" : qPrintable(m_windowManager));

    // The fake browser: it writes down the address it was given.
    const QString bin = m_home.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    QFile browser(bin + QStringLiteral("/xdg-open"));
    QVERIFY(browser.open(QIODevice::WriteOnly));
    browser.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$HOME/opened.txt\"\n");
    browser.close();
    browser.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("BROWSER"));
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    m_program.setProcessEnvironment(environment);
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

void TestEndToEnd::cleanupTestCase()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished();
    }
}

QStringList TestEndToEnd::windows(const QString &name) const
{
    const QString found = xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                                   QStringLiteral("--pid"), QString::number(m_program.processId()),
                                   QStringLiteral("--name"), name});
    return found.isEmpty() ? QStringList() : found.split(QLatin1Char('\n'));
}

QSize TestEndToEnd::sizeOf(const QString &window) const
{
    const QString geometry = xdotool({QStringLiteral("getwindowgeometry"), window});
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(geometry);
    return size.hasMatch() ? QSize(size.captured(1).toInt(), size.captured(2).toInt()) : QSize();
}

// The one shown window of that name and size (an empty size: any).
QString TestEndToEnd::waitForWindow(const QString &name, const QSize &size)
{
    QString found;
    const bool shown = QTest::qWaitFor(
        [&] {
            for (const QString &window : windows(name)) {
                if (size.isEmpty() || sizeOf(window) == size) {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        patience);
    if (!shown)
        qWarning("no window %s of %dx%d; %s", qPrintable(name), size.width(), size.height(),
                 qPrintable(whereInputGoes()));
    return found;
}

// The window as the X server shows it.
QImage TestEndToEnd::pictureOf(const QString &window) const
{
    const QString file = m_home.filePath(QStringLiteral("picture.png"));
    QFile::remove(file);
    QProcess shot;
    shot.start(QStringLiteral(VOREL_WINDOWSHOT), {window, file});
    shot.waitForFinished(10000);
    return QImage(file);
}

// Keys, clicks and typed text reach the program in the order they are sent,
// so none needs a pause after it. What a key sets going later is waited for
// where it shows: a menu's window, a window that comes or goes, the name box
// emptied by "&Next" (an access key presses its button for a tenth of a
// second before the button acts).
void TestEndToEnd::keys(const QString &window, const QStringList &keys)
{
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    for (const QString &key : keys)
        xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
}

// A menu of the menu bar by its access key, shown (a window without a
// title), so that what is typed next goes to it.
void TestEndToEnd::openMenu(const QString &window, const QString &key)
{
    keys(window, {key});
    QVERIFY(QTest::qWaitFor([this] { return !windows(QStringLiteral("^$")).isEmpty(); }, patience));
}

// "&Next", and the person stored: the name box empty, with no message in
// the way (a message box over the window would make the name box look empty
// too). Every person of the session is male; on a loaded machine under
// mutter the click on "Male" has been seen to go nowhere, and Next then asks
// for the sex: the message is kept as a picture and closed, and the click
// made again, at most twice, saying so.
void TestEndToEnd::nextPerson(const QString &entry)
{
    const QString message = QStringLiteral("^Vorel Biorhythm Compatibility$");
    const QRect text = nameBox.adjusted(7, 3, -nameBox.width() / 2, -3).translated(0, m_menuBar);
    const auto stored = [&] {
        const QImage picture = pictureOf(entry);
        if (picture.isNull())
            return false;
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x)
                if (qGray(picture.pixel(x, y)) < 128)
                    return false;
        // Looked for after the picture: a message that covered the box then
        // is listed now.
        return windows(message).isEmpty();
    };
    for (int attempt = 0; attempt < 3; ++attempt) {
        keys(entry, {QStringLiteral("alt+n")});
        QString asked;
        if (!QTest::qWaitFor([&] { return !(asked = windows(message).value(0)).isEmpty() || stored(); }, patience))
            break;
        if (asked.isEmpty())
            return;
        keepPicture(asked, QStringLiteral("unexpected-message"));
        qWarning("a message after Next (unexpected-message.png), Male clicked again: %s", qPrintable(whereInputGoes()));
        keys(asked, {QStringLiteral("Return")});
        QVERIFY(QTest::qWaitFor([&] { return windows(message).isEmpty(); }, patience));
        click(entry, 130, 216); // Male
    }
    QFAIL(qPrintable(QStringLiteral("the person was not stored after Next; ") + whereInputGoes()));
}

// The swatch clicked and the colour chooser closed by Escape. On a loaded
// machine a click or key sent as a window manager hands the keyboard and the
// pointer over to a new window has been seen to go nowhere (the chooser did
// not come, or stayed): each is sent again, at most twice, saying so.
void TestEndToEnd::chooseNoColour(const QString &entry)
{
    const QString title = QStringLiteral("Select Color");
    const auto again = [](const char *what, int attempt) {
        if (attempt > 0)
            qWarning("%s again: %s", what, qPrintable(whereInputGoes()));
    };
    QString chooser;
    for (int attempt = 0; attempt < 3 && chooser.isEmpty(); ++attempt) {
        again("the swatch clicked", attempt);
        click(entry, 410, 191);
        static_cast<void>(QTest::qWaitFor([&] { return !(chooser = windows(title).value(0)).isEmpty(); },
                                          attempt < 2 ? 10000 : patience));
    }
    QVERIFY2(!chooser.isEmpty(), qPrintable(QStringLiteral("no colour chooser; ") + whereInputGoes()));
    bool closed = false;
    for (int attempt = 0; attempt < 3 && !closed; ++attempt) {
        again("Escape pressed", attempt);
        keys(chooser, {QStringLiteral("Escape")});
        closed = QTest::qWaitFor([&] { return windows(title).isEmpty(); }, attempt < 2 ? 10000 : patience);
    }
    QVERIFY2(closed, qPrintable(QStringLiteral("the colour chooser stayed; ") + whereInputGoes()));
}

// Until the window shows something else than `before` and has settled
// (twice the same picture).
void TestEndToEnd::waitForAChangeFrom(const QString &window, const QImage &before)
{
    QImage last = before;
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QImage now = pictureOf(window);
            const bool settled = now == last && now != before;
            last = now;
            return settled;
        },
        patience));
}

void TestEndToEnd::type(const QString &window, const QString &text)
{
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), text});
}

// A click at a place of the window's client area below its menu bar.
void TestEndToEnd::click(const QString &window, int x, int y)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
             QString::number(y + m_menuBar), QStringLiteral("click"), QStringLiteral("1")});
}

void TestEndToEnd::keepPicture(const QString &window, const QString &name)
{
    const QString file = QStringLiteral(VOREL_ARTEFACTS "/") + name + QStringLiteral(".png");
    QProcess shot;
    shot.start(QStringLiteral(VOREL_WINDOWSHOT), {window, file});
    QVERIFY(shot.waitForFinished(10000));
    QVERIFY2(shot.exitCode() == 0 && QFile::exists(file), qPrintable(file));
}

// A window of fixed size, without minimise or maximise where the window
// manager follows the program's wish (openbox keeps minimise in its window
// menu whatever a program asks), centred on the screen or at its top.
void TestEndToEnd::checkFixedAndPlaced(const QString &window, bool atTheTop)
{
    const QList<int> sizes = numbersIn(xprop({QStringLiteral("-id"), window, QStringLiteral("WM_NORMAL_HINTS")})
                                           .section(QLatin1String("minimum size"), 1));
    QVERIFY2(sizes.size() >= 4 && sizes[0] == sizes[2] && sizes[1] == sizes[3], "the window can be resized");

    const Placement placement = placementOf(window);
    QVERIFY(placement.client.isValid());
    // The client area is placed; the frame is the window manager's, so the
    // centre may be off by its size.
    const int slack = std::max({placement.frame.left(), placement.frame.right(), placement.frame.top(),
                                placement.frame.bottom()}) + 3;
    const QPoint offCentre = placement.client.center() - QRect(QPoint(), screenSize).center();
    QVERIFY2(std::abs(offCentre.x()) <= slack, qPrintable(QString::number(offCentre.x())));
    if (atTheTop)
        QCOMPARE(placement.client.top() - placement.frame.top(), 0);
    else
        QVERIFY2(std::abs(offCentre.y()) <= slack, qPrintable(QString::number(offCentre.y())));

    if (m_windowManager.isEmpty())
        return;
    const QString allowed = xprop({QStringLiteral("-id"), window, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
    QVERIFY2(allowed.contains(QLatin1String("_NET_WM_ACTION_CLOSE")), qPrintable(allowed));
    QVERIFY2(!allowed.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE")), qPrintable(allowed));
    QVERIFY2(!allowed.contains(QLatin1String("_NET_WM_ACTION_RESIZE")), qPrintable(allowed));
    // Openbox and KWin offer minimise whatever a program asks.
    if (m_windowManager != QLatin1String("Openbox") && m_windowManager != QLatin1String("KWin"))
        QVERIFY2(!allowed.contains(QLatin1String("_NET_WM_ACTION_MINIMIZE")), qPrintable(allowed));
}

// The close box, as the window manager presses it (a _NET_CLOSE_WINDOW
// request); without a window manager there is no close box, and the keys
// that do the same are pressed instead.
void TestEndToEnd::closeAsTheWindowManagerDoes(const QString &window, const QStringList &keysWithoutOne)
{
    if (!m_windowManager.isEmpty()) {
        run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), window});
        return;
    }
    QStringList rest = keysWithoutOne;
    if (rest.constFirst().startsWith(QLatin1String("alt+")))
        openMenu(window, rest.takeFirst());
    keys(window, rest);
}

// Ctrl+V with more on the clipboard than a box holds (pressed again while the
// clipboard had nothing to give): one message, in front and with the keyboard
// where a window manager runs, then Enter closes it.
void TestEndToEnd::pasteTooMuch(const QString &window, const QString &pictureName)
{
    const QString message = QStringLiteral("^Vorel Biorhythm Compatibility$");
    for (int attempt = 0; attempt < 3; ++attempt) {
        keys(window, {QStringLiteral("ctrl+v")});
        if (QTest::qWaitFor([&] { return !windows(message).isEmpty(); }, 5000))
            break;
    }
    const QString textCut = waitForWindow(message, QSize());
    QVERIFY(!textCut.isEmpty());
    if (!m_windowManager.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(xdotool({QStringLiteral("getactivewindow")}), textCut, patience);
    keepPicture(textCut, pictureName);
    keys(textCut, {QStringLiteral("Return")});
    QTRY_COMPARE_WITH_TIMEOUT(windows(message), QStringList(), patience);
    QTest::qWait(300);
    QCOMPARE(windows(message), QStringList()); // said once
}

void TestEndToEnd::aPersonsSession()
{
    m_program.start(QStringLiteral(VOREL_PROGRAM), QStringList());
    QVERIFY(m_program.waitForStarted());

    // First start: no question, the entry window.
    QString entry = waitForWindow(caption, QSize());
    QVERIFY(!entry.isEmpty());
    QCOMPARE(windows(QStringLiteral("^Vorel Biorhythm Compatibility$")), QStringList());
    const QSize entrySize = sizeOf(entry);
    QCOMPARE(entrySize.width(), 473);
    m_menuBar = entrySize.height() - 362;
    QVERIFY2(m_menuBar > 10 && m_menuBar < 40, qPrintable(QString::number(m_menuBar)));
    keepPicture(entry, QStringLiteral("1-entry"));
    checkFixedAndPlaced(entry, false);

    // The first person: name, sex, the default birth date and colour.
    click(entry, nameBox.center().x(), nameBox.center().y());
    type(entry, QStringLiteral("Ann"));
    click(entry, 130, 216); // Male
    nextPerson(entry);
    // The second: another name, a birth date a month later, and black (the
    // colour chooser cancelled before any choice).
    click(entry, nameBox.center().x(), nameBox.center().y());
    type(entry, QStringLiteral("Bob"));
    click(entry, 132, 187); // the month of the birth date
    keys(entry, {QStringLiteral("Up")});
    chooseNoColour(entry);
    nextPerson(entry);

    // About, from the Help menu: modal, so the window manager does not hand
    // the focus back to the entry window while it is up; then its close box.
    openMenu(entry, QStringLiteral("alt+h"));
    keys(entry, {QStringLiteral("a")});
    const QString about = waitForWindow(caption, QSize(469, 227));
    QVERIFY(!about.isEmpty());
    keepPicture(about, QStringLiteral("2-about"));
    checkFixedAndPlaced(about, false);
    if (!m_windowManager.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(xdotool({QStringLiteral("getactivewindow")}), about, patience);
        xdotool({QStringLiteral("windowactivate"), entry});
        QTest::qWait(300);
        QCOMPARE(xdotool({QStringLiteral("getactivewindow")}), about);
    }
    closeAsTheWindowManagerDoes(about, {QStringLiteral("Return")});
    QTRY_VERIFY_WITH_TIMEOUT(!windows(caption).contains(about), patience);
    QCOMPARE(windows(caption), QStringList{entry});

    // View Result: the chart takes the entry window's place.
    keys(entry, {QStringLiteral("alt+v")});
    const QString chart = waitForWindow(caption, QSize(781, 471 + m_menuBar));
    QVERIFY(!chart.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(windows(caption), QStringList{chart}, patience);
    keepPicture(chart, QStringLiteral("3-chart"));
    checkFixedAndPlaced(chart, true);
    keys(chart, {QStringLiteral("alt+e"), QStringLiteral("alt+i"), QStringLiteral("alt+p")});
    click(chart, 754, 32); // ">"
    click(chart, 754, 32);
    click(chart, 28, 32); // "<"
    keys(chart, {QStringLiteral("Escape")}); // "Today"
    const QImage physical = pictureOf(chart);
    keys(chart, {QStringLiteral("alt+e")});
    waitForAChangeFrom(chart, physical);
    keepPicture(chart, QStringLiteral("4-chart-emotional"));

    // Back to a fresh entry window, and a second pass.
    keys(chart, {QStringLiteral("alt+b")});
    entry = waitForWindow(caption, entrySize);
    QVERIFY(!entry.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(windows(caption), QStringList{entry}, patience);

    // A million characters of mixed scripts pasted from another program: the
    // name box keeps what fits and says so once, and the window goes on.
    QFile hugeText(m_home.filePath(QStringLiteral("huge.txt")));
    QVERIFY(hugeText.open(QIODevice::WriteOnly));
    hugeText.write(mixedScripts(1048576).toUtf8());
    hugeText.close();
    QProcess clipboardHolder;
    clipboardHolder.start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                                    QStringLiteral("clipboard"), QStringLiteral("-in"),
                                                    hugeText.fileName()});
    QVERIFY(clipboardHolder.waitForStarted());
    // While a clipboard manager (mutter's) takes its copy, what the clipboard
    // offers may come and go: one answer with text is enough to go on, and
    // the paste is tried again when nothing came of it.
    QVERIFY(QTest::qWaitFor(
        [] {
            return run(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                                 QStringLiteral("-out"), QStringLiteral("-target"),
                                                 QStringLiteral("TARGETS")})
                .contains(QLatin1String("UTF8_STRING"));
        },
        30000));
    click(entry, nameBox.center().x(), nameBox.center().y());
    pasteTooMuch(entry, QStringLiteral("4b-text-cut"));
    if (QTest::currentTestFailed())
        return;

    click(entry, nameBox.center().x(), nameBox.center().y());
    keys(entry, {QStringLiteral("ctrl+a")});
    type(entry, QStringLiteral("Cid"));
    click(entry, 130, 216);
    nextPerson(entry);
    click(entry, nameBox.center().x(), nameBox.center().y());
    type(entry, QStringLiteral("Dee"));
    chooseNoColour(entry);
    nextPerson(entry);
    keys(entry, {QStringLiteral("alt+v")});
    const QString secondChart = waitForWindow(caption, QSize(781, 471 + m_menuBar));
    QVERIFY(!secondChart.isEmpty());

    // The chart's close box (File > Exit without a window manager); the exit
    // window comes up alone.
    closeAsTheWindowManagerDoes(secondChart, {QStringLiteral("alt+f"), QStringLiteral("Up"), QStringLiteral("Return")});
    const QString exitWindow = waitForWindow(caption, QSize(741, 315));
    QVERIFY(!exitWindow.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(windows(caption), QStringList{exitWindow}, patience);
    keepPicture(exitWindow, QStringLiteral("5-exit"));
    checkFixedAndPlaced(exitWindow, false);

    // Refer a friend: from Exit, Tab leads through the boxes. The clipboard
    // still holds a million characters; the name box takes what fits.
    keys(exitWindow, {QStringLiteral("Tab"), QStringLiteral("Tab")});
    pasteTooMuch(exitWindow, QStringLiteral("5b-text-cut"));
    if (QTest::currentTestFailed())
        return;
    clipboardHolder.kill();
    clipboardHolder.waitForFinished();
    keys(exitWindow, {QStringLiteral("ctrl+a")});
    type(exitWindow, QStringLiteral("Ann & Co"));
    keys(exitWindow, {QStringLiteral("Tab"), QStringLiteral("Tab")});
    type(exitWindow, QStringLiteral("ann@example.org"));
    keys(exitWindow, {QStringLiteral("Tab")});
    type(exitWindow, QStringLiteral("bob@example.org"));
    keys(exitWindow, {QStringLiteral("Tab")});
    type(exitWindow, QStringLiteral("Bob"));
    keys(exitWindow, {QStringLiteral("alt+n")});
    const QString opened = m_home.filePath(QStringLiteral("opened.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(opened), patience);

    // Exit ends the program.
    keys(exitWindow, {QStringLiteral("alt+x")});
    // waitForFinished() says false for a process that has already ended.
    QVERIFY(m_program.state() == QProcess::NotRunning || m_program.waitForFinished(patience));
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);

    QFile pages(opened);
    QVERIFY(pages.open(QIODevice::ReadOnly));
    const QList<QByteArray> addresses = pages.readAll().trimmed().split('\n');
    QCOMPARE(addresses.size(), 1);
    const QUrlQuery query(QUrl::fromEncoded(addresses[0]));
    QCOMPARE(query.queryItemValue(QStringLiteral("page")), QStringLiteral("torv-refer-a-friend"));
    QCOMPARE(query.queryItemValue(QStringLiteral("taf1"), QUrl::FullyDecoded), QStringLiteral("Ann & Co"));
    QCOMPARE(query.queryItemValue(QStringLiteral("taf2"), QUrl::FullyDecoded), QStringLiteral("ann@example.org"));
    QCOMPARE(query.queryItemValue(QStringLiteral("taf3"), QUrl::FullyDecoded), QStringLiteral("Your Message\r\n"));
    QCOMPARE(query.queryItemValue(QStringLiteral("taf4"), QUrl::FullyDecoded), QStringLiteral("Bob"));
    QCOMPARE(query.queryItemValue(QStringLiteral("taf5"), QUrl::FullyDecoded), QStringLiteral("bob@example.org"));
    QVERIFY(QFile::exists(m_home.filePath(QStringLiteral(".config/vorel-biorhythm/vorel-biorhythm.ini"))));
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"

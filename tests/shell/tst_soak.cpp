// A long seeded run of random user actions on the real windows: clicks
// anywhere, keys and access keys, typed and pasted text of any kind and
// length, date changes and colour choices, every dialog answered. After each
// action the shared state keeps its rules, no text box holds more than its
// limit, and the program still answers. Every run takes the same seed unless
// VOREL_SOAK_SEED gives another; the seed is printed, so that a run can be
// replayed. VOREL_SOAK_ACTIONS sets its length.

#include "chart/frmbio.h"
#include "entry/frmatfirst.h"
#include "shell/mainwindows.h"
#include "state/modbiorhythm.h"
#include "state/textlimit.h"
#include "support/longtext.h"
#include "support/modalwatcher.h"
#include "support/platformtraits.h"
#include "support/urlcatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <set>

namespace {

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
    }
    return -1;
}

const Qt::Key anyKeys[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space,
                           Qt::Key_Escape, Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Left,  Qt::Key_Right,
                           Qt::Key_Home, Qt::Key_End,     Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_PageUp,
                           Qt::Key_PageDown, Qt::Key_1,   Qt::Key_9};

// The offscreen platform says at every popup that it cannot raise windows or
// grab the keyboard; thousands of those would crowd out the test's own output.
QtMessageHandler defaultHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    defaultHandler(type, context, message);
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomUse();

private:
    void restart();
    void act();
    QWidget *pickWindow();
    QString randomText();
    QString randomPaste();
    void checkRules(int action);

    QRandomGenerator m_random;
    modBiorhythm::SharedState m_state;
    std::unique_ptr<MainWindows> m_windows;
    bool m_ended = false;
    bool m_acting = false;
    int m_popupTicks = 0;
    QTimer m_popupCloser;
    ModalWatcher m_watcher;
    UrlCatcher m_browser;
};

void TestSoak::initTestCase()
{
    defaultHandler = qInstallMessageHandler(quietHandler);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    constexpr quint32 defaultSeed = 20261213;
    const quint32 seed = qEnvironmentVariableIsSet("VOREL_SOAK_SEED")
        ? qEnvironmentVariable("VOREL_SOAK_SEED").toUInt()
        : defaultSeed;
    qInfo("seed %u (VOREL_SOAK_SEED=%u replays this run)", seed, seed);
    m_random.seed(seed);

    m_watcher.setInterval(1);
    // Some controls run a popup menu in a loop of its own (a text box's
    // context menu, the calendar's month button); a user would click it
    // away, and so does this, when one stays open in the middle of an action.
    connect(&m_popupCloser, &QTimer::timeout, this, [this] {
        QWidget *popup = QApplication::activePopupWidget();
        if (!m_acting || !popup) {
            m_popupTicks = 0;
            return;
        }
        if (++m_popupTicks > 5)
            popup->close();
    });
    m_popupCloser.start(20);
    // Colour choices: a random colour, one of the two already taken, or Cancel.
    m_watcher.dialogHandler = [this](QDialog *dialog) {
        auto *chooser = qobject_cast<QColorDialog *>(dialog);
        const int choice = m_random.bounded(4);
        if (chooser && choice == 0)
            chooser->setCurrentColor(QColor::fromRgb(m_random.generate() & 0xFFFFFF));
        else if (chooser && choice == 1)
            chooser->setCurrentColor(QColor(Qt::black));
        if (chooser && choice < 3)
            dialog->accept();
        else
            dialog->reject();
    };
}

void TestSoak::restart()
{
    m_windows.reset();
    m_windows = std::make_unique<MainWindows>(m_state);
    m_ended = false;
    connect(m_windows.get(), &MainWindows::ended, this, [this] { m_ended = true; });
    m_windows->showEntry();
}

QWidget *TestSoak::pickWindow()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    QWidgetList shown;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            shown << window;
    }
    return shown.isEmpty() ? nullptr : shown[m_random.bounded(int(shown.size()))];
}

QString TestSoak::randomText()
{
    static const QString pieces[] = {
        QStringLiteral("Ann"), QStringLiteral(" "), QStringLiteral("a@b.c"), QStringLiteral("&"),
        QStringLiteral("#"), QStringLiteral("="), QStringLiteral("\u05E9\u05DC\u05D5\u05DD"),
        QStringLiteral("\U0001F600"), QStringLiteral("\t"), QStringLiteral("\u0001"), QStringLiteral("Your Name"),
        QStringLiteral("1999"), QStringLiteral("."), QStringLiteral("\u00E9"),
    };
    // Pieces joined by "|", each typed as one key event.
    QStringList text;
    const int count = m_random.bounded(1, 6);
    for (int i = 0; i < count; ++i)
        text << pieces[m_random.bounded(int(std::size(pieces)))];
    if (m_random.bounded(50) == 0)
        text << QString(m_random.bounded(200, 2000), QLatin1Char('x'));
    return text.join(QLatin1Char('|'));
}

// Mostly a few pieces; now and then a long text of mixed scripts, at times
// far beyond what a box holds.
QString TestSoak::randomPaste()
{
    const int kind = m_random.bounded(100);
    if (kind >= 10)
        return randomText().remove(QLatin1Char('|'));
    const int length = kind == 0 ? 1048576 : m_random.bounded(1000, 100000);
    const int shift = m_random.bounded(30); // where the pattern starts, and so where a cut falls
    return mixedScripts(length + shift).mid(shift);
}

// Any action may close and delete windows and controls, so every widget is
// held by a QPointer across it.
void TestSoak::act()
{
    const QPointer<QWidget> window = pickWindow();
    if (!window)
        return;
    QWidget *focus = QApplication::focusWidget();
    const QPointer<QWidget> keyTarget = QApplication::activePopupWidget() || !focus ? window.data() : focus;
    switch (m_random.bounded(10)) {
    case 0:
    case 1: { // a click anywhere in the window
        const QPoint at(m_random.bounded(qMax(1, window->width())), m_random.bounded(qMax(1, window->height())));
        QWidget *target = window->childAt(at);
        target = target ? target : window.data();
        QTest::mouseClick(target, m_random.bounded(8) ? Qt::LeftButton : Qt::RightButton, Qt::NoModifier,
                          target->mapFrom(window.data(), at));
        break;
    }
    case 2: { // a click on one of the window's buttons, shown or reachable
        const auto buttons = window->findChildren<QAbstractButton *>();
        if (!buttons.isEmpty()) {
            QAbstractButton *button = buttons[m_random.bounded(int(buttons.size()))];
            if (button->isVisible() && button->isEnabled())
                button->click();
        }
        break;
    }
    case 3:
        if (keyTarget)
            QTest::keyClick(keyTarget, anyKeys[m_random.bounded(int(std::size(anyKeys)))]);
        break;
    case 4: // an access key
        setActiveWindowForTest(window);
        if (keyTarget)
            QTest::keyClick(keyTarget, Qt::Key(Qt::Key_A + m_random.bounded(26)), Qt::AltModifier);
        break;
    case 5: // typed text of any kind, a key event a piece
        for (const QString &piece : randomText().split(QLatin1Char('|'))) {
            if (keyTarget)
                QTest::sendKeyEvent(QTest::Click, keyTarget, Qt::Key_unknown, piece, Qt::NoModifier);
        }
        break;
    case 6: { // a date picked anywhere in the pickers' range
        const auto pickers = window->findChildren<QDateEdit *>();
        if (!pickers.isEmpty())
            pickers[m_random.bounded(int(pickers.size()))]->setDate(
                QDate(1601, 1, 1).addDays(m_random.bounded(3067671)));
        break;
    }
    case 7: // the colour swatch
        if (QWidget *swatch = window->findChild<QWidget *>(QStringLiteral("Picture1")))
            QTest::mouseClick(swatch, Qt::LeftButton);
        break;
    case 8: // the window's close box, now and then
        if (m_random.bounded(6) == 0 && !QApplication::activePopupWidget())
            window->close();
        break;
    case 9: // a paste, by key
        QApplication::clipboard()->setText(randomPaste());
        if (keyTarget)
            QTest::keyClick(keyTarget, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    // A button pressed by its access key clicks a moment later.
    if (!window)
        return;
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        buttons << button;
    const auto anyDown = [&buttons] {
        return std::any_of(buttons.begin(), buttons.end(), [](const auto &b) { return b && b->isDown(); });
    };
    if (anyDown() && !QApplication::activePopupWidget() && !QTest::qWaitFor([&] { return !anyDown(); }, 1000))
        qWarning("a button stays down");
}

void TestSoak::checkRules(int action)
{
    const QByteArray where = "after action " + QByteArray::number(action);
    const auto &state = m_state;
    QVERIFY2(state.personCount == 0 || state.personCount == 2, where);
    QVERIFY2(state.personsToEnter >= 0 && state.personsToEnter <= 2, where);
    QVERIFY2(state.usedColorCount >= 0 && state.usedColorCount <= 3, where);
    QVERIFY2(state.personName[2].isEmpty() && state.personBirthDate[2] == 0.0 && state.personColor[2] == 0,
             where);
    if (m_windows && m_windows->entry()) {
        std::set<qint32> taken;
        for (int slot = 0; slot < 3; ++slot) {
            const qint32 color = state.usedColor[slot];
            if (slot < state.usedColorCount) {
                QVERIFY2(color >= 0 && color <= 0xFFFFFF, where);
                QVERIFY2(taken.insert(color).second, where + " (a colour taken twice)");
            } else {
                QVERIFY2(color == modBiorhythm::freeColorSlot, where);
            }
        }
    }
    if (m_windows && m_windows->chart()) {
        QVERIFY2(state.currentView == QStringLiteral("Physical") || state.currentView == QStringLiteral("Emotional")
                     || state.currentView == QStringLiteral("Intellectual"),
                 where);
    }
    // A closed window is gone for the user; its object goes at the next turn
    // of the event loop.
    if (m_windows) {
        const bool entryShown = m_windows->entry() && m_windows->entry()->isVisible();
        const bool chartShown = m_windows->chart() && m_windows->chart()->isVisible();
        QVERIFY2(!(entryShown && chartShown), where + " (two main windows)");
    }

    for (int slot = 0; slot < modBiorhythm::personSlots; ++slot) {
        const QString &name = state.personName[slot];
        QVERIFY2(name.size() <= textLimit::maxLength, where + " (a name beyond the limit)");
        QVERIFY2(name.isEmpty() || !name.back().isHighSurrogate(), where + " (a name ends in half a character)");
    }
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (const QLineEdit *box : window->findChildren<QLineEdit *>())
            QVERIFY2(box->text().size() <= textLimit::maxLength, where + " (a full box took more)");
        for (const QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>())
            QVERIFY2(box->document()->characterCount() - 1 <= textLimit::maxLength,
                     where + " (a full box took more)");
    }

    // The program still answers.
    bool answered = false;
    QTimer::singleShot(0, this, [&answered] { answered = true; });
    QTRY_VERIFY2_WITH_TIMEOUT(answered, where, 5000);
}

void TestSoak::randomUse()
{
    const int actions = qEnvironmentVariableIsSet("VOREL_SOAK_ACTIONS")
        ? qEnvironmentVariable("VOREL_SOAK_ACTIONS").toInt()
        : 20000;
    restart();
    long memoryAfterATenth = 0;
    int restarts = 0;
    for (int action = 1; action <= actions; ++action) {
        if (m_ended || !pickWindow()) {
            restart();
            ++restarts;
        }
        m_acting = true;
        act();
        m_acting = false;
        checkRules(action);
        if (QTest::currentTestFailed())
            return;
        if (action == actions / 10) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            memoryAfterATenth = residentKilobytes();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const long memoryAtTheEnd = residentKilobytes();
    const auto cuts = std::count_if(m_watcher.messages.cbegin(), m_watcher.messages.cend(), [](const auto &message) {
        return message.text.startsWith(QLatin1String("Text Cannot Be Longer"));
    });
    qInfo("%d actions, %d fresh starts, %lld pages opened, %lld texts cut at the limit, resident memory %ld kB "
          "after a tenth, %ld kB at the end",
          actions, restarts, static_cast<long long>(m_browser.urls.size()), static_cast<long long>(cuts),
          memoryAfterATenth, memoryAtTheEnd);
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizers keep freed memory aside, so only the normal build can tell.
    QVERIFY(memoryAtTheEnd - memoryAfterATenth < 20 * 1024);
#endif
    m_windows.reset();
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"

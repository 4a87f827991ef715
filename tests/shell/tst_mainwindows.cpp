/*
 * Drives MainWindows, which holds the entry window (frmAtFirst), the chart (frmBio) and the exit
 * window (frmNagScreen2) over one modBiorhythm::SharedState. Saving two persons in the entry
 * window replaces it with the chart and loads the exit window hidden. Back from the chart resets
 * the state and opens a fresh entry window, and closing either main window brings up the exit
 * window, whose Close or close box emits ended(0). About runs modal, owned by and transient for
 * the window that opened it. StartProgram takes the single-copy lock before it runs the update
 * reminder or shows the entry window. ModalWatcher is shared by all tests, and cleanup() resets it
 * and deletes the windows closed in each test.
 */
#include "chart/frmbio.h"
#include "entry/frmatfirst.h"
#include "files/instancelock.h"
#include "files/settingsfile.h"
#include "shell/frmnagscreen2.h"
#include "shell/mainwindows.h"
#include "shell/startprogram.h"
#include "shell/updatereminder.h"
#include "state/modbiorhythm.h"
#include "state/reminderrules.h"
#include "support/entrywizard.h"
#include "support/modalwatcher.h"
#include "support/platformtraits.h"
#include "support/remindervalues.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

namespace {

// Visible top-level widgets only, so that a window that exists but is hidden, such as the exit
// window loaded early, does not count when a test checks which windows are on screen.
QWidgetList shownWindows()
{
    QWidgetList shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown << widget;
    }
    return shown;
}

} // namespace

class TestMainWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void viewResultOpensTheChart();
    void backOpensAFreshEntryWindow();
    void closingTheEntryWindow_data();
    void closingTheEntryWindow();
    void closingTheChartWindow_data();
    void closingTheChartWindow();
    void exitWindowLoadsOnce();
    void exitEndsEverything();
    void aboutBlocksClosing();
    void aboutBelongsToItsWindow_data();
    void aboutBelongsToItsWindow();

    void startShowsTheEntryWindow();
    void secondCopyIsRefused();
    void dueQuestionComesFirst();
    void lockWithNoPlaceDoesNotStopTheStart();

private:
    void enterCouple(frmAtFirst *entry);
    frmBio *openChart(MainWindows &windows);
    QString lockFolder(const QString &name);

    // Lives for the whole test case; tests set its answer and callbacks, and cleanup() clears what
    // they recorded.
    ModalWatcher m_watcher;
    // One folder for the whole run; tests use their own names inside it for lock folders and
    // settings files, so no two tests share one.
    QTemporaryDir m_dir;
};

void TestMainWindows::initTestCase()
{
    // US English for every test, so text that depends on the locale is the same on any machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_dir.isValid());
}

void TestMainWindows::cleanup()
{
    // Cleared so the next test starts with no recorded messages, no set answer and no message
    // callback.
    m_watcher.messages.clear();
    m_watcher.answer = QMessageBox::NoButton;
    m_watcher.onMessage = nullptr;
    // Windows closed in a test are deleted here rather than in the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMainWindows::enterCouple(frmAtFirst *entry)
{
    // Bob is born 100 days after Ann; the percentages checked in viewResultOpensTheChart are for
    // this pair.
    enterPersonThroughTheWindow(entry, m_watcher, QStringLiteral("Ann"), QDate(1980, 5, 17), Qt::black);
    enterPersonThroughTheWindow(entry, m_watcher, QStringLiteral("Bob"), QDate(1980, 5, 17).addDays(100), Qt::red);
    // No message box may have come up while the two persons were entered.
    QCOMPARE(m_watcher.takeTexts(), QStringList());
}

frmBio *TestMainWindows::openChart(MainWindows &windows)
{
    // Shows the entry window, enters the pair and saves; the chart returned is the one MainWindows
    // holds after the click.
    windows.showEntry();
    enterCouple(windows.entry());
    QTest::mouseClick(windows.entry()->findChild<QPushButton *>(QStringLiteral("cmdSave")), Qt::LeftButton);
    return windows.chart();
}

void TestMainWindows::viewResultOpensTheChart()
{
    modBiorhythm::SharedState state;
    MainWindows windows(state);
    windows.showEntry();
    // The QPointer becomes null once the entry window is deleted, which is how the test sees it
    // unloaded.
    QPointer<frmAtFirst> entry = windows.entry();
    QVERIFY(entry && entry->isVisible());
    enterCouple(entry);

    QTest::mouseClick(entry->findChild<QPushButton *>(QStringLiteral("cmdSave")), Qt::LeftButton);

    frmBio *chart = windows.chart();
    QVERIFY(chart && chart->isVisible());
    // QTRY_VERIFY keeps the event loop running, so a deferred deletion of the entry window can
    // take place.
    QTRY_VERIFY(!entry); // the entry window is unloaded
    QCOMPARE(chart->findChild<QLabel *>(QStringLiteral("lblPercentage(0)"))->text(),
             QStringLiteral("Physical Compatibility 23 %"));
    QCOMPARE(chart->findChild<QLabel *>(QStringLiteral("lblPercentage(1)"))->text(),
             QStringLiteral("Emotional Compatibility 43 %"));
    QCOMPARE(chart->findChild<QLabel *>(QStringLiteral("lblPercentage(2)"))->text(),
             QStringLiteral("Intellectual Compatibility 13 %"));
    QCOMPARE(chart->findChild<QLabel *>(QStringLiteral("lblName(1)"))->text(), QStringLiteral("Bob"));
    // The chart opens on the Physical view.
    QCOMPARE(state.currentView, QStringLiteral("Physical"));
    // The exit window the unload loaded stays hidden.
    QVERIFY(windows.exitWindow());
    // The exit window exists, but only the chart is on screen.
    QCOMPARE(shownWindows(), QWidgetList{chart});
}

void TestMainWindows::backOpensAFreshEntryWindow()
{
    modBiorhythm::SharedState state;
    MainWindows windows(state);
    QPointer<frmBio> chart = openChart(windows);
    QVERIFY(chart);

    chart->findChild<QPushButton *>(QStringLiteral("cmdBack"))->click();

    QTRY_VERIFY(!chart);
    frmAtFirst *entry = windows.entry();
    QVERIFY(entry && entry->isVisible());
    QCOMPARE(shownWindows(), QWidgetList{entry});
    // Back resets the shared state to a fresh start: two persons to enter, no colour taken and
    // names cleared.
    QCOMPARE(state.personsToEnter, 2);
    QCOMPARE(state.usedColor, (std::array<qint32, 3>{-1, -1, -1}));
    QCOMPARE(state.personName[0], QString());
    QCOMPARE(entry->findChild<QLabel *>(QStringLiteral("lblDisp2"))->text(),
             QStringLiteral("You have already entered the details for 0 Person(s)"));

    // The colours of the last pass, black included, are free again, and the
    // new chart shows only the new persons.
    enterPersonThroughTheWindow(entry, m_watcher, QStringLiteral("Cid"), QDate(1990, 1, 1), Qt::black);
    enterPersonThroughTheWindow(entry, m_watcher, QStringLiteral("Dee"), QDate(1991, 1, 1), Qt::red);
    QCOMPARE(m_watcher.takeTexts(), QStringList());
    QTest::mouseClick(entry->findChild<QPushButton *>(QStringLiteral("cmdSave")), Qt::LeftButton);
    QVERIFY(windows.chart());
    QCOMPARE(windows.chart()->findChild<QLabel *>(QStringLiteral("lblName(0)"))->text(), QStringLiteral("Cid"));
    QCOMPARE(windows.chart()->findChild<QLabel *>(QStringLiteral("lblName(1)"))->text(), QStringLiteral("Dee"));
    QCOMPARE(shownWindows(), QWidgetList{windows.chart()});
}

void TestMainWindows::closingTheEntryWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << "";
    QTest::newRow("File > Exit") << "mnuExit";
    QTest::newRow("hidden Back") << "cmdBackToBio";
}

void TestMainWindows::closingTheEntryWindow()
{
    QFETCH(QString, how);
    modBiorhythm::SharedState state;
    MainWindows windows(state);
    QSignalSpy ended(&windows, &MainWindows::ended);
    windows.showEntry();
    QPointer<frmAtFirst> entry = windows.entry();
    // An empty name means the close box, sent here as close(); any other name is looked up first
    // as a menu action and then as a push button.
    if (how.isEmpty())
        entry->close();
    else if (auto *action = entry->findChild<QAction *>(how))
        action->trigger();
    else
        entry->findChild<QPushButton *>(how)->click();

    QTRY_VERIFY(!entry);
    QVERIFY(windows.exitWindow());
    QCOMPARE(shownWindows(), QWidgetList{windows.exitWindow()});
    // Closing the entry window only brings up the exit window; the program has not ended yet.
    QCOMPARE(ended.size(), 0);

    // It has the keyboard, on Exit: Enter leaves. (A Wayland compositor
    // without a seat activates nothing.)
    if (!platformActivatesWindows() && !QTest::qWaitFor([] { return QApplication::activeWindow(); }, 1000))
        return;
    // The exit window must become active with focus on cmdClose, so that Enter alone ends the
    // program.
    QTRY_COMPARE(QApplication::activeWindow(), windows.exitWindow());
    QCOMPARE(QApplication::focusWidget(), windows.exitWindow()->findChild<QPushButton *>(QStringLiteral("cmdClose")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(ended.size(), 1);
}

void TestMainWindows::closingTheChartWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << "";
    QTest::newRow("File > Exit") << "mnuExit";
    QTest::newRow("File > Back") << "mnuBack";
}

void TestMainWindows::closingTheChartWindow()
{
    QFETCH(QString, how);
    modBiorhythm::SharedState state;
    MainWindows windows(state);
    QPointer<frmBio> chart = openChart(windows);
    QVERIFY(chart);
    if (how.isEmpty())
        chart->close();
    else
        chart->findChild<QAction *>(how)->trigger();

    QTRY_VERIFY(!chart);
    QCOMPARE(shownWindows(), QWidgetList{windows.exitWindow()});
    // Closing the chart also clears the shared state: names empty, birth dates 0.0 and every
    // colour -1.
    QVERIFY(!windows.entry());
    QCOMPARE(state.personName[0], QString());
    QCOMPARE(state.personBirthDate[1], 0.0);
    QCOMPARE(state.usedColor, (std::array<qint32, 3>{-1, -1, -1}));
}

void TestMainWindows::exitWindowLoadsOnce()
{
    modBiorhythm::SharedState state;
    MainWindows windows(state);
    openChart(windows); // the switch loads the exit window, hidden
    frmNagScreen2 *exitWindow = windows.exitWindow();
    QVERIFY(exitWindow && !exitWindow->isVisible());
    // The text and the typed name are kept, so the test can show later that the same window comes
    // back unchanged rather than a freshly loaded one.
    const QString promotion = exitWindow->findChild<QLabel *>(QStringLiteral("Label2"))->text();
    exitWindow->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Ann"));

    windows.chart()->findChild<QPushButton *>(QStringLiteral("cmdBack"))->click();
    // Closing the new entry window shows the exit window that was loaded, hidden, when the chart
    // opened.
    windows.entry()->close();

    QCOMPARE(windows.exitWindow(), exitWindow);
    QTRY_VERIFY(exitWindow->isVisible());
    QCOMPARE(exitWindow->findChild<QLabel *>(QStringLiteral("Label2"))->text(), promotion);
    QCOMPARE(exitWindow->findChild<QLineEdit *>(QStringLiteral("txtName"))->text(), QStringLiteral("Ann"));
}

void TestMainWindows::exitEndsEverything()
{
    // Both ways out of the exit window, the Close button and the close box, are checked, each with
    // fresh windows and a fresh state.
    for (const bool closeBox : {false, true}) {
        modBiorhythm::SharedState state;
        MainWindows windows(state);
        QSignalSpy ended(&windows, &MainWindows::ended);
        windows.showEntry();
        windows.entry()->close();
        frmNagScreen2 *exitWindow = windows.exitWindow();
        QTRY_VERIFY(exitWindow->isVisible());
        if (closeBox)
            exitWindow->close();
        else
            exitWindow->findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();
        QCOMPARE(ended.size(), 1);
        // ended carries an exit code, 0 in both cases.
        QCOMPARE(ended[0][0].toInt(), 0);
        QCOMPARE(shownWindows(), QWidgetList());
    }
}

// A close request from the window system to a main window while About runs
// modal over it goes unheard.
void TestMainWindows::aboutBlocksClosing()
{
    modBiorhythm::SharedState state;
    MainWindows windows(state);
    windows.showEntry();
    QPointer<frmAtFirst> entry = windows.entry();
    // The entry window must be exposed so that it has a native window to receive the close event
    // sent below.
    QVERIFY(QTest::qWaitForWindowExposed(entry));
    bool stillOpen = false;
    bool aboutShown = false;
    // Runs while About is modal: it sends the window system's close request to the entry window
    // synchronously, lets pending events run, records whether the entry window is still open and
    // visible, and then dismisses About.
    m_watcher.dialogHandler = [&](QDialog *about) {
        aboutShown = about->objectName() == QStringLiteral("frmAbout");
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(entry->windowHandle());
        QCoreApplication::processEvents();
        stillOpen = entry && entry->isVisible();
        about->reject();
    };
    entry->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
    QTRY_VERIFY(aboutShown);
    m_watcher.dialogHandler = nullptr;
    QVERIFY(stillOpen);
    QVERIFY(entry && entry->isVisible());
    // The close request was ignored, so the exit window was never loaded.
    QVERIFY(!windows.exitWindow());
}

void TestMainWindows::aboutBelongsToItsWindow_data()
{
    QTest::addColumn<bool>("fromTheChart");
    QTest::addColumn<QString>("menuEntry");
    QTest::newRow("entry window") << false << "mnuAbout";
    QTest::newRow("chart window") << true << "mnuAboutUs";
}

// About is the window's own (transient for it), so that no window manager
// can raise the window it blocks over it.
void TestMainWindows::aboutBelongsToItsWindow()
{
    QFETCH(bool, fromTheChart);
    QFETCH(QString, menuEntry);
    modBiorhythm::SharedState state;
    MainWindows windows(state);
    QWidget *window = nullptr;
    if (fromTheChart) {
        window = openChart(windows);
    } else {
        windows.showEntry();
        window = windows.entry();
    }
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
    QWidget *owner = nullptr;
    QWindow *transientFor = nullptr;
    m_watcher.dialogHandler = [&](QDialog *about) {
        if (about->objectName() == QStringLiteral("frmAbout")) {
            owner = about->parentWidget();
            transientFor = about->windowHandle()->transientParent();
        }
        about->reject();
    };
    window->findChild<QAction *>(menuEntry)->trigger();
    QTRY_VERIFY(owner);
    m_watcher.dialogHandler = nullptr;
    // About must have the window that opened it both as its Qt parent and as its native transient
    // parent.
    QCOMPARE(owner, window);
    QCOMPARE(transientFor, window->windowHandle());
}

// A folder of the test's own for the single-copy lock, named after the test.
QString TestMainWindows::lockFolder(const QString &name)
{
    const QString folder = m_dir.filePath(name);
    QDir().mkpath(folder);
    // Owner-only permissions on the folder, as for a private folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

void TestMainWindows::startShowsTheEntryWindow()
{
    modBiorhythm::SharedState state;
    MainWindows windows(state);
    InstanceLock lock({lockFolder(QStringLiteral("first"))});
    SettingsFile settings(m_dir.filePath(QStringLiteral("first.ini")));
    // The date given is taken as today; on a first run the reminder stores it, as checked below.
    QVERIFY(StartProgram(windows, lock, settings, QDate(2026, 12, 13)));
    QVERIFY(lock.isLocked());
    QVERIFY(windows.entry() && windows.entry()->isVisible());
    QCOMPARE(m_watcher.takeTexts(), QStringList()); // a first run asks nothing
    QCOMPARE(storedReminderValue(m_dir.filePath(QStringLiteral("first.ini")), reminderRules::durationName),
             QStringLiteral("2026-12-13"));
}

void TestMainWindows::secondCopyIsRefused()
{
    const QString folder = lockFolder(QStringLiteral("second"));
    InstanceLock running({folder});
    // A lock already taken in the same folder stands for a copy that is running.
    QCOMPARE(running.tryLock(), InstanceLock::Outcome::Taken);

    modBiorhythm::SharedState state;
    MainWindows windows(state);
    QSignalSpy ended(&windows, &MainWindows::ended);
    InstanceLock lock({folder});
    SettingsFile settings(m_dir.filePath(QStringLiteral("second.ini")));
    // StartProgram returns false when it refuses to start.
    QVERIFY(!StartProgram(windows, lock, settings, QDate(2026, 12, 13)));

    QCOMPARE(m_watcher.messages.size(), 1);
    QCOMPARE(m_watcher.messages[0].text, QStringLiteral("Application is already running"));
    QCOMPARE(m_watcher.messages[0].icon, QMessageBox::Information);
    QCOMPARE(m_watcher.messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(m_watcher.messages[0].title, QStringLiteral("Vorel Biorhythm Compatibility"));
    // ended is still emitted once, so whatever waits on it can end the program.
    QCOMPARE(ended.size(), 1);
    QVERIFY(!windows.entry());
    QCOMPARE(shownWindows(), QWidgetList());
    QVERIFY(running.isLocked());
    QVERIFY(!lock.isLocked());
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("second.ini")))); // the reminder did not run
}

void TestMainWindows::dueQuestionComesFirst()
{
    const QString path = m_dir.filePath(QStringLiteral("due.ini"));
    // A stored question day of 1 November and an install value of 1 make the reminder's question
    // due on the 13 December start below.
    QVERIFY(storeReminderValue(path, reminderRules::durationName, QStringLiteral("2026-11-01")));
    QVERIFY(storeReminderValue(path, reminderRules::installName, QStringLiteral("1")));
    modBiorhythm::SharedState state;
    MainWindows windows(state);
    InstanceLock lock({lockFolder(QStringLiteral("due"))});
    SettingsFile settings(path);
    bool entryDuringQuestion = true;
    // The question is answered No; onMessage runs while the question is up and records whether the
    // entry window existed at that moment.
    m_watcher.answer = QMessageBox::No;
    m_watcher.onMessage = [&](QMessageBox *) { entryDuringQuestion = windows.entry() != nullptr; };
    QVERIFY(StartProgram(windows, lock, settings, QDate(2026, 12, 13)));
    QCOMPARE(m_watcher.messages.size(), 1);
    QVERIFY(!entryDuringQuestion);
    QVERIFY(windows.entry() && windows.entry()->isVisible());
}

// Without a place for the lock nothing is known of other copies: start.
void TestMainWindows::lockWithNoPlaceDoesNotStopTheStart()
{
    modBiorhythm::SharedState state;
    MainWindows windows(state);
    // A plain file stands where the lock folder should be, so no lock can be placed there.
    QFile notAFolder(m_dir.filePath(QStringLiteral("not a folder")));
    QVERIFY(notAFolder.open(QIODevice::WriteOnly));
    InstanceLock lock({notAFolder.fileName()});
    SettingsFile settings(m_dir.filePath(QStringLiteral("nolock.ini")));
    QVERIFY(StartProgram(windows, lock, settings, QDate(2026, 12, 13)));
    // The start goes ahead without holding the lock.
    QVERIFY(!lock.isLocked());
    QCOMPARE(m_watcher.takeTexts(), QStringList());
    QVERIFY(windows.entry() && windows.entry()->isVisible());
}

QTEST_MAIN(TestMainWindows)
#include "tst_mainwindows.moc"

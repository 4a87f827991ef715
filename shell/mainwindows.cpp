#include "shell/mainwindows.h"

#include "shell/frmabout.h"

#include <QApplication>

MainWindows::MainWindows(modBiorhythm::SharedState &state, QObject *parent)
    : QObject(parent)
    , m_state(state)
{
}

MainWindows::~MainWindows()
{
    delete m_entry;
    delete m_chart;
    delete m_exitWindow;
}

void MainWindows::showEntry()
{
    auto *entry = new frmAtFirst(m_state);
    entry->setAttribute(Qt::WA_DeleteOnClose);
    connect(entry, &frmAtFirst::resultComputed, this, &MainWindows::openChart);
    // Queued: About is modal, and whoever asked (a menu, or a screen reader
    // pressing the menu entry) gets its answer before About waits.
    connect(entry, &frmAtFirst::aboutRequested, entry, [this, entry] { showAbout(entry); }, Qt::QueuedConnection);
    connect(entry, &frmAtFirst::closing, this, &MainWindows::mainWindowClosing);
    entry->show();
    m_entry = entry;
}

// View Result: the chart loads and draws, takes the captions, and replaces
// the entry window.
void MainWindows::openChart(const QStringList &captions)
{
    auto *chart = new frmBio(m_state);
    chart->setAttribute(Qt::WA_DeleteOnClose);
    chart->setCompatibilityCaptions(captions);
    connect(chart, &frmBio::backRequested, this, &MainWindows::backToEntry);
    connect(chart, &frmBio::aboutRequested, chart, [this, chart] { showAbout(chart); }, Qt::QueuedConnection);
    connect(chart, &frmBio::closing, this, &MainWindows::mainWindowClosing);
    chart->show();
    m_chart = chart;
    if (m_entry) {
        m_switching = true;
        m_entry->close();
        m_switching = false;
    }
}

void MainWindows::backToEntry()
{
    showEntry();
    if (m_chart) {
        m_switching = true;
        m_chart->close();
        m_switching = false;
    }
}

// A main window going away brings up the exit window; a switch loads it
// but leaves it hidden, and while the program ends nothing comes up. It
// comes up once the closing window has gone: shown while that window is
// still active, some window managers (xfwm4) leave it without the keyboard.
void MainWindows::mainWindowClosing()
{
    if (m_ending)
        return;
    loadExitWindow();
    if (m_switching)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_ending && m_exitWindow)
                m_exitWindow->comeUp();
        },
        Qt::QueuedConnection);
}

frmNagScreen2 *MainWindows::loadExitWindow()
{
    if (!m_exitWindow) {
        m_exitWindow = new frmNagScreen2;
        connect(m_exitWindow, &frmNagScreen2::exitRequested, this, &MainWindows::CloseAllAndEnd);
    }
    return m_exitWindow;
}

// About belongs to the window it blocks, so that every window manager keeps
// it in front of that window (a window of its own could go behind it).
void MainWindows::showAbout(QWidget *owner)
{
    frmAbout about(owner);
    about.exec();
}

void MainWindows::CloseAllAndEnd()
{
    if (m_ending)
        return;
    m_ending = true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        window->close();
    emit ended(0);
}

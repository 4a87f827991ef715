#include "mainwindows.h"

#include "frmatfirst.h"
#include "frmbio.h"

MainWindows::MainWindows(modBiorhythm::SharedState &state, QObject *parent)
    : QObject(parent)
    , m_state(state)
{
}

void MainWindows::showEntry()
{
    auto *entry = new frmAtFirst(m_state);
    entry->setAttribute(Qt::WA_DeleteOnClose);
    connect(entry, &frmAtFirst::resultComputed, this, &MainWindows::openChart);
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
    chart->show();
    m_chart = chart;
    if (m_entry)
        m_entry->close();
}

void MainWindows::backToEntry()
{
    showEntry();
    if (m_chart)
        m_chart->close();
}

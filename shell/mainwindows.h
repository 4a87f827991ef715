#pragma once
// The two main windows and the switches between them.
//
// Exactly one of the entry window and the chart window is loaded between
// user actions. A switch loads and shows the target window first, then
// unloads the one that is left. Each opening is a fresh load: only the shared
// state survives.

#include "frmatfirst.h"
#include "frmbio.h"

#include <QObject>
#include <QPointer>

namespace modBiorhythm {
struct SharedState;
}

class MainWindows : public QObject
{
    Q_OBJECT

public:
    explicit MainWindows(modBiorhythm::SharedState &state, QObject *parent = nullptr);

    // Loads a fresh entry window and shows it.
    void showEntry();

    frmAtFirst *entry() const { return m_entry; }
    frmBio *chart() const { return m_chart; }

private:
    void openChart(const QStringList &captions);
    void backToEntry();

    modBiorhythm::SharedState &m_state;
    QPointer<frmAtFirst> m_entry;
    QPointer<frmBio> m_chart;
};

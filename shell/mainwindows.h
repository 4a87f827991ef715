#pragma once
// The life of the program's windows, from start to CloseAllAndEnd().
//
// Exactly one of the entry window and the chart window is loaded between
// user actions. A switch (View Result, the chart's Back) loads and shows the
// target window first, then unloads the one that is left; each opening is a
// fresh load and only the shared state survives. When the user closes a
// main window, the exit window comes up, always on top; it is loaded once and
// afterwards only shown and hidden. Its Exit, and its close box, end the
// program through CloseAllAndEnd(), which closes every window without
// bringing up the exit window and emits ended(): the process leaves its event
// loop with that code. The About window is modal over either main window,
// and belongs to it.

#include "chart/frmbio.h"
#include "entry/frmatfirst.h"
#include "shell/frmnagscreen2.h"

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
    ~MainWindows() override;

    // Loads a fresh entry window and shows it.
    void showEntry();

    void CloseAllAndEnd();

    frmAtFirst *entry() const { return m_entry; }
    frmBio *chart() const { return m_chart; }
    frmNagScreen2 *exitWindow() const { return m_exitWindow; }

signals:
    void ended(int exitCode);

private:
    void openChart(const QStringList &captions);
    void backToEntry();
    void mainWindowClosing();
    void showAbout(QWidget *owner);
    frmNagScreen2 *loadExitWindow();

    modBiorhythm::SharedState &m_state;
    QPointer<frmAtFirst> m_entry;
    QPointer<frmBio> m_chart;
    QPointer<frmNagScreen2> m_exitWindow;
    bool m_switching = false;
    bool m_ending = false;
};

#pragma once
// The chart window: both persons' curves of one cycle over the 28 days around
// the first person's report date, with the compatibility captions.
//
// Its load draws the physical view for the persons in the shared state; the
// view buttons and menu entries switch the cycle (ShowCycleView), "<", ">"
// and "Today" move every person's report date (modBiorhythm::moveReportDates)
// and redraw the view named in currentView, and PositionGrid() lays the grid lines and day numbers on the
// canvas for the first person's report date. View Result writes the captions
// with setCompatibilityCaptions(). Back and closing forget the persons;
// where the program goes next is the shell's business (backRequested(),
// closing()).
//
// For a screen reader the chart is one Tab stop, described with each
// person's level on the target day; as the window first comes up the
// compatibilities and that description are said, and after every view or
// day the description again.
//
// The canvas's context menu and the window's Copy, Save and Print keys
// share the chart as a page made from the shared state (chart/chartsharing.h):
// copied to the clipboard, saved as PNG, SVG or PDF, or printed.

#include "state/chartgrid.h"

#include <QMainWindow>

#include <array>

class ChartCanvas;
class ChartSharing;
class GridLine;
class QAction;
class QGroupBox;
class Announcer;
class QLabel;
class QMenu;
class QPushButton;
struct ChartSheet;
struct CycleView;

namespace modBiorhythm {
struct SharedState;
enum class DayStep;
}

class frmBio : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmBio(modBiorhythm::SharedState &state, QWidget *parent = nullptr);

    void setCompatibilityCaptions(const QStringList &captions);

signals:
    void aboutRequested();
    void backRequested();
    // The window is being closed, after it has forgotten the persons.
    void closing();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void load();
    void PositionGrid();
    void ShowCycleView(const CycleView &view);
    void showTargetDate();
    void describeChart(const CycleView &view);
    void sayTheResult();
    void moveTargetDays(modBiorhythm::DayStep step);
    // How the user asked for a change: by a key or button, or from a menu.
    enum class Through { Keys, Menu };
    void chooseView(const CycleView &view, Through way);
    void tellWhatTheChartShows(const QString &before, Through way);
    void cmdBack_Click();
    void clearPersons();

    void buildShareActions();
    void showShareMenu(const QPoint &canvasPosition);
    ChartSheet sheet() const;
    ChartSharing *sharing();
    void copyChart();
    void saveChart();
    void printChart();

    modBiorhythm::SharedState &m_state;

    QWidget *const m_client;
    QPushButton *const cmdPrevDay;
    QPushButton *const cmdToday;
    QPushButton *const cmdNextDay;
    QLabel *const lblLeast;
    QLabel *const lblMost;
    QLabel *const lblDate;
    QLabel *const lblCompatibilityType;
    ChartCanvas *const picBiorhythm;
    GridLine *const lnHor;
    GridLine *const lnVert;
    const std::array<GridLine *, chartGrid::linesPerSide> lnVertNext;
    const std::array<GridLine *, chartGrid::linesPerSide> lnVertPre;
    const std::array<QLabel *, chartGrid::dayLabelsPerSide> lblNextDay;
    const std::array<QLabel *, chartGrid::dayLabelsPerSide> lblPrevDay;
    const std::array<QLabel *, 4> lblPercent;
    QGroupBox *const Frame2;
    QPushButton *const cmdPhysical;
    QPushButton *const cmdEmotional;
    QPushButton *const cmdIntellectual;
    QPushButton *const cmdBack;
    const std::array<QWidget *, 10> Picture1;
    const std::array<QLabel *, 10> lblName;
    const std::array<QLabel *, 3> lblPercentage;
    QGroupBox *const Frame3;
    QLabel *const lblGreen;
    const std::array<QLabel *, 2> lblInfo;
    QAction *const m_copyChart;
    QAction *const m_saveChart;
    QAction *const m_printChart;
    QMenu *const m_shareMenu;
    Announcer *const m_announcer;
    bool m_announced = false;
};

#include "chart/frmbio.h"

#include "chart/chartcanvas.h"
#include "chart/chartsharing.h"
#include "chart/gridline.h"
#include "resources/programicon.h"
#include "state/chartgrid.h"
#include "state/chartsheet.h"
#include "state/cycletrace.h"
#include "state/cycleviews.h"
#include "state/daynavigation.h"
#include "state/modbiorhythm.h"
#include "state/titles.h"
#include "state/valuetypes.h"
#include "ui/announcer.h"
#include "ui/formstyle.h"
#include "ui/helpmenu.h"
#include "ui/look.h"
#include "ui/messagebox.h"
#include "ui/twips.h"
#include "ui/windowchrome.h"

#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include <cmath>

using namespace formStyle;
using look::verdana;

namespace {

// The canvas as designed, before the load sets its width to 28 units.
constexpr float designedCanvasWidth = 40.142f;
constexpr float chartCanvasWidth = 28.0f;

template <typename Widget, size_t N>
std::array<Widget *, N> controlArray(QWidget *parent, const char *name)
{
    std::array<Widget *, N> controls{};
    for (size_t i = 0; i < N; ++i) {
        controls[i] = new Widget(parent);
        controls[i]->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
    }
    return controls;
}

// A vertical line from the top to the bottom of the canvas, `width` pixels
// wide and centred on x.
void placeVerticalLine(GridLine *line, const chartGrid::CanvasScale &scale, double x, int width)
{
    const int left = static_cast<int>(std::floor(x * scale.pixelsPerUnitX() - (width - 1) / 2.0));
    line->setGeometry(left, 0, width, scale.pixels.height());
}

void placeChartButton(QPushButton *button, const QString &text, const QRect &box, bool bold)
{
    placeButton(button, text, box);
    button->setFont(verdana(8.25, bold));
}

QLabel *styleLabel(QLabel *label, const QColor &color, const QFont &font)
{
    label->setTextFormat(Qt::PlainText);
    setForeground(label, color);
    label->setFont(font);
    return label;
}

} // namespace

frmBio::frmBio(modBiorhythm::SharedState &state, QWidget *parent)
    : QMainWindow(parent, windowChrome::fixedWindow(Qt::Window))
    , m_state(state)
    , m_client(new QWidget(this))
    , cmdPrevDay(named(new QPushButton(m_client), "cmdPrevDay"))
    , cmdToday(named(new QPushButton(m_client), "cmdToday"))
    , cmdNextDay(named(new QPushButton(m_client), "cmdNextDay"))
    , lblLeast(named(new QLabel(m_client), "lblLeast"))
    , lblMost(named(new QLabel(m_client), "lblMost"))
    , lblDate(named(new QLabel(m_client), "lblDate"))
    , lblCompatibilityType(named(new QLabel(m_client), "lblCompatibilityType"))
    , picBiorhythm(named(new ChartCanvas(m_client), "picBiorhythm"))
    , lnHor(named(new GridLine(picBiorhythm), "lnHor"))
    , lnVert(named(new GridLine(picBiorhythm), "lnVert"))
    , lnVertNext(controlArray<GridLine, chartGrid::linesPerSide>(picBiorhythm, "lnVertNext"))
    , lnVertPre(controlArray<GridLine, chartGrid::linesPerSide>(picBiorhythm, "lnVertPre"))
    , lblNextDay(controlArray<QLabel, chartGrid::dayLabelsPerSide>(picBiorhythm, "lblNextDay"))
    , lblPrevDay(controlArray<QLabel, chartGrid::dayLabelsPerSide>(picBiorhythm, "lblPrevDay"))
    , lblPercent(controlArray<QLabel, 4>(picBiorhythm, "lblPercent"))
    , Frame2(named(new QGroupBox(m_client), "Frame2"))
    , cmdPhysical(named(new QPushButton(Frame2), "cmdPhysical"))
    , cmdEmotional(named(new QPushButton(Frame2), "cmdEmotional"))
    , cmdIntellectual(named(new QPushButton(Frame2), "cmdIntellectual"))
    , cmdBack(named(new QPushButton(Frame2), "cmdBack"))
    , Picture1(controlArray<QWidget, 10>(Frame2, "Picture1"))
    , lblName(controlArray<QLabel, 10>(Frame2, "lblName"))
    , lblPercentage(controlArray<QLabel, 3>(Frame2, "lblPercentage"))
    , Frame3(named(new QGroupBox(m_client), "Frame3"))
    , lblGreen(named(new QLabel(Frame3), "lblGreen"))
    , lblInfo(controlArray<QLabel, 2>(Frame3, "lblInfo"))
    , m_copyChart(named(new QAction(QStringLiteral("Copy Chart"), this), "actCopyChart"))
    , m_saveChart(named(new QAction(QStringLiteral("Save Chart As\u2026"), this), "actSaveChart"))
    , m_printChart(named(new QAction(QStringLiteral("Print\u2026"), this), "actPrintChart"))
    , m_shareMenu(new QMenu(this))
    , m_announcer(new Announcer(m_client))
{
    setObjectName(QStringLiteral("frmBio"));
    setWindowTitle(titles::windowCaption);
    setWindowIcon(programIcon());
    setCentralWidget(m_client);
    m_client->setFixedSize(twipsToPixels(11715), twipsToPixels(7065));
    m_client->setFont(verdana(8.25));
    setBackground(m_client, look::mainBackground);

    placeChartButton(cmdPrevDay, QStringLiteral("<"), twipsRect(120, 300, 615, 375), true);
    placeChartButton(cmdToday, QStringLiteral("Today"), twipsRect(5467, 120, 855, 375), true);
    placeChartButton(cmdNextDay, QStringLiteral(">"), twipsRect(11010, 300, 615, 375), true);
    cmdPrevDay->setAccessibleName(QStringLiteral("Previous day"));
    cmdNextDay->setAccessibleName(QStringLiteral("Next day"));

    const QFont rangeFont = verdana(9.75, true);
    styleLabel(lblLeast, look::highlightYellow, rangeFont)->setGeometry(twipsRect(120, 0, 1290, 240));
    lblLeast->setText(QStringLiteral("-14"));
    styleLabel(lblMost, look::highlightYellow, rangeFont)->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblMost->move(twipsToPixels(11190), 0);
    setAutoSizeCaption(lblMost, QStringLiteral("+14"));
    styleLabel(lblDate, look::highlightYellow, rangeFont)->setAlignment(Qt::AlignCenter);
    lblDate->move(twipsToPixels(5460), twipsToPixels(465));
    setAutoSizeCaption(lblDate, QStringLiteral("1/4/99"));
    styleLabel(lblCompatibilityType, look::titleOrange, verdana(9, true))
        ->move(twipsToPixels(1920), twipsToPixels(210));
    setAutoSizeCaption(lblCompatibilityType, QStringLiteral("Physical Compatibility"));

    picBiorhythm->setGeometry(twipsRect(120, 750, 11505, 3735));
    picBiorhythm->setScaleWidth(designedCanvasWidth);

    // The axis and the target-day line are black; the day lines take the
    // system's frame colour, as far as it stands out from the canvas and
    // from the axis.
    lnHor->setAccessibleName(QStringLiteral("0% line"));
    lnVert->setAccessibleName(QStringLiteral("Target day line"));
    const QColor frameColor = look::dayLineColour(palette().color(QPalette::Dark));
    for (const auto &lines : {lnVertNext, lnVertPre}) {
        for (GridLine *line : lines) {
            line->setColor(frameColor);
            line->setAccessibleName(QStringLiteral("Day line"));
        }
    }
    picBiorhythm->setAccessibleName(QStringLiteral("Biorhythm chart"));
    const QFont dayFont = look::msSansSerif(8.25);
    for (const auto &labels : {lblNextDay, lblPrevDay}) {
        for (QLabel *label : labels)
            styleLabel(label, look::canvasText, dayFont);
    }
    const QFont percentFont = verdana(8.25, true);
    const char *const percentCaptions[] = {"100%", "0%", "-100%", "-100%"};
    for (size_t i = 0; i < lblPercent.size(); ++i) {
        styleLabel(lblPercent[i], look::canvasText, percentFont);
        setAutoSizeCaption(lblPercent[i], QLatin1String(percentCaptions[i]));
    }
    // "-100%" at the bottom right stays where it was designed; its white twin
    // lies below the canvas and is never seen.
    lblPercent[3]->move(twipsToPixels(10890), twipsToPixels(3360));
    styleLabel(lblPercent[2], Qt::white, look::msSansSerif(8.25, true));
    lblPercent[2]->move(twipsToPixels(10890), twipsToPixels(3840));
    lblPercent[2]->adjustSize();

    styleFrame(Frame2, QStringLiteral("Biorhythm Compatibility Details"), twipsRect(120, 4530, 5475, 2505),
               look::mainBackground, verdana(8.25, true));
    placeChartButton(cmdPhysical, QStringLiteral("&Physical"), twipsRect(240, 300, 1215, 375), false);
    placeChartButton(cmdEmotional, QStringLiteral("&Emotional"), twipsRect(1575, 300, 1215, 375), false);
    placeChartButton(cmdIntellectual, QStringLiteral("&Intellectual"), twipsRect(2910, 300, 1215, 375), false);
    placeChartButton(cmdBack, QStringLiteral("&Back"), twipsRect(4245, 300, 1000, 375), false);
    setButtonColors({cmdPrevDay, cmdToday, cmdNextDay, cmdPhysical, cmdEmotional, cmdIntellectual, cmdBack}, Qt::white,
                    Qt::black);
    // The legend has room for ten persons in two columns; a chart has two.
    for (size_t i = 0; i < Picture1.size(); ++i) {
        const int column = static_cast<int>(i % 2) * 2520;
        const int row = static_cast<int>(i / 2) * 240;
        Picture1[i]->setGeometry(twipsRect(240 + column, 960 + row, 400, 200));
        Picture1[i]->setAutoFillBackground(true);
        Picture1[i]->hide();
        styleLabel(lblName[i], look::highlightYellow, verdana(6.75))
            ->setGeometry(twipsRect(720 + column, 975 + row, 1425, 180));
        lblName[i]->hide();
    }
    for (size_t i = 0; i < lblPercentage.size(); ++i) {
        styleLabel(lblPercentage[i], look::percentageColors[i], verdana(8.25, true));
        lblPercentage[i]->move(twipsToPixels(240), twipsToPixels(1200 + 240 * static_cast<int>(i)));
    }

    styleFrame(Frame3, QStringLiteral("Biorhythm Compatibility Interpretation"), twipsRect(5610, 4530, 5985, 2505),
               look::mainBackground, verdana(8.25, true));
    styleLabel(lblGreen, look::captionBlue, verdana(8.25, true))->move(twipsToPixels(90), twipsToPixels(200));
    setAutoSizeCaption(lblGreen, QStringLiteral("Detailed Description of Biorhythm Compatibility Chart"));
    styleLabel(lblInfo[0], look::captionBlue, verdana(8.25, true))->move(twipsToPixels(90), twipsToPixels(420));
    styleLabel(lblInfo[1], look::captionBlue, verdana(8.25));
    placeWrapped(lblInfo[1], QString(), twipsRect(90, 660, 5835, 1800));

    buildMenus();
    buildShareActions();

    connect(cmdPrevDay, &QPushButton::clicked, this, [this] { moveTargetDays(modBiorhythm::DayStep::Previous); });
    connect(cmdNextDay, &QPushButton::clicked, this, [this] { moveTargetDays(modBiorhythm::DayStep::Next); });
    connect(cmdToday, &QPushButton::clicked, this, [this] { moveTargetDays(modBiorhythm::DayStep::Today); });
    // "Today" is the window's cancel button: Esc presses it.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, cmdToday, &QPushButton::animateClick);
    const std::pair<QPushButton *, const CycleView &(*)()> viewButtons[] = {
        {cmdPhysical, cycleViews::physical}, {cmdEmotional, cycleViews::emotional},
        {cmdIntellectual, cycleViews::intellectual}};
    for (const auto &[button, view] : viewButtons) {
        connect(button, &QPushButton::clicked, this, [this, view = view] { chooseView(view(), Through::Keys); });
    }
    connect(cmdBack, &QPushButton::clicked, this, &frmBio::cmdBack_Click);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    windowChrome::fitToScreen(this);
    load();
}

void frmBio::buildMenus()
{
    QMenu *mnuFile = named(menuBar()->addMenu(QStringLiteral("&File")), "mnuFile");
    QMenu *mnuRun = named(mnuFile->addMenu(QStringLiteral("Create Biorythm Chart")), "mnuRun");
    const std::pair<const char *, const CycleView &(*)()> views[] = {
        {"Physical", cycleViews::physical}, {"Emotional", cycleViews::emotional},
        {"Intellectual", cycleViews::intellectual}};
    for (const auto &[caption, view] : views) {
        QAction *entry = mnuRun->addAction(QLatin1String(caption));
        entry->setObjectName(QStringLiteral("mnu") + QLatin1String(caption));
        connect(entry, &QAction::triggered, this, [this, view = view] { chooseView(view(), Through::Menu); });
    }
    named(mnuFile->addSeparator(), "mnuSeparator1");
    QAction *mnuBack = named(mnuFile->addAction(QStringLiteral("Back")), "mnuBack");
    connect(mnuBack, &QAction::triggered, this, &QWidget::close);
    named(mnuFile->addSeparator(), "mnuSeparator3");
    QAction *mnuExit = named(mnuFile->addAction(QStringLiteral("Exit")), "mnuExit");
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    QAction *mnuAboutUs = helpMenu::addHelpAndDonate(
        menuBar(), {{"mnuHelp", QStringLiteral("Help")},
                    {"mnuOnlineHelp", QStringLiteral("Online Help")},
                    {"mnuVisitUsOnline", QStringLiteral("Visit Us Online")},
                    "mnuSeparator2",
                    {"mnuCheckForUpdate", QStringLiteral("Check For Software Update")},
                    "mnuSeparator",
                    {"mnuAboutUs", QStringLiteral("&About Software")},
                    {"mnuDonate", QStringLiteral("Donate")}});
    connect(mnuAboutUs, &QAction::triggered, this, &frmBio::aboutRequested);
}

void frmBio::load()
{
    showTargetDate();
    windowChrome::placeAtTop(this);
    picBiorhythm->setScaleWidth(chartCanvasWidth);
    PositionGrid();
    ShowCycleView(cycleViews::physical());
    // The focus starts on the view shown, where a stray Enter or Space
    // changes nothing (on "<" it would move the day).
    cmdPhysical->setFocus();
}

void frmBio::setCompatibilityCaptions(const QStringList &captions)
{
    for (int i = 0; i < static_cast<int>(lblPercentage.size()) && i < captions.size(); ++i)
        setAutoSizeCaption(lblPercentage[i], captions[i]);
}

void frmBio::showTargetDate()
{
    setAutoSizeCaption(lblDate, modBiorhythm::shortDate(m_state.personReportDate[0], QLocale()));
    const QRect canvas = picBiorhythm->geometry();
    lblDate->move(chartGrid::centredOver(canvas.left(), canvas.width(), lblDate->width()), lblDate->y());
}

// The grid is drawn twice over, from the same places (chartGrid::gridPlaces):
// here by the window's line and label controls, which the design names and
// a test or screen reader finds, laid in whole pixels of the screen; and on
// the page that is copied, saved and printed (chartExport::paintSheet),
// painted at any resolution. Only the drawing differs, and the day lines'
// grey: the window takes the system's, the page a fixed one.
void frmBio::PositionGrid()
{
    const chartGrid::CanvasScale scale = picBiorhythm->scale();
    const chartGrid::GridPlaces places =
        chartGrid::gridPlaces(m_state.personReportDate[0], scale, picBiorhythm->textExtent(lblPercent[0]->text()),
                              picBiorhythm->textExtent(lblPercent[1]->text()));

    lnHor->setGeometry(0, static_cast<int>(std::floor(places.axisY * scale.pixelsPerUnitY())),
                       scale.pixels.width(), 1);
    placeVerticalLine(lnVert, scale, places.targetX, 2);
    for (int k = 0; k < chartGrid::linesPerSide; ++k) {
        placeVerticalLine(lnVertNext[k], scale, places.nextLineX[k], 1);
        placeVerticalLine(lnVertPre[k], scale, places.prevLineX[k], 1);
    }
    const auto placeDayLabel = [&scale](QLabel *label, const QPointF &topLeft, std::optional<int> day) {
        label->move(chartGrid::canvasToPixels(scale, topLeft.x(), topLeft.y()));
        if (day)
            setAutoSizeCaption(label, QString::number(*day));
    };
    for (int k = 0; k < chartGrid::dayLabelsPerSide; ++k) {
        placeDayLabel(lblNextDay[k], places.nextDayTopLeft[k], places.nextDay[k]);
        placeDayLabel(lblPrevDay[k], places.prevDayTopLeft[k], places.prevDay[k]);
    }

    lblLeast->setText(places.least);
    setAutoSizeCaption(lblMost, places.most);
    const QRect canvas = picBiorhythm->geometry();
    lblDate->move(chartGrid::centredOver(canvas.left(), canvas.width(), lblDate->width()), lblDate->y());

    lblPercent[0]->move(chartGrid::canvasToPixels(scale, places.hundredTopLeft.x(), places.hundredTopLeft.y()));
    lblPercent[1]->move(chartGrid::canvasToPixels(scale, places.zeroTopLeft.x(), places.zeroTopLeft.y()));
}

void frmBio::ShowCycleView(const CycleView &view)
{
    setCursor(Qt::WaitCursor);
    m_state.currentView = view.name;
    picBiorhythm->clear();
    showTargetDate();
    const chartGrid::CanvasScale scale = picBiorhythm->scale();
    for (int i = 0; i < m_state.personsCharted(); ++i) {
        const qint64 daysLived =
            modBiorhythm::wholeDaysBetween(m_state.personBirthDate[i], m_state.personReportDate[i]);
        const QRgb color = modBiorhythm::fromColorValue(m_state.personColor[i]).rgb();
        picBiorhythm->plot(color, [&](const ChartCanvas::Plotter &plotter) {
            cycleTrace::TraceCycle(daysLived, view.period, scale.width, scale.height, plotter);
        });
    }
    unsetCursor();

    if (lblInfo[0]->text() != view.heading) {
        setAutoSizeCaption(lblInfo[0], view.heading);
        placeWrapped(lblInfo[1], view.description, lblInfo[1]->geometry());
    }
    setAutoSizeCaption(lblCompatibilityType, view.title);
    for (int i = 0; i < m_state.personsCharted(); ++i) {
        const QColor color = modBiorhythm::fromColorValue(m_state.personColor[i]);
        const QString &name = m_state.personName[i];
        Picture1[i]->show();
        setBackground(Picture1[i], color);
        // Beside the name, the swatch is said as its colour.
        Picture1[i]->setToolTip(name);
        Picture1[i]->setAccessibleName(QStringLiteral("Color ") + colorText(color));
        // A name longer than its box ends in "…"; the whole name is its tool
        // tip and what a screen reader says. Eliding a long name takes time,
        // so it is done when the name changes, not at every view.
        lblName[i]->show();
        if (lblName[i]->toolTip() != name) {
            lblName[i]->setText(lblName[i]->fontMetrics().elidedText(name, Qt::ElideRight, lblName[i]->width()));
            lblName[i]->setToolTip(name);
            lblName[i]->setAccessibleName(name);
        }
    }
    describeChart(view);
}

// What the canvas shows, for those who cannot see it.
void frmBio::describeChart(const CycleView &view)
{
    QStringList persons;
    for (int i = 0; i < m_state.personsCharted(); ++i) {
        const qint64 daysLived =
            modBiorhythm::wholeDaysBetween(m_state.personBirthDate[i], m_state.personReportDate[i]);
        persons << QStringLiteral("%1 in %2 at %3 %")
                       .arg(m_state.personName[i], colorText(modBiorhythm::fromColorValue(m_state.personColor[i])))
                       .arg(cycleTrace::levelOnTargetDay(daysLived, view.period));
    }
    picBiorhythm->setAccessibleDescription(view.name + QStringLiteral(" cycle around ") + lblDate->text()
                                           + QStringLiteral(": ") + persons.join(QStringLiteral(", ")));
}

void frmBio::moveTargetDays(modBiorhythm::DayStep step)
{
    const QString before = picBiorhythm->accessibleDescription();
    modBiorhythm::moveReportDates(m_state, step, modBiorhythm::toDaySerial(QDate::currentDate()));
    // The view clears the canvas again; a view of no known name leaves it blank.
    picBiorhythm->clear();
    if (const CycleView *view = cycleViews::named(m_state.currentView))
        ShowCycleView(*view);
    PositionGrid();
    tellWhatTheChartShows(before, Through::Keys);
}

void frmBio::chooseView(const CycleView &view, Through way)
{
    const QString before = picBiorhythm->accessibleDescription();
    ShowCycleView(view);
    tellWhatTheChartShows(before, way);
}

// Said once: a screen reader reads the focused chart's new description
// itself, so the announcer says it only otherwise. After a menu, the
// screen reader reads the focused chart again as the menu closes, before or
// after the change as it happens (Orca 48 under load read the old one and
// then not the new): the announcer says it then too.
void frmBio::tellWhatTheChartShows(const QString &before, Through way)
{
    const QString now = picBiorhythm->accessibleDescription();
    if (picBiorhythm->hasFocus() && way == Through::Keys && now != before)
        return;
    m_announcer->say(now);
}

void frmBio::buildShareActions()
{
    const std::pair<QAction *, QKeySequence::StandardKey> actions[] = {
        {m_copyChart, QKeySequence::Copy}, {m_saveChart, QKeySequence::Save}, {m_printChart, QKeySequence::Print}};
    for (const auto &[action, key] : actions) {
        action->setShortcuts(key);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(m_copyChart, &QAction::triggered, this, &frmBio::copyChart);
    connect(m_saveChart, &QAction::triggered, this, &frmBio::saveChart);
    connect(m_printChart, &QAction::triggered, this, &frmBio::printChart);

    picBiorhythm->setContextMenuPolicy(Qt::CustomContextMenu);
    // One menu for the window's life: a menu deleted as it closes leaves a
    // screen reader asking after its entries, which are gone by then.
    m_shareMenu->setObjectName(QStringLiteral("mnuChart"));
    m_shareMenu->addActions({m_copyChart, m_saveChart, m_printChart});
    connect(picBiorhythm, &QWidget::customContextMenuRequested, this, &frmBio::showShareMenu);
    connect(m_shareMenu, &QMenu::aboutToHide, this, [this] {
        if (QWidget *focus = focusWidget())
            tellFocusAgain(focus);
    });
    // The keyboard's ways to a context menu open the chart's from anywhere in
    // the window, at the canvas's centre.
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto *shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this] {
            // Opened from the keyboard, the menu starts on its first entry,
            // which a screen reader then reads.
            showShareMenu(picBiorhythm->rect().center());
            m_shareMenu->setActiveAction(m_copyChart);
        });
    }
}

void frmBio::showShareMenu(const QPoint &canvasPosition)
{
    m_shareMenu->popup(picBiorhythm->mapToGlobal(canvasPosition));
}

ChartSheet frmBio::sheet() const
{
    const CycleView *view = cycleViews::named(m_state.currentView);
    return chartSheet(m_state, view ? *view : cycleViews::physical(), QLocale());
}

// Sharing is loaded when first asked for; where it cannot be, the window
// says so.
ChartSharing *frmBio::sharing()
{
    QString problem;
    ChartSharing *loaded = chartSharing(&problem);
    if (!loaded) {
        messageBox::showMessage(this, QMessageBox::Critical,
                             QStringLiteral("The chart cannot be shared: %1").arg(problem));
    }
    return loaded;
}

void frmBio::copyChart()
{
    if (ChartSharing *share = sharing())
        share->copy(sheet());
}

void frmBio::saveChart()
{
    if (ChartSharing *share = sharing())
        share->save(this, sheet());
}

void frmBio::printChart()
{
    if (ChartSharing *share = sharing())
        share->print(this, [this] { return sheet(); }); // asked only while the window is there
}

void frmBio::clearPersons()
{
    m_state.clearPersons();
    picBiorhythm->clear();
}

void frmBio::cmdBack_Click()
{
    clearPersons();
    emit backRequested();
}

// As the chart first comes to the front, a screen reader says what it
// shows: the three compatibilities and the chart's description.
void frmBio::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || m_announced)
        return;
    m_announced = true;
    QMetaObject::invokeMethod(this, &frmBio::sayTheResult, Qt::QueuedConnection);
}

void frmBio::sayTheResult()
{
    QStringList summary;
    for (const QLabel *caption : lblPercentage) {
        if (!caption->text().isEmpty())
            summary << caption->text();
    }
    summary << picBiorhythm->accessibleDescription();
    m_announcer->say(summary.join(QStringLiteral(". ")) + QLatin1Char('.'));
}

void frmBio::closeEvent(QCloseEvent *event)
{
    clearPersons();
    emit closing();
    QMainWindow::closeEvent(event);
}

/*
 * Tests the chart window, built over a shared state that holds two persons. The tests cover its
 * layout, menus, grid and legend, its three views, day navigation, screen reader announcements,
 * how back and close clear the persons, its web links, and where the sharing module is loaded
 * from. ChartFixture enters the persons into a SharedState, computes the compatibility captions
 * from that state, then builds, shows and activates frmBio over it. Each test finds widgets by
 * object name and reads the state back. Pixel checks count exact matches of the two persons'
 * colours, and date strings rely on the en_US default locale that initTestCase sets first.
 */
#include "chart/chartcanvas.h"
#include "chart/chartsharing.h"
#include "chart/frmbio.h"
#include "state/compatibility.h"
#include "state/cycleviews.h"
#include "state/modbiorhythm.h"
#include "state/textlimit.h"
#include "state/valuetypes.h"
#include "support/accessibleevents.h"
#include "support/children.h"
#include "support/layoutchecks.h"
#include "support/longtext.h"
#include "support/modalwatcher.h"
#include "support/platformtraits.h"
#include "support/samplepersons.h"
#include "support/twips.h"
#include "support/urlcatcher.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using modBiorhythm::toDaySerial;

namespace {

// Compared with QImage::pixel results, which are QRgb values, so each colour is kept as QRgb
// rather than QColor.
const QRgb annRgb = annColor.rgb();
const QRgb bobRgb = bobColor.rgb();

// Formats a date the way the window does, through the day serial and the default locale. The
// expected text therefore follows the locale set in initTestCase, for example "3/15/2023".
QString shortDate(const QDate &date)
{
    return modBiorhythm::shortDate(modBiorhythm::toDaySerial(date), QLocale());
}

} // namespace


// A chart window over two persons, opened as View Result opens it.
class ChartFixture
{
public:
    // The defaults give both persons the target day 2023-03-15 and births 602 days apart, which is
    // what the percentage and announcement texts below expect. The captions must be computed from
    // the filled state before frmBio is built, because the window only receives them after
    // construction. A window that never gets exposed only logs a warning, so the later checks
    // report the failure.
    explicit ChartFixture(const QDate &annTarget = QDate(2023, 3, 15), const QDate &bobTarget = QDate(2023, 3, 15),
                          const QDate &annBirth = QDate(1980, 5, 17), const QDate &bobBirth = QDate(1982, 1, 9),
                          const QString &annName = QStringLiteral("Ann"))
    {
        enterPersons(state, {{annName, annBirth, annTarget, annColor}, {bob.name, bobBirth, bobTarget, bobColor}});
        const auto captions = modBiorhythm::computeCompatibility(state);
        window = std::make_unique<frmBio>(state);
        window->setCompatibilityCaptions(QStringList(captions.begin(), captions.end()));
        window->show();
        setActiveWindowForTest(window.get());
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the chart window was not exposed");
    }

    // Looks a child up by object name anywhere under the window. T defaults to QWidget, so callers
    // that need a QLabel, QPushButton, QAction or ChartCanvas name the type explicitly.
    template <typename T = QWidget>
    T *get(const QString &name) const
    {
        return childNamed<T>(window.get(), name);
    }

    QString text(const QString &label) const { return get<QLabel>(label)->text(); }
    void click(const char *button) const { get<QPushButton>(QLatin1String(button))->click(); }
    // The canvas's own drawing, taken from ChartCanvas rather than from a screen grab, so focus
    // marks and widgets on top of the canvas do not enter comparisons.
    QImage picture() const { return get<ChartCanvas>(QStringLiteral("picBiorhythm"))->picture(); }
    // Every grid control on the canvas: its place and caption.
    QStringList gridState() const
    {
        // Each entry is "name x,y wxh text", with an empty text for a widget that is not a QLabel.
        // findChildren searches recursively, so lines nested anywhere under the canvas are
        // included. Two calls that give equal lists mean the same controls in the same places with
        // the same captions.
        QStringList items;
        for (QWidget *control : get(QStringLiteral("picBiorhythm"))->findChildren<QWidget *>()) {
            const QRect place = control->geometry();
            auto *label = qobject_cast<QLabel *>(control);
            items << QStringLiteral("%1 %2,%3 %4x%5 %6")
                         .arg(control->objectName())
                         .arg(place.x())
                         .arg(place.y())
                         .arg(place.width())
                         .arg(place.height())
                         .arg(label ? label->text() : QString());
        }
        return items;
    }

    // Both report dates as day serials. Tests compare them as a pair to see whether navigation
    // moved one person, both, or neither.
    QList<double> targets() const { return {state.personReportDate[0], state.personReportDate[1]}; }
    QStringList dayLabels() const
    {
        // The 14 labels before the target day come first, then the 14 after it. With the default
        // 2023-03-15 target this gives "1".."14" followed by "16".."29", and the target day itself
        // has no label.
        QStringList texts;
        for (int k = 0; k < 14; ++k)
            texts << text(QStringLiteral("lblPrevDay(%1)").arg(k));
        for (int k = 0; k < 14; ++k)
            texts << text(QStringLiteral("lblNextDay(%1)").arg(k));
        return texts;
    }

    // The members are built in declaration order and destroyed in reverse. So the state and
    // watcher exist before the constructor body creates the window, and the window is destroyed
    // before either of them.
    modBiorhythm::SharedState state;
    // takeTexts on the watcher must come back empty wherever a test expects the window to show
    // nothing modal.
    ModalWatcher watcher;
    std::unique_ptr<frmBio> window;
};

class TestChartWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sharingModuleOnlyFromItsPlace();

    void loadShowsThePhysicalView();
    void windowPlacement();
    void controlPlaces_data();
    void controlPlaces();
    void captionsFitTheirControls();
    void menus();
    void grid();
    void legend();
    void legendElidesLongNames_data();
    void legendElidesLongNames();
    void focusStartsOnTheViewShown_data();
    void focusStartsOnTheViewShown();
    void screenReadersHearWhatChanges();
    void changesOfTheFocusedChartAreSaidOnce_data();
    void changesOfTheFocusedChartAreSaidOnce();
    void chartIsOneTabStop();

    void views_data();
    void views();
    void sameViewAgainRedrawsTheSame();
    void laterPersonsDrawnOver();

    void navigationKeepsTheView();
    void backAndForthReturns();
    void fourteenDaysForward();
    void todayForDifferentTargets();
    void escapePressesToday();
    void lastDayOfTheCalendar();
    void firstDayOfTheCalendar();
    void percentagesStayPut();
    void picture();
    void badDates_data();
    void badDates();

    void backForgetsThePersons();
    void closingForgetsThePersons_data();
    void closingForgetsThePersons();
    void links_data();
    void links();
};

// Makes QLocale() use US English, so the window's date labels and shortDate both produce
// month/day/year text such as "3/15/2023".
void TestChartWindow::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestChartWindow::loadShowsThePhysicalView()
{
    ChartFixture chart;
    QCOMPARE(chart.state.currentView, QStringLiteral("Physical"));
    // The heading and description come from the physical cycle view, and the compatibility title
    // matches it, because the window opens on "Physical".
    QCOMPARE(chart.text(QStringLiteral("lblInfo(0)")), QStringLiteral("Physical:"));
    QCOMPARE(chart.text(QStringLiteral("lblInfo(1)")), cycleViews::physical().description);
    QCOMPARE(chart.text(QStringLiteral("lblCompatibilityType")), QStringLiteral("Physical Compatibility"));
    QCOMPARE(chart.text(QStringLiteral("lblDate")), QStringLiteral("3/15/2023"));
    QCOMPARE(chart.text(QStringLiteral("lblLeast")), QStringLiteral("-14"));
    QCOMPARE(chart.text(QStringLiteral("lblMost")), QStringLiteral("14"));
    // 1980-05-17 to 1982-01-09 is 602 days: 602 mod 23, 28, 33 = 4, 14, 8.
    QCOMPARE(chart.text(QStringLiteral("lblPercentage(0)")), QStringLiteral("Physical Compatibility 6 %"));
    QCOMPARE(chart.text(QStringLiteral("lblPercentage(1)")), QStringLiteral("Emotional Compatibility 36 %"));
    QCOMPARE(chart.text(QStringLiteral("lblPercentage(2)")), QStringLiteral("Intellectual Compatibility 8 %"));

    auto *date = chart.get<QLabel>(QStringLiteral("lblDate"));
    const QRect canvas = chart.get(QStringLiteral("picBiorhythm"))->geometry();
    // The date label may be up to one pixel off the canvas centre, which allows for odd widths
    // when centring.
    QVERIFY(qAbs(date->geometry().center().x() - canvas.center().x()) <= 1);
}

void TestChartWindow::windowPlacement()
{
    ChartFixture chart;
    frmBio *window = chart.window.get();
    QCOMPARE(window->windowTitle(), QStringLiteral("Vorel Biorhythm Compatibility v1.20"));
    QCOMPARE(window->centralWidget()->size(), QSize(781, 471));
    // An equal minimum and maximum size fixes the window's size. Together with the missing
    // minimize and maximize hints, the user cannot resize it.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Some platforms place windows themselves, so the placement checks after this run only where
    // the program's own placement takes effect.
    if (!platformPlacesWindows())
        return;
    const QRect screen = window->screen()->availableGeometry();
    QCOMPARE(window->frameGeometry().top(), screen.top());
    // The window sits at the top of the available screen area and is centred horizontally, within
    // three pixels.
    QVERIFY(qAbs(window->frameGeometry().center().x() - screen.center().x()) <= 3);
}

void TestChartWindow::controlPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    // twips() turns designed coordinates into pixels. By the legend test's own comparison, 720,
    // 975, 1425, 180 become 48, 65, 95, 12, which is 15 units per pixel.
    QTest::newRow("cmdPrevDay") << "cmdPrevDay" << twips(120, 300, 615, 375);
    QTest::newRow("cmdToday") << "cmdToday" << twips(5467, 120, 855, 375);
    QTest::newRow("cmdNextDay") << "cmdNextDay" << twips(11010, 300, 615, 375);
    QTest::newRow("lblLeast") << "lblLeast" << twips(120, 0, 1290, 240);
    QTest::newRow("picBiorhythm") << "picBiorhythm" << twips(120, 750, 11505, 3735);
    QTest::newRow("Frame2") << "Frame2" << twips(120, 4530, 5475, 2505);
    QTest::newRow("cmdPhysical") << "cmdPhysical" << twips(240, 300, 1215, 375);
    QTest::newRow("cmdEmotional") << "cmdEmotional" << twips(1575, 300, 1215, 375);
    QTest::newRow("cmdIntellectual") << "cmdIntellectual" << twips(2910, 300, 1215, 375);
    QTest::newRow("cmdBack") << "cmdBack" << twips(4245, 300, 1000, 375);
    QTest::newRow("Picture1(0)") << "Picture1(0)" << twips(240, 960, 400, 200);
    QTest::newRow("Picture1(1)") << "Picture1(1)" << twips(2760, 960, 400, 200);
    QTest::newRow("lblName(0)") << "lblName(0)" << twips(720, 975, 1425, 180);
    QTest::newRow("lblName(1)") << "lblName(1)" << twips(3240, 975, 1425, 180);
    QTest::newRow("Frame3") << "Frame3" << twips(5610, 4530, 5985, 2505);
    // Labels that size themselves: only the top left corner is designed.
    QTest::newRow("lblMost") << "lblMost" << twips(11190, 0, 0, 0);
    QTest::newRow("lblCompatibilityType") << "lblCompatibilityType" << twips(1920, 210, 0, 0);
    QTest::newRow("lblPercentage(0)") << "lblPercentage(0)" << twips(240, 1200, 0, 0);
    QTest::newRow("lblPercentage(1)") << "lblPercentage(1)" << twips(240, 1440, 0, 0);
    QTest::newRow("lblPercentage(2)") << "lblPercentage(2)" << twips(240, 1680, 0, 0);
    QTest::newRow("lblGreen") << "lblGreen" << twips(90, 200, 0, 0);
    QTest::newRow("lblInfo(0)") << "lblInfo(0)" << twips(90, 420, 0, 0);
    QTest::newRow("lblPercent(3)") << "lblPercent(3)" << twips(10890, 3360, 0, 0);
}

void TestChartWindow::controlPlaces()
{
    // Each row names one control and its designed rectangle in its parent's coordinates.
    QFETCH(QString, name);
    QFETCH(QRect, place);
    ChartFixture chart;
    QWidget *control = chart.get(name);
    QCOMPARE(control->pos(), place.topLeft());
    // Rows with a zero size only check the top left corner, because those labels size themselves
    // to their text.
    if (!place.size().isEmpty())
        QCOMPARE(control->size(), place.size());
}

void TestChartWindow::captionsFitTheirControls()
{
    ChartFixture chart;
    // Each view writes its own description; the white "-100%" lies below the
    // canvas by design.
    for (const char *view : {"cmdPhysical", "cmdEmotional", "cmdIntellectual"}) {
        chart.click(view);
        QCOMPARE(labelsThatDoNotFit(chart.window.get(), {QStringLiteral("lblPercent(2)")}), QStringList());
    }
}

void TestChartWindow::menus()
{
    ChartFixture chart;
    // Turns a menu into its captions, with "-" standing for each separator, so a whole menu
    // compares as a single list.
    const auto itemsOf = [](const QList<QAction *> &actions) {
        QStringList items;
        for (QAction *action : actions)
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return items;
    };
    const QList<QAction *> bar = chart.window->menuBar()->actions();
    QCOMPARE(itemsOf(bar), (QStringList{"&File", "Help", "Donate"}));
    // Donate sits on the menu bar as a plain action with no drop-down, while File and Help open
    // menus.
    QVERIFY(!bar[2]->menu());
    QCOMPARE(itemsOf(bar[0]->menu()->actions()), (QStringList{"Create Biorythm Chart", "-", "Back", "-", "Exit"}));
    QCOMPARE(itemsOf(bar[0]->menu()->actions()[0]->menu()->actions()),
             (QStringList{"Physical", "Emotional", "Intellectual"}));
    QCOMPARE(itemsOf(bar[1]->menu()->actions()), (QStringList{"Online Help", "Visit Us Online", "-",
                                                              "Check For Software Update", "-", "&About Software"}));
    // The designed menus have no shortcuts; only sharing the chart takes the
    // standard keys.
    const QHash<QString, QKeySequence> sharing{
        {QStringLiteral("actCopyChart"), QKeySequence(QKeySequence::Copy)},
        {QStringLiteral("actSaveChart"), QKeySequence(QKeySequence::Save)},
        {QStringLiteral("actPrintChart"), QKeySequence(QKeySequence::Print)}};
    // QHash::value returns an empty QKeySequence for any name not in the table. This loop
    // therefore also requires that every other action in the window has no shortcut at all.
    for (QAction *action : chart.window->findChildren<QAction *>())
        QCOMPARE(action->shortcut(), sharing.value(action->objectName()));

    QSignalSpy about(chart.window.get(), &frmBio::aboutRequested);
    // The About item emits aboutRequested exactly once instead of showing anything itself.
    chart.get<QAction>(QStringLiteral("mnuAboutUs"))->trigger();
    QCOMPARE(about.size(), 1);
}

void TestChartWindow::grid()
{
    ChartFixture chart;
    QCOMPARE(chart.dayLabels(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13",
                                             "14", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26",
                                             "27", "28", "29"}));
    // The canvas is 767 pixels wide and split into 28 day columns, so one column is about 27.39
    // pixels and the target day's column starts at 14 columns, about 383.5.
    const double unit = 767.0 / 28;
    QWidget *target = chart.get(QStringLiteral("lnVert"));
    QCOMPARE(target->width(), 2);
    QCOMPARE(target->height(), 249);
    // The target line is 2 pixels wide and covers the 383.5 point.
    QVERIFY(target->x() <= 14 * unit && target->x() + 2 >= 14 * unit);
    for (int k = 0; k < 13; ++k) {
        // Grid lines are placed at the truncated column positions. For k = 0 the next-day line is
        // at int(15 × 27.39) = 410 and the previous-day line at int(13 × 27.39) = 356.
        QCOMPARE(chart.get(QStringLiteral("lnVertNext(%1)").arg(k))->x(), int((15 + k) * unit));
        QCOMPARE(chart.get(QStringLiteral("lnVertPre(%1)").arg(k))->x(), int((13 - k) * unit));
    }
    // A one-pixel horizontal axis runs the whole width at y 124, about half of the target line's
    // 249-pixel height.
    QCOMPARE(chart.get(QStringLiteral("lnHor"))->geometry(), QRect(0, 124, 767, 1));
    // Day numbers sit one fifth of a column into their cell. Next to the target this is int(14.2 ×
    // 27.39) = 388. Neighbouring labels alternate between y 1 and y 0.
    QCOMPARE(chart.get(QStringLiteral("lblNextDay(0)"))->pos(), QPoint(int(14.2 * unit), 1));
    QCOMPARE(chart.get(QStringLiteral("lblNextDay(1)"))->pos(), QPoint(int(15.2 * unit), 0));
    QCOMPARE(chart.get(QStringLiteral("lblPrevDay(0)"))->pos(), QPoint(int(0.2 * unit), 1));
    // "100%" near the top right corner, "0%" just under the axis at the right edge.
    QWidget *hundred = chart.get(QStringLiteral("lblPercent(0)"));
    QWidget *zero = chart.get(QStringLiteral("lblPercent(1)"));
    QVERIFY(hundred->x() > 700 && hundred->y() > 10 && hundred->y() < 40);
    QVERIFY(zero->x() > 730 && zero->y() > 124 && zero->y() < 140);
}

void TestChartWindow::legend()
{
    ChartFixture chart;
    // The legend has ten swatch and name slots, and only as many are visible as there are persons,
    // here the first two.
    for (int i = 0; i < 10; ++i) {
        QWidget *swatch = chart.get(QStringLiteral("Picture1(%1)").arg(i));
        QLabel *name = chart.get<QLabel>(QStringLiteral("lblName(%1)").arg(i));
        QCOMPARE(swatch->isVisibleTo(chart.window.get()), i < 2);
        QCOMPARE(name->isVisibleTo(chart.window.get()), i < 2);
    }
    // Each swatch is filled with its person's colour through the palette's Window role.
    QCOMPARE(chart.get(QStringLiteral("Picture1(0)"))->palette().color(QPalette::Window).rgb(), annRgb);
    QCOMPARE(chart.get(QStringLiteral("Picture1(1)"))->palette().color(QPalette::Window).rgb(), bobRgb);
    QCOMPARE(chart.text(QStringLiteral("lblName(0)")), QStringLiteral("Ann"));
    QCOMPARE(chart.text(QStringLiteral("lblName(1)")), QStringLiteral("Bob"));
    // The name's tool tip repeats the whole name, even when it fits.
    QCOMPARE(chart.get(QStringLiteral("lblName(1)"))->toolTip(), QStringLiteral("Bob"));
}

void TestChartWindow::focusStartsOnTheViewShown_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// After load the focus is on "Physical", the view shown: Enter or Space
// there leaves the day and the view as they are.
void TestChartWindow::focusStartsOnTheViewShown()
{
    QFETCH(int, key);
    ChartFixture chart;
    // Focus checks need the window to be the active one. Without activation, focusWidget would not
    // point into it.
    QVERIFY(activateForTest(chart.window.get()));
    QCOMPARE(QApplication::focusWidget(), chart.get(QStringLiteral("cmdPhysical")));
    const QList<double> before = chart.targets();
    QSignalSpy clicked(chart.get<QPushButton>(QStringLiteral("cmdPhysical")), &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // QTRY_COMPARE waits, because the key press reaches the button's click through event
    // processing.
    QTRY_COMPARE(clicked.count(), 1); // the key pressed the view's own button
    // Pressing the button of the view already shown moves neither person's day.
    QCOMPARE(chart.targets(), before);
    QCOMPARE(chart.state.currentView, QStringLiteral("Physical"));
    QCOMPARE(chart.text(QStringLiteral("lblDate")), shortDate(QDate(2023, 3, 15)));
}

// What a sighted person sees change is said: the compatibilities and the
// chart as the window comes up, the chart again after each view and day.
void TestChartWindow::screenReadersHearWhatChanges()
{
    // The event recorder is created before the fixture so it also catches the announcement made as
    // the window comes up.
    AccessibleEvents events;
    ChartFixture chart;
    QVERIFY(activateForTest(chart.window.get()));
    // The first announcement joins the three compatibility captions and the chart's description.
    // The description reads Ann at 57 % and Bob at -57 % on the physical cycle for 3/15/2023.
    QTRY_COMPARE(events.notifications(),
                 QStringList{"Physical Compatibility 6 %. Emotional Compatibility 36 %. Intellectual Compatibility 8 %. "
                             "Physical cycle around 3/15/2023: Ann in #C00000 at 57 %, Bob in #0060C0 at -57 %."});

    // Each step should add exactly one announcement with the given text. The steps use a key, a
    // button, a menu item and another button, in that order. The last step returns to the starting
    // view and day, so its text repeats the chart part of the opening announcement.
    const std::pair<std::function<void()>, QString> steps[] = {
        {[&] { QTest::keyClick(chart.window.get(), Qt::Key_E, Qt::AltModifier); },
         "Emotional cycle around 3/15/2023: Ann in #C00000 at -82 %, Bob in #0060C0 at 82 %"},
        {[&] { chart.click("cmdNextDay"); },
         "Emotional cycle around 3/16/2023: Ann in #C00000 at -92 %, Bob in #0060C0 at 92 %"},
        {[&] { chart.window->findChild<QAction *>(QStringLiteral("mnuPhysical"))->trigger(); },
         "Physical cycle around 3/16/2023: Ann in #C00000 at 77 %, Bob in #0060C0 at -32 %"},
        {[&] { chart.click("cmdPrevDay"); },
         "Physical cycle around 3/15/2023: Ann in #C00000 at 57 %, Bob in #0060C0 at -57 %"},
    };
    for (const auto &[step, said] : steps) {
        // The count is taken before each step, so the check sees one new notification rather than
        // a running total.
        const qsizetype before = events.notifications().size();
        step();
        QTRY_COMPARE(events.notifications().size(), before + 1);
        QCOMPARE(events.notifications().constLast(), said);
    }
    // Said once, as the window first comes up: not again each time it is
    // activated.
    chart.window->hide();
    chart.window->show();
    QVERIFY(activateForTest(chart.window.get()));
    QTest::qWait(50);
    // One opening announcement plus one for each step: five in all. Showing and activating the
    // window again added nothing.
    QCOMPARE(events.notifications().size(), qsizetype(std::size(steps)) + 1);
}

void TestChartWindow::changesOfTheFocusedChartAreSaidOnce_data()
{
    // With the chart focused: what is done, and whether the announcer says
    // the chart (otherwise the screen reader reads the focused chart's new
    // description; after a menu it may have read the chart before the
    // change).
    QTest::addColumn<QString>("how");
    // When this is false, the screen reader reads the focused chart's changed description by
    // itself. In that case the window must not announce the chart as well, or it would be heard
    // twice.
    QTest::addColumn<bool>("announced");
    QTest::newRow("another view from the menu") << "mnuEmotional" << true;
    QTest::newRow("the same view from the menu") << "mnuPhysical" << true;
    QTest::newRow("another view by its key") << "alt+E" << false;
    QTest::newRow("the next day by its button") << "cmdNextDay" << false;
    QTest::newRow("back to today by Escape") << "Escape" << false;
    QTest::newRow("the same view by its button") << "cmdPhysical" << true;
}

void TestChartWindow::changesOfTheFocusedChartAreSaidOnce()
{
    QFETCH(QString, how);
    QFETCH(bool, announced);
    AccessibleEvents events;
    ChartFixture chart;
    QVERIFY(activateForTest(chart.window.get()));
    QTRY_COMPARE(events.notifications().size(), 1); // the result, as the window comes up
    QWidget *canvas = chart.get(QStringLiteral("picBiorhythm"));
    // The chart is focused with the tab reason, the same way Tab moves there, so the window treats
    // the chart as the focused control.
    canvas->setFocus(Qt::TabFocusReason);
    const QString before = canvas->accessibleDescription();
    // The branches decide how "how" is acted on. A "mnu" name triggers that action, "alt+E" and
    // "Escape" become key clicks, and any other value is clicked as a button name.
    if (how.startsWith(QLatin1String("mnu")))
        chart.window->findChild<QAction *>(how)->trigger();
    else if (how == QLatin1String("alt+E"))
        QTest::keyClick(chart.window.get(), Qt::Key_E, Qt::AltModifier);
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(canvas, Qt::Key_Escape);
    else
        chart.click(qPrintable(how));
    // Escape presses Today as a click shows, over a tenth of a second.
    QTest::qWait(300);
    // The announcement made as the window came up is the one already counted. "announced" adds
    // exactly one more, which is the chart's current description.
    QCOMPARE(events.notifications().size(), announced ? 2 : 1);
    if (announced)
        QCOMPARE(events.notifications().constLast(), canvas->accessibleDescription());
    // Said by the chart: its description changed.
    QVERIFY(announced || canvas->accessibleDescription() != before);
    // None of these actions takes focus away from the chart.
    QCOMPARE(QApplication::focusWidget(), canvas);
}

// Tab stops on the chart after ">", where a screen reader reads it whole:
// one chart with no parts, not 58 lines and labels; a focus mark shows
// where the focus is.
void TestChartWindow::chartIsOneTabStop()
{
    ChartFixture chart;
    QVERIFY(activateForTest(chart.window.get()));
    QWidget *canvas = chart.get(QStringLiteral("picBiorhythm"));
    // The canvas is grabbed before it has focus, so the focus mark can be detected as a difference
    // in pixels.
    const QImage unfocused = canvas->grab().toImage();
    chart.get(QStringLiteral("cmdNextDay"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), canvas);
    QVERIFY(canvas->grab().toImage() != unfocused);
    // The accessibility interface is the Chart role with no children. A screen reader meets it as
    // one focusable item, not as its grid lines and labels.
    QAccessibleInterface *told = QAccessible::queryAccessibleInterface(canvas);
    QCOMPARE(told->role(), QAccessible::Chart);
    QCOMPARE(told->childCount(), 0);
    QVERIFY(told->state().focusable);
    // The arrow buttons have spoken names, because their visible captions are only symbols.
    QCOMPARE(QAccessible::queryAccessibleInterface(chart.get(QStringLiteral("cmdPrevDay")))->text(QAccessible::Name),
             QStringLiteral("Previous day"));
    QCOMPARE(QAccessible::queryAccessibleInterface(chart.get(QStringLiteral("cmdNextDay")))->text(QAccessible::Name),
             QStringLiteral("Next day"));
    QTest::keyClick(canvas, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), chart.get(QStringLiteral("cmdPhysical")));
    // Once focus leaves, the canvas paints exactly as before, so the focus mark leaves no trace.
    QCOMPARE(canvas->grab().toImage(), unfocused);
}

void TestChartWindow::legendElidesLongNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a long name") << QStringLiteral("Maximilian Alexander von Hohenzollern-Sigmaringen");
    // The longest name textLimit allows, in wide letters, which is certain to overflow the name
    // box.
    QTest::newRow("as long as a name can be") << QString(textLimit::maxLength, QLatin1Char('m'));
    // mixedScripts is used at the same length. Mixing writing directions makes the elided text
    // carry direction marks after the "…".
    QTest::newRow("as long as a name can be, mixed scripts") << mixedScripts(textLimit::maxLength);
}

// A name longer than its box ends in "…" inside the box; the whole name is
// the tool tip of the name and of the swatch, the name's accessible name,
// and in what the canvas says it shows.
void TestChartWindow::legendElidesLongNames()
{
    QFETCH(QString, name);
    // Only Ann's name changes. The dates are the fixture's defaults, passed explicitly because the
    // name is the last parameter.
    ChartFixture chart(QDate(2023, 3, 15), QDate(2023, 3, 15), QDate(1980, 5, 17), QDate(1982, 1, 9), name);
    QLabel *label = chart.get<QLabel>(QStringLiteral("lblName(0)"));
    QWidget *swatch = chart.get(QStringLiteral("Picture1(0)"));
    QCOMPARE(label->geometry(), QRect(48, 65, 95, 12)); // the designed box: 720, 975, 1425, 180 in 1/1440 inch
    // Qt closes the direction overrides the shown part opened after the "…".
    const QString shown = label->text();
    // The ellipsis must come after at least one character of the name, so a name elided to nothing
    // fails here.
    const qsizetype ellipsis = shown.indexOf(QChar(0x2026));
    QVERIFY2(ellipsis > 0, qPrintable(shown));
    // The text before the "…" is a prefix of the whole name.
    QVERIFY(name.startsWith(shown.left(ellipsis)));
    // After the "…" only invisible format characters may follow, such as the direction closers Qt
    // adds.
    QVERIFY(std::all_of(shown.begin() + ellipsis + 1, shown.end(),
                        [](QChar c) { return c.category() == QChar::Other_Format; }));
    // The elided text, measured in the label's own font, fits the label's width.
    QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->width());
    // Both the name label and the swatch show the whole name as their tool tip.
    for (QWidget *control : {static_cast<QWidget *>(label), swatch})
        QCOMPARE(control->toolTip(), name);
    QCOMPARE(label->accessibleName(), name);
    // Screen readers get the whole name through the canvas description, even though the legend
    // shows it cut short.
    QVERIFY(chart.get(QStringLiteral("picBiorhythm"))->accessibleDescription().contains(name));
}

void TestChartWindow::views_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("view");
    QTest::newRow("Emotional button") << "cmdEmotional" << "Emotional";
    QTest::newRow("Intellectual button") << "cmdIntellectual" << "Intellectual";
    QTest::newRow("Emotional menu") << "mnuEmotional" << "Emotional";
    QTest::newRow("Intellectual menu") << "mnuIntellectual" << "Intellectual";
    QTest::newRow("Physical menu") << "mnuPhysical" << "Physical";
}

void TestChartWindow::views()
{
    QFETCH(QString, control);
    QFETCH(QString, view);
    // Intellectual is clicked before Emotional so the Emotional picture is captured after a real
    // view change, not straight after load.
    ChartFixture chart;
    chart.click("cmdIntellectual");
    chart.click("cmdEmotional");
    const QImage emotional = chart.picture();
    chart.click("cmdPhysical");
    const QImage physical = chart.picture();
    // The Emotional and Physical pictures must differ. Otherwise the picture comparisons after the
    // trigger could not tell the views apart.
    QVERIFY(emotional != physical);

    // A row can name either a menu action or a push button, and the cast picks how to fire it.
    QObject *target = chart.window->findChild<QObject *>(control);
    if (auto *action = qobject_cast<QAction *>(target))
        action->trigger();
    else
        qobject_cast<QPushButton *>(target)->click();

    // named returns null for an unknown view name, which the next check catches before the pointer
    // is used.
    const CycleView *expected = cycleViews::named(view);
    QVERIFY(expected);
    QCOMPARE(chart.state.currentView, view);
    QCOMPARE(chart.text(QStringLiteral("lblInfo(0)")), expected->heading);
    QCOMPARE(chart.text(QStringLiteral("lblInfo(1)")), expected->description);
    QCOMPARE(chart.text(QStringLiteral("lblCompatibilityType")), expected->title);
    // Only Emotional and Physical have a reference picture here. The Intellectual rows check state
    // and captions only.
    if (view == QStringLiteral("Emotional"))
        QCOMPARE(chart.picture(), emotional);
    if (view == QStringLiteral("Physical"))
        QCOMPARE(chart.picture(), physical);
}

void TestChartWindow::sameViewAgainRedrawsTheSame()
{
    ChartFixture chart;
    const QImage before = chart.picture();
    // A changed description shows that the heading check leaves it alone.
    chart.get<QLabel>(QStringLiteral("lblInfo(1)"))->setText(QStringLiteral("unchanged"));
    chart.click("cmdPhysical");
    QCOMPARE(chart.picture(), before);
    QCOMPARE(chart.text(QStringLiteral("lblInfo(1)")), QStringLiteral("unchanged"));
}

void TestChartWindow::laterPersonsDrawnOver()
{
    // Same birth date and target day: identical curves, and only the second
    // person's colour is seen.
    ChartFixture chart(QDate(2023, 3, 15), QDate(2023, 3, 15), QDate(1980, 5, 17), QDate(1980, 5, 17));
    const QImage image = chart.picture();
    int ann = 0;
    int bob = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ann += image.pixel(x, y) == annRgb;
            bob += image.pixel(x, y) == bobRgb;
        }
    }
    QCOMPARE(ann, 0);
    QVERIFY(bob > 700);
}

void TestChartWindow::navigationKeepsTheView()
{
    ChartFixture chart;
    chart.click("cmdEmotional");
    // The next day, previous day and Today buttons each leave the chosen view, its heading and its
    // title unchanged.
    for (const char *button : {"cmdNextDay", "cmdPrevDay", "cmdToday"}) {
        chart.click(button);
        QCOMPARE(chart.state.currentView, QStringLiteral("Emotional"));
        QCOMPARE(chart.text(QStringLiteral("lblInfo(0)")), QStringLiteral("Emotional:"));
        QCOMPARE(chart.text(QStringLiteral("lblCompatibilityType")), QStringLiteral("Emotional Compatibility"));
    }
    // The emotional view of today, as a fresh click draws it.
    const QImage navigated = chart.picture();
    // Clicking the Emotional view again after navigating redraws the same picture that navigation
    // left, so navigation draws the view in full.
    chart.click("cmdEmotional");
    QCOMPARE(chart.picture(), navigated);
}

void TestChartWindow::backAndForthReturns()
{
    ChartFixture chart;
    const QImage before = chart.picture();
    const QStringList labels = chart.dayLabels();
    const QStringList grid = chart.gridState();
    const auto targets = chart.targets();
    chart.click("cmdPrevDay");
    // Moving one day back changes the picture and the date label. The first next-day label becomes
    // "15", the former target day.
    QVERIFY(chart.picture() != before);
    QCOMPARE(chart.text(QStringLiteral("lblDate")), QStringLiteral("3/14/2023"));
    QCOMPARE(chart.text(QStringLiteral("lblNextDay(0)")), QStringLiteral("15"));
    chart.click("cmdNextDay");
    // One step back and one forward restores both days exactly, and with them the picture and all
    // 28 labels.
    QCOMPARE(chart.targets(), targets);
    QCOMPARE(chart.picture(), before);
    QCOMPARE(chart.dayLabels(), labels);
    // The grid is laid out anew on each click and comes out the same.
    QCOMPARE(chart.gridState(), grid);
}

void TestChartWindow::fourteenDaysForward()
{
    // Bob's target differs from Ann's, to show that each person's day moves by the same count.
    ChartFixture chart(QDate(2023, 3, 15), QDate(2023, 6, 1));
    for (int i = 0; i < 14; ++i)
        chart.click("cmdNextDay");
    QCOMPARE(chart.state.personReportDate[0], toDaySerial(QDate(2023, 3, 29)));
    QCOMPARE(chart.state.personReportDate[1], toDaySerial(QDate(2023, 6, 15)));
    QCOMPARE(chart.text(QStringLiteral("lblDate")), QStringLiteral("3/29/2023"));
    // The labels follow Ann's target. After 14 steps to 3/29 the first previous label is the 15th,
    // and the next labels run 30, 31, then "1" for April 1.
    QCOMPARE(chart.text(QStringLiteral("lblPrevDay(0)")), QStringLiteral("15"));
    QCOMPARE(chart.text(QStringLiteral("lblNextDay(2)")), QStringLiteral("1"));
}

void TestChartWindow::todayForDifferentTargets()
{
    ChartFixture chart(QDate(2001, 1, 1), QDate(2011, 7, 4));
    chart.click("cmdPrevDay");
    // One step back keeps the gap between the two persons' targets.
    QCOMPARE(chart.state.personReportDate[1] - chart.state.personReportDate[0],
             toDaySerial(QDate(2011, 7, 4)) - toDaySerial(QDate(2001, 1, 1)));
    // Today puts both persons on the current date, dropping their different offsets.
    chart.click("cmdToday");
    const double today = toDaySerial(QDate::currentDate());
    QCOMPARE(chart.targets(), (QList<double>{today, today}));
    QCOMPARE(chart.text(QStringLiteral("lblDate")), shortDate(QDate::currentDate()));
}

void TestChartWindow::escapePressesToday()
{
    ChartFixture chart(QDate(2001, 1, 1), QDate(2011, 7, 4));
    QVERIFY(activateForTest(chart.window.get()));
    QTest::keyClick(chart.window.get(), Qt::Key_Escape);
    const double today = toDaySerial(QDate::currentDate());
    // QTRY_COMPARE waits because Escape shows Today as pressed for a moment before the change is
    // applied.
    QTRY_COMPARE(chart.targets(), (QList<double>{today, today}));
}

void TestChartWindow::lastDayOfTheCalendar()
{
    // Ann starts on the last date QDate can use, and Bob one day before it.
    ChartFixture chart(QDate(9999, 12, 31), QDate(9999, 12, 30));
    const QImage before = chart.picture();
    const QStringList labels = chart.dayLabels();
    chart.click("cmdNextDay");
    // The first person stays on the last day; the second still moves.
    QCOMPARE(chart.state.personReportDate[0], toDaySerial(QDate(9999, 12, 31)));
    QCOMPARE(chart.state.personReportDate[1], toDaySerial(QDate(9999, 12, 31)));
    QCOMPARE(chart.dayLabels(), labels);
    QVERIFY(chart.picture() != before);
    // Reaching the end shows no message.
    QCOMPARE(chart.watcher.takeTexts(), QStringList());

    // A second step leaves both persons on the last day.
    chart.click("cmdNextDay");
    QCOMPARE(chart.targets(), (QList<double>{toDaySerial(QDate(9999, 12, 31)), toDaySerial(QDate(9999, 12, 31))}));
}

void TestChartWindow::firstDayOfTheCalendar()
{
    // Ann starts on the first day of year 100 and Bob on the day after. Two steps back leave both
    // on the first day: Ann does not move, and Bob moves once.
    ChartFixture chart(QDate(100, 1, 1), QDate(100, 1, 2), QDate(1601, 1, 1), QDate(9999, 12, 31));
    chart.click("cmdPrevDay");
    chart.click("cmdPrevDay");
    QCOMPARE(chart.targets(), (QList<double>{toDaySerial(QDate(100, 1, 1)), toDaySerial(QDate(100, 1, 1))}));
    // With Ann at 100-01-01, the first day after her target is the 2nd.
    QCOMPARE(chart.text(QStringLiteral("lblNextDay(0)")), QStringLiteral("2"));
}

void TestChartWindow::percentagesStayPut()
{
    ChartFixture chart;
    QStringList before;
    for (int i = 0; i < 3; ++i)
        before << chart.text(QStringLiteral("lblPercentage(%1)").arg(i));
    // The compatibility captions are worked out once, from the births. Neither moving the days nor
    // changing the view rewrites them.
    for (const char *button : {"cmdNextDay", "cmdPrevDay", "cmdPrevDay", "cmdToday", "cmdIntellectual"})
        chart.click(button);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(chart.text(QStringLiteral("lblPercentage(%1)").arg(i)), before[i]);
}

// The window as the user sees it: both colours on the canvas and the thick
// target-day line in the middle.
void TestChartWindow::picture()
{
    ChartFixture chart;
    QWidget *canvas = chart.get(QStringLiteral("picBiorhythm"));
    // The canvas area is cut out of a grab of the whole window, so lines and labels drawn over the
    // canvas are counted as the user sees them.
    const QImage shown = chart.window->grab().toImage().copy(QRect(canvas->mapTo(chart.window.get(), QPoint(0, 0)),
                                                                   canvas->size()));
    int ann = 0;
    int bob = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            ann += shown.pixel(x, y) == annRgb;
            bob += shown.pixel(x, y) == bobRgb;
        }
    }
    QVERIFY(ann > 500);
    QVERIFY(bob > 500);
    // The int cast gives 383. Both 383 and 384 are checked, because the two-pixel target line
    // spans the 383.5 point.
    const int middle = static_cast<int>(14 * 767.0 / 28); // 383.5: the line covers 383 and 384
    int black = 0;
    // Rows from y 20 down are scanned, skipping the top rows. At least nine tenths of them must be
    // black at both columns.
    for (int y = 20; y < shown.height(); ++y)
        black += shown.pixel(middle, y) == qRgb(0, 0, 0) && shown.pixel(middle + 1, y) == qRgb(0, 0, 0);
    QVERIFY(black > (shown.height() - 20) * 9 / 10);
}

void TestChartWindow::badDates_data()
{
    QTest::addColumn<QDate>("annTarget");
    QTest::addColumn<QDate>("annBirth");
    QTest::addColumn<QDate>("bobBirth");
    // The rows mix extreme dates: a target before a birth, births 3 million days apart, and a
    // target on the last usable day. The drawing must cope with each.
    QTest::newRow("target before the birth") << QDate(1601, 1, 1) << QDate(9999, 12, 31) << QDate(5000, 6, 6);
    QTest::newRow("3 million days apart") << QDate(2023, 1, 1) << QDate(1601, 1, 1) << QDate(9999, 12, 31);
    QTest::newRow("target at the far end") << QDate(9999, 12, 31) << QDate(1601, 1, 1) << QDate(1601, 1, 1);
}

void TestChartWindow::badDates()
{
    QFETCH(QDate, annTarget);
    QFETCH(QDate, annBirth);
    QFETCH(QDate, bobBirth);
    ChartFixture chart(annTarget, annTarget, annBirth, bobBirth);
    for (const char *button : {"cmdIntellectual", "cmdNextDay", "cmdPrevDay", "cmdEmotional", "cmdPhysical"}) {
        // After each click the view or day changes, and both curves are counted again.
        chart.click(button);
        // Both curves are complete (where they coincide, the second is seen).
        int curve = 0;
        const QImage image = chart.picture();
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y)
                curve += image.pixel(x, y) == annRgb || image.pixel(x, y) == bobRgb;
        }
        QVERIFY(curve > 1000);
    }
}

void TestChartWindow::backForgetsThePersons()
{
    ChartFixture chart;
    // The view is set directly in the state, to show that back keeps it.
    chart.state.currentView = QStringLiteral("Emotional");
    QSignalSpy back(chart.window.get(), &frmBio::backRequested);
    QVERIFY(activateForTest(chart.window.get()));
    // Alt+B requests going back, which the spy sees as exactly one backRequested.
    QTest::keyClick(chart.window.get(), Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(back.size(), 1);
    // Every person slot is reset to empty values: no name, zero dates, colour 0, and no used
    // colour, marked -1.
    for (int slot = 0; slot < modBiorhythm::personSlots; ++slot) {
        QCOMPARE(chart.state.personName[slot], QString());
        QCOMPARE(chart.state.personBirthDate[slot], 0.0);
        QCOMPARE(chart.state.personReportDate[slot], 0.0);
        QCOMPARE(chart.state.personColor[slot], 0);
        QCOMPARE(chart.state.usedColor[slot], -1);
    }
    QCOMPARE(chart.state.currentView, QStringLiteral("Emotional"));
    // Back keeps the view and the compatibility results. The physical value of 6 matches the "6 %"
    // caption.
    QCOMPARE(chart.state.physicalCompat, 6);
    const QImage blank = chart.picture();
    // With no persons, the canvas is white at a corner and at the bottom of the middle column,
    // where the target line was drawn before.
    QCOMPARE(blank.pixel(10, 10), qRgb(255, 255, 255));
    QCOMPARE(blank.pixel(blank.width() / 2, blank.height() - 1), qRgb(255, 255, 255));
}

void TestChartWindow::closingForgetsThePersons_data()
{
    QTest::addColumn<QString>("how");
    // An empty "how" means the window is closed the way the close box closes it.
    QTest::newRow("close box") << "";
    QTest::newRow("File > Exit") << "mnuExit";
    QTest::newRow("File > Back") << "mnuBack";
}

void TestChartWindow::closingForgetsThePersons()
{
    QFETCH(QString, how);
    ChartFixture chart;
    QSignalSpy back(chart.window.get(), &frmBio::backRequested);
    if (how.isEmpty())
        chart.window->close();
    else
        chart.get<QAction>(how)->trigger();
    QVERIFY(!chart.window->isVisible());
    QCOMPARE(back.size(), 0);
    QCOMPARE(chart.state.personName[0], QString());
    QCOMPARE(chart.state.usedColor[0], -1);
}

void TestChartWindow::links_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("pageKey");
    QTest::newRow("Online Help") << "mnuOnlineHelp" << "help-web-page";
    QTest::newRow("Visit Us Online") << "mnuVisitUsOnline" << "home-page";
    QTest::newRow("Check For Software Update") << "mnuCheckForUpdate" << "download-web-page";
    QTest::newRow("Donate") << "mnuDonate" << "donate";
}

void TestChartWindow::links()
{
    QFETCH(QString, action);
    QFETCH(QString, pageKey);
    // The catcher is created before the window, so the addresses sent to the desktop services
    // while the action runs are recorded instead of opened.
    UrlCatcher catcher;
    ChartFixture chart;
    chart.get<QAction>(action)->trigger();
    // Every link is the same page with a different page key, and each action opens exactly one
    // address.
    const QStringList expected{QStringLiteral("https://www.halvexsoftwares.com/vorel-biorhythm/ssd.php?page=")
                               + pageKey};
    QCOMPARE(catcher.addresses(), expected);
    // Opening a link shows no message.
    QCOMPARE(chart.watcher.takeTexts(), QStringList());
}

// The sharing module comes from beside the program as installed, or, for a
// program in the build tree, from where it was built: a copy of the program
// anywhere else, its installed module missing, loads none (and says why),
// never the build tree's. The copy is this test, run again.
void TestChartWindow::sharingModuleOnlyFromItsPlace()
{
    // This branch runs only in the copy that the second half starts. There, loading the module
    // must fail and give a reason.
    if (qEnvironmentVariableIsSet("VOREL_COPY_OUTSIDE_THE_BUILD_TREE")) {
        QString problem;
        QVERIFY2(!chartSharing(&problem), "the build tree's module was loaded");
        QVERIFY(!problem.isEmpty());
        return;
    }
    QString problem;
    // In the build tree the module loads. If it does not, the problem text becomes the failure
    // message.
    QVERIFY2(chartSharing(&problem), qPrintable(problem)); // in the build tree

    // The copy goes into a new directory under /tmp, inside a "bin" folder, so it lies outside
    // both the build tree and an installed layout. QTemporaryDir removes the directory when the
    // test ends.
    QTemporaryDir elsewhere(QDir(QStringLiteral("/tmp")).filePath(QStringLiteral("tst_frmbio-XXXXXX")));
    QVERIFY(elsewhere.isValid());
    QVERIFY(QDir(elsewhere.path()).mkdir(QStringLiteral("bin")));
    const QString copy = elsewhere.filePath(QStringLiteral("bin/tst_frmbio"));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VOREL_COPY_OUTSIDE_THE_BUILD_TREE"), QStringLiteral("1"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    // The copy runs only this test function and forwards its output. It must finish within 60
    // seconds and exit with 0, which is how it reports that its own checks passed.
    run.start(copy, {QStringLiteral("sharingModuleOnlyFromItsPlace")});
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
}

// QTEST_MAIN creates the application and runs the private slots in declaration order, so
// initTestCase sets the locale before any test.
QTEST_MAIN(TestChartWindow)
#include "tst_frmbio.moc"

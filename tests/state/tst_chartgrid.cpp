/*
 * Checks the grid drawn over a chart: where the target-day line, the day lines and the day-number
 * labels sit on a 28 by 23.474 canvas shown in 767 by 249 pixels, which day numbers the fourteen
 * labels on each side show, where the 100 and 0 percent labels go, and how canvas units become
 * pixels. The helpers build every grid from one fixed scale and fixed label sizes, so only the
 * target date changes between cases. days() flattens the optional labels into plain numbers, with
 * -1 for a label left blank, and run() builds the expected inclusive ranges.
 */
#include "state/chartgrid.h"
#include "state/valuetypes.h"

#include <QDate>
#include <QTest>

using namespace chartGrid;

namespace {

CanvasScale chartScale()
{
    return CanvasScale{28.0f, 23.474f, QSize(767, 249)};
}

GridPlaces placesFor(const QDate &target)
{
    // The two pairs are the sizes of the 100 and 0 label texts; percentLabels shows how each
    // component enters those labels' places.
    return gridPlaces(modBiorhythm::toDaySerial(target), chartScale(), {1.1, 1.2}, {0.6, 1.2});
}

QList<int> days(const std::array<std::optional<int>, dayLabelsPerSide> &labels)
{
    QList<int> result;
    for (const auto &day : labels)
        result << (day ? *day : -1);
    return result;
}

// The range includes both ends and is empty when first is greater than last.
QList<int> run(int first, int last)
{
    QList<int> result;
    for (int day = first; day <= last; ++day)
        result << day;
    return result;
}

} // namespace

class TestChartGrid : public QObject
{
    Q_OBJECT

private slots:
    void dayNumbers_data();
    void dayNumbers();
    void linesAndLabelPlaces();
    void percentLabels();
    void rangeLabels();
    void edgeOfTheCalendar();
    void pixels();
};

void TestChartGrid::dayNumbers_data()
{
    QTest::addColumn<QDate>("target");
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("after");

    QTest::newRow("15 March") << QDate(2023, 3, 15) << run(1, 14) << run(16, 29);
    // Before 1 March 2023 the labels count back through February's 28 days, 15 to 28; in 2024
    // February's 29th shifts them to 16 to 29.
    QTest::newRow("1 March, common year") << QDate(2023, 3, 1) << run(15, 28) << run(2, 15);
    QTest::newRow("1 March, leap year") << QDate(2024, 3, 1) << run(16, 29) << run(2, 15);
    QTest::newRow("31 January") << QDate(2023, 1, 31) << run(17, 30) << run(1, 14);
    // After 25 April the numbers roll over from 30 into May, 26 to 30 and then 1 to 9, fourteen
    // labels in all.
    QTest::newRow("25 April") << QDate(2023, 4, 25) << run(11, 24) << run(26, 30) + run(1, 9);
    // The first day the pickers allow still has December 1600 before it, so no label is blank.
    QTest::newRow("1 January 1601") << QDate(1601, 1, 1) << run(18, 31) << run(2, 15);
}

void TestChartGrid::dayNumbers()
{
    QFETCH(QDate, target);
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    const GridPlaces places = placesFor(target);
    QCOMPARE(days(places.prevDay), before);
    QCOMPARE(days(places.nextDay), after);
}

void TestChartGrid::linesAndLabelPlaces()
{
    const GridPlaces places = placesFor(QDate(2023, 3, 15));
    // Widening the float height to double before halving makes the comparison exact.
    QCOMPARE(places.axisY, static_cast<double>(23.474f) / 2);
    // The target line sits at half the canvas width, and day lines follow one unit apart: 15, 16
    // and so on to the right, 13, 12 and so on to the left.
    QCOMPARE(places.targetX, 14.0);
    for (int k = 0; k < linesPerSide; ++k) {
        QCOMPARE(places.nextLineX[k], 15.0 + k);
        QCOMPARE(places.prevLineX[k], 13.0 - k);
    }
    for (int k = 0; k < dayLabelsPerSide; ++k) {
        // The first label after the line sits 0.14 lower than the other thirteen.
        QCOMPARE(places.nextDayTopLeft[k], QPointF(14.2 + k, k == 0 ? 0.14 : 0.0));
        // The labels before the line run left to right from x = 0.2, so index 0 is the day
        // farthest from the target.
        QVERIFY(qFuzzyCompare(places.prevDayTopLeft[k].x(), k + 0.2));
        QCOMPARE(places.prevDayTopLeft[k].y(), 0.14);
    }
    // The places do not depend on the day: only the numbers move.
    const GridPlaces nextDay = placesFor(QDate(2023, 3, 16));
    QCOMPARE(nextDay.nextDayTopLeft, places.nextDayTopLeft);
    QCOMPARE(nextDay.prevDayTopLeft, places.prevDayTopLeft);
    QCOMPARE(nextDay.nextLineX, places.nextLineX);
    QCOMPARE(days(nextDay.prevDay), run(2, 15));
    QCOMPARE(days(nextDay.nextDay), run(17, 30));
}

void TestChartGrid::percentLabels()
{
    const GridPlaces places = placesFor(QDate(2023, 3, 15));
    const double halfHeight = static_cast<double>(23.474f) / 2;
    // The text width enters the top and the text height the left.
    QVERIFY(qFuzzyCompare(places.hundredTopLeft.x(), 28 - 1.2 + 0.01));
    // With half the height at 11.737, the 100 label's top is 11.737 + 0.55 - 10 = 2.287 and the 0
    // label's top is 11.737 + 0.3 = 12.037.
    QVERIFY(qFuzzyCompare(places.hundredTopLeft.y(), halfHeight + 1.1 / 2 - 10));
    QVERIFY(qFuzzyCompare(places.zeroTopLeft.x(), 28 - 1.2 + 0.5));
    QVERIFY(qFuzzyCompare(places.zeroTopLeft.y(), halfHeight + 0.6 / 2));
}

void TestChartGrid::rangeLabels()
{
    const GridPlaces places = placesFor(QDate(2023, 3, 15));
    // The range labels name the days at the canvas edges, 14 days either side of the target.
    QCOMPARE(places.least, QStringLiteral("-14"));
    QCOMPARE(places.most, QStringLiteral("14"));
}

void TestChartGrid::edgeOfTheCalendar()
{
    // Nothing follows 31 December 9999, so all fourteen labels after the line are blank while
    // those before still show December.
    const GridPlaces last = placesFor(QDate(9999, 12, 31));
    QCOMPARE(days(last.prevDay), run(17, 30));
    QCOMPARE(days(last.nextDay), QList<int>(dayLabelsPerSide, -1));

    // Only 1 and 2 January of the year 100 come before the target, so the twelve leftmost labels
    // are blank; the text sizes are left empty here because only the day numbers are checked.
    const GridPlaces first = gridPlaces(modBiorhythm::toDaySerial(QDate(100, 1, 3)), chartScale(), {}, {});
    QCOMPARE(days(first.prevDay), (QList<int>(12, -1) + QList<int>{1, 2}));
}

void TestChartGrid::pixels()
{
    const CanvasScale scale = chartScale();
    QCOMPARE(canvasToPixels(scale, 0, 0), QPoint(0, 0));
    QCOMPARE(canvasToPixels(scale, scale.width, scale.height), QPoint(767, 249));
    // The pixel values are cut down, not rounded: 14.2 units is 388.98 pixels and gives 388, and
    // 0.14 is 1.49 pixels and gives 1.
    QCOMPARE(canvasToPixels(scale, 14.2, 0.14), QPoint(388, 1));
    QCOMPARE(canvasToPixels(scale, 14, 23.474 / 2), QPoint(383, 124));
    // One pixel more of text width moves the start one pixel left, from 362 to 361.
    QCOMPARE(centredOver(8, 767, 60), 362);
    QCOMPARE(centredOver(8, 767, 61), 361);
}

QTEST_GUILESS_MAIN(TestChartGrid)
#include "tst_chartgrid.moc"

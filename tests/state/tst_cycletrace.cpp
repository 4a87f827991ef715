/*
 * Checks how each biorhythm curve is traced across the 28 by 23.474 chart canvas as a chain of
 * parabolic arcs. CycleArcs reports, for a count of days lived and a period, one Arc per extreme:
 * its vertex on the top or bottom edge and the x where the arc meets the midline again. Parabola
 * then emits points in steps of 0.01, starting as far left of the vertex as the end lies right of
 * it, and TraceCycle must give the same points as those two together. levelOnTargetDay gives the
 * curve's height on the target day, at x = 14, as a percent from -100 to 100.
 */
#include "state/cycletrace.h"

#include <QTest>

#include <cmath>
#include <vector>

using cycleTrace::Arc;

namespace {

constexpr float W = 28.0f;
constexpr float H = 23.474f;
// The midline is half the float canvas height, widened to double.
const double mid = static_cast<double>(H) / 2.0;

struct Point
{
    float x;
    float y;
};

// Records every point it is handed, in order, so a trace can be compared point by point.
struct Recorder
{
    std::vector<Point> points;
    void operator()(float x, float y) { points.push_back({x, y}); }
};

std::vector<Arc> arcsOf(qint64 daysLived, int period)
{
    std::vector<Arc> arcs;
    // The callback is called once for each arc, in order from left to right.
    cycleTrace::CycleArcs(daysLived, period, W, H, [&arcs](const Arc &arc) { arcs.push_back(arc); });
    return arcs;
}

std::vector<Point> pointsOf(const Arc &arc)
{
    Recorder recorder;
    cycleTrace::Parabola(arc.vertexX, arc.vertexY, arc.endX, H, recorder);
    return recorder.points;
}

// The start mirrors the end across the vertex, so Arc{5, 0, 10} starts at 0.
double start(const Arc &arc)
{
    return arc.vertexX - (arc.endX - arc.vertexX);
}

bool isPeak(const Arc &arc)
{
    // A peak touches the top edge, y = 0, because canvas y grows downwards; a trough touches y =
    // H.
    return arc.vertexY == 0.0;
}

} // namespace

class TestCycleTrace : public QObject
{
    Q_OBJECT

private slots:
    void singleArc();
    void emptyArc();
    void workedExample();
    void pointsPerArc_data();
    void pointsPerArc();
    void traceIsTheArcsPointByPoint();
    void extremesAndCrossings_data();
    void extremesAndCrossings();
    void birthDayOnTheTargetDay_data();
    void birthDayOnTheTargetDay();
    void emotionalPeakOnTheTargetDay();
    void beforeTheBirthContinuesTheWave_data();
    void beforeTheBirthContinuesTheWave();
    void levelOnTargetDay_data();
    void levelOnTargetDay();
    void oneDayLaterShiftsOneUnitLeft_data();
    void oneDayLaterShiftsOneUnitLeft();
};

void TestCycleTrace::singleArc()
{
    // The arc from 0 to 10 gives about 1001 points, with the 501st at the vertex and every point
    // between the top edge and the midline.
    const std::vector<Point> points = pointsOf(Arc{5, 0, 10});
    QCOMPARE(points.front().x, 0.0f);
    QCOMPARE(points.front().y, static_cast<float>(mid));
    // Summing steps of 0.01 in float can stop just short of 10, so the last x only has to pass
    // 9.98.
    QVERIFY(points.back().x > 9.98f && points.back().x <= 10.0f);
    QVERIFY(std::fabs(points.back().y - mid) < 0.01);
    const Point &top = points[500];
    QVERIFY(std::fabs(top.x - 5) < 1e-4);
    QVERIFY(std::fabs(top.y) < 1e-4);
    for (const Point &p : points)
        QVERIFY(p.y >= 0 && p.y <= mid + 1e-4);
    for (size_t i = 1; i < points.size(); ++i)
        QVERIFY(std::fabs(points[i].x - points[i - 1].x - 0.01) < 1e-4);
}

void TestCycleTrace::emptyArc()
{
    QVERIFY(pointsOf(Arc{5, 0, 4}).empty()); // starts at 6, beyond its end
}

void TestCycleTrace::workedExample()
{
    // 7028 days into a 28-day cycle: phase 0, rising through the midline on
    // the target day; peaks at -7 and 21, troughs at 7 and 35.
    const std::vector<Arc> arcs = arcsOf(7028, 28);
    QCOMPARE(arcs.size(), size_t(4));
    // The first arc ends exactly at x = 0, on the left edge, and so is still reported.
    const Arc expected[] = {{-7, 0, 0}, {7, H, 14}, {21, 0, 28}, {35, H, 42}};
    for (size_t i = 0; i < 4; ++i) {
        QCOMPARE(arcs[i].vertexX, expected[i].vertexX);
        QCOMPARE(arcs[i].vertexY, expected[i].vertexY);
        QCOMPARE(arcs[i].endX, expected[i].endX);
    }
}

void TestCycleTrace::pointsPerArc_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("points");
    // An arc spans half a period at 0.01 per step, plus the starting point: 11.5 / 0.01 + 1 =
    // 1151.
    QTest::newRow("physical") << 23 << 1151;
    QTest::newRow("emotional") << 28 << 1401;
    QTest::newRow("intellectual") << 33 << 1651;
}

void TestCycleTrace::pointsPerArc()
{
    QFETCH(int, period);
    QFETCH(int, points);
    for (qint64 daysLived : {0, 1, 5, 12345, -77}) {
        for (const Arc &arc : arcsOf(daysLived, period)) {
            const int count = static_cast<int>(pointsOf(arc).size());
            // One point fewer is allowed, since float steps can end just short of the arc's end.
            QVERIFY2(count == points || count == points - 1, qPrintable(QString::number(count)));
        }
    }
}

void TestCycleTrace::traceIsTheArcsPointByPoint()
{
    Recorder traced;
    cycleTrace::TraceCycle(4321, 33, W, H, traced);
    std::vector<Point> expected;
    for (const Arc &arc : arcsOf(4321, 33)) {
        const auto points = pointsOf(arc);
        expected.insert(expected.end(), points.begin(), points.end());
    }
    // The coordinates are compared exactly, so TraceCycle must produce the same floats in the same
    // order.
    QCOMPARE(traced.points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(traced.points[i].x, expected[i].x);
        QCOMPARE(traced.points[i].y, expected[i].y);
    }
}

void TestCycleTrace::extremesAndCrossings_data()
{
    QTest::addColumn<qint64>("daysLived");
    QTest::addColumn<int>("period");
    for (int period : {23, 28, 33}) {
        for (qint64 daysLived : {qint64(0), qint64(1), qint64(10), qint64(7028), qint64(-5), qint64(-1000),
                                 qint64(3067670), qint64(-3067670)}) {
            QTest::addRow("P=%d, %lld days", period, static_cast<long long>(daysLived)) << daysLived << period;
        }
    }
}

void TestCycleTrace::extremesAndCrossings()
{
    QFETCH(qint64, daysLived);
    QFETCH(int, period);
    const std::vector<Arc> arcs = arcsOf(daysLived, period);
    // Each arc covers half a period, at most 16.5 units, so two or more are needed to span the
    // 28-unit canvas.
    QVERIFY(arcs.size() >= 2);

    // The arcs cover the canvas, none ends left of it, and the last is the
    // first whose trough reaches the right edge.
    QVERIFY(start(arcs.front()) <= 0);
    QVERIFY(arcs.back().endX >= W);
    for (const Arc &arc : arcs)
        QVERIFY(arc.endX >= 0);

    for (size_t i = 0; i < arcs.size(); ++i) {
        // Each extreme on its edge, a quarter period from its crossings;
        // peaks and troughs take turns, and the crossings are P / 2 apart.
        QVERIFY(arcs[i].vertexY == 0.0 || arcs[i].vertexY == static_cast<double>(H));
        // A quarter period is exact in double: 5.75, 7 or 8.25.
        QCOMPARE(arcs[i].endX - arcs[i].vertexX, period / 4.0);
        if (i > 0) {
            QVERIFY(isPeak(arcs[i]) != isPeak(arcs[i - 1]));
            QVERIFY(std::fabs(start(arcs[i]) - arcs[i - 1].endX) < 1e-9);
        }
    }
    // The plotted points reach the edges at the extremes and the midline at
    // the crossings.
    for (const Arc &arc : {arcs.front(), arcs.back()}) {
        const std::vector<Point> points = pointsOf(arc);
        QVERIFY(std::fabs(points.front().y - mid) < 1e-4);
        float nearest = points.front().y;
        for (const Point &p : points) {
            if (std::fabs(p.y - arc.vertexY) < std::fabs(nearest - arc.vertexY))
                nearest = p.y;
        }
        QVERIFY(std::fabs(nearest - arc.vertexY) < 1e-3);
    }
}

void TestCycleTrace::birthDayOnTheTargetDay_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<double>("firstPeak");
    // Each first peak is 14 + P / 4: 19.75, 21 and 22.25.
    QTest::newRow("physical") << 23 << 19.75;
    QTest::newRow("emotional") << 28 << 21.0;
    QTest::newRow("intellectual") << 33 << 22.25;
}

void TestCycleTrace::birthDayOnTheTargetDay()
{
    QFETCH(int, period);
    QFETCH(double, firstPeak);
    // The curve rises through the midline on the target-day line: a trough
    // arc ends there and a peak arc starts, its vertex P / 4 to the right.
    const std::vector<Arc> arcs = arcsOf(0, period);
    bool found = false;
    for (size_t i = 1; i < arcs.size(); ++i) {
        if (start(arcs[i]) == 14.0) {
            found = true;
            QVERIFY(isPeak(arcs[i]));
            QVERIFY(!isPeak(arcs[i - 1]));
            QCOMPARE(arcs[i].vertexX, firstPeak);
        }
    }
    QVERIFY(found);
}

void TestCycleTrace::emotionalPeakOnTheTargetDay()
{
    int peaksOnTheLine = 0;
    for (const Arc &arc : arcsOf(7, 28))
        peaksOnTheLine += isPeak(arc) && arc.vertexX == 14.0;
    QCOMPARE(peaksOnTheLine, 1);
}

void TestCycleTrace::beforeTheBirthContinuesTheWave_data()
{
    QTest::addColumn<qint64>("daysLived");
    QTest::addColumn<int>("period");
    QTest::newRow("5 days before, physical") << qint64(-5) << 23;
    QTest::newRow("a year before, emotional") << qint64(-365) << 28;
    QTest::newRow("a century before, intellectual") << qint64(-36524) << 33;
}

void TestCycleTrace::beforeTheBirthContinuesTheWave()
{
    QFETCH(qint64, daysLived);
    QFETCH(int, period);
    // Whole periods are added until the count is positive: -5 with 23 gives -5 + 23 * 3 = 64.
    const qint64 later = daysLived + period * ((-daysLived) / period + 3);
    QVERIFY(later > 0);
    const std::vector<Arc> before = arcsOf(daysLived, period);
    const std::vector<Arc> after = arcsOf(later, period);
    QCOMPARE(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        // A whole number of periods leaves the phase unchanged, so every vertex lies in the same
        // place and the arcs before the birth are the ones after it.
        QCOMPARE(before[i].vertexX, after[i].vertexX);
        QCOMPARE(before[i].vertexY, after[i].vertexY);
    }
}

void TestCycleTrace::levelOnTargetDay_data()
{
    QTest::addColumn<qint64>("daysLived");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("level");
    // The level is 0 where the curve crosses the midline and reaches 100 or -100 at a peak or a
    // trough.
    QTest::newRow("birth day: rising through the midline") << qint64(0) << 23 << 0;
    QTest::newRow("emotional peak") << qint64(7) << 28 << 100;
    QTest::newRow("emotional falling through the midline") << qint64(14) << 28 << 0;
    QTest::newRow("emotional trough") << qint64(21) << 28 << -100;
    // 4.75 days before a peak, a quarter period being 5.75: 1 - (4.75 / 5.75)^2.
    QTest::newRow("physical, day 1") << qint64(1) << 23 << 32;
    // A quarter period is 8.25, so day 5 is 3.25 before the peak: 1 - (3.25 / 8.25)^2 = 0.845,
    // giving 84.
    QTest::newRow("intellectual, day 5") << qint64(5) << 33 << 84;
    // Two days from the trough at day -7: -(1 - (2 / 7)^2).
    QTest::newRow("emotional, 5 days before the birth") << qint64(-5) << 28 << -92;
    // 36524 days are 1588 whole physical periods: day 3, 2.75 days before a peak.
    QTest::newRow("physical, a century on") << qint64(36524 + 3) << 23 << 77;
}

void TestCycleTrace::levelOnTargetDay()
{
    QFETCH(qint64, daysLived);
    QFETCH(int, period);
    QFETCH(int, level);
    QCOMPARE(cycleTrace::levelOnTargetDay(daysLived, period), level);
}

void TestCycleTrace::oneDayLaterShiftsOneUnitLeft_data()
{
    QTest::addColumn<qint64>("daysLived");
    QTest::addColumn<int>("period");
    QTest::newRow("physical") << qint64(10000) << 23;
    QTest::newRow("emotional, across the birth") << qint64(-1) << 28;
    QTest::newRow("intellectual") << qint64(20000) << 33;
}

void TestCycleTrace::oneDayLaterShiftsOneUnitLeft()
{
    QFETCH(qint64, daysLived);
    QFETCH(int, period);
    const std::vector<Arc> today = arcsOf(daysLived, period);
    const std::vector<Arc> tomorrow = arcsOf(daysLived + 1, period);
    // Every extreme of today's curve that stays in reach, one unit to the
    // left, is an extreme of tomorrow's; arcs only enter or leave at the edges.
    int shifted = 0;
    // Tomorrow's arcs are searched for each of today's vertices shifted one unit left on the same
    // edge; at most one of today's arcs may be missing, the one that leaves at the left edge.
    for (const Arc &arc : today) {
        for (const Arc &next : tomorrow)
            shifted += next.vertexX == arc.vertexX - 1 && next.vertexY == arc.vertexY;
    }
    QVERIFY(shifted >= static_cast<int>(today.size()) - 1);
    QVERIFY(shifted >= 2);
}

QTEST_GUILESS_MAIN(TestCycleTrace)
#include "tst_cycletrace.moc"

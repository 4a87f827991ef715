// "<", ">" and "Today" without the window: every charted person's report
// date moves, and a person at the calendar's end stays.

#include "state/daynavigation.h"
#include "state/modbiorhythm.h"
#include "state/valuetypes.h"

#include <QDate>
#include <QTest>

using namespace modBiorhythm;

// Registers DayStep as a Qt metatype so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(modBiorhythm::DayStep)

class TestDayNavigation : public QObject
{
    Q_OBJECT

private slots:
    void moves_data();
    void moves();
    void onlyChartedPersonsMove_data();
    void onlyChartedPersonsMove();
};

void TestDayNavigation::moves_data()
{
    QTest::addColumn<QDate>("ann");
    QTest::addColumn<QDate>("bob");
    QTest::addColumn<DayStep>("step");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("annAfter");
    QTest::addColumn<QDate>("bobAfter");

    // The Previous and Next rows pass today too, but expect each date to move by exactly one day
    // whatever today is.
    const QDate today(2026, 12, 13);
    // first and last are the ends of the calendar the rows assume: a step past either end leaves
    // that person's date as it was, while the other person still moves.
    const QDate first(100, 1, 1);
    const QDate last(9999, 12, 31);
    QTest::newRow("back") << QDate(2023, 3, 15) << QDate(2020, 1, 1) << DayStep::Previous << today
                          << QDate(2023, 3, 14) << QDate(2019, 12, 31);
    // Bob goes from 2024-02-28 to the leap day 2024-02-29, not on to March.
    QTest::newRow("on") << QDate(2023, 3, 15) << QDate(2024, 2, 28) << DayStep::Next << today << QDate(2023, 3, 16)
                        << QDate(2024, 2, 29);
    QTest::newRow("today") << QDate(2023, 3, 15) << QDate(2020, 1, 1) << DayStep::Today << today << today << today;
    QTest::newRow("back from the first day") << first << QDate(2000, 1, 1) << DayStep::Previous << today << first
                                             << QDate(1999, 12, 31);
    QTest::newRow("on from the last day") << QDate(2000, 1, 1) << last << DayStep::Next << today
                                          << QDate(2000, 1, 2) << last;
    // A today past the calendar (year 10000) leaves both dates unchanged rather than setting them
    // to the last day.
    QTest::newRow("today outside the calendar") << QDate(2023, 3, 15) << QDate(2020, 1, 1) << DayStep::Today
                                                << QDate(10000, 1, 1) << QDate(2023, 3, 15) << QDate(2020, 1, 1);
}

void TestDayNavigation::moves()
{
    QFETCH(QDate, ann);
    QFETCH(QDate, bob);
    QFETCH(DayStep, step);
    QFETCH(QDate, today);
    QFETCH(QDate, annAfter);
    QFETCH(QDate, bobAfter);

    // startPass makes personCount 2, so only slots 0 and 1 are charted and the 0.0 in slot 2 must
    // stay put.
    SharedState state;
    state.startPass();
    state.personReportDate = {toDaySerial(ann), toDaySerial(bob), 0.0};
    moveReportDates(state, step, toDaySerial(today));
    QCOMPARE(fromDaySerial(state.personReportDate[0]), annAfter);
    QCOMPARE(fromDaySerial(state.personReportDate[1]), bobAfter);
    QCOMPARE(state.personReportDate[2], 0.0);
}

void TestDayNavigation::onlyChartedPersonsMove_data()
{
    QTest::addColumn<int>("personCount");
    QTest::addColumn<int>("moved");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("negative") << -4 << 0;
    QTest::newRow("two") << 2 << 2;
    QTest::newRow("more than the slots") << 500 << personSlots;
}

void TestDayNavigation::onlyChartedPersonsMove()
{
    QFETCH(int, personCount);
    QFETCH(int, moved);
    SharedState state;
    // Narrowed to qint16, which still holds 500 and -4; the expected counts show the charted count
    // is bounded to 0 through personSlots.
    state.personCount = static_cast<qint16>(personCount);
    state.personReportDate = {40000.0, 40000.0, 40000.0};
    // today is 0.0 because Next ignores it; each moved slot goes from 40000 to 40001.
    moveReportDates(state, DayStep::Next, 0.0);
    for (int i = 0; i < personSlots; ++i)
        QCOMPARE(state.personReportDate[i], i < moved ? 40001.0 : 40000.0);
}

QTEST_GUILESS_MAIN(TestDayNavigation)
#include "tst_daynavigation.moc"

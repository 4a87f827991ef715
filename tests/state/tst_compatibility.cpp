/*
 * Checks the compatibility figures and the conversions the shared state relies on.
 * compatibilityPercent turns a day difference and a period into a percent, compatibilityCaptions
 * writes the three captions, and computeCompatibility reads both birth dates from a SharedState,
 * stores the three percents back into it and returns the captions. The remaining slots cover day
 * serials counted from 30 December 1899, whole days between two serials, short dates in a locale's
 * format with four-digit years, and colours packed into integers with red in the low byte.
 */
#include "state/compatibility.h"
#include "state/modbiorhythm.h"
#include "state/valuetypes.h"

#include <QColor>
#include <QDate>
#include <QLocale>
#include <QTest>

#include <cmath>

using namespace modBiorhythm;

class TestCompatibility : public QObject
{
    Q_OBJECT

private slots:
    void percentages_data();
    void percentages();
    void percentDependsOnlyOnRemainder_data();
    void percentDependsOnlyOnRemainder();
    void captions();
    void computeFromBirthDates_data();
    void computeFromBirthDates();

    void daySerials_data();
    void daySerials();
    void wholeDays_data();
    void wholeDays();
    void serialsOutsideTheCalendar_data();
    void serialsOutsideTheCalendar();
    void shortDateFollowsLocale_data();
    void shortDateFollowsLocale();
    void fourDigitYears_data();
    void fourDigitYears();
    void colorValues_data();
    void colorValues();
};

void TestCompatibility::percentages_data()
{
    QTest::addColumn<qint64>("days");
    QTest::addColumn<int>("physical");
    QTest::addColumn<int>("emotional");
    QTest::addColumn<int>("intellectual");

    // The worked table: the half period is taken from 100 / P * (d mod P),
    // ties round to even (11.5 -> 12, 16.5 -> 16).
    QTest::newRow("0") << qint64(0) << 12 << 14 << 16;
    // For one day: 100 / 23 = 4.35 lies 7.15 from 11.5, giving 7; 3.57 lies 10.43 from 14, giving
    // 10; 3.03 lies 13.47 from 16.5, giving 13.
    QTest::newRow("1") << qint64(1) << 7 << 10 << 13;
    QTest::newRow("10") << qint64(10) << 32 << 22 << 14;
    QTest::newRow("23") << qint64(23) << 12 << 68 << 53;
    QTest::newRow("28") << qint64(28) << 10 << 14 << 68;
    QTest::newRow("33") << qint64(33) << 32 << 4 << 16;
    QTest::newRow("100") << qint64(100) << 23 << 43 << 13;
    QTest::newRow("365") << qint64(365) << 75 << 10 << 10;
    QTest::newRow("3650") << qint64(3650) << 58 << 22 << 44;
    // 10000 leaves 4 after whole emotional periods, and 14.29 lies 0.29 from 14, which rounds to
    // 0.
    QTest::newRow("10000") << qint64(10000) << 67 << 0 << 13;
    QTest::newRow("32767") << qint64(32767) << 54 << 11 << 77;
    // Past 32767 days the true difference counts. 32768 leaves 16, 8 and 32:
    // 69.57 - 11.5, 28.57 - 14, 96.97 - 16.5.
    QTest::newRow("32768") << qint64(32768) << 58 << 15 << 80;
    // The widest span the date pickers allow, 1 January 1601 to 31 December
    // 9999: 3067670 days leave 22, 18 and 23.
    QTest::newRow("3067670") << qint64(3067670) << 84 << 50 << 53;
}

void TestCompatibility::percentages()
{
    QFETCH(qint64, days);
    QFETCH(int, physical);
    QFETCH(int, emotional);
    QFETCH(int, intellectual);
    // The same difference is checked against all three periods.
    QCOMPARE(compatibilityPercent(physicalPeriod, days), physical);
    QCOMPARE(compatibilityPercent(emotionalPeriod, days), emotional);
    QCOMPARE(compatibilityPercent(intellectualPeriod, days), intellectual);
}

void TestCompatibility::percentDependsOnlyOnRemainder_data()
{
    QTest::addColumn<int>("period");
    QTest::newRow("physical") << physicalPeriod;
    QTest::newRow("emotional") << emotionalPeriod;
    QTest::newRow("intellectual") << intellectualPeriod;
}

// For each remainder m, adding 1000 periods or taking one away must give the same percent, and the
// loop also collects the lowest and highest percent over one full period.
void TestCompatibility::percentDependsOnlyOnRemainder()
{
    QFETCH(int, period);
    // Both bounds start beyond any possible percent, so the first remainder sets them.
    int lowest = 100;
    int highest = -1;
    for (int m = 0; m < period; ++m) {
        const qint16 percent = compatibilityPercent(period, m);
        QCOMPARE(compatibilityPercent(period, m + 1000 * period), percent);
        // A negative difference cannot come from computeCompatibility, but
        // its remainder is made non-negative all the same.
        QCOMPARE(compatibilityPercent(period, m - period), percent);
        lowest = qMin<int>(lowest, percent);
        highest = qMax<int>(highest, percent);
    }
    // For 28, remainder 4 gives 14.29 against 14, so 0, and remainder 27 gives 96.43 against 14,
    // so 82; for 23, remainder 22 gives 95.65 against 11.5, so 84.
    const QMap<int, QPair<int, int>> ranges{{23, {2, 84}}, {28, {0, 82}}, {33, {1, 80}}};
    QCOMPARE(lowest, ranges[period].first);
    QCOMPARE(highest, ranges[period].second);
}

void TestCompatibility::captions()
{
    const auto captions = compatibilityCaptions(12, 0, 16);
    // Each caption ends in a space, the number and a percent sign.
    QCOMPARE(captions[0], QStringLiteral("Physical Compatibility 12 %"));
    QCOMPARE(captions[1], QStringLiteral("Emotional Compatibility 0 %"));
    QCOMPARE(captions[2], QStringLiteral("Intellectual Compatibility 16 %"));
}

void TestCompatibility::computeFromBirthDates_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("second");
    QTest::addColumn<QStringList>("captions");

    const auto row = [](int physical, int emotional, int intellectual) {
        return QStringList{
            QStringLiteral("Physical Compatibility %1 %").arg(physical),
            QStringLiteral("Emotional Compatibility %1 %").arg(emotional),
            QStringLiteral("Intellectual Compatibility %1 %").arg(intellectual),
        };
    };
    const QDate born(1980, 5, 17);
    QTest::newRow("same day") << born << born << row(12, 14, 16);
    QTest::newRow("100 days") << born << born.addDays(100) << row(23, 43, 13);
    // Swapping the two dates leaves every caption unchanged, so the order of the persons does not
    // matter.
    QTest::newRow("100 days, swapped") << born.addDays(100) << born << row(23, 43, 13);
    QTest::newRow("10000 days") << born << born.addDays(10000) << row(67, 0, 13);
    // From 1 December 1899 to 11 March 1900 is exactly 100 calendar days, 1900 having no 29
    // February, so the captions match the 100-day row.
    QTest::newRow("across 1900") << QDate(1899, 12, 1) << QDate(1900, 3, 11) << row(23, 43, 13);
    // A grandparent and a grandchild born 32767 and 32768 days apart.
    QTest::newRow("32767 days") << QDate(1930, 1, 1) << QDate(2019, 9, 18) << row(54, 11, 77);
    QTest::newRow("32768 days") << QDate(1930, 1, 1) << QDate(2019, 9, 19) << row(58, 15, 80);
    QTest::newRow("32768 days, swapped") << QDate(2019, 9, 19) << QDate(1930, 1, 1) << row(58, 15, 80);
    QTest::newRow("widest span") << QDate(1601, 1, 1) << QDate(9999, 12, 31) << row(84, 50, 53);
}

void TestCompatibility::computeFromBirthDates()
{
    QFETCH(QDate, first);
    QFETCH(QDate, second);
    QFETCH(QStringList, captions);

    // computeCompatibility stores the three percents in the state it is given; the second
    // comparison checks that those stored fields agree with the returned captions.
    SharedState state;
    state.personBirthDate[0] = toDaySerial(first);
    state.personBirthDate[1] = toDaySerial(second);
    const auto written = computeCompatibility(state);

    QCOMPARE(QStringList(written.begin(), written.end()), captions);
    QCOMPARE(compatibilityCaptions(state.physicalCompat, state.emotionalCompat, state.intellectualCompat), written);
}

void TestCompatibility::daySerials_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("serial");
    QTest::newRow("day zero") << QDate(1899, 12, 30) << 0.0;
    QTest::newRow("1 January 1900") << QDate(1900, 1, 1) << 2.0;
    // January 1900 starts at 2, February at 33, and 28 February days later March starts at 61.
    QTest::newRow("1 March 1900, no 29 February") << QDate(1900, 3, 1) << 61.0;
    QTest::newRow("picker default") << QDate(2006, 12, 26) << 39077.0;
    QTest::newRow("first picker day") << QDate(1601, 1, 1) << -109205.0;
    QTest::newRow("last picker day") << QDate(9999, 12, 31) << 2958465.0;
}

void TestCompatibility::daySerials()
{
    QFETCH(QDate, date);
    QFETCH(double, serial);
    QCOMPARE(toDaySerial(date), serial);
    // Each row is checked in both directions, so the serial of a date leads back to the same date.
    QCOMPARE(fromDaySerial(serial), date);
}

void TestCompatibility::wholeDays_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<qint64>("days");
    QTest::newRow("forward") << 3.0 << 10.0 << qint64(7);
    QTest::newRow("backward") << 10.0 << 3.0 << qint64(-7);
    // Only the dates the two serials fall on count, not the hours between them: half a day across
    // midnight is one day, and 0.8 of a day within one date is none.
    QTest::newRow("evening to next morning") << 0.75 << 1.25 << qint64(1);
    QTest::newRow("same day, other hour") << 5.1 << 5.9 << qint64(0);
    // Before day zero the fraction still counts forwards from midnight:
    // -1.25 is 29 December 1899 at 6 a.m.
    QTest::newRow("across day zero") << -1.25 << 0.5 << qint64(1);
}

void TestCompatibility::wholeDays()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(qint64, days);
    QCOMPARE(wholeDaysBetween(from, to), days);
}

void TestCompatibility::serialsOutsideTheCalendar_data()
{
    QTest::addColumn<double>("serial");
    // The year 99 is a valid QDate, but its serial lies outside the range fromDaySerial accepts.
    QTest::newRow("before the year 100") << toDaySerial(QDate(99, 12, 31));
    QTest::newRow("after 9999") << toDaySerial(QDate(9999, 12, 31)) + 1.0;
    QTest::newRow("not a number") << std::nan("");
    QTest::newRow("infinite") << HUGE_VAL;
    QTest::newRow("huge") << 1e300;
}

void TestCompatibility::serialsOutsideTheCalendar()
{
    QFETCH(double, serial);
    QVERIFY(!fromDaySerial(serial).isValid());
    QCOMPARE(shortDate(serial, QLocale::c()), QString());
    // For each of these serials, fromDaySerial gives an invalid date, shortDate gives an empty
    // string and wholeDaysBetween gives zero.
    QCOMPARE(wholeDaysBetween(serial, serial), qint64(0));
}

void TestCompatibility::shortDateFollowsLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    const QDate day(2006, 12, 26);
    // Each locale keeps its own order and separators, but the year is always written with four
    // digits.
    QTest::newRow("en_US") << QLocale(QStringLiteral("en_US")) << day << "12/26/2006";
    QTest::newRow("de_DE") << QLocale(QStringLiteral("de_DE")) << day << "26.12.2006";
    QTest::newRow("en_GB") << QLocale(QStringLiteral("en_GB")) << day << "26/12/2006";
    QTest::newRow("ja_JP") << QLocale(QStringLiteral("ja_JP")) << day << "2006/12/26";
    QTest::newRow("C") << QLocale::c() << day << "26 Dec 2006";
    QTest::newRow("ko_KR, year first") << QLocale(QStringLiteral("ko_KR")) << day << "2006. 12. 26.";
    // The quoted year sign comes after a space of the locale's choosing (a
    // narrow no-break space from Qt 6.8 on): the locale's own short date with
    // the year written out.
    const QLocale bulgarian(QStringLiteral("bg_BG"));
    // The expected text is built from the locale's own output, so it keeps whatever space Qt puts
    // before the year sign; mid(8) skips the eight characters of "26.12.06".
    const QString bulgarianShort = bulgarian.toString(day, QLocale::ShortFormat);
    QVERIFY(bulgarianShort.startsWith(QLatin1String("26.12.06")) && bulgarianShort.endsWith(QStringLiteral("\u0433.")));
    QTest::newRow("bg_BG, quoted text") << bulgarian << day
                                         << QStringLiteral("26.12.2006") + bulgarianShort.mid(8);
    // Centuries apart, told apart.
    QTest::newRow("en_US, 1926") << QLocale(QStringLiteral("en_US")) << QDate(1926, 12, 26) << "12/26/1926";
    QTest::newRow("en_US, 9926") << QLocale(QStringLiteral("en_US")) << QDate(9926, 12, 26) << "12/26/9926";
    // The en_US format does not pad, so the first picker day reads 1/1/1601.
    QTest::newRow("en_US, first day") << QLocale(QStringLiteral("en_US")) << QDate(1601, 1, 1) << "1/1/1601";
}

void TestCompatibility::shortDateFollowsLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QCOMPARE(shortDate(toDaySerial(date), locale), text);
}

void TestCompatibility::fourDigitYears_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("format");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("M/d/yyyy");
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("dd.MM.yyyy");
    QTest::newRow("C, already four digits") << QLocale::c() << QLocale::c().dateFormat(QLocale::ShortFormat);
}

void TestCompatibility::fourDigitYears()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, format);
    QCOMPARE(fourDigitYearFormat(locale), format);
    // Formatting 1 January 1601 must show "1601" exactly once, which holds whatever the locale's
    // exact pattern is.
    QCOMPARE(QDate(1601, 1, 1).toString(fourDigitYearFormat(locale)).count(QStringLiteral("1601")), 1);
}

void TestCompatibility::colorValues_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<qint32>("value");
    QTest::newRow("black") << QColor(Qt::black) << qint32(0);
    QTest::newRow("red in the low byte") << QColor(255, 0, 0) << qint32(0x0000FF);
    QTest::newRow("blue in the third byte") << QColor(0, 0, 255) << qint32(0xFF0000);
    // The colour's red, green and blue bytes, FF, C7 and 06, are stored in reverse order as
    // 0x06C7FF, and converting back must give the same colour.
    QTest::newRow("swatch orange") << QColor(0xFF, 0xC7, 0x06) << qint32(0x06C7FF);
    QTest::newRow("white") << QColor(Qt::white) << qint32(0xFFFFFF);
}

void TestCompatibility::colorValues()
{
    QFETCH(QColor, color);
    QFETCH(qint32, value);
    QCOMPARE(toColorValue(color), value);
    QCOMPARE(fromColorValue(value), color);
}

QTEST_GUILESS_MAIN(TestCompatibility)
#include "tst_compatibility.moc"

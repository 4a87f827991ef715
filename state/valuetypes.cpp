#include "state/valuetypes.h"

#include <QColor>
#include <QDate>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <cmath>

namespace modBiorhythm {

namespace {

const QDate dayZero(1899, 12, 30);
const QDate firstRepresentableDay(100, 1, 1);
const QDate lastRepresentableDay(9999, 12, 31);

// The day part of a serial. Before day 0 the fraction still counts forwards
// from midnight (-1.25 is 29 December 1899, 6 a.m.), so the day is the
// serial truncated towards zero. Serials the program makes are whole days
// well inside the calendar; anything else is held to a range that converts
// without overflow.
qint64 dayPart(double serial)
{
    if (!std::isfinite(serial))
        return 0;
    return static_cast<qint64>(std::trunc(std::clamp(serial, -1e15, 1e15)));
}

} // namespace

double toDaySerial(const QDate &date)
{
    return static_cast<double>(dayZero.daysTo(date));
}

QDate fromDaySerial(double serial)
{
    const double firstSerial = toDaySerial(firstRepresentableDay);
    const double lastSerial = toDaySerial(lastRepresentableDay) + 1.0;
    if (!(serial >= firstSerial && serial < lastSerial))
        return {};
    return dayZero.addDays(dayPart(serial));
}

qint64 wholeDaysBetween(double from, double to)
{
    return dayPart(to) - dayPart(from);
}

QString shortDate(double serial, const QLocale &locale)
{
    const QDate date = fromDaySerial(serial);
    return date.isValid() ? locale.toString(date, fourDigitYearFormat(locale)) : QString();
}

QString fourDigitYearFormat(const QLocale &locale)
{
    // Every run of "y" becomes "yyyy"; text in single quotes is literal.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString fourDigits;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != QLatin1Char('y')) {
            fourDigits += c;
            continue;
        }
        while (i + 1 < format.size() && format[i + 1] == QLatin1Char('y'))
            ++i;
        fourDigits += QStringLiteral("yyyy");
    }
    return fourDigits;
}

qint32 toColorValue(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return static_cast<qint32>(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}

QColor fromColorValue(qint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace modBiorhythm

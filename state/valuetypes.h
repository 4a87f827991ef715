#pragma once
// The value types of the shared state and their conversions.
//
// A date is a day serial: whole days since 30 December 1899 (day 0) in a
// double, the fraction being the time of day, which the program never sets.
// A colour is a 32-bit 0x00BBGGRR value, red in the low byte.

#include <QtGlobal>

class QColor;
class QDate;
class QLocale;
class QString;

namespace modBiorhythm {

double toDaySerial(const QDate &date);

// The calendar day of a serial; an invalid QDate for a serial that is not a
// finite number or lies outside the years 100 to 9999.
QDate fromDaySerial(double serial);

// Midnights crossed going from one serial to the other; negative when `to`
// lies before `from`. The time of day plays no part.
qint64 wholeDaysBetween(double from, double to);

// The day in the locale's short date form, with the year in four digits
// (the days run from 1601 to 9999); empty for an invalid serial.
QString shortDate(double serial, const QLocale &locale);

// The locale's short date format with the year always in four digits.
QString fourDigitYearFormat(const QLocale &locale);

qint32 toColorValue(const QColor &color);
QColor fromColorValue(qint32 value);

} // namespace modBiorhythm

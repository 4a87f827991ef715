/*
 * Decides what the update reminder does at each start, and scrambles what it stores. Today's own
 * ISO text is read back through the same checker as the stored day before the stored value is
 * looked at, and the scrambler maps each UTF-8 byte to two capital letters and back.
 */
#include "state/reminderrules.h"

#include <limits>

namespace reminderRules {

namespace {

constexpr qint64 quietDays = 14;

// Each byte is mixed with its position and written as two letters, A to P.
uchar mask(qsizetype position)
{
    static const char key[] = "VorelBiorhythm";
    // The key repeats over its characters without the terminating zero, position * 37 adds a term
    // that changes with every byte, and only the low eight bits survive the cast.
    return static_cast<uchar>(key[position % (sizeof key - 1)] ^ (position * 37));
}

} // namespace

const QString reminderSection = QStringLiteral("Settings");
const QString durationName = QStringLiteral("Duration");
const QString installName = QStringLiteral("Install");

const QString reminderQuestion = QStringLiteral("There maybe an update to this software available") + QChar(13)
    + QStringLiteral("Do you want to check for an update?");

QString ScrambleText(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    QString scrambled;
    scrambled.reserve(bytes.size() * 2);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar mixed = static_cast<uchar>(bytes[i]) ^ mask(i);
        // High nibble first: a mixed byte of 0x3C gives 'D' then 'M'.
        scrambled += QLatin1Char(static_cast<char>('A' + (mixed >> 4)));
        scrambled += QLatin1Char(static_cast<char>('A' + (mixed & 0x0F)));
    }
    return scrambled;
}

QString UnscrambleText(const QString &text)
{
    // An odd length cannot be pairs of letters, so the text comes back as it was; a letter outside
    // A to P below does the same.
    if (text.size() % 2 != 0)
        return text;
    QByteArray bytes;
    bytes.reserve(text.size() / 2);
    for (qsizetype i = 0; i < text.size(); i += 2) {
        const int high = text[i].unicode() - 'A';
        const int low = text[i + 1].unicode() - 'A';
        if (high < 0 || high > 15 || low < 0 || low > 15)
            return text;
        bytes += static_cast<char>(((high << 4) | low) ^ mask(i / 2));
    }
    return QString::fromUtf8(bytes);
}

QString reminderDateText(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

QDate readReminderDate(const QString &text)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid() || date.year() < 100 || date.year() > 9999)
        return {};
    return date;
}

ReminderStart reminderStart(const QString &storedDuration, const QDate &today)
{
    // A day that could not be read back is never stored.
    if (!readReminderDate(reminderDateText(today)).isValid())
        return ReminderStart::BadClock;
    if (storedDuration.isEmpty())
        return ReminderStart::FirstRun;
    const QDate stored = readReminderDate(storedDuration);
    if (!stored.isValid())
        return ReminderStart::Unreadable;
    // Positive when the stored day lies after today: stored 10 days back gives -10 and stays
    // quiet, while 15 days either way asks.
    const qint64 days = today.daysTo(stored);
    return days >= -quietDays && days <= quietDays ? ReminderStart::Quiet : ReminderStart::Ask;
}

std::optional<QString> installAfterQuestion(const QString &storedInstall)
{
    bool isNumber = false;
    const qint64 number = storedInstall.toLongLong(&isNumber);
    // The number must fit 32 bits, and so must its absolute value.
    if (!isNumber || number <= std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
        return std::nullopt;
    // "-7" becomes "7"; "-2147483648" was refused above, since its absolute value does not fit a
    // qint32.
    return QString::number(number < 0 ? -number : number);
}

} // namespace reminderRules

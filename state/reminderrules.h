#pragma once
// What the update reminder decides at every start, and the scrambler for what
// it keeps; the reminder itself (shell/updatereminder.h) reads, asks and
// writes.
//
// Two values live in the user's settings (section "Settings"): "Duration",
// the day the reminder first ran or last asked, and "Install", a whole
// number. Their names and values are stored scrambled. When more than 14
// days lie between today and that day (either way), the reminder asks
// whether to look for a newer version and rewrites both values whatever the
// answer.

#include <QDate>
#include <QString>

#include <optional>

namespace reminderRules {

// Where the two values are kept, under their plain names.
extern const QString reminderSection;
extern const QString durationName;
extern const QString installName;

// Deterministic and reversible for any text; the scrambled text is made of
// capital letters only, so it is a valid settings key. A text that no
// scrambling produced comes back unchanged.
QString ScrambleText(const QString &text);
QString UnscrambleText(const QString &text);

enum class ReminderStart {
    FirstRun,   // nothing stored: store Install "1" and today, ask nothing
    Quiet,      // asked or installed within 14 days either way
    Ask,        // ask, then rewrite
    Unreadable, // the stored day is not a date: leave everything as it is
    BadClock,   // today is a day no stored date can be (before year 100 or
                // after 9999): write nothing, ask nothing
};

ReminderStart reminderStart(const QString &storedDuration, const QDate &today);

// The day as stored: ISO 8601, the same in every locale.
QString reminderDateText(const QDate &date);
// The stored day, or an invalid date when the text is not one of the years
// 100 to 9999 in that form.
QDate readReminderDate(const QString &text);

// What "Install" is rewritten to after a question: the stored number made
// non-negative, or nothing when it is not a 32-bit whole number (then
// nothing is written and no page opens).
std::optional<QString> installAfterQuestion(const QString &storedInstall);

extern const QString reminderQuestion;

} // namespace reminderRules

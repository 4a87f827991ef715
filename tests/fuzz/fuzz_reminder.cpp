// The update reminder's decision for any stored texts and any today.

#include "fuzzcheck.h"
#include "state/reminderrules.h"

#include <QDate>

#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

using namespace reminderRules;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString duration = fuzzText(input, 40);
    const QString install = fuzzText(input, 40);
    // From year -100 to year 12000, past both ends of the days a stored date can be.
    const QDate today = QDate(-100, 1, 1).addDays(input.ConsumeIntegralInRange<qint64>(0, 4456000));

    const ReminderStart start = reminderStart(duration, today);
    const QDate stored = readReminderDate(duration);
    if (today.year() < 100 || today.year() > 9999) {
        FUZZ_CHECK(start == ReminderStart::BadClock);
    } else if (duration.isEmpty()) {
        FUZZ_CHECK(start == ReminderStart::FirstRun);
    } else if (!stored.isValid()) {
        FUZZ_CHECK(start == ReminderStart::Unreadable);
    } else {
        FUZZ_CHECK(stored.year() >= 100 && stored.year() <= 9999);
        FUZZ_CHECK(readReminderDate(reminderDateText(stored)) == stored);
        const qint64 days = std::llabs(today.daysTo(stored));
        FUZZ_CHECK(start == (days <= 14 ? ReminderStart::Quiet : ReminderStart::Ask));
    }
    // Every day the reminder may store reads back as itself.
    if (start != ReminderStart::BadClock)
        FUZZ_CHECK(readReminderDate(reminderDateText(today)) == today);

    const std::optional<QString> rewritten = installAfterQuestion(install);
    if (rewritten) {
        bool ok = false;
        const qint64 number = install.toLongLong(&ok);
        FUZZ_CHECK(ok);
        FUZZ_CHECK(rewritten->toLongLong() == std::llabs(number));
        FUZZ_CHECK(rewritten->toLongLong() <= 2147483647);
    }
    return 0;
}

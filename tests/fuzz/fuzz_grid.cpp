// The grid's day numbers for any target day.

#include "fuzzcheck.h"
#include "state/chartgrid.h"
#include "state/valuetypes.h"

#include <QDate>

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const double target = input.ConsumeFloatingPoint<double>();
    const chartGrid::GridPlaces places = chartGrid::gridPlaces(target, {28.0f, 23.474f, QSize(767, 249)},
                                                               {1.0, 1.2}, {0.5, 1.2});
    // The twenty-eight days around the target day: each label shows the day
    // of the month of its own date, and is left alone where that date is
    // outside the calendar.
    for (int offset = -14; offset <= 14; ++offset) {
        if (offset == 0)
            continue;
        const std::optional<int> day = offset < 0 ? places.prevDay[offset + 14] : places.nextDay[offset - 1];
        const QDate date = modBiorhythm::fromDaySerial(target + offset);
        FUZZ_CHECK(day.has_value() == date.isValid());
        if (day) {
            FUZZ_CHECK(*day == date.day());
            FUZZ_CHECK(*day >= 1 && *day <= 31);
        }
    }
    FUZZ_CHECK(places.least == QStringLiteral("-14") && places.most == QStringLiteral("14"));
    return 0;
}

// Day serials: any two numbers, any date.

#include "fuzzcheck.h"
#include "state/valuetypes.h"

#include <QColor>
#include <QDate>
#include <QLocale>
#include <QString>

#include <cmath>
#include <fuzzer/FuzzedDataProvider.h>

using namespace modBiorhythm;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const double a = input.ConsumeFloatingPoint<double>();
    const double b = input.ConsumeFloatingPoint<double>();

    // Counting from b to a gives the same number of days as from a to b, with the sign flipped.
    FUZZ_CHECK(wholeDaysBetween(a, b) == -wholeDaysBetween(b, a));
    FUZZ_CHECK(wholeDaysBetween(a, a) == 0);

    const QDate date = fromDaySerial(a);
    if (date.isValid()) {
        FUZZ_CHECK(date.year() >= 100 && date.year() <= 9999);
        // Only the whole-day part survives, cut toward zero: 45000.75 gives 45000, and -3.5 gives
        // -3.
        FUZZ_CHECK(toDaySerial(date) == std::trunc(a));
        // A date can be shown exactly when the serial converts to a valid date.
        FUZZ_CHECK(!shortDate(a, QLocale::c()).isEmpty());
    } else {
        FUZZ_CHECK(shortDate(a, QLocale::c()).isEmpty());
    }

    // Any 24-bit colour value must come back unchanged after a trip through the colour type.
    const qint32 color = input.ConsumeIntegralInRange<qint32>(0, 0xFFFFFF);
    FUZZ_CHECK(toColorValue(fromColorValue(color)) == color);
    return 0;
}

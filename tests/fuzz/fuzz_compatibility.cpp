// Compatibility of any two birth dates the date pickers allow, and of any
// day difference.

#include "fuzzcheck.h"
#include "state/compatibility.h"
#include "state/modbiorhythm.h"
#include "state/valuetypes.h"

#include <QDate>

#include <fuzzer/FuzzedDataProvider.h>

using namespace modBiorhythm;

// Checks, for each input, that compatibility depends only on the day difference between the two
// birth dates, whichever person is first.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const qint64 first = input.ConsumeIntegralInRange<qint64>(-109205, 2958465); // 1601-01-01 .. 9999-12-31
    const qint64 second = input.ConsumeIntegralInRange<qint64>(-109205, 2958465);
    // Unbounded, so negative and extreme differences reach compatibilityPercent too.
    const qint64 anyDifference = input.ConsumeIntegral<qint64>();

    for (const int period : {physicalPeriod, emotionalPeriod, intellectualPeriod}) {
        const qint16 percent = compatibilityPercent(period, anyDifference);
        FUZZ_CHECK(percent >= 0 && percent <= 84);
        // In C++ the remainder takes the sign of the dividend, so -30 % 23 is -7: the percent must
        // be the same for the remainder, negative ones included.
        FUZZ_CHECK(percent == compatibilityPercent(period, anyDifference % period));
    }

    // computeCompatibility both fills the three percent fields of the state it is given and
    // returns the captions.
    SharedState state;
    state.personBirthDate[0] = static_cast<double>(first);
    state.personBirthDate[1] = static_cast<double>(second);
    const auto captions = computeCompatibility(state);
    SharedState swapped;
    swapped.personBirthDate[0] = static_cast<double>(second);
    swapped.personBirthDate[1] = static_cast<double>(first);
    // Exchanging the two birth dates must give equal captions.
    FUZZ_CHECK(computeCompatibility(swapped) == captions);

    // Taken as a positive distance; with both dates in range it stays near three million days, far
    // from overflow.
    const qint64 difference = first > second ? first - second : second - first;
    FUZZ_CHECK(state.physicalCompat == compatibilityPercent(physicalPeriod, difference));
    FUZZ_CHECK(state.emotionalCompat == compatibilityPercent(emotionalPeriod, difference));
    FUZZ_CHECK(state.intellectualCompat == compatibilityPercent(intellectualPeriod, difference));
    // For differences within the picker range, each cycle keeps tighter bounds than the 0 to 84
    // checked above for any difference.
    FUZZ_CHECK(state.physicalCompat >= 2 && state.physicalCompat <= 84);
    FUZZ_CHECK(state.emotionalCompat >= 0 && state.emotionalCompat <= 82);
    FUZZ_CHECK(state.intellectualCompat >= 1 && state.intellectualCompat <= 80);
    // The second caption is the emotional one, with the number followed by a space and a percent
    // sign.
    FUZZ_CHECK(captions[1] == QStringLiteral("Emotional Compatibility ") + QString::number(state.emotionalCompat)
                                  + QStringLiteral(" %"));
    return 0;
}

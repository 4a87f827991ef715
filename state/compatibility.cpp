#include "state/compatibility.h"

#include "state/modbiorhythm.h"
#include "state/valuetypes.h"

#include <cmath>
#include <cstdlib>

namespace modBiorhythm {

qint16 compatibilityPercent(int period, qint64 dayDifference)
{
    const qint64 remainder = ((dayDifference % period) + period) % period;
    const double step = 100.0 / period;
    const double value = std::fabs(step * static_cast<double>(remainder) - period / 2.0);
    // The default rounding mode rounds ties to even: 11.5 gives 12, 16.5 gives 16.
    return static_cast<qint16>(std::nearbyint(value));
}

std::array<QString, 3> compatibilityCaptions(qint16 physical, qint16 emotional, qint16 intellectual)
{
    return {
        QStringLiteral("Physical Compatibility ") + QString::number(physical) + QStringLiteral(" %"),
        QStringLiteral("Emotional Compatibility ") + QString::number(emotional) + QStringLiteral(" %"),
        QStringLiteral("Intellectual Compatibility ") + QString::number(intellectual) + QStringLiteral(" %"),
    };
}

std::array<QString, 3> computeCompatibility(SharedState &state)
{
    // The whole difference counts: persons born more than 32767 days (about
    // 89.7 years) apart get their own results, not those of equal birth dates.
    const qint64 dayDifference =
        std::llabs(wholeDaysBetween(state.personBirthDate[0], state.personBirthDate[1]));
    state.physicalCompat = compatibilityPercent(physicalPeriod, dayDifference);
    state.emotionalCompat = compatibilityPercent(emotionalPeriod, dayDifference);
    state.intellectualCompat = compatibilityPercent(intellectualPeriod, dayDifference);
    return compatibilityCaptions(state.physicalCompat, state.emotionalCompat, state.intellectualCompat);
}

} // namespace modBiorhythm

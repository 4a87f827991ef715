/*
 * Moves each charted person's report date for one press; every new day is checked on its own, so
 * one person held at the calendar's edge does not hold back the others.
 */
#include "state/daynavigation.h"

#include "state/modbiorhythm.h"
#include "state/valuetypes.h"

#include <QDate>

namespace modBiorhythm {

void moveReportDates(SharedState &state, DayStep step, double today)
{
    for (int i = 0; i < state.personsCharted(); ++i) {
        double &target = state.personReportDate[i];
        const double moved = step == DayStep::Previous ? target - 1 : step == DayStep::Next ? target + 1 : today;
        if (fromDaySerial(moved).isValid())
            target = moved;
    }
}

} // namespace modBiorhythm

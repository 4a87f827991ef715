/*
 * Builds the shared chart from the state. It takes the view's name, title and period, and the
 * first person's report date as the target day. For each charted person it takes the name, the
 * colour and the days lived. It also adds the captions.
 */
#include "state/chartsheet.h"

#include "state/compatibility.h"
#include "state/cycleviews.h"
#include "state/modbiorhythm.h"
#include "state/valuetypes.h"

ChartSheet chartSheet(const modBiorhythm::SharedState &state, const CycleView &view, const QLocale &locale)
{
    ChartSheet sheet;
    sheet.viewName = view.name;
    sheet.title = view.title;
    sheet.period = view.period;
    sheet.targetDay = state.personReportDate[0];
    sheet.dateText = modBiorhythm::shortDate(sheet.targetDay, locale);
    for (int i = 0; i < state.personsCharted(); ++i) {
        sheet.persons.append({state.personName[i], modBiorhythm::fromColorValue(state.personColor[i]),
                              modBiorhythm::wholeDaysBetween(state.personBirthDate[i], state.personReportDate[i])});
    }
    // The captions use the percentages as the state holds them; nothing is recomputed here.
    sheet.captions =
        modBiorhythm::compatibilityCaptions(state.physicalCompat, state.emotionalCompat, state.intellectualCompat);
    return sheet;
}

#include "state/personentry.h"

#include "state/modbiorhythm.h"

namespace modBiorhythm {

int colorClashes(const SharedState &state, qint32 color)
{
    int clashes = 0;
    for (int i = 0; i < state.usedColorCount && i < personSlots; ++i) {
        if (state.usedColor[i] == color)
            ++clashes;
    }
    return clashes;
}

EntryOutcome enterPerson(SharedState &state, const PersonEntry &person)
{
    if (person.name.isEmpty())
        return EntryOutcome::NameBlank;
    if (!person.sexChosen)
        return EntryOutcome::SexMissing;
    if (colorClashes(state, person.color) > 0)
        return EntryOutcome::ColorClash;
    // A press past the limit still takes up the colour, so the next press
    // with it is told to choose another.
    state.recordUsedColor(person.color);
    if (!state.storePerson(person.name, person.birthDate, person.reportDate, person.color))
        return EntryOutcome::Limit;
    return EntryOutcome::Stored;
}

} // namespace modBiorhythm

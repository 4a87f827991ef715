/*
 * Defines the two sample persons and hands them to modBiorhythm::enterPerson as the entry window
 * would, turning their dates into day serials and their colours into colour values.
 */
#include "support/samplepersons.h"

#include "state/modbiorhythm.h"
#include "state/personentry.h"
#include "state/valuetypes.h"

const QColor annColor(0xC0, 0x00, 0x00);
const QColor bobColor(0x00, 0x60, 0xC0);
const SamplePerson ann{QStringLiteral("Ann"), QDate(1980, 5, 17), QDate(2023, 3, 15), annColor};
const SamplePerson bob{QStringLiteral("Bob"), QDate(1982, 1, 9), QDate(2023, 3, 15), bobColor};

void enterPersons(modBiorhythm::SharedState &state, std::initializer_list<SamplePerson> persons)
{
    using modBiorhythm::toDaySerial;
    // A pass is started before anyone is entered; any outcome but Stored ends the whole test
    // process through qFatal, not just the current test function.
    state.startPass();
    for (const SamplePerson &person : persons) {
        const auto outcome = modBiorhythm::enterPerson(
            state, {person.name, true, toDaySerial(person.birth), toDaySerial(person.report),
                    modBiorhythm::toColorValue(person.color)});
        if (outcome != modBiorhythm::EntryOutcome::Stored)
            qFatal("%s was not entered", qPrintable(person.name));
    }
}

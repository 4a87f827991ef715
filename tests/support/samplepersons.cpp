#include "samplepersons.h"

#include "modbiorhythm.h"
#include "valuetypes.h"

#include <QDate>

const QColor annColor(0xC0, 0x00, 0x00);
const QColor bobColor(0x00, 0x60, 0xC0);

void enterSamplePersons(modBiorhythm::SharedState &state)
{
    using modBiorhythm::toColorValue;
    using modBiorhythm::toDaySerial;
    state.startPass();
    const double target = toDaySerial(QDate(2023, 3, 15));
    state.recordUsedColor(toColorValue(annColor));
    state.storePerson(QStringLiteral("Ann"), toDaySerial(QDate(1980, 5, 17)), target, toColorValue(annColor));
    state.recordUsedColor(toColorValue(bobColor));
    state.storePerson(QStringLiteral("Bob"), toDaySerial(QDate(1982, 1, 9)), target, toColorValue(bobColor));
}

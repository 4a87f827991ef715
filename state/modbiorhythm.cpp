/*
 * Keeps the entry pass's bookkeeping: startPass() resets the counts, each storePerson() fills slot
 * personCount - personsToEnter and lowers personsToEnter, and clearPersons() empties the slots.
 */
#include "state/modbiorhythm.h"

namespace modBiorhythm {

void SharedState::startPass()
{
    usedColor.fill(freeColorSlot);
    usedColorCount = 0;
    personsToEnter = 2;
    personCount = 2;
}

void SharedState::recordUsedColor(qint32 color)
{
    // Guards the array index, so a negative or full count records nothing.
    if (usedColorCount < 0 || usedColorCount >= personSlots)
        return;
    usedColor[usedColorCount] = color;
    ++usedColorCount;
}

bool SharedState::storePerson(const QString &name, double birthDate, double reportDate, qint32 color)
{
    // At a fresh pass this is 2 - 2 = 0, and 1 after the first store; once personsToEnter reaches
    // 0 the guard below refuses.
    const int slot = slotBeingEntered();
    if (personsToEnter <= 0 || slot < 0 || slot >= personSlots)
        return false;
    personName[slot] = name;
    personBirthDate[slot] = birthDate;
    personReportDate[slot] = reportDate;
    personColor[slot] = color;
    --personsToEnter;
    return true;
}

void SharedState::clearPersons()
{
    personName.fill(QString());
    personBirthDate.fill(0.0);
    personReportDate.fill(0.0);
    personColor.fill(0);
    usedColor.fill(freeColorSlot);
}

} // namespace modBiorhythm

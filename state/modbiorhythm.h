#pragma once
// The shared state of the program: the only place where the windows meet.
//
// The entry window (frmAtFirst) starts a pass with startPass() and stores the
// two persons through enterPerson() (personentry.h); View Result adds the
// three compatibility percentages (compatibility.h); the chart window reads
// the persons, records in currentView the cycle it shows, moves the report
// dates (daynavigation.h), and clears the persons with clearPersons() when
// it goes away.
// Nothing here is written to disk. One SharedState lives for the whole
// process; the windows are handed a reference to it.
//
// Dates are day serials and colours 0x00BBGGRR values (valuetypes.h).

#include <QString>

#include <array>

namespace modBiorhythm {

constexpr int personSlots = 3;
constexpr qint32 freeColorSlot = -1;

struct SharedState
{
    qint16 personCount = 0;
    qint16 personsToEnter = 0;
    std::array<QString, personSlots> personName{};
    std::array<double, personSlots> personBirthDate{};
    std::array<double, personSlots> personReportDate{};
    std::array<qint32, personSlots> personColor{};
    std::array<qint32, personSlots> usedColor{};
    qint16 usedColorCount = 0;
    QString currentView;
    qint16 physicalCompat = 0;
    qint16 emotionalCompat = 0;
    qint16 intellectualCompat = 0;

    // A new entry pass: two persons to enter and every colour free. The
    // person slots keep what they hold until a person is stored over them.
    void startPass();

    // Takes the colour of an accepted person while a colour slot is free;
    // a full list stays as it is.
    void recordUsedColor(qint32 color);

    // Stores the person being entered in the next slot; false, and nothing
    // stored, when both persons of the pass are already in.
    bool storePerson(const QString &name, double birthDate, double reportDate, qint32 color);

    // Forgets the persons and frees every colour; the counters, the view and
    // the percentages stay.
    void clearPersons();

    int slotBeingEntered() const { return personCount - personsToEnter; }
    // The persons the chart shows: the first personCount slots.
    int personsCharted() const { return qBound(0, static_cast<int>(personCount), personSlots); }
};

} // namespace modBiorhythm

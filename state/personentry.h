#pragma once
// One press of the entry window's "&Next": the person typed in is checked
// and, when accepted, stored in the shared state. The window turns what
// happened into a message or a new count; nothing here shows anything.

#include <QString>

namespace modBiorhythm {

struct SharedState;

struct PersonEntry
{
    QString name;
    bool sexChosen = false;
    double birthDate = 0;  // day serial
    double reportDate = 0; // day serial
    qint32 color = 0;      // 0x00BBGGRR
};

enum class EntryOutcome {
    Stored,     // in the next slot; the counts moved on
    NameBlank,  // nothing changed
    SexMissing, // nothing changed
    ColorClash, // the colour is taken by a person of this pass; nothing changed
    Limit,      // both persons are in: the colour is still recorded, no person stored
};

// The persons of this pass that already use `color`.
int colorClashes(const SharedState &state, qint32 color);

EntryOutcome enterPerson(SharedState &state, const PersonEntry &person);

} // namespace modBiorhythm

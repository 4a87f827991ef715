#pragma once

#include <QColor>
#include <QDate>
#include <QString>

#include <initializer_list>

namespace modBiorhythm {
struct SharedState;
}

// A person as typed into the entry window.
struct SamplePerson
{
    QString name;
    QDate birth;
    QDate report;
    QColor color;
};

// Ann (born 17 May 1980, dark red) and Bob (born 9 January 1982, blue),
// both on 15 March 2023.
extern const QColor annColor;
extern const QColor bobColor;
extern const SamplePerson ann;
extern const SamplePerson bob;

// Starts an entry pass and enters the persons as "&Next" does; a person it
// turns down stops the test.
void enterPersons(modBiorhythm::SharedState &state, std::initializer_list<SamplePerson> persons);
inline void enterSamplePersons(modBiorhythm::SharedState &state)
{
    enterPersons(state, {ann, bob});
}

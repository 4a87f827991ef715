#pragma once

#include <QColor>

namespace modBiorhythm {
struct SharedState;
}

// Two persons as the entry window leaves them: Ann (born 17 May 1980, dark
// red) and Bob (born 9 January 1982, blue), both on 15 March 2023.
extern const QColor annColor;
extern const QColor bobColor;
void enterSamplePersons(modBiorhythm::SharedState &state);

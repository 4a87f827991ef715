/*
 * Defines the program's title and its versioned window caption.
 */
#include "state/titles.h"

namespace titles {

const QString programTitle = QStringLiteral("Vorel Biorhythm Compatibility");
// Must stay below programTitle, which it reads during static initialisation.
const QString windowCaption = programTitle + QStringLiteral(" v" VOREL_VERSION);

} // namespace titles

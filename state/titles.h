#pragma once
// The program's title, and the caption every window shows.

#include <QString>

namespace titles {

extern const QString programTitle;
// The title with the version.
extern const QString windowCaption;

} // namespace titles

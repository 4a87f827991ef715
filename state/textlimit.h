#pragma once
// How much text a text box of the program holds. Laying out a line of text
// costs time in step with its length, and far more when scripts, emoji and
// direction marks are mixed; at this length a window with such a line still
// paints in a few tens of milliseconds. It is also Qt's own limit for a
// one-line box.

#include <QString>

namespace textLimit {

// In UTF-16 units, as Qt counts a text's length.
constexpr int maxLength = 32767;

// The longest start of `text` of at most `room` UTF-16 units that ends
// between two graphemes: a cut keeps no half character, no flag without its
// second letter, no letter without its accents and no emoji sequence without
// its end.
QString fittingStart(const QString &text, qsizetype room);

// Where the grapheme that `position` falls in begins: `position` itself
// when it lies between two graphemes.
qsizetype graphemeStart(const QString &text, qsizetype position);

} // namespace textLimit

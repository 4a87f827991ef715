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

// The longest start of `text` of at most `room` UTF-16 units that does not
// split a character in two (a surrogate pair stays whole).
QString fittingStart(const QString &text, qsizetype room);

// Where a cut at `position` would split a surrogate pair, the position just
// before the pair; otherwise `position` itself.
qsizetype characterStart(const QString &text, qsizetype position);

// Whether the unit before `position` is the first half of a surrogate pair
// whose second half is missing: what is left where a cut split a character.
bool halfCharacterBefore(const QString &text, qsizetype position);

} // namespace textLimit

#pragma once
// The files a chart is saved to: their formats and the name offered for one.

#include <QString>
#include <QStringList>

#include <optional>

class QDate;

namespace chartFile {

enum class Format { Png, Svg, Pdf };

// The format a file name's suffix names, in any case; nothing for another
// suffix or none.
std::optional<Format> formatOf(const QString &fileName);

// "png", "svg", "pdf".
QString suffixOf(Format format);

// The text as a part of a file name: characters no file name may hold
// (path separators, characters some systems reserve, control characters,
// line breaks and the marks that turn the direction of text) become "_",
// runs of blanks one blank; blanks and dots at either end go, so that the
// name is never hidden; at most `maxBytes` bytes of UTF-8, cut between
// characters as a reader sees them.
QString fileNamePart(const QString &text, int maxBytes);

// "Ann and Bob - Physical - 2023-03-15.png": the persons, the view and the
// target day, each made safe; "Chart" where nothing is left of the names.
QString defaultFileName(const QStringList &names, const QString &view, const QDate &day, Format format);

} // namespace chartFile

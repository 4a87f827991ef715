#include "state/textlimit.h"

#include <QTextBoundaryFinder>

namespace textLimit {

qsizetype graphemeStart(const QString &text, qsizetype position)
{
    if (position <= 0)
        return 0;
    if (position >= text.size())
        return text.size();
    // Whether a grapheme ends at a place depends on everything before it (a
    // run of flag letters) and on the character after it, at most two units.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text.left(position + 2));
    graphemes.setPosition(position);
    if (graphemes.isAtBoundary())
        return position;
    return qMax<qsizetype>(graphemes.toPreviousBoundary(), 0);
}

QString fittingStart(const QString &text, qsizetype room)
{
    if (room <= 0)
        return QString();
    if (text.size() <= room)
        return text;
    return text.left(graphemeStart(text, room));
}

} // namespace textLimit

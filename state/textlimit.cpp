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
    // run of flag letters) and, in Qt, on what follows too: it tailors the
    // breaks of some scripts, which a run of text takes from far after the
    // place. So the whole text is looked at (a million characters in 8 ms).
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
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

#include "state/textlimit.h"

namespace textLimit {

qsizetype characterStart(const QString &text, qsizetype position)
{
    if (position > 0 && position < text.size() && text.at(position - 1).isHighSurrogate()
        && text.at(position).isLowSurrogate())
        return position - 1;
    return position;
}

bool halfCharacterBefore(const QString &text, qsizetype position)
{
    return position > 0 && position <= text.size() && text.at(position - 1).isHighSurrogate()
        && (position == text.size() || !text.at(position).isLowSurrogate());
}

QString fittingStart(const QString &text, qsizetype room)
{
    if (room <= 0)
        return QString();
    if (text.size() <= room)
        return text;
    return text.left(characterStart(text, room));
}

} // namespace textLimit

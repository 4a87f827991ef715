#pragma once
// Long text that makes text layout work hardest.

#include <QString>

// `length` UTF-16 units of a mix of scripts: Hebrew, Arabic, CJK, emoji
// joined by a zero-width joiner, combining marks and a right-to-left
// override, repeated. Cut at `length`, it may end in half an emoji.
inline QString mixedScripts(qsizetype length)
{
    static const QString mix = QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 "
                                                 "\u4F60\u597D \U0001F469\u200D\U0001F4BB e\u0301\u0302 "
                                                 "\u202Eabc\u202C ");
    QString text;
    text.reserve(length + mix.size());
    while (text.size() < length)
        text += mix;
    text.truncate(length);
    return text;
}

/*
 * Turns chart names, a view and a day into a file name that common file systems take, and maps
 * suffixes to save formats. fileNamePart() replaces forbidden characters, collapses blanks, trims
 * blanks and dots, and cuts the text to a byte budget between graphemes. defaultFileName() shares
 * the names' budget among the persons and joins the parts.
 */
#include "state/chartfile.h"

#include <QDate>
#include <QTextBoundaryFinder>

namespace chartFile {

namespace {

// The longest name most file systems take is 255 bytes; the persons' names
// get most of it, the view, the day and the suffix the rest.
constexpr int namesBytes = 180;
constexpr int viewBytes = 40;

bool turnsDirection(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E)
        || (c >= 0x2066 && c <= 0x2069);
}

bool mayNotStand(char32_t c)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    // Only ASCII is looked up here, because casting a code point above U+FFFF to char16_t would
    // wrap it onto an unrelated character.
    if (c < 0x80 && reserved.contains(QChar(static_cast<char16_t>(c))))
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return turnsDirection(c);
    }
}

// The longest start of `text` of at most maxBytes bytes of UTF-8 that ends
// between two graphemes.
QString cutAt(const QString &text, int maxBytes)
{
    if (text.toUtf8().size() <= maxBytes)
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype fits = 0;
    // toNextBoundary() returns -1 when no boundary is left, which ends the loop. With maxBytes 4,
    // "Zoë Ann" keeps "Zoë" (1+1+2 bytes). A first grapheme that is already too long leaves an
    // empty string.
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        if (text.left(end).toUtf8().size() > maxBytes)
            break;
        fits = end;
    }
    return text.left(fits);
}

QString trimmed(QString text)
{
    const auto atEnd = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('.'); };
    while (!text.isEmpty() && atEnd(text.front()))
        text.remove(0, 1);
    while (!text.isEmpty() && atEnd(text.back()))
        text.chop(1);
    return text;
}

} // namespace

std::optional<Format> formatOf(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A dot before the last slash belongs to a folder, so "a.png/chart" has no format.
    if (dot < 0 || fileName.indexOf(QLatin1Char('/'), dot) >= 0)
        return std::nullopt;
    const QString suffix = fileName.mid(dot + 1).toLower();
    for (const Format format : {Format::Png, Format::Svg, Format::Pdf}) {
        if (suffix == suffixOf(format))
            return format;
    }
    return std::nullopt;
}

QString suffixOf(Format format)
{
    switch (format) {
    case Format::Png:
        return QStringLiteral("png");
    case Format::Svg:
        return QStringLiteral("svg");
    case Format::Pdf:
        return QStringLiteral("pdf");
    }
    return QString();
}

QString fileNamePart(const QString &text, int maxBytes)
{
    QString safe;
    safe.reserve(text.size());
    bool blank = false;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isSpace(c)) {
            blank = true;
            continue;
        }
        // A blank is written only before the next non-blank and never first, so "  Ann \t Lee "
        // becomes "Ann Lee".
        if (blank && !safe.isEmpty())
            safe += QLatin1Char(' ');
        blank = false;
        if (mayNotStand(c))
            safe += QLatin1Char('_');
        else
            safe += QString::fromUcs4(&c, 1);
    }
    // Trimming before the cut keeps the byte budget for the text itself. Trimming after it drops a
    // blank or dot that the cut left at the end.
    return trimmed(cutAt(trimmed(safe), maxBytes));
}

QString defaultFileName(const QStringList &names, const QString &view, const QDate &day, Format format)
{
    QStringList parts;
    for (const QString &name : names) {
        // The names share namesBytes: two names get 90 bytes each, three get 60.
        const QString part = fileNamePart(name, namesBytes / qMax(1, static_cast<int>(names.size())));
        if (!part.isEmpty())
            parts << part;
    }
    QString fileName = parts.isEmpty() ? QStringLiteral("Chart") : parts.join(QStringLiteral(" and "));
    const QString viewPart = fileNamePart(view, viewBytes);
    if (!viewPart.isEmpty())
        fileName += QStringLiteral(" - ") + viewPart;
    if (day.isValid())
        fileName += QStringLiteral(" - ") + day.toString(Qt::ISODate);
    return fileName + QLatin1Char('.') + suffixOf(format);
}

} // namespace chartFile

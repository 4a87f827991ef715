#include "files/settingsfile.h"

#include "files/ownfiles.h"

#include <QDir>
#include <QStandardPaths>

namespace {

bool isHeader(const QByteArray &trimmed)
{
    return trimmed.size() >= 2 && trimmed.startsWith('[') && trimmed.endsWith(']');
}

QByteArray headerName(const QByteArray &trimmed)
{
    return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

// A line without its comment: from a ";" outside double quotes to the end
// of the line, as QSettings reads it ("Duration=30 ; days").
QByteArray withoutComment(const QByteArray &line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ';' && !quoted)
            return line.left(i);
    }
    return line;
}

// What a line says, without its comment and the blanks around.
QByteArray content(const QByteArray &line)
{
    return withoutComment(line).trimmed();
}

// The name and value of a line "name=value"; nothing for a header, a
// comment, a blank line or any other line.
std::optional<std::pair<QByteArray, QByteArray>> nameAndValue(const QByteArray &line)
{
    const QByteArray trimmed = content(line);
    if (trimmed.isEmpty() || trimmed.startsWith('#') || isHeader(trimmed))
        return std::nullopt;
    const qsizetype equals = trimmed.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    QByteArray value = trimmed.mid(equals + 1).trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    return std::make_pair(trimmed.left(equals).trimmed(), value);
}

bool hasLineBreak(const QByteArray &text)
{
    return text.contains('\n') || text.contains('\r');
}

bool hasOuterBlanks(const QByteArray &text)
{
    return text != text.trimmed();
}

bool storableName(const QByteArray &name)
{
    return !name.isEmpty() && !hasLineBreak(name) && !hasOuterBlanks(name) && !name.contains('=')
        && !name.contains('[') && !name.contains(']') && !name.contains(';') && !name.startsWith('#');
}

bool storableValue(const QByteArray &value)
{
    // QSettings would read a quote as the start of a quoted text, a backslash
    // as an escape.
    return !hasLineBreak(value) && !hasOuterBlanks(value) && !value.contains('"') && !value.contains('\\')
        && !value.contains(';');
}

// Windows editors begin a UTF-8 text with one; QSettings passes over it.
const QByteArray byteOrderMark("\xEF\xBB\xBF");

} // namespace

IniText::IniText(const QByteArray &text)
{
    m_byteOrderMark = text.startsWith(byteOrderMark);
    const QByteArray lines = m_byteOrderMark ? text.mid(byteOrderMark.size()) : text;
    if (lines.isEmpty())
        return;
    m_lines = lines.split('\n');
    m_finalLineBreak = m_lines.constLast().isEmpty();
    if (m_finalLineBreak)
        m_lines.removeLast();
}

std::optional<std::pair<qsizetype, qsizetype>> IniText::sectionLines(const QByteArray &section) const
{
    for (qsizetype header = m_lines.size() - 1; header >= 0; --header) {
        const QByteArray trimmed = content(m_lines[header]);
        if (!isHeader(trimmed) || headerName(trimmed) != section)
            continue;
        qsizetype end = header + 1;
        while (end < m_lines.size() && !isHeader(content(m_lines[end])))
            ++end;
        return std::make_pair(header + 1, end);
    }
    return std::nullopt;
}

qsizetype IniText::keyLine(const QByteArray &section, const QByteArray &key) const
{
    // A section may be written more than once, and a key in it too; as in
    // QSettings, the last one counts.
    qsizetype found = -1;
    bool inSection = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QByteArray trimmed = content(m_lines[i]);
        if (isHeader(trimmed)) {
            inSection = headerName(trimmed) == section;
            continue;
        }
        if (!inSection)
            continue;
        const auto entry = nameAndValue(m_lines[i]);
        if (entry && entry->first == key)
            found = i;
    }
    return found;
}

QString IniText::value(const QString &section, const QString &key) const
{
    const qsizetype line = keyLine(section.toUtf8(), key.toUtf8());
    return line < 0 ? QString() : QString::fromUtf8(nameAndValue(m_lines[line])->second);
}

void IniText::insertLine(qsizetype position, const QByteArray &line)
{
    // A line added at the end ends with a line break, as every line we write.
    if (position == m_lines.size())
        m_finalLineBreak = true;
    m_lines.insert(position, line);
}

bool IniText::setValue(const QString &section, const QString &key, const QString &value)
{
    const QByteArray sectionName = section.toUtf8();
    const QByteArray name = key.toUtf8();
    const QByteArray text = value.toUtf8();
    if (!storableName(sectionName) || !storableName(name) || !storableValue(text))
        return false;
    const QByteArray line = name + '=' + text;

    if (const qsizetype existing = keyLine(sectionName, name); existing >= 0) {
        // The line keeps its comment, with the blanks before it, and a line
        // that ended in CR LF still does.
        const QByteArray &old = m_lines[existing];
        const QByteArray uncommented = withoutComment(old);
        if (uncommented.size() == old.size()) {
            m_lines[existing] = old.endsWith('\r') ? line + '\r' : line;
        } else {
            qsizetype end = uncommented.size();
            while (end > 0 && (uncommented[end - 1] == ' ' || uncommented[end - 1] == '\t'))
                --end;
            m_lines[existing] = line + old.mid(end);
        }
    } else if (const auto lines = sectionLines(sectionName)) {
        // After the section's last line that is not blank.
        qsizetype position = lines->second;
        while (position > lines->first && m_lines[position - 1].trimmed().isEmpty())
            --position;
        insertLine(position, line);
    } else {
        if (!m_lines.isEmpty() && !m_lines.constLast().trimmed().isEmpty())
            insertLine(m_lines.size(), QByteArray());
        insertLine(m_lines.size(), '[' + sectionName + ']');
        insertLine(m_lines.size(), line);
    }
    return true;
}

QByteArray IniText::toBytes() const
{
    QByteArray text = m_byteOrderMark ? byteOrderMark + m_lines.join('\n') : m_lines.join('\n');
    if (m_finalLineBreak)
        text += '\n';
    return text;
}

SettingsFile::SettingsFile(QString path) : m_path(std::move(path))
{
    if (m_path.isEmpty())
        return;
    if (const std::optional<QByteArray> contents = ownFiles::readOwnFile(m_path, maxSize))
        m_text.emplace(*contents);
}

QString SettingsFile::userPath(const QString &applicationName)
{
    const QString folder = ownFiles::userFolder(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        return QString();
    return QDir::cleanPath(QDir(folder).filePath(applicationName + QLatin1Char('/') + applicationName
                                                 + QStringLiteral(".ini")));
}

void SettingsFile::removeLeftovers()
{
    if (isReadable())
        ownFiles::removeLeftovers(m_path, leftoverAge);
}

QString SettingsFile::value(const QString &section, const QString &key) const
{
    return m_text ? m_text->value(section, key) : QString();
}

void SettingsFile::setValue(const QString &section, const QString &key, const QString &value)
{
    if (m_text && m_text->setValue(section, key, value))
        m_changed = true;
}

bool SettingsFile::sync()
{
    if (!m_text)
        return false;
    if (!m_changed)
        return true;
    if (!ownFiles::replaceOwnFile(m_path, m_text->toBytes()))
        return false;
    m_changed = false;
    return true;
}

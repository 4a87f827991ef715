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

// The name and value of a line "name=value"; nothing for a header, a
// comment, a blank line or any other line.
std::optional<std::pair<QByteArray, QByteArray>> nameAndValue(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#') || isHeader(trimmed))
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
        && !name.contains('[') && !name.contains(']') && !name.startsWith(';') && !name.startsWith('#');
}

bool storableValue(const QByteArray &value)
{
    return !hasLineBreak(value) && !hasOuterBlanks(value) && !value.startsWith('"');
}

} // namespace

IniText::IniText(const QByteArray &text)
{
    if (text.isEmpty())
        return;
    m_lines = text.split('\n');
    m_finalLineBreak = m_lines.constLast().isEmpty();
    if (m_finalLineBreak)
        m_lines.removeLast();
}

std::optional<std::pair<qsizetype, qsizetype>> IniText::sectionLines(const QByteArray &section) const
{
    for (qsizetype header = 0; header < m_lines.size(); ++header) {
        const QByteArray trimmed = m_lines[header].trimmed();
        if (!isHeader(trimmed) || headerName(trimmed) != section)
            continue;
        qsizetype end = header + 1;
        while (end < m_lines.size() && !isHeader(m_lines[end].trimmed()))
            ++end;
        return std::make_pair(header + 1, end);
    }
    return std::nullopt;
}

qsizetype IniText::keyLine(const QByteArray &section, const QByteArray &key) const
{
    const auto lines = sectionLines(section);
    if (!lines)
        return -1;
    for (qsizetype i = lines->first; i < lines->second; ++i) {
        const auto entry = nameAndValue(m_lines[i]);
        if (entry && entry->first == key)
            return i;
    }
    return -1;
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
        m_lines[existing] = line;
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
    QByteArray text = m_lines.join('\n');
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

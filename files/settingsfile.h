#pragma once
// The program's settings: a small INI file in the user's configuration
// folder (~/.config/vorel-biorhythm/vorel-biorhythm.ini), the same form that
// QSettings writes.
//
// SettingsFile reads the file once, when it is made, and writes it back
// whole with sync(); with an empty path (no home) there are no settings. It reads and writes only a regular file of the user's
// own, no larger than maxSize (see ownfiles.h); anything else at the path
// makes the settings unreadable, and they are then neither read nor written,
// so the file, or whatever stands in its place, stays exactly as it was.
// IniText is the text itself: a value can be read and changed without
// disturbing anything else in the file.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class IniText
{
public:
    IniText() = default;
    explicit IniText(const QByteArray &text);

    // The value of `key` in `section`, or an empty text when there is none.
    // The text is read as QSettings reads it: a byte-order mark at its start
    // is passed over, a ";" outside double quotes begins a comment, and of a
    // key or section written twice the last counts.
    QString value(const QString &section, const QString &key) const;

    // Changes the `key` in `section` that is read, or adds it at the end of
    // the section's last part (and the section at the end of the text).
    // False, and nothing changed, for a name or value that would not read
    // back as itself: an empty name, a line break, "=" or brackets in a name,
    // blanks at either end, a ";", or a double quote or backslash in a value.
    bool setValue(const QString &section, const QString &key, const QString &value);

    // The text as it was read, with the changes made since.
    QByteArray toBytes() const;

private:
    // Where the lines of the last part of `section` start and end,
    // [first, last); nothing when it has no header.
    std::optional<std::pair<qsizetype, qsizetype>> sectionLines(const QByteArray &section) const;
    qsizetype keyLine(const QByteArray &section, const QByteArray &key) const;
    void insertLine(qsizetype position, const QByteArray &line);

    QList<QByteArray> m_lines; // without their line ends
    bool m_finalLineBreak = false;
    bool m_byteOrderMark = false; // kept as it was
};

class SettingsFile
{
public:
    // Larger than any settings file the program writes, by far.
    static constexpr qint64 maxSize = 64 * 1024;

    explicit SettingsFile(QString path);

    // Where a program of that name keeps its settings for this user; an
    // empty text, and so no settings, when the user has no home.
    static QString userPath(const QString &applicationName);

    QString path() const { return m_path; }

    // False when something other than a readable settings file is at the
    // path; values then read as empty, and nothing is ever written.
    bool isReadable() const { return m_text.has_value(); }

    QString value(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value);

    // Writes the changes, if there are any. False when they could not be
    // written (the file then holds what it held before).
    bool sync();

    // Removes the new files of earlier writes that were killed before they
    // finished, once they are older than any write takes.
    void removeLeftovers();
    static constexpr qint64 leftoverAge = 10 * 60; // seconds

private:
    QString m_path;
    std::optional<IniText> m_text;
    bool m_changed = false;
};

#pragma once
// What a user's folder may hold under a name the program uses, made by a
// test inside a folder of its own, and a way to see afterwards that it was
// left exactly as it was.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace strangeFiles {

// The kinds that make() knows. "link to a file" also makes the file it
// points to, "notes.txt" beside it, with text of its own. make() also knows
// "folder of another user, closed to others" (mode 0755), which differs from
// "folder of another user" (0777) only in who may write into it.
QStringList kinds();

// Makes a thing of `kind` at `path` (whose folder must exist). An empty
// text when done, or why this machine cannot make it (a device node or a
// file of another user needs root).
QString make(const QString &kind, const QString &path);

// Everything that a program might change about what is at `path`: its
// type, owner, permissions, size, modification time and contents; for a
// link, where it points and the same of what it points to.
QByteArray snapshot(const QString &path);

} // namespace strangeFiles

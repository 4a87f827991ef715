#pragma once
// Finding a window's controls by their design names.

#include <QObject>
#include <QString>
#include <QWidget>


// The child of `parent` of that object name and type; a test that names a
// control the window lacks stops there.
template <typename T = QWidget>
T *childNamed(const QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

template <typename T = QWidget>
T *childNamed(const QObject *parent, const char *name)
{
    return childNamed<T>(parent, QLatin1String(name));
}

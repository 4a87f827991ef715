#pragma once

#include <QDate>

class MainWindows;
class QLockFile;
class QSettings;

// The start of the program: the single-copy check on `instanceLock`, the
// update reminder on `settings`, then the entry window. False when another
// copy is running: this one has said so and ended, and must not go on.
bool StartProgram(MainWindows &windows, QLockFile &instanceLock, QSettings &settings, const QDate &today);

// Where the lock of the running copy lives: the user's runtime folder.
QString instanceLockPath();

#pragma once

#include <QDate>

class InstanceLock;
class MainWindows;
class SettingsFile;

// The start of the program: the single-copy check on `instanceLock`, what
// killed writes of `settings` left behind removed, the update reminder on
// `settings`, then the entry window. False when another
// copy is running: this one has said so and ended, and must not go on.
bool StartProgram(MainWindows &windows, InstanceLock &instanceLock, SettingsFile &settings, const QDate &today);

#pragma once
// The update reminder run once at every start: it reads the day it last
// asked from the user's settings, lets reminderStart() (state/reminderrules.h)
// decide, asks whether to look for a newer version, rewrites what it keeps
// and on Yes opens the download page. When the settings file cannot be read
// (see settingsfile.h), it does nothing.

#include <QDate>

class SettingsFile;
class QWidget;

namespace updateReminder {

// Reads and writes `settings`, which holds the program's values; asks over
// `parent`.
void RunUpdateReminder(SettingsFile &settings, const QDate &today, QWidget *parent = nullptr);

} // namespace updateReminder

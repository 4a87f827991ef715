#pragma once
// The update reminder's values in a settings file, by their plain names
// ("Duration", "Install"), under the program's own section and scrambling.

#include <QString>

// The stored value unscrambled; empty when there is none.
QString storedReminderValue(const QString &file, const QString &name);

// Stores the value scrambled, as the reminder does.
bool storeReminderValue(const QString &file, const QString &name, const QString &value);

// Stores `text` as it stands, under the scrambled name: what no reminder wrote.
bool storeRawReminderValue(const QString &file, const QString &name, const QString &text);

/*
 * Reads and writes the reminder's entries through SettingsFile, scrambling each key name with
 * ScrambleText as reminderRules does. storeReminderValue scrambles the value too, while
 * storeRawReminderValue writes it exactly as given.
 */
#include "support/remindervalues.h"

#include "files/settingsfile.h"
#include "state/reminderrules.h"

using namespace reminderRules;

QString storedReminderValue(const QString &file, const QString &name)
{
    const SettingsFile settings(file);
    return UnscrambleText(settings.value(reminderSection, ScrambleText(name)));
}

bool storeReminderValue(const QString &file, const QString &name, const QString &value)
{
    return storeRawReminderValue(file, name, ScrambleText(value));
}

bool storeRawReminderValue(const QString &file, const QString &name, const QString &text)
{
    SettingsFile settings(file);
    settings.setValue(reminderSection, ScrambleText(name), text);
    return settings.sync();
}

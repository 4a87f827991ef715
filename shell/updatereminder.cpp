/*
 * Runs the start-up update reminder. Values kept in the settings' reminder section are read,
 * judged by the reminder rules and rewritten after the user is asked. Both their names and their
 * values are stored scrambled.
 */
#include "shell/updatereminder.h"

#include "files/settingsfile.h"
#include "state/reminderrules.h"
#include "ui/messagebox.h"
#include "ui/webbrowser.h"

namespace updateReminder {

using namespace reminderRules;

namespace {

// The name is scrambled the same way writeValue() scrambles it, so a read finds what a write
// stored.
QString readValue(const SettingsFile &settings, const QString &name)
{
    return UnscrambleText(settings.value(reminderSection, ScrambleText(name)));
}

void writeValue(SettingsFile &settings, const QString &name, const QString &value)
{
    settings.setValue(reminderSection, ScrambleText(name), ScrambleText(value));
}

} // namespace

void RunUpdateReminder(SettingsFile &settings, const QDate &today, QWidget *parent)
{
    // Settings that cannot be read are neither read, written nor synced.
    if (!settings.isReadable())
        return;
    switch (reminderStart(readValue(settings, durationName), today)) {
    case ReminderStart::FirstRun:
        writeValue(settings, installName, QStringLiteral("1"));
        writeValue(settings, durationName, reminderDateText(today));
        break;
    case ReminderStart::Quiet:
    case ReminderStart::Unreadable:
    case ReminderStart::BadClock:
        break;
    case ReminderStart::Ask: {
        // The answer is taken first. If installAfterQuestion() gives nothing, no value is
        // rewritten and even a Yes opens no page.
        const auto answer = messageBox::showMessage(parent, QMessageBox::Information, reminderQuestion,
                                                    QMessageBox::Yes | QMessageBox::No);
        const std::optional<QString> install = installAfterQuestion(readValue(settings, installName));
        if (!install)
            break;
        writeValue(settings, installName, *install);
        writeValue(settings, durationName, reminderDateText(today));
        if (answer == QMessageBox::Yes)
            webBrowser::OpenWebPage(QStringLiteral("download-web-page"), parent);
        break;
    }
    }
    // Every readable case reaches the sync, including those that changed nothing.
    settings.sync();
}

} // namespace updateReminder

#include "shell/startprogram.h"

#include "files/instancelock.h"
#include "files/settingsfile.h"
#include "shell/mainwindows.h"
#include "shell/updatereminder.h"
#include "ui/messagebox.h"

bool StartProgram(MainWindows &windows, InstanceLock &instanceLock, SettingsFile &settings, const QDate &today)
{
    if (instanceLock.tryLock() == InstanceLock::Outcome::HeldByAnotherCopy) {
        messageBox::showMessage(nullptr, QMessageBox::Information, QStringLiteral("Application is already running"));
        windows.CloseAllAndEnd();
        return false;
    }
    // With no place at all for a lock nothing is known of other copies, so
    // the program starts anyway.
    settings.removeLeftovers();
    updateReminder::RunUpdateReminder(settings, today);
    windows.showEntry();
    return true;
}

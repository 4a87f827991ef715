#include "startprogram.h"

#include "instancelock.h"
#include "mainwindows.h"
#include "messagebox.h"
#include "updatereminder.h"

bool StartProgram(MainWindows &windows, InstanceLock &instanceLock, SettingsFile &settings, const QDate &today)
{
    if (instanceLock.tryLock() == InstanceLock::Outcome::HeldByAnotherCopy) {
        modHelp::showMessage(nullptr, QMessageBox::Information, QStringLiteral("Application is already running"));
        windows.CloseAllAndEnd();
        return false;
    }
    // With no place at all for a lock nothing is known of other copies, so
    // the program starts anyway.
    modHelp::RunUpdateReminder(settings, today);
    windows.showEntry();
    return true;
}

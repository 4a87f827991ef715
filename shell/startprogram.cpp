#include "startprogram.h"

#include "mainwindows.h"
#include "messagebox.h"
#include "updatereminder.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

QString instanceLockPath()
{
    // Without a usable runtime folder Qt names none; the temporary folder
    // then holds the lock, rather than wherever the program was started.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("vorel-biorhythm.lock"));
}

bool StartProgram(MainWindows &windows, QLockFile &instanceLock, QSettings &settings, const QDate &today)
{
    // The lock is stale only when the copy that took it is gone, however old
    // it is; a lock left by a crashed copy is taken over.
    instanceLock.setStaleLockTime(0);
    if (!instanceLock.tryLock(0) && instanceLock.error() == QLockFile::LockFailedError) {
        modHelp::showMessage(nullptr, QMessageBox::Information, QStringLiteral("Application is already running"));
        windows.CloseAllAndEnd();
        return false;
    }
    // A lock that cannot be written at all says nothing about other copies,
    // so the program starts anyway.
    modHelp::RunUpdateReminder(settings, today);
    windows.showEntry();
    return true;
}

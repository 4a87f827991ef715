#include "runprogram.h"

#include "instancelock.h"
#include "mainwindows.h"
#include "modbiorhythm.h"
#include "programidentity.h"
#include "settingsfile.h"
#include "startprogram.h"

#include <QApplication>
#include <QFileInfo>

int runProgram(QApplication &app)
{
    // The program ends only through the exit window.
    app.setQuitOnLastWindowClosed(false);
    programIdentity::apply();

    modBiorhythm::SharedState state;
    MainWindows windows(state);
    QObject::connect(&windows, &MainWindows::ended, &app, &QCoreApplication::exit);

    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    SettingsFile settings(SettingsFile::userPath(name));
    InstanceLock instanceLock(InstanceLock::userFolders());
    if (!StartProgram(windows, instanceLock, settings, QDate::currentDate()))
        return 0;
    return app.exec();
}

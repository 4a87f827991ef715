/*
 * Prepares the application, creates the shared state and the window set, ties their end to the
 * event loop, runs start-up and then the loop.
 */
#include "shell/runprogram.h"

#include "files/instancelock.h"
#include "files/ownfiles.h"
#include "files/settingsfile.h"
#include "resources/programidentity.h"
#include "shell/mainwindows.h"
#include "shell/startprogram.h"
#include "state/modbiorhythm.h"
#include "ui/latealt.h"
#include "ui/programstyle.h"

#include <QApplication>
#include <QFileInfo>

int runProgram(QApplication &app)
{
    // The program ends only through the exit window.
    app.setQuitOnLastWindowClosed(false);
    ownFiles::keepQtSettingsAtHomeOnly();
    app.installEventFilter(new LateAltFilter(&app));
    ProgramStyle::useForApplication();
    programIdentity::apply();

    modBiorhythm::SharedState state;
    MainWindows windows(state);
    // The code given to ended() becomes the value that app.exec() returns.
    QObject::connect(&windows, &MainWindows::ended, &app, &QCoreApplication::exit);

    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    SettingsFile settings(SettingsFile::userPath(name));
    InstanceLock instanceLock(InstanceLock::userFolders());
    // When start-up refuses, the exit it asked for came before any loop ran, and
    // QCoreApplication::exit does nothing then, so 0 is returned without calling exec().
    if (!StartProgram(windows, instanceLock, settings, QDate::currentDate()))
        return 0;
    return app.exec();
}

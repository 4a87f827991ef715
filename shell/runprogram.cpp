#include "runprogram.h"

#include "mainwindows.h"
#include "modbiorhythm.h"
#include "startprogram.h"

#include <QApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

int runProgram(QApplication &app)
{
    // The program ends only through the exit window.
    app.setQuitOnLastWindowClosed(false);

    modBiorhythm::SharedState state;
    MainWindows windows(state);
    QObject::connect(&windows, &MainWindows::ended, &app, &QCoreApplication::exit);

    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, name, name);
    QLockFile instanceLock(instanceLockPath());
    if (!StartProgram(windows, instanceLock, settings, QDate::currentDate()))
        return 0;
    return app.exec();
}

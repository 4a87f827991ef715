#include "mainwindows.h"
#include "modbiorhythm.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    modBiorhythm::SharedState state;
    MainWindows windows(state);
    windows.showEntry();
    return app.exec();
}

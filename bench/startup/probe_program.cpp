// The program itself, ended as soon as its entry window is first exposed.

#include "shell/runprogram.h"
#include "startup/firstpaint.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstPaintProbe probe(QStringLiteral("Vorel Biorhythm Compatibility v1.20"));
    return runProgram(app);
}

// The program itself, ended as soon as its entry window is first exposed.

#include "firstpaint.h"
#include "runprogram.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstPaintProbe probe(QStringLiteral("Vorel Biorhythm Compatibility v1.20"));
    return runProgram(app);
}

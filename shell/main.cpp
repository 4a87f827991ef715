#include "shell/runprogram.h"

#include <QApplication>

#include <csignal>

int main(int argc, char *argv[])
{
    // A write past the file size limit (ulimit -f) fails like one to a full
    // disk, rather than ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    return runProgram(app);
}

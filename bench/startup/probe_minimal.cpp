// The least a Qt Widgets program does to show a window: an empty main window;
// built a second time with one line of text in it (PROBE_WITH_TEXT), which is
// what makes a program load its fonts.

#include "startup/firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstPaintProbe probe(QStringLiteral("Minimal"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
#ifdef PROBE_WITH_TEXT
    auto *label = new QLabel(QStringLiteral("Minimal"), &window);
    label->adjustSize();
#endif
    window.show();
    return app.exec();
}

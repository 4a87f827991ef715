// Saves one X11 window's picture as PNG: windowshot WINDOW_ID FILE

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3 || !QGuiApplication::primaryScreen())
        return 2;
    const WId window = QString::fromLocal8Bit(argv[1]).toULongLong();
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(window);
    return !picture.isNull() && picture.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}

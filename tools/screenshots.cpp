// Writes the README's screenshots: each window rendered offscreen into a PNG.
// Usage: vorel-screenshots OUTPUT_DIR

#include "frmatfirst.h"
#include "modbiorhythm.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDir output(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    modBiorhythm::SharedState state;
    frmAtFirst entry(state);
    entry.findChild<QLineEdit *>(QStringLiteral("txtVisitorName"))->setText(QStringLiteral("Ada"));
    entry.show();
    const bool saved = entry.grab().save(output.filePath(QStringLiteral("entry.png")));
    return saved ? 0 : 1;
}

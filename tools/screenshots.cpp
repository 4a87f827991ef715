// Writes the README's screenshots: each window rendered offscreen into a PNG.
// Usage: vorel-screenshots OUTPUT_DIR

#include "frmatfirst.h"
#include "frmabout.h"
#include "frmbio.h"
#include "frmnagscreen2.h"
#include "compatibility.h"
#include "modbiorhythm.h"
#include "valuetypes.h"

#include <QApplication>
#include <QDate>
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
    bool saved = entry.grab().save(output.filePath(QStringLiteral("entry.png")));

    // Two persons a few years apart, on a fixed report date.
    modBiorhythm::SharedState chartState;
    chartState.startPass();
    chartState.storePerson(QStringLiteral("Ada"), modBiorhythm::toDaySerial(QDate(1990, 4, 12)),
                           modBiorhythm::toDaySerial(QDate(2026, 12, 13)), 0x0000C0);
    chartState.storePerson(QStringLiteral("Ben"), modBiorhythm::toDaySerial(QDate(1987, 9, 30)),
                           modBiorhythm::toDaySerial(QDate(2026, 12, 13)), 0xC06000);
    const auto captions = modBiorhythm::computeCompatibility(chartState);
    frmBio chart(chartState);
    chart.setCompatibilityCaptions(QStringList(captions.begin(), captions.end()));
    chart.show();
    saved = chart.grab().save(output.filePath(QStringLiteral("chart.png"))) && saved;

    frmAbout about;
    about.show();
    saved = about.grab().save(output.filePath(QStringLiteral("about.png"))) && saved;

    frmNagScreen2 exitWindow;
    exitWindow.show();
    saved = exitWindow.grab().save(output.filePath(QStringLiteral("exit.png"))) && saved;
    return saved ? 0 : 1;
}

// Writes the README's screenshots: each of the four windows rendered
// offscreen into a PNG, at the screen scale given (1 by default), and at
// scale 1 the chart as the program saves it (chart-export.png); in a style
// given, only the chart window.
// Usage: vorel-screenshots OUTPUT_DIR [SCALE [STYLE]]
// The files are named after the window, with "@2x" and the like for scales
// other than 1 and "-adwaita-dark" and the like for a style.

#include "chart/chartexport.h"
#include "chart/frmbio.h"
#include "entry/frmatfirst.h"
#include "shell/frmabout.h"
#include "shell/frmnagscreen2.h"
#include "state/chartsheet.h"
#include "state/compatibility.h"
#include "state/cycleviews.h"
#include "state/modbiorhythm.h"
#include "state/valuetypes.h"
#include "ui/programstyle.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryFile>

int main(int argc, char *argv[])
{
    const QByteArray scale = argc > 2 ? QByteArray(argv[2]) : QByteArray("1");
    // On a large screen, where every window shows whole at any scale.
    QTemporaryFile screens;
    if (!screens.open())
        return 1;
    screens.write(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 3840, "height": 2400,)"
                  R"( "logicalDpi": 96, "logicalBaseDpi": 96}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    qputenv("QT_SCALE_FACTOR", scale);
    if (argc > 3)
        qputenv("QT_STYLE_OVERRIDE", argv[3]);
    QApplication app(argc, argv);
    ProgramStyle::useForApplication();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDir output(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const QString style = argc > 3 ? QStringLiteral("-") + QString::fromLocal8Bit(argv[3]).toLower() : QString();
    const QString suffix =
        style + (scale == "1" ? QString() : QStringLiteral("@%1x").arg(QString::fromLatin1(scale)));
    bool saved = true;
    const bool onlyTheChart = !style.isEmpty();
    const auto save = [&](QWidget &window, const char *name) {
        if (onlyTheChart && qstrcmp(name, "chart") != 0)
            return;
        window.show();
        saved = window.grab().save(output.filePath(QLatin1String(name) + suffix + QStringLiteral(".png"))) && saved;
    };

    modBiorhythm::SharedState state;
    frmAtFirst entry(state);
    entry.findChild<QLineEdit *>(QStringLiteral("txtVisitorName"))->setText(QStringLiteral("Ada"));
    save(entry, "entry");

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
    save(chart, "chart");
    // The same chart as "Save Chart As…" writes it.
    if (suffix.isEmpty()) {
        chartState.currentView = cycleViews::physical().name;
        const auto problem = chartExport::saveSheet(chartSheet(chartState, cycleViews::physical(), QLocale()),
                                                    output.filePath(QStringLiteral("chart-export.png")),
                                                    chartFile::Format::Png);
        saved = !problem && saved;
    }

    frmAbout about;
    save(about, "about");

    frmNagScreen2 exitWindow;
    exitWindow.showPromotion(0);
    save(exitWindow, "exit");
    return saved ? 0 : 1;
}

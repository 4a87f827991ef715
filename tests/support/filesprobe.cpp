// Does one thing with the program's files as the program does, for a test
// that watches or disturbs it from outside (strace):
//   filesprobe settings PATH    changes one value of a settings file
//   filesprobe save PATH TEXT   saves TEXT as a chart is saved
//   filesprobe read PATH        prints what reading the settings file gives
//   filesprobe qtsettings       keeps a value as Qt's file dialog keeps its
//                               folders, where the program lets Qt keep them
// Exits 0 when done, 1 when refused (the reason on standard error).

#include "files/ownfiles.h"
#include "files/settingsfile.h"

#include <QFile>
#include <QSettings>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc == 2 && QByteArray(argv[1]) == "qtsettings") {
        ownFiles::keepQtSettingsAtHomeOnly();
        QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
        settings.setValue(QStringLiteral("FileDialog/lastVisited"), QStringLiteral("file:///"));
        settings.sync();
        return 0;
    }
    const QByteArray what = argc > 2 ? QByteArray(argv[1]) : QByteArray();
    const QString path = argc > 2 ? QFile::decodeName(argv[2]) : QString();
    if (what == "settings" && argc == 3) {
        SettingsFile settings(path);
        settings.setValue(QStringLiteral("Settings"), QStringLiteral("KEY"), QStringLiteral("VALUE"));
        return settings.sync() ? 0 : 1;
    }
    if (what == "save" && argc == 4) {
        const ownFiles::Written saved = ownFiles::saveUserFile(path, argv[3]);
        if (!saved)
            std::fprintf(stderr, "%s\n", qPrintable(saved.problem));
        return saved ? 0 : 1;
    }
    if (what == "read" && argc == 3) {
        const std::optional<QByteArray> contents = ownFiles::readOwnFile(path, 1 << 20);
        if (contents)
            std::fwrite(contents->constData(), 1, size_t(contents->size()), stdout);
        return contents ? 0 : 1;
    }
    return 2;
}

// Changes one value of a settings file through the program's own
// SettingsFile, for a test that watches from outside how the file is
// written (strace): settingswriter PATH. Exits 0 when the change was written.

#include "files/settingsfile.h"

#include <QFile>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    SettingsFile settings(QFile::decodeName(argv[1]));
    settings.setValue(QStringLiteral("Settings"), QStringLiteral("KEY"), QStringLiteral("VALUE"));
    return settings.sync() ? 0 : 1;
}

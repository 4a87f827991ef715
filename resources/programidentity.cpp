#include "resources/programidentity.h"

#include "resources/programicon.h"

#include <QGuiApplication>

namespace programIdentity {

const QString desktopEntry = QStringLiteral(VOREL_APP_ID);
const QString applicationName = QStringLiteral("vorel-biorhythm");

void apply()
{
    // The settings file is found by the executable's name, not by these.
    QCoreApplication::setApplicationName(applicationName);
    QCoreApplication::setApplicationVersion(QStringLiteral(VOREL_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Halvex Softwares"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("halvexsoftwares.com"));
    QGuiApplication::setDesktopFileName(desktopEntry);
    QGuiApplication::setWindowIcon(programIcon());
}

} // namespace programIdentity

#include "chart/chartsharing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QPointer>

namespace {

// Where the module is: installed beside the program (libdir/vorel-biorhythm),
// or, for a program or test that runs in the build tree, where it was built.
QString modulePath()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString installed = QDir(programFolder).filePath(QStringLiteral(VOREL_SHARING_INSTALLED));
    if (QFileInfo::exists(installed))
        return installed;
    const QString buildTree = QDir::cleanPath(QStringLiteral(VOREL_BUILD_TREE)) + QLatin1Char('/');
    if ((QDir::cleanPath(programFolder) + QLatin1Char('/')).startsWith(buildTree))
        return QStringLiteral(VOREL_SHARING_BUILT);
    return installed;
}

} // namespace

ChartSharing *chartSharing(QString *problem)
{
    static QPointer<QPluginLoader> loader;
    if (!loader)
        loader = new QPluginLoader(modulePath(), QCoreApplication::instance());
    auto *sharing = qobject_cast<ChartSharing *>(loader->instance());
    if (!sharing && problem)
        *problem = loader->errorString();
    return sharing;
}

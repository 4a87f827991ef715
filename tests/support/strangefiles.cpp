/*
 * make() builds each odd kind of entry with plain POSIX and Qt calls, and snapshot() renders what
 * lies at a path as one line of text through describe(), following a symbolic link one step to its
 * target. A test compares the snapshots taken before and after the program acts. The kinds that
 * need root say so instead of failing silently, and the file and folder kinds remove what they
 * made when the handover to another user fails.
 */
#include "support/strangefiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace strangeFiles {

namespace {

// chown to this id succeeds only for root, so the kinds that use it report root as their need.
constexpr uid_t anotherUser = 65534; // nobody

// Empty on success, otherwise a reason; a short write counts as a failure as much as a failed
// open.
QString writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
        return QStringLiteral("cannot write %1").arg(path);
    return QString();
}

// lstat rather than stat, so a link is described as itself; a path with nothing there gives the
// single word "nothing".
QByteArray describe(const QByteArray &path)
{
    struct stat info;
    if (::lstat(path.constData(), &info) != 0)
        return "nothing";
    // The mode in octal carries type and permissions together: a regular file with permissions
    // 0644 shows as "100644", a symbolic link as "120777".
    QByteArray picture = QByteArray::number(info.st_mode, 8) + ' ' + QByteArray::number(info.st_uid) + ' '
        + QByteArray::number(qint64(info.st_size));
    // A device's own times are the system's business (/dev/zero).
    if (!S_ISCHR(info.st_mode) && !S_ISBLK(info.st_mode))
        picture += ' ' + QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.' + QByteArray::number(qint64(info.st_mtim.tv_nsec));
    // Only a regular file's contents are hashed; reading a FIFO would block, and reading a device
    // may never end.
    if (S_ISREG(info.st_mode)) {
        QFile file(QFile::decodeName(path));
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (file.open(QIODevice::ReadOnly) && hash.addData(&file))
            picture += ' ' + hash.result().toHex();
        else
            picture += " unreadable";
    }
    return picture;
}

} // namespace

QStringList kinds()
{
    return {QStringLiteral("link to a file"), QStringLiteral("dangling link"), QStringLiteral("FIFO"),
            QStringLiteral("folder"), QStringLiteral("link to an endless device"), QStringLiteral("device node"),
            QStringLiteral("file of another user"), QStringLiteral("folder of another user")};
}

QString make(const QString &kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // notes.txt sits beside `path`, so the folder of `path` must already exist; only "link to a
    // file" writes it.
    const QString notes = QFileInfo(path).dir().filePath(QStringLiteral("notes.txt"));
    if (kind == QLatin1String("link to a file")) {
        const QString written = writeFile(notes, "Notes that are not the program's\n");
        if (!written.isEmpty())
            return written;
        return QFile::link(notes, path) ? QString() : QStringLiteral("cannot link");
    }
    if (kind == QLatin1String("dangling link"))
        return QFile::link(QFileInfo(path).dir().filePath(QStringLiteral("nowhere")), path) ? QString() : QStringLiteral("cannot link");
    if (kind == QLatin1String("FIFO"))
        return ::mkfifo(name.constData(), 0600) == 0 ? QString() : QStringLiteral("cannot make a FIFO");
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path) ? QString() : QStringLiteral("cannot make a folder");
    if (kind == QLatin1String("link to an endless device"))
        return QFile::link(QStringLiteral("/dev/zero"), path) ? QString() : QStringLiteral("cannot link");
    if (kind == QLatin1String("device node")) {
        if (::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
            return QStringLiteral("making a device node needs root");
        return QString();
    }
    if (kind == QLatin1String("file of another user")) {
        const QString written = writeFile(path, "Another user's text\n");
        if (!written.isEmpty())
            return written;
        // When the handover fails, the file is removed, so no half-made entry is left at `path`.
        if (::chown(name.constData(), anotherUser, anotherUser) != 0) {
            QFile::remove(path);
            return QStringLiteral("giving a file to another user needs root");
        }
        return QString();
    }
    if (kind == QLatin1String("folder of another user")
        || kind == QLatin1String("folder of another user, closed to others")) {
        // Open to all, as a careless or hostile user would leave it; or
        // closed, so that only its owner (and root) may write into it.
        const mode_t mode = kind == QLatin1String("folder of another user") ? 0777 : 0755;
        // chmod follows mkdir, because the mode that mkdir gives is narrowed by the umask.
        if (!QDir().mkdir(path) || ::chmod(name.constData(), mode) != 0)
            return QStringLiteral("cannot make a folder");
        if (::chown(name.constData(), anotherUser, anotherUser) != 0) {
            // As with the file, the folder is removed again when it cannot be handed over.
            QDir().rmdir(path);
            return QStringLiteral("giving a folder to another user needs root");
        }
        return QString();
    }
    // An unknown kind is reported like any other failure, as a non-empty text.
    return QStringLiteral("no such kind: %1").arg(kind);
}

QByteArray snapshot(const QString &path)
{
    // For a link to notes.txt, the line reads "120777 <uid> <size> <time> -> <target>: " followed
    // by notes.txt's own line, with size 33 and the hash of its text.
    const QByteArray name = QFile::encodeName(path);
    QByteArray picture = describe(name);
    // The target is read whatever is at `path` but used only for a link; a dangling link's target
    // describes as "nothing".
    const QByteArray target = QFile::encodeName(QFileInfo(path).symLinkTarget());
    if (QFileInfo(path).isSymLink())
        picture += " -> " + target + ": " + describe(target);
    return picture;
}

} // namespace strangeFiles

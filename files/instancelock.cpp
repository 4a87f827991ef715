#include "files/instancelock.h"

#include "files/ownfiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using ownFiles::isOwnRegularFile;

namespace {

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

const QString InstanceLock::lockName = QStringLiteral("vorel-biorhythm.lock");

InstanceLock::InstanceLock(QStringList folders) : m_folders(std::move(folders)) {}

InstanceLock::~InstanceLock()
{
    unlock();
}

QStringList InstanceLock::userFolders()
{
    // Qt names a runtime folder only when it belongs to the user and no one
    // else may enter it.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString temporary = QDir::tempPath();
    const QString cache = ownFiles::userFolder(QStandardPaths::GenericCacheLocation);
    QStringList folders;
    // A place that is not named (Qt names the temporary folder only when it
    // exists) is left out, rather than taken relative to wherever the
    // program was started.
    if (QDir::isAbsolutePath(runtime))
        folders << QDir::cleanPath(runtime);
    if (QDir::isAbsolutePath(temporary))
        folders << QDir(temporary).filePath(QStringLiteral("vorel-biorhythm-%1").arg(::geteuid()));
    if (QDir::isAbsolutePath(cache))
        folders << QDir::cleanPath(QDir(cache).filePath(QStringLiteral("vorel-biorhythm")));
    return folders;
}

InstanceLock::Outcome InstanceLock::tryLock()
{
    if (isLocked())
        return Outcome::Taken;
    for (const QString &folder : std::as_const(m_folders)) {
        if (tryLockIn(folder) == Attempt::Held) {
            unlock();
            return Outcome::HeldByAnotherCopy;
        }
    }
    return isLocked() ? Outcome::Taken : Outcome::NoPlace;
}

bool InstanceLock::holds(const struct stat &file) const
{
    return std::any_of(m_held.begin(), m_held.end(), [&file](const Held &held) {
        struct stat info;
        return ::fstat(held.fd, &info) == 0 && sameFile(info, file);
    });
}

QStringList InstanceLock::fileNames() const
{
    QStringList names;
    for (const Held &held : m_held)
        names << held.fileName;
    return names;
}

InstanceLock::Attempt InstanceLock::tryLockIn(const QString &folder)
{
    const int place = ownFiles::openPrivateFolder(folder);
    if (place < 0)
        return Attempt::Unusable;
    const QString fileName = QDir(folder).filePath(lockName);
    const QByteArray name = QFile::encodeName(lockName);

    // Looked at first, so that a FIFO or a device is never opened.
    struct stat seen;
    int fd = -1;
    if (::fstatat(place, name.constData(), &seen, AT_SYMLINK_NOFOLLOW) == 0 ? isOwnRegularFile(seen) : errno == ENOENT)
        fd = ::openat(place, name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    ::close(place);
    if (fd < 0)
        return Attempt::Unusable;
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !isOwnRegularFile(opened)) {
        ::close(fd);
        return Attempt::Unusable;
    }
    // Two places may be one folder under two names (a link on the way): a
    // file this copy holds already is not another copy's.
    if (holds(opened)) {
        ::close(fd);
        return Attempt::Taken;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? Attempt::Held : Attempt::Unusable;
    }

    m_held.append({fd, fileName});
    // For a person who looks: which process holds the lock. Whether it can
    // be written (a full disk) does not matter to the lock.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::write(fd, pid.constData(), size_t(pid.size()));
    }
    return Attempt::Taken;
}

// The file stays, for the next copy to lock: a file removed while another
// copy is opening it would have two copies lock two files. Emptied first, it
// no longer names a process.
void InstanceLock::unlock()
{
    for (const Held &lock : std::as_const(m_held)) {
        [[maybe_unused]] const int emptied = ::ftruncate(lock.fd, 0);
        ::close(lock.fd);
    }
    m_held.clear();
}

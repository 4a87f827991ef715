#include "files/ownfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ownFiles {

bool isOwnRegularFile(const struct stat &info)
{
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

namespace {

// The new file a replacement writes is named after the file it replaces,
// with a dot and six letters or digits that mkostemp() chooses.
constexpr int newFileMarkLength = 6;

// Nothing there, or a regular file of the user's own.
bool mayReplace(const QByteArray &path)
{
    struct stat info;
    if (::lstat(path.constData(), &info) != 0)
        return errno == ENOENT;
    return isOwnRegularFile(info);
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

std::optional<QByteArray> readOwnFile(const QString &path, qint64 maxSize)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat seen;
    if (::lstat(name.constData(), &seen) != 0)
        return errno == ENOENT ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    // Looked at before it is opened, so that a FIFO or a device is never
    // opened at all, and a huge file never read.
    if (!isOwnRegularFile(seen) || seen.st_size > maxSize)
        return std::nullopt;

    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened;
    // The path may have changed since: what was opened must be what was seen.
    if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0 || !isOwnRegularFile(opened)
        || opened.st_dev != seen.st_dev || opened.st_ino != seen.st_ino)
        return std::nullopt;

    // The file may still grow while it is read; at most maxSize bytes are taken.
    QByteArray contents;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return contents;
        if (contents.size() + got > maxSize)
            return std::nullopt;
        contents.append(buffer, got);
    }
}

bool replaceOwnFile(const QString &path, const QByteArray &contents)
{
    const QByteArray name = QFile::encodeName(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !mayReplace(name))
        return false;

    QByteArray temporary = name + '.' + QByteArray(newFileMarkLength, 'X');
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    // Looked at again right before the rename, which replaces the entry at
    // `path` itself: should a link have been put there in between, the link
    // goes, and the file it points to is never written.
    if (written && mayReplace(name) && ::rename(temporary.constData(), name.constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

bool makePrivateFolder(const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    const QByteArray name = QFile::encodeName(clean);
    QDir().mkpath(QFileInfo(clean).path());
    ::mkdir(name.constData(), 0700);
    struct stat info;
    return ::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString userFolder(QStandardPaths::StandardLocation location)
{
    const char *variable = location == QStandardPaths::GenericConfigLocation ? "XDG_CONFIG_HOME"
        : location == QStandardPaths::GenericCacheLocation                  ? "XDG_CACHE_HOME"
                                                                             : nullptr;
    const bool named = variable && QDir::isAbsolutePath(qEnvironmentVariable(variable));
    const QString home = qEnvironmentVariable("HOME");
    if (!named && (!QDir::isAbsolutePath(home) || QDir::cleanPath(home) == QDir::rootPath()))
        return QString();
    return QStandardPaths::writableLocation(location);
}

void removeLeftovers(const QString &path, qint64 olderThanSeconds)
{
    const QFileInfo file(path);
    const QByteArray folder = QFile::encodeName(file.path());
    struct stat info;
    if (::lstat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return;
    const QString start = file.fileName() + QLatin1Char('.');
    const qint64 before = QDateTime::currentSecsSinceEpoch() - olderThanSeconds;
    const QStringList names = QDir(file.path()).entryList({start + QString(newFileMarkLength, QLatin1Char('?'))},
                                                           QDir::Files | QDir::System | QDir::Hidden);
    for (const QString &name : names) {
        const QStringView mark = QStringView(name).mid(start.size());
        if (!std::all_of(mark.begin(), mark.end(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; }))
            continue;
        const QByteArray leftover = QFile::encodeName(QDir(file.path()).filePath(name));
        if (::lstat(leftover.constData(), &info) == 0 && isOwnRegularFile(info) && info.st_mtim.tv_sec < before)
            ::unlink(leftover.constData());
    }
}

} // namespace ownFiles

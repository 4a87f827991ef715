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

// The most links followed from a name the user chose.
constexpr int maxLinks = 8;

// Why the entry at `path` may not be replaced; nothing when it may: there is
// nothing there, or a regular file of the user's own (which `existing` then
// describes).
std::optional<QString> whyNotReplace(const QByteArray &path, struct stat &existing, bool &exists)
{
    exists = false;
    if (::lstat(path.constData(), &existing) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        return qt_error_string(errno);
    }
    exists = true;
    if (S_ISLNK(existing.st_mode))
        return QStringLiteral("it is a link to another file");
    if (!S_ISREG(existing.st_mode))
        return QStringLiteral("it is not a file");
    if (existing.st_uid != ::geteuid())
        return QStringLiteral("it belongs to another account");
    return std::nullopt;
}

// A folder of the user's own that no one else can write into.
bool isPrivateFolder(const QByteArray &folder)
{
    struct stat info;
    return ::stat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// How the new file may be read: by the user alone, or as the user's new
// files are (an earlier file keeps its own permissions).
enum class Sharing { Private, AsUsual };

mode_t newFileMode(Sharing sharing, bool exists, const struct stat &existing)
{
    if (sharing == Sharing::Private)
        return 0600;
    if (exists)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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

// Replaces the entry at `name` whole or not at all. The new file is written
// beside it, flushed, and renamed over it; the entry is looked at again right
// before the rename, which replaces the entry itself: should a link have
// been put there in between, the link goes, and the file it points to is
// never written.
Written replaceWhole(const QByteArray &name, const QByteArray &contents, Sharing sharing)
{
    struct stat existing;
    bool exists = false;
    if (const auto why = whyNotReplace(name, existing, exists))
        return {*why};

    QByteArray temporary = name + '.' + QByteArray(newFileMarkLength, 'X');
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return {qt_error_string(errno)};
    QString problem;
    if (::fchmod(fd, newFileMode(sharing, exists, existing)) != 0 || !writeAll(fd, contents) || ::fsync(fd) != 0)
        problem = qt_error_string(errno);
    if (::close(fd) != 0 && problem.isEmpty())
        problem = qt_error_string(errno);
    if (problem.isEmpty()) {
        if (const auto why = whyNotReplace(name, existing, exists))
            problem = *why;
        else if (::rename(temporary.constData(), name.constData()) != 0)
            problem = qt_error_string(errno);
        else
            return {};
    }
    ::unlink(temporary.constData());
    return {problem};
}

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

Written replaceOwnFile(const QString &path, const QByteArray &contents)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return {QStringLiteral("its folder could not be made")};
    return replaceWhole(QFile::encodeName(path), contents, Sharing::Private);
}

Written saveUserFile(const QString &path, const QByteArray &contents)
{
    QString name = QFileInfo(path).absoluteFilePath();
    for (int links = 0;; ++links) {
        const QByteArray entry = QFile::encodeName(name);
        struct stat info;
        if (::lstat(entry.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            break;
        if (links == maxLinks)
            return {qt_error_string(ELOOP)};
        if (info.st_uid != ::geteuid())
            return {QStringLiteral("it is a link that another account made")};
        const QString folder = QFileInfo(name).path();
        if (!isPrivateFolder(QFile::encodeName(folder)))
            return {QStringLiteral("it is a link in a folder that others can change")};
        const QString target = QFile::symLinkTarget(name);
        if (target.isEmpty())
            return {qt_error_string(errno)};
        name = target;
    }
    return replaceWhole(QFile::encodeName(name), contents, Sharing::AsUsual);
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

#include "files/ownfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ownFiles {

bool isOwnRegularFile(const struct stat &info)
{
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

namespace {

// A file being written has no name until it is whole; where the file system
// cannot make a file without a name, and for the moment between two names,
// it has one of these: short, so that it fits wherever the name it replaces
// fits, and the program's own, so that no user's file is ever taken for one.
const QByteArray temporaryStart = QByteArrayLiteral(".vorel-biorhythm.");
const QByteArray temporaryEnd = QByteArrayLiteral(".tmp");
constexpr int temporaryMarkLength = 6;

// The most links followed on the way to a name, as the kernel's own limit.
constexpr int maxLinks = 40;

class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(Descriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// An account that may have placed or changed what the program relies on:
// the user or the system.
bool isTrustedOwner(uid_t owner)
{
    return owner == ::geteuid() || owner == 0;
}

// Why a link may not be followed: another account made it, or could have
// put it there or changed it since (it stands in a folder that is not the
// user's or the system's alone). Nothing when it may. The link is the name
// itself or a folder on the way to it.
std::optional<QString> whyNotFollow(int folder, const struct stat &link, bool isTheName)
{
    if (!isTrustedOwner(link.st_uid)) {
        return isTheName ? QStringLiteral("it is a link that another account made")
                         : QStringLiteral("a folder on its way is a link that another account made");
    }
    struct stat info;
    if (::fstat(folder, &info) != 0 || !isTrustedOwner(info.st_uid) || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return isTheName ? QStringLiteral("it is a link in a folder that others can change")
                         : QStringLiteral("a folder on its way is a link in a folder that others can change");
    }
    return std::nullopt;
}

std::optional<QByteArray> linkTarget(int folder, const QByteArray &name)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlinkat(folder, name.constData(), target.data(), size_t(target.size()));
    if (length < 0 || length >= target.size())
        return std::nullopt;
    target.truncate(length);
    return target;
}

// What the walk does with a link at the last name, and with a folder on the
// way that is not there yet.
enum class LastLink { Keep, Follow };
enum class MissingFolders { Fail, Make };

// A name in an open folder: the folder was reached from the root one name at
// a time, never through a link that another account could have placed or
// changed, and every later step is taken from it, so that a folder renamed
// or swapped for a link after the walk changes nothing.
struct Place
{
    Descriptor folder;
    QByteArray name;
    QString problem; // empty when reached
};

Place reach(const QString &path, LastLink lastLink, MissingFolders missing)
{
    const auto failed = [](const QString &problem) { return Place{Descriptor(), QByteArray(), problem}; };
    const auto root = [] { return Descriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)); };
    Descriptor folder = root();
    std::deque<QByteArray> names;
    for (const QByteArray &name : QFile::encodeName(QFileInfo(path).absoluteFilePath()).split('/'))
        names.push_back(name);
    int links = 0;
    int made = 0;
    // A link's target takes its place in the walk: its names come first.
    const auto follow = [&](const QByteArray &name) -> std::optional<QString> {
        if (++links > maxLinks)
            return qt_error_string(ELOOP);
        const std::optional<QByteArray> target = linkTarget(folder.get(), name);
        if (!target || target->isEmpty())
            return qt_error_string(target ? ENOENT : errno);
        const QList<QByteArray> parts = target->split('/');
        names.insert(names.begin(), parts.begin(), parts.end());
        if (target->startsWith('/'))
            folder = root();
        return std::nullopt;
    };
    while (folder.isOpen()) {
        while (!names.empty() && (names.front().isEmpty() || names.front() == "."))
            names.pop_front();
        if (names.empty())
            return failed(qt_error_string(EISDIR));
        const QByteArray name = names.front();
        names.pop_front();
        const bool last = std::all_of(names.begin(), names.end(),
                                      [](const QByteArray &next) { return next.isEmpty() || next == "."; });
        struct stat info;
        if (last && !names.empty())
            return failed(qt_error_string(EISDIR)); // a name that ends in a slash is a folder's
        if (last) {
            if (lastLink == LastLink::Follow
                && ::fstatat(folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode)) {
                if (const auto why = whyNotFollow(folder.get(), info, true))
                    return failed(*why);
                if (const auto why = follow(name))
                    return failed(*why);
                continue;
            }
            return Place{std::move(folder), name, QString()};
        }
        if (name != "..") {
            if (::fstatat(folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno != ENOENT || missing == MissingFolders::Fail || ++made > maxLinks)
                    return failed(qt_error_string(errno));
                if (::mkdirat(folder.get(), name.constData(), 0777) != 0 && errno != EEXIST)
                    return failed(qt_error_string(errno));
                names.push_front(name); // looked at again, whatever is there now
                continue;
            }
            if (S_ISLNK(info.st_mode)) {
                if (const auto why = whyNotFollow(folder.get(), info, false))
                    return failed(*why);
                if (const auto why = follow(name))
                    return failed(*why);
                continue;
            }
        }
        // Not a link when looked at: should it have become one since, it is
        // not opened.
        folder = Descriptor(::openat(folder.get(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    return failed(qt_error_string(errno));
}

// Why the entry `name` in `folder` may not be replaced; nothing when it may:
// there is nothing there, or a regular file of the user's own (which
// `existing` then describes).
std::optional<QString> whyNotReplace(int folder, const QByteArray &name, struct stat &existing, bool &exists)
{
    exists = false;
    if (::fstatat(folder, name.constData(), &existing, AT_SYMLINK_NOFOLLOW) != 0) {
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

bool isMarkCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

QByteArray newTemporaryName()
{
    static const char marks[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray mark(temporaryMarkLength, Qt::Uninitialized);
    for (char &c : mark)
        c = marks[QRandomGenerator::global()->bounded(int(sizeof marks - 1))];
    return temporaryStart + mark + temporaryEnd;
}

// Gives a temporary name in `folder` to what `make` makes under it, trying
// new names while the one tried is taken. The name, or an empty one.
template<typename Make>
QByteArray underTemporaryName(Make make)
{
    for (int tries = 0; tries < 100; ++tries) {
        const QByteArray name = newTemporaryName();
        if (make(name))
            return name;
        if (errno != EEXIST)
            break;
    }
    return QByteArray();
}

// A new file written whole and flushed to the disk: unnamed where the file
// system allows, otherwise under a temporary name.
struct NewFile
{
    Descriptor fd;
    QByteArray temporary; // empty while it has no name
    QString problem;      // empty when written
};

NewFile writeNewFile(int folder, const QByteArray &contents, mode_t mode, bool unnamed)
{
    NewFile file;
    if (unnamed)
        file.fd = Descriptor(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (!file.fd.isOpen()) {
        file.temporary = underTemporaryName([&](const QByteArray &name) {
            file.fd = Descriptor(
                ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            return file.fd.isOpen();
        });
        if (file.temporary.isEmpty()) {
            file.problem = qt_error_string(errno);
            return file;
        }
    }
    if (::fchmod(file.fd.get(), mode) != 0 || !writeAll(file.fd.get(), contents) || ::fsync(file.fd.get()) != 0) {
        file.problem = qt_error_string(errno);
        if (!file.temporary.isEmpty())
            ::unlinkat(folder, file.temporary.constData(), 0);
    }
    return file;
}

// Names an unnamed file: by its descriptor, which the kernel allows any
// account from Linux 6.10 on (and only the system's before), or else
// through /proc, which older kernels allow any account and newer ones only
// the system's. False when the name is taken, or neither way is open.
bool giveName(const Descriptor &file, int folder, const QByteArray &name)
{
    if (::linkat(file.get(), "", folder, name.constData(), AT_EMPTY_PATH) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.get());
    return ::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0;
}

// Replaces the entry `name` in `folder` whole or not at all. The new file is
// written without a name and flushed; it then takes the name, when nothing
// is there, or a temporary name and is renamed over the old file. The entry
// is looked at again right before the rename, which replaces the entry
// itself: should a link have been put there in between, the link goes, and
// the file it points to is never written.
Written replaceAt(int folder, const QByteArray &name, const QByteArray &contents, Sharing sharing)
{
    struct stat existing;
    bool exists = false;
    if (const auto why = whyNotReplace(folder, name, existing, exists))
        return {*why};
    const mode_t mode = newFileMode(sharing, exists, existing);
    NewFile file = writeNewFile(folder, contents, mode, true);
    if (!file.problem.isEmpty())
        return {file.problem};
    if (file.temporary.isEmpty()) {
        // A name of its own never replaces what may have come there since.
        if (!exists && giveName(file.fd, folder, name))
            return {};
        file.temporary = underTemporaryName(
            [&](const QByteArray &temporary) { return giveName(file.fd, folder, temporary); });
        if (file.temporary.isEmpty())
            file = writeNewFile(folder, contents, mode, false); // no /proc: written again, under a name
        if (!file.problem.isEmpty())
            return {file.problem};
    }
    QString problem;
    if (const auto why = whyNotReplace(folder, name, existing, exists))
        problem = *why;
    else if (::renameat(folder, file.temporary.constData(), folder, name.constData()) != 0)
        problem = qt_error_string(errno);
    else
        return {};
    ::unlinkat(folder, file.temporary.constData(), 0);
    return {problem};
}

bool isPrivateFolder(int folder)
{
    struct stat info;
    return ::fstat(folder, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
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
    if (!fd.isOpen() || ::fstat(fd.get(), &opened) != 0 || !isOwnRegularFile(opened)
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
    const Place place = reach(path, LastLink::Keep, MissingFolders::Make);
    if (!place.problem.isEmpty())
        return {place.problem};
    return replaceAt(place.folder.get(), place.name, contents, Sharing::Private);
}

Written saveUserFile(const QString &path, const QByteArray &contents)
{
    const Place place = reach(path, LastLink::Follow, MissingFolders::Fail);
    if (!place.problem.isEmpty())
        return {place.problem};
    return replaceAt(place.folder.get(), place.name, contents, Sharing::AsUsual);
}

int openPrivateFolder(const QString &folder)
{
    const Place place = reach(QDir::cleanPath(folder), LastLink::Keep, MissingFolders::Make);
    if (!place.problem.isEmpty())
        return -1;
    ::mkdirat(place.folder.get(), place.name.constData(), 0700);
    Descriptor made(
        ::openat(place.folder.get(), place.name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    return made.isOpen() && isPrivateFolder(made.get()) ? made.release() : -1;
}

bool makePrivateFolder(const QString &folder)
{
    const Descriptor made(openPrivateFolder(folder));
    return made.isOpen();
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
    const Place place = reach(path, LastLink::Keep, MissingFolders::Fail);
    struct stat info;
    if (!place.problem.isEmpty() || ::fstat(place.folder.get(), &info) != 0 || info.st_uid != ::geteuid())
        return;
    const int fd = ::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *listing = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!listing) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    const qint64 before = QDateTime::currentSecsSinceEpoch() - olderThanSeconds;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        const QByteArray mark = name.mid(temporaryStart.size(), temporaryMarkLength);
        if (name.size() != temporaryStart.size() + temporaryMarkLength + temporaryEnd.size()
            || !name.startsWith(temporaryStart) || !name.endsWith(temporaryEnd)
            || !std::all_of(mark.begin(), mark.end(), isMarkCharacter))
            continue;
        if (::fstatat(place.folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && isOwnRegularFile(info)
            && info.st_mtim.tv_sec < before)
            ::unlinkat(place.folder.get(), name.constData(), 0);
    }
    ::closedir(listing);
}

void keepQtSettingsAtHomeOnly()
{
    if (!userFolder(QStandardPaths::GenericConfigLocation).isEmpty())
        return;
    // Under a file, no folder can be made or opened, by any account.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

} // namespace ownFiles

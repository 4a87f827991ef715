#pragma once
// The program's own files on disk: its settings and its single-copy lock.
//
// A user's folders may hold anything under the names the program uses: a
// symbolic link to another file, a FIFO, a device, a folder, a file of
// another account, a file of any size. The program reads and writes only a
// regular file that belongs to the account it runs as, never follows a link
// at the last step of the path, and never opens anything in a way that can
// wait. Whatever else it finds, it leaves exactly as it was.
//
// What it writes, it reaches one folder at a time from the root, and follows
// a link on the way only when no other account can have placed or changed
// it: the link belongs to the user (or the system) and stands in a folder
// that only the user (or the system) can write into. Every later step is
// taken from the folder so opened, so that a folder renamed or swapped for a
// link after it was looked at changes nothing.

#include <QByteArray>
#include <QStandardPaths>
#include <QString>

#include <optional>

struct stat;

namespace ownFiles {

// A regular file (not a link, FIFO, device or folder) that belongs to the
// account the program runs as.
bool isOwnRegularFile(const struct stat &info);

// What a regular file of the user's own at `path` holds, or an empty text
// when there is nothing at `path`. Nothing when there is something else, or
// a file larger than `maxSize` (which is then not read), or when it cannot
// be read.
std::optional<QByteArray> readOwnFile(const QString &path, qint64 maxSize);

// What became of a write: done, or why not, in words for a person.
struct Written
{
    QString problem; // empty when done
    explicit operator bool() const { return problem.isEmpty(); }
};

// Puts `contents` at `path` whole or not at all: written to a new file beside
// it (readable by the user alone), flushed to the disk, then renamed over it,
// so a crash leaves the old contents or the new. The new file has no name
// until it is whole (where the file system allows), so that a write killed
// half-way leaves nothing; otherwise, and for the moment between its two
// names, it is named ".vorel-biorhythm.XXXXXX.tmp". Creates the folder when
// it is missing. Writes nothing when `path` holds anything but a regular
// file of the user's own.
Written replaceOwnFile(const QString &path, const QByteArray &contents);

// Saves `contents` under `path`, a name the user chose (a shared chart), the
// same way whole or not at all, readable as the user's new files are (an
// earlier file keeps its permissions). A symbolic link at the name is
// followed only when no other account can have placed or changed it: the
// link belongs to the user and stands in a folder of the user's own that no
// one else can write into. Any other link is refused, and so is a name that
// holds anything but a regular file of the user's own: nothing of another
// account is ever replaced.
Written saveUserFile(const QString &path, const QByteArray &contents);

// Makes `folder` when it is missing (only the user may enter it), then says
// whether it is a folder itself (not a link to one) that belongs to the user
// and that no one else can write into.
bool makePrivateFolder(const QString &folder);

// The same, opened (O_PATH) for what is done in it: a descriptor the caller
// closes, or -1 when it is not such a folder.
int openPrivateFolder(const QString &folder);

// The user's configuration or cache folder (GenericConfigLocation,
// GenericCacheLocation), or an empty text when the user has no home for it:
// Qt takes the root of the file system for a missing home, and nothing of
// the program is ever kept there. A folder that its XDG variable names is
// taken as it is.
QString userFolder(QStandardPaths::StandardLocation location);

// Removes what earlier writes left beside `path` when they never finished
// (the program was killed while writing): regular files of the user's own
// under the temporary names replaceOwnFile() gives, last changed more than
// `olderThanSeconds` ago, in a folder of the user's own. Anything else is
// left as it is.
void removeLeftovers(const QString &path, qint64 olderThanSeconds);

// Qt's own dialogs keep what they remember (the file dialog's folders) in
// the user's configuration folder. Without one (no usable home: see
// userFolder()) they keep nothing anywhere.
void keepQtSettingsAtHomeOnly();

} // namespace ownFiles

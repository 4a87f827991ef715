#pragma once
// The single-copy lock: a file "vorel-biorhythm.lock" that the running copy
// holds locked (flock) for as long as it runs.
//
// The lock is the kernel's, not the file's contents: it goes with the
// process however the process ends, so a lock file that no live copy holds
// is free whatever it says (empty, garbage, a dead or reused process id, one
// from another boot), and a live copy's lock is never taken over. The file
// only tells a person which process holds it; it stays when the copy ends,
// emptied, for the next copy to lock.
//
// The lock is kept in every one of several places that works: the user's
// runtime folder, a folder of the user's own in the temporary folder, the
// user's cache folder. A place works when it is a folder that belongs to the
// user and that no one else can write into, and its lock file can be opened
// as a regular file of the user's own (see ownfiles.h); anything else found
// there is left alone, and nothing is ever waited for. A copy that finds any
// place held by another copy holds none: copies that see different places
// (started from a desktop with a runtime folder and from a shell without
// one, or with a runtime folder full at one start and not at the next) still
// meet in a place they share. Every copy tries the places in the same order.

#include <QList>
#include <QString>
#include <QStringList>

struct stat;

class InstanceLock
{
public:
    enum class Outcome {
        Taken,             // this copy holds the lock
        HeldByAnotherCopy, // a copy that is running holds it
        NoPlace,           // no place could keep a lock: nothing is known of other copies
    };

    // The places to try, in order.
    explicit InstanceLock(QStringList folders);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // The places for this user: the runtime folder (when the system has a
    // usable one), "vorel-biorhythm-UID" in the temporary folder, and
    // "vorel-biorhythm" in the cache folder.
    static QStringList userFolders();

    Outcome tryLock();
    // Lets go of the lock; its files stay, emptied.
    void unlock();

    bool isLocked() const { return !m_held.isEmpty(); }
    // The first lock file held, or an empty text.
    QString fileName() const { return m_held.isEmpty() ? QString() : m_held.constFirst().fileName; }
    // Every lock file held, in the order of the places.
    QStringList fileNames() const;

    static const QString lockName;

private:
    struct Held
    {
        int fd;
        QString fileName;
    };
    enum class Attempt { Taken, Held, Unusable };
    Attempt tryLockIn(const QString &folder);
    bool holds(const struct stat &file) const;

    QStringList m_folders;
    QList<Held> m_held;
};

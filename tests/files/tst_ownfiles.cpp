// The program's files on disk: what is read, what is written, and what is
// left alone, with real files, links, FIFOs and folders.

#include "files/instancelock.h"
#include "files/ownfiles.h"
#include "files/settingsfile.h"
#include "support/fulldisk.h"
#include "support/strangefiles.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

using namespace ownFiles;

namespace {

// Bytes this process has had from read calls so far (Linux keeps count);
// -1 when the count cannot be had.
qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    }
    return -1;
}

void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(contents), contents.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t modeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A folder that only its owner can write into.
QString privateFolder(const QString &path)
{
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Text with bytes of any value, NUL included.
template<size_t size>
QByteArray bytes(const char (&text)[size])
{
    return QByteArray(text, size - 1);
}

// Sets the last change of what is at `path` (not through a link) to
// `seconds` ago.
bool makeOlder(const QString &path, qint64 seconds)
{
    const timeval when{time_t(QDateTime::currentSecsSinceEpoch() - seconds), 0};
    const timeval times[] = {when, when};
    return ::lutimes(QFile::encodeName(path).constData(), times) == 0;
}

// Environment variables changed while it lives, and put back afterwards.
class Environment
{
public:
    ~Environment()
    {
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
            if (it.value())
                qputenv(it.key().constData(), *it.value());
            else
                qunsetenv(it.key().constData());
        }
    }
    void set(const char *name, const QString &value)
    {
        save(name);
        qputenv(name, QFile::encodeName(value));
    }
    void unset(const char *name)
    {
        save(name);
        qunsetenv(name);
    }

private:
    void save(const char *name)
    {
        if (!m_saved.contains(name))
            m_saved.insert(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    }
    QMap<QByteArray, std::optional<QByteArray>> m_saved;
};

// Runs a command as the account "nobody", as another local user would;
// false where this process may not (it is not root).
bool runAsAnotherAccount(const QStringList &command)
{
    if (::geteuid() != 0)
        return false;
    QProcess process;
    process.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                         QStringLiteral("--clear-groups")} + command);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Fills the file system of `folder` to the last block, with a file "filler".
void fillUp(const QString &folder)
{
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    const QByteArray byte(1, 'f');
    while (filler.write(byte) == 1) {
    }
}

// What a file descriptor was used for, as strace shows a program's system
// calls (line numbers), from the line that opened it until it was closed.
struct Descriptor
{
    qsizetype opened = -1;
    qsizetype lastWrite = -1;
    QList<qsizetype> flushes; // fsync or fdatasync that succeeded
};

// strace's lines for the calls that make a file or give it a name, with the
// folder they start from (AT_FDCWD or a descriptor): open(...) = FD,
// rename(FROM, TO) = 0 and link(FROM, TO) = 0, where FROM may be a
// descriptor and an empty name (linkat with AT_EMPTY_PATH).
const QString at = QStringLiteral("(?:(?:AT_FDCWD|\\d+), )?");
const QRegularExpression openCall(QStringLiteral("^(?:open|openat|creat)\\(%1\"([^\"]*)\".*\\) = (\\d+)$").arg(at));
const QRegularExpression nameCall(QStringLiteral(
    "^(rename|renameat2?|link|linkat)\\((?:(AT_FDCWD|\\d+), )?\"([^\"]*)\", %1\"([^\"]*)\".*\\) = 0$").arg(at));

// The descriptor `fd` as last opened before line `before`, and what it was
// used for until then.
Descriptor descriptorOf(const QList<QByteArray> &calls, const QString &fd, qsizetype before)
{
    static const QRegularExpression use(
        QStringLiteral("^(write|pwrite64|writev|pwritev2?|fsync|fdatasync|close)\\((\\d+)[,)].* = (-?\\d+)"));
    Descriptor descriptor;
    for (qsizetype line = before - 1; line >= 0 && descriptor.opened < 0; --line) {
        const QRegularExpressionMatch opened = openCall.match(QString::fromUtf8(calls[line]));
        if (opened.hasMatch() && opened.captured(2) == fd)
            descriptor.opened = line;
    }
    for (qsizetype line = descriptor.opened + 1; descriptor.opened >= 0 && line < before; ++line) {
        const QRegularExpressionMatch used = use.match(QString::fromUtf8(calls[line]));
        if (!used.hasMatch() || used.captured(2) != fd)
            continue;
        const QString what = used.captured(1);
        if (what == QLatin1String("close"))
            break;
        if (what == QLatin1String("fsync") || what == QLatin1String("fdatasync")) {
            if (used.captured(3) == QLatin1String("0"))
                descriptor.flushes << line;
        } else {
            descriptor.lastWrite = line;
        }
    }
    return descriptor;
}

// Where the file that took the name `name` (by rename or link) before line
// `before` was written: the descriptor it was opened as, found through the
// names it had on the way; an empty text when not found.
QString writtenAs(const QList<QByteArray> &calls, const QString &name, qsizetype before)
{
    static const QRegularExpression self(QStringLiteral("^/proc/self/fd/(\\d+)$"));
    for (qsizetype line = before - 1; line >= 0; --line) {
        const QString call = QString::fromUtf8(calls[line]);
        const QRegularExpressionMatch named = nameCall.match(call);
        if (named.hasMatch() && QFileInfo(named.captured(4)).fileName() == QFileInfo(name).fileName()) {
            const QString from = named.captured(3);
            if (from.isEmpty())
                return named.captured(2);
            const QRegularExpressionMatch descriptor = self.match(from);
            return descriptor.hasMatch() ? descriptor.captured(1) : writtenAs(calls, from, line);
        }
        const QRegularExpressionMatch opened = openCall.match(call);
        if (opened.hasMatch() && QFileInfo(opened.captured(1)).fileName() == QFileInfo(name).fileName()
            && call.contains(QLatin1String("O_CREAT")))
            return opened.captured(2);
    }
    return QString();
}

// The environment of a program run under strace: in the sanitizer build,
// without the leak checker, which cannot work under a tracer.
QProcessEnvironment tracedEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    return environment;
}

// Whether strace can trace a program here.
bool straceWorks()
{
    QProcess strace;
    strace.start(QStringLiteral("strace"), {QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                                            QStringLiteral("true")});
    return strace.waitForFinished(30000) && strace.exitStatus() == QProcess::NormalExit && strace.exitCode() == 0;
}

// The files probe (filesprobe), run under strace with `options`.
void startProbe(QProcess &strace, const QStringList &options, const QStringList &arguments)
{
    strace.setProcessEnvironment(tracedEnvironment());
    strace.start(QStringLiteral("strace"), QStringList{QStringLiteral("-qq")} + options
                     + QStringList{QStringLiteral(VOREL_FILES_PROBE)} + arguments);
}

// The probe under strace, stopped (SIGSTOP) right after the first call that
// `calls` (strace's -e trace= classes, with -P and its path) names, so that
// a test can change the files under it before letting it go on.
class StoppedProbe
{
public:
    StoppedProbe(const QString &trace, const QString &calls, const QString &path, const QStringList &arguments)
        : m_trace(trace)
    {
        QStringList options{QStringLiteral("-o"), trace, QStringLiteral("-e"), QStringLiteral("trace=") + calls,
                            QStringLiteral("-e"), QStringLiteral("inject=%1:signal=SIGSTOP:when=1").arg(calls)};
        if (!path.isEmpty())
            options << QStringLiteral("-P") << path;
        startProbe(m_strace, options, arguments);
    }
    ~StoppedProbe()
    {
        if (m_probe > 0)
            ::kill(m_probe, SIGKILL);
        m_strace.waitForFinished(30000);
    }

    // Waits until the probe has stopped; false when it did not within a minute.
    bool waitUntilStopped()
    {
        QDeadlineTimer patience(60000);
        while (!patience.hasExpired() && m_strace.state() != QProcess::NotRunning) {
            if (readFile(m_trace).contains("--- stopped by SIGSTOP ---")) {
                // The probe is strace's only child.
                const QString strace = QString::number(m_strace.processId());
                m_probe = readFile(QStringLiteral("/proc/%1/task/%1/children").arg(strace)).trimmed().toInt();
                return m_probe > 0;
            }
            QTest::qWait(20);
        }
        return false;
    }
    // Lets it go on, and waits until it ends; its exit code.
    int goOn()
    {
        ::kill(std::exchange(m_probe, 0), SIGCONT);
        if (!m_strace.waitForFinished(60000) || m_strace.exitStatus() != QProcess::NormalExit)
            return -1;
        return m_strace.exitCode();
    }
    QByteArray output() { return m_strace.readAllStandardOutput(); }

private:
    QString m_trace;
    QProcess m_strace;
    pid_t m_probe = 0;
};

} // namespace

class TestOwnFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readsOwnFiles();
    void leavesOtherThingsUnread_data();
    void leavesOtherThingsUnread();
    void largeFilesAreNotRead();
    void replacesOwnFilesWhole();
    void leavesOtherThingsUnwritten_data();
    void leavesOtherThingsUnwritten();
    void privateFolders();

    void iniValues_data();
    void iniValues();
    void iniChangesKeepTheRest_data();
    void iniChangesKeepTheRest();
    void iniRefusesWhatWouldNotReadBack_data();
    void iniRefusesWhatWouldNotReadBack();
    void settingsReadWhatQSettingsWrites();
    void qsettingsReadWhatSettingsWrite();
    void settingsOfOtherKindsStayUntouched_data();
    void settingsOfOtherKindsStayUntouched();
    void settingsSurviveAFailedWrite_data();
    void settingsSurviveAFailedWrite();
    void settingsReachTheDiskBeforeTheyReplaceTheOldOnes();
    void killedWritesLeaveNothing_data();
    void killedWritesLeaveNothing();
    void everyValidNameCanBeSaved();
    void savedWhereNewFilesCannotBeUnnamed_data();
    void savedWhereNewFilesCannotBeUnnamed();
    void newFilesAreUnnamedForEveryAccount_data();
    void newFilesAreUnnamedForEveryAccount();
    void linksOnTheWay_data();
    void linksOnTheWay();
    void folderSwappedDuringASaveChangesNothing();
    void fileSwappedAfterItWasLookedAtIsNotRead();
    void qtKeepsNothingWithoutAHome_data();
    void qtKeepsNothingWithoutAHome();
    void leftoversOfKilledWritesAreRemoved();
    void userFilesNeverReplaceAnothersFile_data();
    void userFilesNeverReplaceAnothersFile();
    void userFilesKeepTheirPermissions();
    void noHomeNoSettings_data();
    void noHomeNoSettings();

    void lockIsFreeWhateverTheFileSays_data();
    void lockIsFreeWhateverTheFileSays();
    void liveLockIsNeverTakenOver();
    void unlockEmptiesTheFile();
    void unlockLeavesAFileThatTookItsPlace();
    void lockPassesOverOtherThings_data();
    void lockPassesOverOtherThings();
    void lockPassesOverFoldersOthersCanWrite_data();
    void lockPassesOverFoldersOthersCanWrite();
    void lockWithNoPlace();
    void lockHeldInAnyPlaceRefuses_data();
    void lockHeldInAnyPlaceRefuses();
    void lockInOnePlaceUnderTwoNames();
    void userFolders();

private:
    QTemporaryDir m_dir;
    QString m_folder; // a fresh folder for each test function and row
};

void TestOwnFiles::init()
{
    QVERIFY(m_dir.isValid());
    static int count = 0;
    m_folder = privateFolder(m_dir.filePath(QString::number(++count)));
}

void TestOwnFiles::readsOwnFiles()
{
    const QString path = QDir(m_folder).filePath(QStringLiteral("own.txt"));
    QCOMPARE(readOwnFile(path, 100), std::optional<QByteArray>(QByteArray())); // nothing there
    writeFile(path, QByteArray());
    QCOMPARE(readOwnFile(path, 100), std::optional<QByteArray>(QByteArray()));
    writeFile(path, "some text\n");
    QCOMPARE(readOwnFile(path, 100), std::optional<QByteArray>("some text\n"));
}

void TestOwnFiles::leavesOtherThingsUnread_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString &kind : strangeFiles::kinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

void TestOwnFiles::leavesOtherThingsUnread()
{
    QFETCH(QString, kind);
    const QString path = QDir(m_folder).filePath(QStringLiteral("thing"));
    const QString why = strangeFiles::make(kind, path);
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    const QByteArray before = strangeFiles::snapshot(path);
    QCOMPARE(readOwnFile(path, 1 << 20), std::nullopt);
    QCOMPARE(strangeFiles::snapshot(path), before);
}

void TestOwnFiles::largeFilesAreNotRead()
{
    const QString path = QDir(m_folder).filePath(QStringLiteral("large"));
    writeFile(path, QByteArray(100, 'x'));
    QCOMPARE(readOwnFile(path, 100), std::optional<QByteArray>(QByteArray(100, 'x')));
    writeFile(path, QByteArray(101, 'x'));
    QCOMPARE(readOwnFile(path, 100), std::nullopt);

    // A huge file is turned down by its size, not read.
    QFile huge(path);
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(qint64(100) << 30)); // sparse: 100 GiB that take no room
    huge.close();
    const qint64 readBefore = bytesReadSoFar();
    QCOMPARE(readOwnFile(path, 100), std::nullopt);
    QVERIFY(readBefore >= 0);
    QVERIFY2(bytesReadSoFar() - readBefore < 4096, "a huge file was read");
}

void TestOwnFiles::replacesOwnFilesWhole()
{
    const QString path = QDir(m_folder).filePath(QStringLiteral("new folder/own.txt"));
    QVERIFY(replaceOwnFile(path, "first\n")); // the folder is made
    QCOMPARE(readFile(path), QByteArray("first\n"));
    QCOMPARE(modeOf(path), mode_t(0600));
    QVERIFY(replaceOwnFile(path, "second\n"));
    QCOMPARE(readFile(path), QByteArray("second\n"));
    QVERIFY(replaceOwnFile(path, QByteArray()));
    QCOMPARE(readFile(path), QByteArray());
    // Nothing is left beside it.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("own.txt")});
}

void TestOwnFiles::leavesOtherThingsUnwritten_data()
{
    leavesOtherThingsUnread_data();
}

void TestOwnFiles::leavesOtherThingsUnwritten()
{
    QFETCH(QString, kind);
    const QString path = QDir(m_folder).filePath(QStringLiteral("thing"));
    const QString why = strangeFiles::make(kind, path);
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    const QStringList entries = QDir(m_folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    const QByteArray before = strangeFiles::snapshot(path);
    QVERIFY(!replaceOwnFile(path, "the program's settings\n"));
    QCOMPARE(strangeFiles::snapshot(path), before);
    QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot), entries);
}

void TestOwnFiles::privateFolders()
{
    const QString made = QDir(m_folder).filePath(QStringLiteral("parent/made"));
    QVERIFY(makePrivateFolder(made));
    QCOMPARE(modeOf(made), mode_t(0700));
    QVERIFY(makePrivateFolder(made)); // already there

    const QString open = QDir(m_folder).filePath(QStringLiteral("open"));
    QVERIFY(QDir().mkdir(open));
    QVERIFY(QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::WriteOther
                                           | QFile::ReadOther | QFile::ExeOther));
    QVERIFY(!makePrivateFolder(open));
    QCOMPARE(modeOf(open), mode_t(0707)); // left as it was

    const QString link = QDir(m_folder).filePath(QStringLiteral("link"));
    QVERIFY(QFile::link(made, link));
    QVERIFY(!makePrivateFolder(link));

    for (const QString &kind : {QStringLiteral("FIFO"), QStringLiteral("file of another user"),
                                QStringLiteral("folder of another user")}) {
        const QString path = QDir(m_folder).filePath(kind);
        if (strangeFiles::make(kind, path).isEmpty())
            QVERIFY2(!makePrivateFolder(path), qPrintable(kind));
    }
}

void TestOwnFiles::iniValues_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << QByteArray("[Settings]\nKEY=VALUE\n") << "Settings" << "KEY" << "VALUE";
    QTest::newRow("blanks around") << QByteArray("  [ Settings ]  \n  KEY  =  VALUE  \n") << "Settings" << "KEY" << "VALUE";
    QTest::newRow("CR LF") << QByteArray("[Settings]\r\nKEY=VALUE\r\n") << "Settings" << "KEY" << "VALUE";
    QTest::newRow("quoted") << QByteArray("[Settings]\nKEY=\"VALUE\"\n") << "Settings" << "KEY" << "VALUE";
    QTest::newRow("no final line break") << QByteArray("[Settings]\nKEY=VALUE") << "Settings" << "KEY" << "VALUE";
    QTest::newRow("last of two") << QByteArray("[Settings]\nKEY=ONE\nKEY=TWO\n") << "Settings" << "KEY" << "TWO";
    QTest::newRow("section written twice")
        << QByteArray("[Settings]\nKEY=ONE\n[Other]\nKEY=X\n[Settings]\nKEY=TWO\n") << "Settings" << "KEY" << "TWO";
    QTest::newRow("only in the first part of a section")
        << QByteArray("[Settings]\nKEY=ONE\n[Settings]\nOTHER=X\n") << "Settings" << "KEY" << "ONE";
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[Settings]\r\nKEY=VALUE\r\n") << "Settings" << "KEY"
                                     << "VALUE";
    QTest::newRow("comment after the value") << QByteArray("[Settings]\nKEY=30 ; days\n") << "Settings" << "KEY" << "30";
    QTest::newRow("comment after the header") << QByteArray("[Settings] ; ours\nKEY=VALUE\n") << "Settings" << "KEY"
                                              << "VALUE";
    QTest::newRow("semicolon in quotes") << QByteArray("[Settings]\nKEY=\"A;B\"\n") << "Settings" << "KEY" << "A;B";
    QTest::newRow("other section") << QByteArray("[Other]\nKEY=VALUE\n") << "Settings" << "KEY" << "";
    QTest::newRow("after other section") << QByteArray("[Settings]\n[Other]\nKEY=VALUE\n") << "Settings" << "KEY" << "";
    QTest::newRow("before any section") << QByteArray("KEY=VALUE\n[Settings]\n") << "Settings" << "KEY" << "";
    QTest::newRow("comment") << QByteArray("[Settings]\n;KEY=VALUE\n#KEY=VALUE\n") << "Settings" << "KEY" << "";
    QTest::newRow("equals in value") << QByteArray("[Settings]\nKEY=A=B\n") << "Settings" << "KEY" << "A=B";
    QTest::newRow("garbage around") << bytes("\x00\xff[Settings\n==%%\n[Settings]\n\x01junk\nKEY=VALUE\n[[[\n")
                                    << "Settings" << "KEY" << "VALUE";
    QTest::newRow("empty text") << QByteArray() << "Settings" << "KEY" << "";
}

void TestOwnFiles::iniValues()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const IniText ini(text);
    QCOMPARE(ini.value(section, key), value);
    QCOMPARE(ini.toBytes(), text); // read, not changed
    // As QSettings reads the same file.
    const QString path = QDir(m_folder).filePath(QStringLiteral("hand-edited.ini"));
    writeFile(path, text);
    const QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(settings.value(section + QLatin1Char('/') + key).toString(), value);
}

void TestOwnFiles::iniChangesKeepTheRest_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("changed"); // after KEY=NEW in [Settings]
    QTest::newRow("empty") << QByteArray() << QByteArray("[Settings]\nKEY=NEW\n");
    QTest::newRow("replaced") << QByteArray("[Settings]\nKEY=OLD\nOTHER=1\n") << QByteArray("[Settings]\nKEY=NEW\nOTHER=1\n");
    QTest::newRow("added to its section")
        << QByteArray("[Settings]\nOTHER=1\n\n[More]\nX=2\n") << QByteArray("[Settings]\nOTHER=1\nKEY=NEW\n\n[More]\nX=2\n");
    QTest::newRow("section added")
        << QByteArray("; a comment\n[More]\nX=2") << QByteArray("; a comment\n[More]\nX=2\n\n[Settings]\nKEY=NEW\n");
    QTest::newRow("byte-order mark kept")
        << QByteArray("\xEF\xBB\xBF[Settings]\r\nKEY=OLD\r\n") << QByteArray("\xEF\xBB\xBF[Settings]\r\nKEY=NEW\r\n");
    QTest::newRow("the last of two changed")
        << QByteArray("[Settings]\nKEY=ONE\nKEY=TWO\n") << QByteArray("[Settings]\nKEY=ONE\nKEY=NEW\n");
    QTest::newRow("added to the section's last part")
        << QByteArray("[Settings]\nA=1\n[Settings]\nB=2\n") << QByteArray("[Settings]\nA=1\n[Settings]\nB=2\nKEY=NEW\n");
    // A hand edit's comment stays on the line, as written.
    QTest::newRow("comment kept")
        << QByteArray("[Settings]\nKEY=OLD ; install\n") << QByteArray("[Settings]\nKEY=NEW ; install\n");
    QTest::newRow("comment without blanks, CR LF")
        << QByteArray("[Settings]\r\nKEY=\"OLD\"\t;x;y\r\n") << QByteArray("[Settings]\r\nKEY=NEW\t;x;y\r\n");
    QTest::newRow("other lines kept as they are")
        << QByteArray("[Settings]\r\n  OTHER = \"1\"  \r\n\x01junk\r\n") << QByteArray("[Settings]\r\n  OTHER = \"1\"  \r\n\x01junk\r\nKEY=NEW\n");
}

void TestOwnFiles::iniChangesKeepTheRest()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, changed);
    IniText ini(text);
    QVERIFY(ini.setValue(QStringLiteral("Settings"), QStringLiteral("KEY"), QStringLiteral("NEW")));
    QCOMPARE(ini.toBytes(), changed);
    QCOMPARE(IniText(ini.toBytes()).value(QStringLiteral("Settings"), QStringLiteral("KEY")), QStringLiteral("NEW"));
    const QString path = QDir(m_folder).filePath(QStringLiteral("changed.ini"));
    writeFile(path, ini.toBytes());
    QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Settings/KEY")).toString(),
             QStringLiteral("NEW"));
}

void TestOwnFiles::iniRefusesWhatWouldNotReadBack_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("empty key") << "Settings" << "" << "V";
    QTest::newRow("line break in value") << "Settings" << "K" << "A\nB";
    QTest::newRow("carriage return in key") << "Settings" << "K\r" << "V";
    QTest::newRow("equals in key") << "Settings" << "A=B" << "V";
    QTest::newRow("bracket in key") << "Settings" << "[K]" << "V";
    QTest::newRow("comment key") << "Settings" << ";K" << "V";
    QTest::newRow("blank around value") << "Settings" << "K" << " V";
    QTest::newRow("quoted value") << "Settings" << "K" << "\"V\"";
    QTest::newRow("comment in value") << "Settings" << "K" << "V ; note";
    QTest::newRow("quote inside value") << "Settings" << "K" << "a\"b";
    QTest::newRow("backslash in value") << "Settings" << "K" << "a\\b";
    QTest::newRow("comment in key") << "Settings" << "K;note" << "V";
    QTest::newRow("bracket in section") << "Set]tings" << "K" << "V";
    QTest::newRow("empty section") << "" << "K" << "V";
}

void TestOwnFiles::iniRefusesWhatWouldNotReadBack()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QByteArray text("[Settings]\nK=OLD\n");
    IniText ini(text);
    QVERIFY(!ini.setValue(section, key, value));
    QCOMPARE(ini.toBytes(), text);
}

// Settings kept by earlier versions of the program, written by QSettings.
void TestOwnFiles::settingsReadWhatQSettingsWrites()
{
    const QString path = QDir(m_folder).filePath(QStringLiteral("by-qsettings.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Settings/GLKJHAPO"), QStringLiteral("AFKEGHMNOP"));
        settings.setValue(QStringLiteral("Settings/BBCD"), QStringLiteral("PPPP"));
        settings.setValue(QStringLiteral("Other/Name"), QStringLiteral("a value, with blanks"));
    }
    SettingsFile settings(path);
    QVERIFY(settings.isReadable());
    QCOMPARE(settings.value(QStringLiteral("Settings"), QStringLiteral("GLKJHAPO")), QStringLiteral("AFKEGHMNOP"));
    QCOMPARE(settings.value(QStringLiteral("Settings"), QStringLiteral("BBCD")), QStringLiteral("PPPP"));
}

void TestOwnFiles::qsettingsReadWhatSettingsWrite()
{
    const QString path = QDir(m_folder).filePath(QStringLiteral("by-us.ini"));
    {
        SettingsFile settings(path);
        settings.setValue(QStringLiteral("Settings"), QStringLiteral("GLKJHAPO"), QStringLiteral("AFKEGHMNOP"));
        settings.setValue(QStringLiteral("Settings"), QStringLiteral("BBCD"), QStringLiteral("PPPP"));
        QVERIFY(settings.sync());
    }
    QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(settings.status(), QSettings::NoError);
    QCOMPARE(settings.value(QStringLiteral("Settings/GLKJHAPO")).toString(), QStringLiteral("AFKEGHMNOP"));
    QCOMPARE(settings.value(QStringLiteral("Settings/BBCD")).toString(), QStringLiteral("PPPP"));
}

void TestOwnFiles::settingsOfOtherKindsStayUntouched_data()
{
    leavesOtherThingsUnread_data();
    QTest::newRow("larger than a settings file") << QStringLiteral("large");
}

void TestOwnFiles::settingsOfOtherKindsStayUntouched()
{
    QFETCH(QString, kind);
    const QString path = QDir(m_folder).filePath(QStringLiteral("settings.ini"));
    if (kind == QLatin1String("large")) {
        writeFile(path, "[Settings]\nKEY=VALUE\n" + QByteArray(SettingsFile::maxSize, ';'));
    } else if (const QString why = strangeFiles::make(kind, path); !why.isEmpty()) {
        QSKIP(qPrintable(why));
    }
    const QByteArray before = strangeFiles::snapshot(path);
    SettingsFile settings(path);
    QVERIFY(!settings.isReadable());
    QCOMPARE(settings.value(QStringLiteral("Settings"), QStringLiteral("KEY")), QString());
    settings.setValue(QStringLiteral("Settings"), QStringLiteral("KEY"), QStringLiteral("NEW"));
    QVERIFY(!settings.sync());
    QCOMPARE(strangeFiles::snapshot(path), before);
}

void TestOwnFiles::settingsSurviveAFailedWrite_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("1 KiB file-size limit") << "file-size limit";
    QTest::newRow("full file system") << "full file system";
}

// A write that fails half-way for want of room leaves the earlier settings
// byte for byte, says so, and leaves nothing beside them. The earlier file
// takes nearly one block of 4 KiB and the change makes it need two, so that
// a file written in place would be cut off after its first kilobyte or block.
void TestOwnFiles::settingsSurviveAFailedWrite()
{
    QFETCH(QString, fault);
    const bool fullFileSystem = fault == QLatin1String("full file system");
    const QString folder = fullFileSystem ? qEnvironmentVariable("VOREL_SMALL_FILESYSTEM") : m_folder;
    if (folder.isEmpty())
        QSKIP("needs a file system of its own to fill: runs as tst_ownfiles_on_a_full_filesystem");
    const QString path = QDir(folder).filePath(QStringLiteral("settings.ini"));
    QByteArray earlier = "[Settings]\n";
    for (int i = 0; earlier.size() < 4000; ++i)
        earlier += "KEPT_" + QByteArray::number(i) + '=' + QByteArray(40, 'k') + '\n';
    QVERIFY(earlier.size() < 4096);
    writeFile(path, earlier);
    SettingsFile settings(path);
    settings.setValue(QStringLiteral("Settings"), QStringLiteral("ADDED"), QString(200, QLatin1Char('a')));

    bool written = true;
    if (fullFileSystem) {
        fillUp(folder);
        const QStringList entries = entriesOf(folder);
        written = settings.sync();
        QCOMPARE(entriesOf(folder), entries);
    } else {
        const QStringList entries = entriesOf(folder);
        {
            const FullDisk limit;
            QVERIFY(limit.holds());
            written = settings.sync();
        }
        QCOMPARE(entriesOf(folder), entries);
    }
    QVERIFY(!written);
    QCOMPARE(readFile(path), earlier);
}

// The new settings reach the disk before they take the old ones' place: the
// file written beside the old one is flushed (fsync) after its last write and
// before it is renamed over the old one, so that a power cut leaves the old
// settings or the new, never an empty file in their place. Watched from
// outside with strace, in a program that changes a value as this one does.
void TestOwnFiles::settingsReachTheDiskBeforeTheyReplaceTheOldOnes()
{
    const QString path = QDir(m_folder).filePath(QStringLiteral("settings.ini"));
    writeFile(path, "[Settings]\nKEY=OLD\n");
    const QString trace = QDir(m_folder).filePath(QStringLiteral("trace"));
    QProcess strace;
    strace.setProcessChannelMode(QProcess::ForwardedChannels);
    startProbe(strace,
               {QStringLiteral("-o"), trace, QStringLiteral("-e"), QStringLiteral("trace=%file,%desc"), QStringLiteral("-e"),
                QStringLiteral("signal=none")},
               {QStringLiteral("settings"), path});
    QVERIFY(strace.waitForFinished(60000));
    const QList<QByteArray> calls = readFile(trace).split('\n');
    if (strace.exitCode() != 0 && calls.size() < 3)
        QSKIP("strace cannot trace a program here");
    QCOMPARE(strace.exitCode(), 0);
    QCOMPARE(readFile(path), QByteArray("[Settings]\nKEY=VALUE\n"));

    // The rename (or link) that put the new file in place, and the new file's writes.
    qsizetype placed = -1;
    for (qsizetype line = 0; line < calls.size(); ++line) {
        const QRegularExpressionMatch match = nameCall.match(QString::fromUtf8(calls[line]));
        if (match.hasMatch() && QFileInfo(match.captured(4)).fileName() == QFileInfo(path).fileName())
            placed = line;
    }
    QVERIFY2(placed >= 0, "no rename over the settings file");
    const QString fd = writtenAs(calls, path, placed + 1);
    QVERIFY2(!fd.isEmpty(), calls[placed].constData());
    const Descriptor file = descriptorOf(calls, fd, placed);
    QVERIFY2(file.opened >= 0, calls[placed].constData());
    QVERIFY(file.lastWrite > file.opened);
    const bool flushedInTime = std::any_of(file.flushes.begin(), file.flushes.end(), [&](qsizetype flush) {
        return flush > file.lastWrite && flush < placed;
    });
    QVERIFY2(flushedInTime, "the new settings were not flushed after their last write and before the rename");
}

void TestOwnFiles::killedWritesLeaveNothing_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("earlier");
    QTest::newRow("settings, over earlier ones") << "settings" << true;
    QTest::newRow("settings, the first") << "settings" << false;
    QTest::newRow("a chart, over an earlier one") << "save" << true;
    QTest::newRow("a chart, a new one") << "save" << false;
}

// A write killed once the new file is written and flushed, before it takes
// its name, leaves nothing beside the old file, which stays as it was.
void TestOwnFiles::killedWritesLeaveNothing()
{
    QFETCH(QString, what);
    QFETCH(bool, earlier);
    if (!straceWorks())
        QSKIP("strace cannot trace a program here");
    const QString folder = privateFolder(QDir(m_folder).filePath(QStringLiteral("folder")));
    const QString path = QDir(folder).filePath(QStringLiteral("written"));
    if (earlier)
        writeFile(path, "[Settings]\nKEY=EARLIER\n");
    const QStringList before = entriesOf(folder);
    QProcess strace;
    startProbe(strace,
               {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"), QStringLiteral("trace=fsync"),
                QStringLiteral("-e"), QStringLiteral("inject=fsync:signal=SIGKILL:when=1")},
               what == QLatin1String("save") ? QStringList{what, path, QStringLiteral("a chart")} : QStringList{what, path});
    QVERIFY(strace.waitForFinished(60000));
    // strace ends as its program did: killed.
    QCOMPARE(strace.exitStatus(), QProcess::CrashExit);
    QCOMPARE(strace.exitCode(), SIGKILL);
    QCOMPARE(entriesOf(folder), before);
    if (earlier)
        QCOMPARE(readFile(path), QByteArray("[Settings]\nKEY=EARLIER\n"));
}

// A name as long as a name may be is saved, new or over an earlier file:
// the temporary name never grows with it.
void TestOwnFiles::everyValidNameCanBeSaved()
{
    const QString name = QString(251, QLatin1Char('n')) + QStringLiteral(".png");
    QCOMPARE(QFile::encodeName(name).size(), 255);
    const QString path = QDir(m_folder).filePath(name);
    QCOMPARE(saveUserFile(path, "a chart\n").problem, QString());
    QCOMPARE(saveUserFile(path, "another chart\n").problem, QString());
    QCOMPARE(readFile(path), QByteArray("another chart\n"));
    QCOMPARE(replaceOwnFile(path, "settings\n").problem, QString());
    QCOMPARE(readFile(path), QByteArray("settings\n"));
    QCOMPARE(entriesOf(m_folder), QStringList{name});
}

void TestOwnFiles::savedWhereNewFilesCannotBeUnnamed_data()
{
    // The calls on the folder that fail, as strace's injection says.
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("earlier");
    // Of those calls, the first opens the new file.
    const QString noUnnamedFiles = QStringLiteral("openat:error=EOPNOTSUPP:when=1");
    const QString noNaming = QStringLiteral("linkat:error=EPERM");
    QTest::newRow("a file system without unnamed files, a new chart") << noUnnamedFiles << false;
    QTest::newRow("a file system without unnamed files, over a chart") << noUnnamedFiles << true;
    QTest::newRow("a kernel that names no unnamed file, a new chart") << noNaming << false;
    QTest::newRow("a kernel that names no unnamed file, over a chart") << noNaming << true;
}

// Where a new file cannot be made without a name, or not be named later,
// it is written under a temporary name instead, and saved all the same.
void TestOwnFiles::savedWhereNewFilesCannotBeUnnamed()
{
    QFETCH(QString, failing);
    QFETCH(bool, earlier);
    if (!straceWorks())
        QSKIP("strace cannot trace a program here");
    const QString folder = privateFolder(QDir(m_folder).filePath(QStringLiteral("folder")));
    const QString path = QDir(folder).filePath(QStringLiteral("chart.png"));
    if (earlier)
        writeFile(path, "an earlier chart\n");
    const QString trace = QDir(m_folder).filePath(QStringLiteral("trace"));
    QProcess strace;
    startProbe(strace,
               {QStringLiteral("-o"), trace, QStringLiteral("-P"), folder, QStringLiteral("-e"),
                QStringLiteral("trace=") + failing.section(QLatin1Char(':'), 0, 0), QStringLiteral("-e"),
                QStringLiteral("inject=") + failing},
               {QStringLiteral("save"), path, QStringLiteral("a chart")});
    QVERIFY(strace.waitForFinished(60000));
    QCOMPARE(strace.exitStatus(), QProcess::NormalExit);
    QCOMPARE(strace.exitCode(), 0);
    QVERIFY2(readFile(trace).contains("(INJECTED)"), "nothing failed");
    QCOMPARE(readFile(path), QByteArray("a chart"));
    QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("chart.png")});
}

void TestOwnFiles::newFilesAreUnnamedForEveryAccount_data()
{
    QTest::addColumn<bool>("ordinaryAccount");
    QTest::addColumn<bool>("earlier");
    QTest::newRow("this account, a new chart") << false << false;
    QTest::newRow("this account, over a chart") << false << true;
    QTest::newRow("an ordinary account, a new chart") << true << false;
    QTest::newRow("an ordinary account, over a chart") << true << true;
}

// The new file is written without a name and named once whole by any
// account, not only by one the kernel lets name files through /proc: no
// file is ever made under a name in the folder.
void TestOwnFiles::newFilesAreUnnamedForEveryAccount()
{
    QFETCH(bool, ordinaryAccount);
    QFETCH(bool, earlier);
    if (!straceWorks())
        QSKIP("strace cannot trace a program here");
    if (ordinaryAccount && ::geteuid() != 0)
        QSKIP("running a program as another account needs root");
    // Where an ordinary account reaches: the probe, and a folder of its own.
    QTemporaryDir base(QDir(QStringLiteral("/tmp")).filePath(QStringLiteral("tst_ownfiles-XXXXXX")));
    QVERIFY(base.isValid());
    QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
    const QString probe = base.filePath(QStringLiteral("filesprobe"));
    QVERIFY(QFile::copy(QStringLiteral(VOREL_FILES_PROBE), probe));
    const QString folder = privateFolder(base.filePath(QStringLiteral("folder")));
    const QString path = QDir(folder).filePath(QStringLiteral("chart.png"));
    if (earlier)
        writeFile(path, "an earlier chart\n");
    if (ordinaryAccount)
        QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
    if (ordinaryAccount && earlier)
        QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
    QStringList command{probe, QStringLiteral("save"), path, QStringLiteral("a chart")};
    if (ordinaryAccount) {
        command = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                              QStringLiteral("--clear-groups")} + command;
    }
    const QString trace = base.filePath(QStringLiteral("trace"));
    QProcess strace;
    strace.setProcessEnvironment(tracedEnvironment());
    strace.start(QStringLiteral("strace"), QStringList{QStringLiteral("-qq"), QStringLiteral("-o"), trace,
                                                       QStringLiteral("-P"), folder, QStringLiteral("-e"),
                                                       QStringLiteral("trace=openat,linkat")} + command);
    QVERIFY(strace.waitForFinished(60000));
    // An ordinary account's process may not read its own entries in /proc,
    // where the sanitizer build's leak checker looks as it ends (and fails):
    // what it saved tells.
    if (!ordinaryAccount)
        QCOMPARE(strace.exitCode(), 0);
    QCOMPARE(readFile(path), QByteArray("a chart"));
    const QByteArray calls = readFile(trace);
    QVERIFY2(calls.contains("O_TMPFILE"), calls.constData());
    QVERIFY2(!calls.contains("O_CREAT"), calls.constData());
}

void TestOwnFiles::linksOnTheWay_data()
{
    // A link that stands for a folder on the way to the name the user chose:
    // whose it is and where it stands; why the save is refused, if it is.
    QTest::addColumn<bool>("anotherAccounts");
    QTest::addColumn<bool>("sharedFolder");
    QTest::addColumn<QString>("problem");
    QTest::newRow("another account's link, in a shared folder")
        << true << true << "a folder on its way is a link that another account made";
    QTest::newRow("the user's link, in a shared folder")
        << false << true << "a folder on its way is a link in a folder that others can change";
    QTest::newRow("the user's link, in the user's folder") << false << false << "";
}

// A folder of the path that is a link is followed only where no other
// account can have placed or changed it; otherwise the user's folder it
// leads to stays byte for byte.
void TestOwnFiles::linksOnTheWay()
{
    QFETCH(bool, anotherAccounts);
    QFETCH(bool, sharedFolder);
    QFETCH(QString, problem);
    QTemporaryDir base(QDir(QStringLiteral("/tmp")).filePath(QStringLiteral("tst_ownfiles-XXXXXX")));
    QVERIFY(base.isValid());
    QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
    const QString documents = privateFolder(QDir(base.path()).filePath(QStringLiteral("Documents")));
    const QString report = QDir(documents).filePath(QStringLiteral("report.png"));
    writeFile(report, "the user's report\n");
    const QString folder = QDir(base.path()).filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), sharedFolder ? 01777 : 0700) == 0);
    const QString link = QDir(folder).filePath(QStringLiteral("a4dirlink"));
    if (anotherAccounts) {
        if (!runAsAnotherAccount({QStringLiteral("ln"), QStringLiteral("-s"), documents, link}))
            QSKIP("making another account's link needs root");
    } else {
        QVERIFY(QFile::link(documents, link));
    }
    const QByteArray before = strangeFiles::snapshot(report);
    const QStringList entries = entriesOf(documents);

    const Written saved = saveUserFile(QDir(link).filePath(QStringLiteral("report.png")), "a new chart\n");
    QCOMPARE(saved.problem, problem);
    if (problem.isEmpty()) {
        QCOMPARE(readFile(report), QByteArray("a new chart\n"));
    } else {
        QCOMPARE(strangeFiles::snapshot(report), before);
        QCOMPARE(entriesOf(documents), entries);
    }
}

// The folder a chart goes into, renamed away and replaced by a link to the
// user's own folder once the save has looked at it: the chart still goes
// into the folder looked at, and the user's file stays as it was.
void TestOwnFiles::folderSwappedDuringASaveChangesNothing()
{
    if (!straceWorks())
        QSKIP("strace cannot trace a program here");
    const QString documents = privateFolder(QDir(m_folder).filePath(QStringLiteral("Documents")));
    const QString mine = QDir(documents).filePath(QStringLiteral("mychart.png"));
    writeFile(mine, "the user's chart\n");
    const QString shared = QDir(m_folder).filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(shared));
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
    const QString chosen = QDir(shared).filePath(QStringLiteral("a4sh"));
    QVERIFY(QDir().mkdir(chosen));
    writeFile(QDir(chosen).filePath(QStringLiteral("mychart.png")), "an earlier chart\n");
    const QByteArray before = strangeFiles::snapshot(mine);

    StoppedProbe probe(QDir(m_folder).filePath(QStringLiteral("trace")), QStringLiteral("fsync"), QString(),
                       {QStringLiteral("save"), QDir(chosen).filePath(QStringLiteral("mychart.png")),
                        QStringLiteral("a new chart")});
    QVERIFY2(probe.waitUntilStopped(), "the save did not come to its flush");
    const QString moved = chosen + QStringLiteral("-moved");
    QVERIFY(QDir().rename(chosen, moved));
    QVERIFY(QFile::link(documents, chosen));
    QCOMPARE(probe.goOn(), 0);
    QCOMPARE(strangeFiles::snapshot(mine), before);
    QCOMPARE(entriesOf(documents), QStringList{QStringLiteral("mychart.png")});
    QCOMPARE(readFile(QDir(moved).filePath(QStringLiteral("mychart.png"))), QByteArray("a new chart"));
}

// The settings file swapped for another file of the user's after it was
// looked at (its size, owner and kind) and before it is opened: nothing is
// read, rather than a file that was never looked at.
void TestOwnFiles::fileSwappedAfterItWasLookedAtIsNotRead()
{
    if (!straceWorks())
        QSKIP("strace cannot trace a program here");
    const QString path = QDir(m_folder).filePath(QStringLiteral("settings.ini"));
    const QString other = QDir(m_folder).filePath(QStringLiteral("other.ini"));
    writeFile(path, "[Settings]\nKEY=LOOKED AT\n");
    writeFile(other, "[Settings]\nKEY=SWAPPED IN\n");
    // The calls that look at a path (whichever this processor has), not at a
    // descriptor: the file opened is looked at too, by fstat.
    const QString lookedAt = QStringLiteral("?lstat,?newfstatat,?fstatat64,?statx");
    StoppedProbe probe(QDir(m_folder).filePath(QStringLiteral("trace")), lookedAt, path,
                       {QStringLiteral("read"), path});
    QVERIFY2(probe.waitUntilStopped(), "the settings were not looked at");
    QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
    QCOMPARE(probe.goOn(), 1);
    QCOMPARE(probe.output(), QByteArray());
}

void TestOwnFiles::qtKeepsNothingWithoutAHome_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("kept"); // where Qt's settings go, in the folder the program starts in
    QTest::newRow("a home") << "home" << "home/.config/QtProject.conf";
    QTest::newRow("a relative home") << "home/ann" << "";
}

// Qt's dialogs keep what they remember in the user's configuration folder,
// and nowhere without a usable home: not in the folder the program was
// started in (a relative home).
void TestOwnFiles::qtKeepsNothingWithoutAHome()
{
    QFETCH(QString, home);
    QFETCH(QString, kept);
    QProcess probe;
    probe.setWorkingDirectory(m_folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home == QLatin1String("home") ? QDir(m_folder).filePath(home) : home);
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(VOREL_FILES_PROBE), {QStringLiteral("qtsettings")});
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitCode(), 0);
    QStringList written;
    QDirIterator files(m_folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        written << QDir(m_folder).relativeFilePath(files.next());
    QCOMPARE(written, kept.isEmpty() ? QStringList() : QStringList{kept});
}

void TestOwnFiles::lockIsFreeWhateverTheFileSays_data()
{
    QTest::addColumn<QByteArray>("contents");
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    QTest::newRow("empty, as left by a copy killed before it wrote") << QByteArray();
    QTest::newRow("garbage") << bytes("\x00\xff\x01 garbage\n\n");
    QTest::newRow("a process that is gone") << "2147483647\nvorel-biorhythm\n" + host + "\n";
    QTest::newRow("a process id since reused") << QByteArray::number(qint64(::getpid())) + "\nvorel-biorhythm\n" + host + "\n";
    QTest::newRow("another boot") << QByteArray("1\nvorel-biorhythm\nanother-machine\n");
    QTest::newRow("long") << QByteArray(1 << 20, '7');
}

void TestOwnFiles::lockIsFreeWhateverTheFileSays()
{
    QFETCH(QByteArray, contents);
    writeFile(QDir(m_folder).filePath(InstanceLock::lockName), contents);
    InstanceLock lock({m_folder});
    QCOMPARE(lock.tryLock(), InstanceLock::Outcome::Taken);
    QCOMPARE(lock.fileName(), QDir(m_folder).filePath(InstanceLock::lockName));
    QCOMPARE(readFile(lock.fileName()), QByteArray::number(qint64(::getpid())) + '\n');
}

void TestOwnFiles::liveLockIsNeverTakenOver()
{
    const QString later = privateFolder(QDir(m_folder).filePath(QStringLiteral("later")));
    InstanceLock running({m_folder});
    QCOMPARE(running.tryLock(), InstanceLock::Outcome::Taken);
    InstanceLock second({m_folder, later});
    QCOMPARE(second.tryLock(), InstanceLock::Outcome::HeldByAnotherCopy);
    QVERIFY(!second.isLocked());
    QVERIFY(!QFile::exists(QDir(later).filePath(InstanceLock::lockName))); // not passed by
    QVERIFY(running.isLocked());
    QCOMPARE(readFile(running.fileName()), QByteArray::number(qint64(::getpid())) + '\n');
}

// A copy that ends lets go of its lock and leaves the file, emptied: it no
// longer names a process, and the next copy locks the same file.
void TestOwnFiles::unlockEmptiesTheFile()
{
    InstanceLock first({m_folder});
    QCOMPARE(first.tryLock(), InstanceLock::Outcome::Taken);
    const QString file = first.fileName();
    QCOMPARE(readFile(file), QByteArray::number(qint64(::getpid())) + '\n');
    first.unlock();
    QVERIFY(!first.isLocked());
    QCOMPARE(readFile(file), QByteArray());
    {
        InstanceLock second({m_folder});
        QCOMPARE(second.tryLock(), InstanceLock::Outcome::Taken);
        QCOMPARE(second.fileName(), file);
        InstanceLock third({m_folder});
        QCOMPARE(third.tryLock(), InstanceLock::Outcome::HeldByAnotherCopy);
    }
    QCOMPARE(readFile(file), QByteArray()); // let go when it goes
    InstanceLock fourth({m_folder});
    QCOMPARE(fourth.tryLock(), InstanceLock::Outcome::Taken);
}

// What a write killed before it finished left beside the settings goes once
// it is older than any write takes; anything else stays as it is, the
// user's own files named like the settings above all.
void TestOwnFiles::leftoversOfKilledWritesAreRemoved()
{
    const QString path = QDir(m_folder).filePath(QStringLiteral("settings.ini"));
    writeFile(path, "[Settings]\nKEY=VALUE\n");
    const auto beside = [this](const char *name) { return QDir(m_folder).filePath(QLatin1String(name)); };
    const QString old = beside(".vorel-biorhythm.Ab3dE9.tmp");
    writeFile(old, "[Settings]\nKEY=HA");
    QVERIFY(makeOlder(old, SettingsFile::leftoverAge + 60));

    // Kept: a leftover of a write that may still go on, the user's own
    // copies, names of another pattern, a link, a folder, and (where the
    // machine allows) a file of another account.
    QStringList kept;
    for (const char *name : {"settings.ini.backup", "settings.ini.old123", "settings.ini.Ab3dE9", "settings.ini~",
                             ".vorel-biorhythm.Ab3dE.tmp", ".vorel-biorhythm.Ab3dE9x.tmp", ".vorel-biorhythm.Ab-dE9.tmp",
                             ".vorel-biorhythm.Ab3dE9.tmp~", "vorel-biorhythm.Ab3dE9.tmp"}) {
        writeFile(beside(name), "not a leftover\n");
        kept << beside(name);
    }
    QVERIFY(QFile::link(path, beside(".vorel-biorhythm.L1nk00.tmp")));
    QVERIFY(QDir().mkdir(beside(".vorel-biorhythm.F0lder.tmp")));
    kept << beside(".vorel-biorhythm.L1nk00.tmp") << beside(".vorel-biorhythm.F0lder.tmp");
    if (strangeFiles::make(QStringLiteral("file of another user"), beside(".vorel-biorhythm.0ther0.tmp")).isEmpty())
        kept << beside(".vorel-biorhythm.0ther0.tmp");
    for (const QString &path : std::as_const(kept))
        QVERIFY(makeOlder(path, SettingsFile::leftoverAge + 60));
    const QString recent = beside(".vorel-biorhythm.Zy8xW7.tmp");
    writeFile(recent, "[Settings]\n");
    QVERIFY(makeOlder(recent, 5));
    kept << recent;
    QList<QByteArray> before;
    for (const QString &path : std::as_const(kept))
        before << strangeFiles::snapshot(path);

    SettingsFile(path).removeLeftovers();
    QVERIFY(!QFileInfo::exists(old));
    for (qsizetype i = 0; i < kept.size(); ++i)
        QCOMPARE(strangeFiles::snapshot(kept[i]), before[i]);
    QCOMPARE(readFile(path), QByteArray("[Settings]\nKEY=VALUE\n"));
}

void TestOwnFiles::userFilesNeverReplaceAnothersFile_data()
{
    // What stands at the name the user chose, in a folder anyone may write
    // to (as /tmp) or in one of the user's own; whether the save goes
    // through, and why not.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("sharedFolder");
    QTest::addColumn<QString>("problem");
    QTest::newRow("another account's link to the user's file, shared folder")
        << "link of another account" << true << "it is a link that another account made";
    QTest::newRow("the user's link, shared folder") << "own link" << true << "it is a link in a folder that others can change";
    QTest::newRow("the user's link, own folder") << "own link" << false << "";
    QTest::newRow("the user's link to a file not there yet, own folder") << "own dangling link" << false << "";
    QTest::newRow("the user's link to another account's file, own folder")
        << "own link to another account's file" << false << "it belongs to another account";
    QTest::newRow("the user's link to another account's link in a shared folder")
        << "own link to another account's link" << false << "it is a link that another account made";
    QTest::newRow("links in a circle") << "links in a circle" << false << "Too many levels of symbolic links";
    QTest::newRow("another account's file, shared folder") << "file of another account" << true << "it belongs to another account";
    QTest::newRow("a FIFO") << "FIFO" << false << "it is not a file";
    QTest::newRow("the user's file, shared folder") << "own file" << true << "";
}

// A chart saved under a name the user chose never goes through a link that
// another account could have placed or changed, and never replaces a file
// that is not the user's own: the user's files elsewhere and everything of
// other accounts stay byte for byte. Links of another account are made by a
// process of that account, where this test may start one.
void TestOwnFiles::userFilesNeverReplaceAnothersFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, sharedFolder);
    QFETCH(QString, problem);
    // In the system's temporary folder, where another account can reach.
    QTemporaryDir base(QDir(QStringLiteral("/tmp")).filePath(QStringLiteral("tst_ownfiles-XXXXXX")));
    QVERIFY(base.isValid());
    QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
    const QString folder = QDir(base.path()).filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), sharedFolder ? 01777 : 0700) == 0);
    const QString chart = QDir(folder).filePath(QStringLiteral("chart.png"));
    // The user's own file elsewhere, which a link may point to.
    const QString own = privateFolder(QDir(base.path()).filePath(QStringLiteral("home")));
    const QString bashrc = QDir(own).filePath(QStringLiteral(".bashrc"));
    writeFile(bashrc, "alias ls='ls --color'\n");
    const QString shared = QDir(base.path()).filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(shared));
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
    QStringList watched{bashrc};

    const auto anotherAccountLinks = [](const QString &target, const QString &link) {
        return runAsAnotherAccount({QStringLiteral("ln"), QStringLiteral("-s"), target, link});
    };
    QString written; // where the chart should land, when it may
    if (kind == QLatin1String("link of another account")) {
        if (!anotherAccountLinks(bashrc, chart))
            QSKIP("making another account's link needs root");
    } else if (kind == QLatin1String("own link")) {
        QVERIFY(QFile::link(bashrc, chart));
        written = bashrc;
    } else if (kind == QLatin1String("own dangling link")) {
        written = QDir(own).filePath(QStringLiteral("chart-to-be.png"));
        QVERIFY(QFile::link(written, chart));
    } else if (kind == QLatin1String("own link to another account's file")) {
        const QString theirs = QDir(shared).filePath(QStringLiteral("theirs.png"));
        if (!runAsAnotherAccount({QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("echo theirs > \"$0\""), theirs}))
            QSKIP("making another account's file needs root");
        QVERIFY(QFile::link(theirs, chart));
        watched << theirs;
    } else if (kind == QLatin1String("own link to another account's link")) {
        const QString theirs = QDir(shared).filePath(QStringLiteral("theirs.png"));
        if (!anotherAccountLinks(bashrc, theirs))
            QSKIP("making another account's link needs root");
        QVERIFY(QFile::link(theirs, chart));
        watched << theirs;
    } else if (kind == QLatin1String("links in a circle")) {
        QVERIFY(QFile::link(chart + QStringLiteral(".other"), chart));
        QVERIFY(QFile::link(chart, chart + QStringLiteral(".other")));
    } else if (kind == QLatin1String("file of another account")) {
        if (!runAsAnotherAccount({QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("echo theirs > \"$0\""), chart}))
            QSKIP("making another account's file needs root");
    } else if (kind == QLatin1String("FIFO")) {
        QVERIFY(strangeFiles::make(kind, chart).isEmpty());
    } else if (kind == QLatin1String("own file")) {
        writeFile(chart, "an earlier chart\n");
        written = chart;
    }
    // A link followed stays as it was, pointing where it pointed.
    const bool followed = !written.isEmpty() && written != chart;
    if (!followed)
        watched << chart;
    watched.removeAll(written);
    QList<QByteArray> before;
    for (const QString &path : std::as_const(watched))
        before << strangeFiles::snapshot(path);
    const QString linkTarget = QFileInfo(chart).symLinkTarget();
    const QStringList entries = entriesOf(folder);

    const Written saved = saveUserFile(chart, "a new chart\n");
    QCOMPARE(saved.problem, problem);
    for (qsizetype i = 0; i < watched.size(); ++i)
        QCOMPARE(strangeFiles::snapshot(watched[i]), before[i]);
    if (problem.isEmpty()) {
        QCOMPARE(readFile(written), QByteArray("a new chart\n"));
        QCOMPARE(QFileInfo(chart).symLinkTarget(), linkTarget);
    } else {
        QCOMPARE(entriesOf(folder), entries);
    }
}

// A chart saved over the user's earlier one keeps that file's permissions;
// a new one is readable as the user's new files are (the umask), not only by
// the user as the program's settings are.
void TestOwnFiles::userFilesKeepTheirPermissions()
{
    const mode_t mask = ::umask(022);
    const QString fresh = QDir(m_folder).filePath(QStringLiteral("fresh.png"));
    const QString earlier = QDir(m_folder).filePath(QStringLiteral("earlier.png"));
    writeFile(earlier, "an earlier chart\n");
    QVERIFY(::chmod(QFile::encodeName(earlier).constData(), 0640) == 0);
    const bool savedFresh = bool(saveUserFile(fresh, "a chart\n"));
    const bool savedEarlier = bool(saveUserFile(earlier, "a chart\n"));
    ::umask(mask);
    QVERIFY(savedFresh && savedEarlier);
    QCOMPARE(modeOf(fresh), mode_t(0644));
    QCOMPARE(modeOf(earlier), mode_t(0640));
    QCOMPARE(readFile(earlier), QByteArray("a chart\n"));
}

void TestOwnFiles::noHomeNoSettings_data()
{
    QTest::addColumn<bool>("homeSet");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<bool>("hasSettings");
    QTest::newRow("a home") << true << "/home/ann" << "" << true;
    QTest::newRow("HOME unset") << false << "" << "" << false;
    QTest::newRow("HOME empty") << true << "" << "" << false;
    QTest::newRow("HOME the root") << true << "/" << "" << false;
    QTest::newRow("HOME relative") << true << "home/ann" << "" << false;
    QTest::newRow("HOME unset, configuration folder named") << false << "" << "/config/ann" << true;
}

// Without a home (Qt then takes the root of the file system for it) there
// are no settings and no lock in the cache, unless XDG names the folder.
void TestOwnFiles::noHomeNoSettings()
{
    QFETCH(bool, homeSet);
    QFETCH(QString, home);
    QFETCH(QString, configHome);
    QFETCH(bool, hasSettings);
    {
        Environment environment;
        if (homeSet)
            environment.set("HOME", home);
        else
            environment.unset("HOME");
        if (configHome.isEmpty())
            environment.unset("XDG_CONFIG_HOME");
        else
            environment.set("XDG_CONFIG_HOME", configHome);
        environment.unset("XDG_CACHE_HOME");
        const QString settings = SettingsFile::userPath(QStringLiteral("vorel-biorhythm"));
        const QStringList lockFolders = InstanceLock::userFolders();
        if (hasSettings) {
            QVERIFY2(settings.endsWith(QLatin1String("/vorel-biorhythm/vorel-biorhythm.ini")), qPrintable(settings));
            QVERIFY(settings.startsWith(configHome.isEmpty() ? home : configHome));
        } else {
            QCOMPARE(settings, QString());
            QVERIFY(!SettingsFile(settings).isReadable());
        }
        const bool cacheLock = std::any_of(lockFolders.begin(), lockFolders.end(), [](const QString &folder) {
            return folder.endsWith(QLatin1String("/.cache/vorel-biorhythm"));
        });
        QCOMPARE(cacheLock, homeSet && !home.isEmpty() && home.startsWith(QLatin1Char('/')) && home != QLatin1String("/"));
        for (const QString &folder : lockFolders)
            QVERIFY2(!folder.startsWith(QLatin1String("//")) && !folder.startsWith(QLatin1String("/.")), qPrintable(folder));
    }
}

// A copy that ends lets go of its lock; should another file have taken the
// lock file's place meanwhile (another copy's lock, renamed there), that file
// stays as it is.
void TestOwnFiles::unlockLeavesAFileThatTookItsPlace()
{
    InstanceLock lock({m_folder});
    QCOMPARE(lock.tryLock(), InstanceLock::Outcome::Taken);
    const QString file = lock.fileName();
    const QString other = QDir(m_folder).filePath(QStringLiteral("another copy's lock"));
    writeFile(other, "4242\n");
    QCOMPARE(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()), 0);
    lock.unlock();
    QVERIFY(!lock.isLocked());
    QCOMPARE(readFile(file), QByteArray("4242\n"));
}

void TestOwnFiles::lockPassesOverOtherThings_data()
{
    leavesOtherThingsUnread_data();
}

// Whatever else stands where the lock file goes is left alone, and the lock
// goes to the next place; a second copy still meets the first there.
void TestOwnFiles::lockPassesOverOtherThings()
{
    QFETCH(QString, kind);
    const QString first = privateFolder(QDir(m_folder).filePath(QStringLiteral("first")));
    const QString next = privateFolder(QDir(m_folder).filePath(QStringLiteral("next")));
    const QString path = QDir(first).filePath(InstanceLock::lockName);
    const QString why = strangeFiles::make(kind, path);
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    const QByteArray before = strangeFiles::snapshot(path);

    InstanceLock lock({first, next});
    QCOMPARE(lock.tryLock(), InstanceLock::Outcome::Taken);
    QCOMPARE(lock.fileName(), QDir(next).filePath(InstanceLock::lockName));
    InstanceLock second({first, next});
    QCOMPARE(second.tryLock(), InstanceLock::Outcome::HeldByAnotherCopy);
    lock.unlock();
    QCOMPARE(strangeFiles::snapshot(path), before);
}

void TestOwnFiles::lockPassesOverFoldersOthersCanWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("writable by all") << "writable by all";
    QTest::newRow("writable by its group") << "writable by its group";
    QTest::newRow("link to a private folder") << "link to a private folder";
    QTest::newRow("another user's folder") << "folder of another user";
    QTest::newRow("another user's folder, closed to others") << "folder of another user, closed to others";
    QTest::newRow("another user's private folder") << "private folder of another user";
    QTest::newRow("a FIFO") << "FIFO";
    QTest::newRow("a file") << "file";
}

void TestOwnFiles::lockPassesOverFoldersOthersCanWrite()
{
    QFETCH(QString, kind);
    const QString folder = QDir(m_folder).filePath(QStringLiteral("place"));
    const QString next = privateFolder(QDir(m_folder).filePath(QStringLiteral("next")));
    if (kind == QLatin1String("writable by all") || kind == QLatin1String("writable by its group")) {
        QVERIFY(QDir().mkdir(folder));
        const mode_t mode = kind == QLatin1String("writable by all") ? 01777 : 0770;
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode) == 0);
    } else if (kind == QLatin1String("link to a private folder")) {
        QVERIFY(QFile::link(privateFolder(QDir(m_folder).filePath(QStringLiteral("private"))), folder));
    } else if (kind == QLatin1String("private folder of another user")) {
        // Only root can give a folder away, and root may still write into it.
        if (const QString why = strangeFiles::make(QStringLiteral("folder of another user"), folder); !why.isEmpty())
            QSKIP(qPrintable(why));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
    } else if (kind == QLatin1String("FIFO") || kind.startsWith(QLatin1String("folder of another user"))) {
        if (const QString why = strangeFiles::make(kind, folder); !why.isEmpty())
            QSKIP(qPrintable(why));
    } else {
        writeFile(folder, "a file\n");
    }
    const QByteArray before = strangeFiles::snapshot(folder);
    InstanceLock lock({folder, next});
    QCOMPARE(lock.tryLock(), InstanceLock::Outcome::Taken);
    QCOMPARE(lock.fileName(), QDir(next).filePath(InstanceLock::lockName));
    QCOMPARE(strangeFiles::snapshot(folder), before);
}

void TestOwnFiles::lockHeldInAnyPlaceRefuses_data()
{
    // The places the two copies see, of runtime, temporary and cache: a
    // letter where a place works, a dot where it does not.
    QTest::addColumn<QString>("firstSees");
    QTest::addColumn<QString>("secondSees");
    QTest::newRow("from a desktop, then from a shell without a runtime folder") << "rtc" << ".tc";
    QTest::newRow("from a shell, then from a desktop") << ".tc" << "rtc";
    QTest::newRow("runtime folder full at the first start, not at the second") << ".tc" << "rtc";
    QTest::newRow("only the cache in common") << "r.c" << ".tc";
    QTest::newRow("only the temporary folder in common") << "rt." << ".t.";
}

// A copy holds the lock in every place that works, and one that finds any
// of its places held is refused, holding none: copies started in different
// environments still meet where their places overlap.
void TestOwnFiles::lockHeldInAnyPlaceRefuses()
{
    QFETCH(QString, firstSees);
    QFETCH(QString, secondSees);
    const QStringList names = {QStringLiteral("runtime"), QStringLiteral("temporary"), QStringLiteral("cache")};
    // A place that does not work: a file stands where its folder would be.
    const auto places = [&](const QString &which, const QString &copy) {
        QStringList folders;
        for (int i = 0; i < 3; ++i) {
            if (which[i] != QLatin1Char('.')) {
                folders << privateFolder(QDir(m_folder).filePath(names[i]));
            } else {
                const QString blocked = QDir(m_folder).filePath(names[i] + QStringLiteral(" as ") + copy + QStringLiteral(" sees it"));
                writeFile(blocked, "not a folder\n");
                folders << blocked;
            }
        }
        return folders;
    };
    InstanceLock running(places(firstSees, QStringLiteral("the first")));
    QCOMPARE(running.tryLock(), InstanceLock::Outcome::Taken);
    QCOMPARE(running.fileNames().size(), 3 - firstSees.count(QLatin1Char('.')));
    const QStringList held = running.fileNames();

    InstanceLock second(places(secondSees, QStringLiteral("the second")));
    QCOMPARE(second.tryLock(), InstanceLock::Outcome::HeldByAnotherCopy);
    QVERIFY(!second.isLocked());
    QCOMPARE(second.fileNames(), QStringList());
    // The first copy's locks are as they were, and a place only the second
    // copy saw holds no lock of its.
    QCOMPARE(running.fileNames(), held);
    for (const QString &file : held)
        QCOMPARE(readFile(file), QByteArray::number(qint64(::getpid())) + '\n');
    InstanceLock third({QDir(m_folder).filePath(QStringLiteral("runtime"))});
    QCOMPARE(third.tryLock(), firstSees[0] == QLatin1Char('r') ? InstanceLock::Outcome::HeldByAnotherCopy
                                                           : InstanceLock::Outcome::Taken);
}

// Two places that are one folder under two names (a link on the way) are
// one lock, not another copy's.
void TestOwnFiles::lockInOnePlaceUnderTwoNames()
{
    const QString folder = privateFolder(QDir(m_folder).filePath(QStringLiteral("place")));
    QVERIFY(QFile::link(m_folder, QDir(m_folder).filePath(QStringLiteral("alias"))));
    const QString alias = QDir(m_folder).filePath(QStringLiteral("alias/place"));
    InstanceLock lock({folder, alias});
    QCOMPARE(lock.tryLock(), InstanceLock::Outcome::Taken);
    InstanceLock second({alias});
    QCOMPARE(second.tryLock(), InstanceLock::Outcome::HeldByAnotherCopy);
}

void TestOwnFiles::lockWithNoPlace()
{
    const QString file = QDir(m_folder).filePath(QStringLiteral("a file"));
    writeFile(file, "a file\n");
    InstanceLock lock({file, QDir(file).filePath(QStringLiteral("below a file"))});
    QCOMPARE(lock.tryLock(), InstanceLock::Outcome::NoPlace);
    QVERIFY(!lock.isLocked());
    QCOMPARE(lock.fileName(), QString());
    InstanceLock none({});
    QCOMPARE(none.tryLock(), InstanceLock::Outcome::NoPlace);
}

void TestOwnFiles::userFolders()
{
    const QString runtime = privateFolder(QDir(m_folder).filePath(QStringLiteral("runtime")));
    const QString temporary = QDir(m_folder).filePath(QStringLiteral("tmp"));
    const QString cache = QDir(m_folder).filePath(QStringLiteral("cache"));
    const QString ownFolder = QStringLiteral("/vorel-biorhythm-%1").arg(::geteuid());
    const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    // A temporary folder that does not exist is no place.
    qputenv("TMPDIR", QFile::encodeName(temporary));
    const QStringList withoutTemporary = InstanceLock::userFolders();
    QVERIFY(QDir().mkdir(temporary));
    const QStringList folders = InstanceLock::userFolders();
    qunsetenv("TMPDIR");
    qunsetenv("XDG_CACHE_HOME");
    qputenv("XDG_RUNTIME_DIR", runtimeBefore);
    QCOMPARE(folders, QStringList({runtime, temporary + ownFolder, cache + QStringLiteral("/vorel-biorhythm")}));
    QCOMPARE(withoutTemporary, QStringList({runtime, cache + QStringLiteral("/vorel-biorhythm")}));
}

QTEST_GUILESS_MAIN(TestOwnFiles)
#include "tst_ownfiles.moc"

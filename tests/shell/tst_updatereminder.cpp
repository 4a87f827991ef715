/*
 * Tests the update reminder: its pure rules for scrambling stored names and values, for deciding
 * from a stored day and the clock whether to start quietly, ask, or report an unreadable value or
 * a bad clock, and for rewriting the stored install count after the question; and
 * RunUpdateReminder run against a real settings file. Each end-to-end test seeds the file with
 * store(), runs the reminder inside a SettingsFile scope with a fixed day, then reads the values
 * back and checks the message boxes a ModalWatcher saw and the addresses m_catcher holds. init()
 * gives every data row its own file and empties the caught addresses, so no row sees another's
 * writes.
 */
#include "files/settingsfile.h"
#include "shell/updatereminder.h"
#include "state/reminderrules.h"
#include "support/modalwatcher.h"
#include "support/remindervalues.h"
#include "support/urlcatcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace reminderRules;
using updateReminder::RunUpdateReminder;


namespace {

// The fixed day every date row is measured against; rows store a day a set number of days before
// or after it.
const QDate today(2026, 12, 13);
// The page the reminder is expected to open only when the question is answered Yes.
const QString download = QStringLiteral("https://www.halvexsoftwares.com/vorel-biorhythm/ssd.php?page=download-web-page");

} // namespace

class TestUpdateReminder : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void scramblerRoundTrip_data();
    void scramblerRoundTrip();
    void scrambledNamesAreKeys();
    void foreignTextUnscramblesToItself();

    void start_data();
    void start();
    void badClock_data();
    void badClock();
    void install_data();
    void install();

    void firstRun();
    void quietWithinFourteenDays();
    void askAndRewrite_data();
    void askAndRewrite();
    void unreadableInstallWritesNothing();
    void garbledDurationWritesNothing();
    void settingsThatCannotBeWritten();
    void badClockWritesNothing();

private:
    QString readStored(const QString &name);
    void store(const QString &name, const QString &value);

    // One temporary folder for the whole test object; the files inside it are named per data row.
    QTemporaryDir m_dir;
    QString m_file;
    // Cleared in init(), so each test row starts with no caught addresses and compares only what
    // its own run opened.
    UrlCatcher m_catcher;
};

void TestUpdateReminder::init()
{
    QVERIFY(m_dir.isValid());
    // The data tag goes into the file name, with spaces turned into underscores, so each row of a
    // data-driven test gets a separate file; a test without rows gets an empty tag.
    m_file = m_dir.filePath(QStringLiteral("vorel-biorhythm-%1.ini").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
    // A file left by an earlier run with the same tag is removed, so the row starts with nothing
    // stored.
    QFile::remove(m_file);
    m_catcher.urls.clear();
}

QString TestUpdateReminder::readStored(const QString &name)
{
    // Returns the value in its unscrambled form, as the tests compare plain text.
    return storedReminderValue(m_file, name);
}

void TestUpdateReminder::store(const QString &name, const QString &value)
{
    // A failed write marks the calling test as failed through QVERIFY.
    QVERIFY(storeReminderValue(m_file, name, value));
}

void TestUpdateReminder::scramblerRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("digits") << QStringLiteral("2147483647");
    QTest::newRow("ISO date") << QStringLiteral("2026-12-13");
    QTest::newRow("short dates") << QStringLiteral("12/13/26 13.12.2026");
    QTest::newRow("letters") << QStringLiteral("Duration");
    QTest::newRow("negative") << QStringLiteral("-3");
    QTest::newRow("not ASCII") << QStringLiteral("\u00E9t\u00E9 \U0001F600");
}

void TestUpdateReminder::scramblerRoundTrip()
{
    QFETCH(QString, text);
    // Scrambling must be repeatable (the same text gives the same result twice), reversible, empty
    // only for empty input, and must change any nonempty text.
    const QString scrambled = ScrambleText(text);
    QCOMPARE(ScrambleText(text), scrambled);
    QCOMPARE(UnscrambleText(scrambled), text);
    QCOMPARE(scrambled.isEmpty(), text.isEmpty());
    if (!text.isEmpty())
        QVERIFY(scrambled != text);
}

void TestUpdateReminder::scrambledNamesAreKeys()
{
    // The scrambled forms of the two setting names act as keys in the file, so each must be
    // nonempty, contain only the letters A to Z, and differ from the other.
    for (const char *name : {"Duration", "Install"}) {
        const QString key = ScrambleText(QLatin1String(name));
        QVERIFY(!key.isEmpty());
        for (const QChar c : key)
            QVERIFY(c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    }
    QVERIFY(ScrambleText(QStringLiteral("Duration")) != ScrambleText(QStringLiteral("Install")));
}

void TestUpdateReminder::foreignTextUnscramblesToItself()
{
    // Text that was never scrambled, such as odd lengths or lower-case letters, comes back from
    // UnscrambleText unchanged.
    for (const char *text : {"odd", "2026-12-13", "abcd", "AZ"})
        QCOMPARE(UnscrambleText(QLatin1String(text)), QLatin1String(text));
}

void TestUpdateReminder::start_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");
    const int firstRun = int(ReminderStart::FirstRun);
    const int quiet = int(ReminderStart::Quiet);
    const int ask = int(ReminderStart::Ask);
    const int unreadable = int(ReminderStart::Unreadable);
    // Distance is counted in both directions: 14 days before or after the fixed day is quiet, 15
    // days either way asks.
    QTest::newRow("nothing stored") << QString() << firstRun;
    QTest::newRow("today") << "2026-12-13" << quiet;
    QTest::newRow("14 days ago") << "2026-11-29" << quiet;
    QTest::newRow("15 days ago") << "2026-11-28" << ask;
    QTest::newRow("14 days ahead") << "2026-12-27" << quiet;
    QTest::newRow("15 days ahead") << "2026-12-28" << ask;
    QTest::newRow("years ago") << "1999-01-01" << ask;
    // What an older short-date form would have stored reads as no date at all.
    QTest::newRow("short date form") << "12/13/26" << unreadable;
    // A value that does not read as year-month-day, whether from an impossible month or day, a
    // negative year or a single space, is Unreadable rather than Ask.
    QTest::newRow("garbled") << "2026-13-45" << unreadable;
    QTest::newRow("not a date") << "soon" << unreadable;
    QTest::newRow("negative year") << "-1990-01-01" << unreadable;
    QTest::newRow("blank") << " " << unreadable;
}

void TestUpdateReminder::start()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    QCOMPARE(int(reminderStart(stored, today)), expected);
}

void TestUpdateReminder::badClock_data()
{
    QTest::addColumn<QDate>("clock");
    QTest::addColumn<QString>("stored");
    // A clock in year 99 or 10000, a negative year or an invalid QDate gives BadClock whether or
    // not a day was stored.
    QTest::newRow("year 99, first run") << QDate(99, 12, 31) << QString();
    QTest::newRow("year 99, asked long ago") << QDate(99, 12, 31) << "2026-01-01";
    QTest::newRow("year 10000, first run") << QDate(10000, 1, 1) << QString();
    QTest::newRow("year 10000, asked long ago") << QDate(10000, 1, 1) << "2026-01-01";
    QTest::newRow("before year 1") << QDate(-5, 6, 1) << "2026-01-01";
    QTest::newRow("no date at all") << QDate() << "2026-01-01";
}

void TestUpdateReminder::badClock()
{
    QFETCH(QDate, clock);
    QFETCH(QString, stored);
    QCOMPARE(int(reminderStart(stored, clock)), int(ReminderStart::BadClock));
}

void TestUpdateReminder::install_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("rewritten"); // empty: nothing is written
    // The install value is rewritten as its absolute value, so -3 becomes 3; out-of-range numbers,
    // -2147483648 (whose positive form would exceed the 32-bit range), letters and empty text give
    // no value, which means nothing is written.
    QTest::newRow("1") << "1" << "1";
    QTest::newRow("negative") << "-3" << "3";
    QTest::newRow("largest") << "2147483647" << "2147483647";
    QTest::newRow("smallest with a positive twin") << "-2147483647" << "2147483647";
    QTest::newRow("too large") << "2147483648" << "";
    QTest::newRow("no positive twin") << "-2147483648" << "";
    QTest::newRow("letters") << "abc" << "";
    QTest::newRow("empty") << "" << "";
}

void TestUpdateReminder::install()
{
    QFETCH(QString, stored);
    QFETCH(QString, rewritten);
    // The optional holds a value exactly when the row expects a rewrite.
    const std::optional<QString> result = installAfterQuestion(stored);
    QCOMPARE(result.has_value(), !rewritten.isEmpty());
    if (result)
        QCOMPARE(*result, rewritten);
}

void TestUpdateReminder::firstRun()
{
    // Created before the reminder runs, so every message box shown during the run is recorded.
    ModalWatcher watcher;
    {
        // The block ends the SettingsFile's life before the file is read back directly.
        SettingsFile settings(m_file);
        RunUpdateReminder(settings, today);
    }
    QCOMPARE(watcher.takeTexts(), QStringList());
    // A first run asks nothing, stores the given day as Duration and starts Install at "1".
    QCOMPARE(readStored(QStringLiteral("Duration")), QStringLiteral("2026-12-13"));
    QCOMPARE(readStored(QStringLiteral("Install")), QStringLiteral("1"));
    // Names and values are stored scrambled only.
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    // The section header stays readable, while neither the name nor the year appears in the bytes.
    QVERIFY(contents.contains("[Settings]"));
    QVERIFY(!contents.contains("Duration"));
    QVERIFY(!contents.contains("2026"));
}

void TestUpdateReminder::quietWithinFourteenDays()
{
    // A day 14 days back is quiet: no question, and Install keeps -3 instead of becoming 3.
    store(QStringLiteral("Duration"), QStringLiteral("2026-11-29"));
    store(QStringLiteral("Install"), QStringLiteral("-3"));
    ModalWatcher watcher;
    SettingsFile settings(m_file);
    RunUpdateReminder(settings, today);
    QCOMPARE(watcher.takeTexts(), QStringList());
    QCOMPARE(readStored(QStringLiteral("Duration")), QStringLiteral("2026-11-29"));
    QCOMPARE(readStored(QStringLiteral("Install")), QStringLiteral("-3"));
}

void TestUpdateReminder::askAndRewrite_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("answer");
    // With either answer, the stored day moves to the fixed day and Install -3 becomes 3; only Yes
    // opens the download page.
    QTest::newRow("15 days ago, No") << "2026-11-28" << int(QMessageBox::No);
    QTest::newRow("15 days ago, Yes") << "2026-11-28" << int(QMessageBox::Yes);
    QTest::newRow("15 days ahead, Yes") << "2026-12-28" << int(QMessageBox::Yes);
}

void TestUpdateReminder::askAndRewrite()
{
    QFETCH(QString, stored);
    QFETCH(int, answer);
    store(QStringLiteral("Duration"), stored);
    store(QStringLiteral("Install"), QStringLiteral("-3"));
    ModalWatcher watcher;
    watcher.answer = QMessageBox::StandardButton(answer);
    {
        SettingsFile settings(m_file);
        RunUpdateReminder(settings, today);
    }
    // Exactly one question box, with the exact text, icon, buttons and title checked below.
    QCOMPARE(watcher.messages.size(), 1);
    const auto &question = watcher.messages.constFirst();
    QCOMPARE(question.text,
             QStringLiteral("There maybe an update to this software available\nDo you want to check for an update?"));
    QCOMPARE(question.icon, QMessageBox::Information);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.title, QStringLiteral("Vorel Biorhythm Compatibility"));

    QCOMPARE(readStored(QStringLiteral("Duration")), QStringLiteral("2026-12-13"));
    QCOMPARE(readStored(QStringLiteral("Install")), QStringLiteral("3"));
    QCOMPARE(m_catcher.addresses(), answer == QMessageBox::Yes ? QStringList{download} : QStringList());
}

void TestUpdateReminder::unreadableInstallWritesNothing()
{
    // For each unusable Install value the question still appears once, yet even after Yes neither
    // value changes and no page opens; the file is removed on each pass so the previous pass's
    // values do not remain.
    for (const char *install : {"abc", "", "2147483648", "-2147483648"}) {
        QFile::remove(m_file);
        store(QStringLiteral("Duration"), QStringLiteral("2026-01-01"));
        store(QStringLiteral("Install"), QLatin1String(install));
        ModalWatcher watcher;
        watcher.answer = QMessageBox::Yes;
        {
            SettingsFile settings(m_file);
            RunUpdateReminder(settings, today);
        }
        QCOMPARE(watcher.messages.size(), 1);
        QCOMPARE(readStored(QStringLiteral("Duration")), QStringLiteral("2026-01-01"));
        QCOMPARE(readStored(QStringLiteral("Install")), QLatin1String(install));
        QCOMPARE(m_catcher.addresses(), QStringList());
    }
}

void TestUpdateReminder::garbledDurationWritesNothing()
{
    // Duration is written raw, without scrambling, under its scrambled key; the reminder shows
    // nothing and writes no Install value.
    QVERIFY(storeRawReminderValue(m_file, durationName, QStringLiteral("%%garbled,stuff")));
    ModalWatcher watcher;
    SettingsFile settings(m_file);
    RunUpdateReminder(settings, today);
    QCOMPARE(watcher.takeTexts(), QStringList());
    QCOMPARE(readStored(QStringLiteral("Install")), QString());
}

// A settings path that is a folder can be neither read nor written: the
// reminder stays quiet, and nothing fails.
void TestUpdateReminder::settingsThatCannotBeWritten()
{
    // Making a folder at the settings path means the file can be neither read nor written.
    QVERIFY(QDir().mkpath(m_file));
    ModalWatcher watcher;
    SettingsFile settings(m_file);
    QVERIFY(!settings.isReadable());
    RunUpdateReminder(settings, today);
    QCOMPARE(watcher.takeTexts(), QStringList());
    QVERIFY(QFileInfo(m_file).isDir());
}

// A clock outside the years a stored day can have changes nothing, and the
// reminder goes on as before once the clock is right.
void TestUpdateReminder::badClockWritesNothing()
{
    // This test has no data rows, so it names its own file.
    m_file = m_dir.filePath(QStringLiteral("bad-clock.ini"));
    for (const QDate &clock : {QDate(50, 6, 1), QDate(12000, 6, 1)}) {
        QFile::remove(m_file);
        ModalWatcher watcher;
        {
            SettingsFile settings(m_file);
            RunUpdateReminder(settings, clock);
        }
        // Under a bad clock not even the first-run values are written, so the file is never
        // created.
        QVERIFY(!QFile::exists(m_file)); // a first run stores nothing

        store(QStringLiteral("Duration"), QStringLiteral("2026-11-01"));
        store(QStringLiteral("Install"), QStringLiteral("1"));
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes are kept so the run under the bad clock can be compared with them byte for
        // byte.
        const QByteArray before = file.readAll();
        file.close();
        {
            SettingsFile settings(m_file);
            RunUpdateReminder(settings, clock);
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();
        QCOMPARE(watcher.takeTexts(), QStringList());

        // Once the clock is right, the stored day is more than 14 days back, so one question
        // appears and Duration moves forward even though the answer is No.
        watcher.answer = QMessageBox::No;
        {
            SettingsFile settings(m_file);
            RunUpdateReminder(settings, today);
        }
        QCOMPARE(watcher.messages.size(), 1);
        QCOMPARE(readStored(QStringLiteral("Duration")), QStringLiteral("2026-12-13"));
    }
}

QTEST_MAIN(TestUpdateReminder)
#include "tst_updatereminder.moc"

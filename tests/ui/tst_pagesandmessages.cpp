/*
 * Tests page addresses and message boxes through webPages, webBrowser and messageBox: addresses
 * built from the folder address and a page key, opening them through the desktop URL service,
 * line-break rewriting in message text, and the title, icon and buttons of a shown box. The
 * UrlCatcher member collects opened URLs and is cleared before each row. The last test empties
 * PATH, unsets BROWSER and removes the https handler so no browser can be found, then puts all
 * three back before checking that a warning naming the address was shown.
 */
#include "state/webpages.h"
#include "support/modalwatcher.h"
#include "support/urlcatcher.h"
#include "ui/messagebox.h"
#include "ui/webbrowser.h"

#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>


class TestPagesAndMessages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pageAddresses_data();
    void pageAddresses();
    void messageLines_data();
    void messageLines();
    void messagesCarryTheProgramTitle();
    void pageNoBrowserCanOpenIsSaid();

private:
    UrlCatcher m_catcher;
};

void TestPagesAndMessages::init()
{
    // QtTest calls init before every test function and data row, so each row starts with no caught
    // URLs and expects exactly one.
    m_catcher.urls.clear();
}

void TestPagesAndMessages::pageAddresses_data()
{
    QTest::addColumn<QString>("pageKey");
    for (const char *key : {"home-page", "help-web-page", "download-web-page", "donate", "co-brand",
                            "fully-branded", "halvexsoftwares", "torv-refer-a-friend"})
        QTest::newRow(key) << QString::fromLatin1(key);
}

void TestPagesAndMessages::pageAddresses()
{
    QFETCH(QString, pageKey);
    QVERIFY(webPages::productFolderAddress.startsWith(QStringLiteral("https://")));
    QVERIFY(webPages::productFolderAddress.endsWith(QLatin1Char('/')));
    const QString expected = webPages::productFolderAddress + QStringLiteral("ssd.php?page=") + pageKey;

    QCOMPARE(webPages::pageAddress(pageKey).toString(), expected);

    // OpenWebPage reports whether the page was opened; with the catcher taking the URL it must
    // report true, and no widget is passed.
    QVERIFY(webBrowser::OpenWebPage(pageKey, nullptr));
    QCOMPARE(m_catcher.urls.size(), 1);
    QCOMPARE(m_catcher.urls.constFirst().toString(), expected);
    QCOMPARE(m_catcher.urls.constFirst().query(), QStringLiteral("page=") + pageKey);
}

void TestPagesAndMessages::messageLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one line") << QStringLiteral("Name Cannot Be Blank") << QStringLiteral("Name Cannot Be Blank");
    QTest::newRow("lone carriage return") << QStringLiteral("One\rTwo") << QStringLiteral("One\nTwo");
    // Only a lone carriage return is turned into a line feed; a carriage return with a line feed
    // after it stays untouched, as the middle rows show.
    QTest::newRow("carriage return and line feed") << QStringLiteral("One\r\nTwo") << QStringLiteral("One\r\nTwo");
    QTest::newRow("trailing carriage return") << QStringLiteral("One\r") << QStringLiteral("One\n");
}

void TestPagesAndMessages::messageLines()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(messageBox::messageDisplayText(text), shown);
}

void TestPagesAndMessages::messagesCarryTheProgramTitle()
{
    ModalWatcher watcher;
    // The watcher answers No, so the returned answer proves the choice is passed back to the
    // caller.
    watcher.answer = QMessageBox::No;
    const auto answer = messageBox::showMessage(nullptr, QMessageBox::Information, QStringLiteral("Ask\rAgain?"),
                                             QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(answer, QMessageBox::No);
    QCOMPARE(watcher.messages.size(), 1);
    const auto &message = watcher.messages.constFirst();
    QCOMPARE(message.title, QStringLiteral("Vorel Biorhythm Compatibility"));
    // The text is shown after the line-break rewrite, "Ask\rAgain?" becoming "Ask\nAgain?".
    QCOMPARE(message.text, QStringLiteral("Ask\nAgain?"));
    QCOMPARE(message.icon, QMessageBox::Information);
    QCOMPARE(message.buttons, QMessageBox::Yes | QMessageBox::No);
}

// With no browser to be found (none on the path, none named), a page is not
// opened silently: a message says so and names the address, which can be
// selected and copied from the keyboard.
void TestPagesAndMessages::pageNoBrowserCanOpenIsSaid()
{
    // An empty temporary directory becomes the whole PATH, so no browser program can be found by
    // name.
    QTemporaryDir nothing;
    QVERIFY(nothing.isValid());
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(nothing.path()));
    // BROWSER is saved and unset; it is set again only if it had a value, so an unset or empty
    // variable stays unset afterwards.
    const QByteArray browser = qgetenv("BROWSER");
    qunsetenv("BROWSER");
    // Without an https handler the catcher no longer receives the URL, so the open cannot succeed
    // through it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ModalWatcher watcher;
    Qt::TextInteractionFlags selection;
    // The flags are read in the hook while the box is shown, and kept for the checks at the end.
    watcher.onMessage = [&selection](QMessageBox *box) { selection = box->textInteractionFlags(); };
    const bool opened = webBrowser::OpenWebPage(QStringLiteral("donate"), nullptr);
    // The handler and PATH are restored before any check, because a failing QVERIFY or QCOMPARE
    // returns from the test at once and would leave later tests with an empty PATH and no catcher.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "open");
    qputenv("PATH", path);
    if (!browser.isEmpty())
        qputenv("BROWSER", browser);

    QVERIFY(!opened);
    QCOMPARE(watcher.messages.size(), 1);
    QCOMPARE(watcher.messages.constFirst().icon, QMessageBox::Warning);
    // For "donate" the one text expected is "No web browser could open " followed by the same
    // address pageAddress builds, so the user can see where the page is.
    QCOMPARE(watcher.takeTexts(), QStringList{QStringLiteral("No web browser could open ")
                                              + webPages::pageAddress(QStringLiteral("donate")).toString()});
    // Both keyboard and mouse selection must be on, so the address can be copied either way.
    QVERIFY(selection.testFlag(Qt::TextSelectableByKeyboard));
    QVERIFY(selection.testFlag(Qt::TextSelectableByMouse));
}

QTEST_MAIN(TestPagesAndMessages)
#include "tst_pagesandmessages.moc"

/*
 * Tests the modHelp helpers: page addresses built from the product folder address and a page key,
 * opening a page through the desktop URL service, rewriting line breaks in message text, and
 * showing a message box. The UrlCatcher member records each URL opened, and a ModalWatcher records
 * every box shown and gives the answer set on it.
 */
#include "state/webpages.h"
#include "support/modalwatcher.h"
#include "support/urlcatcher.h"
#include "ui/messagebox.h"
#include "ui/modhelp.h"

#include <QDesktopServices>
#include <QTest>


class TestModHelp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pageAddresses_data();
    void pageAddresses();
    void messageLines_data();
    void messageLines();
    void messagesCarryTheProgramTitle();

private:
    UrlCatcher m_catcher;
};

void TestModHelp::init()
{
    // QtTest runs init before each test function and each data row, so clearing here keeps the
    // expected count of one opened URL true per row instead of growing across rows.
    m_catcher.urls.clear();
}

void TestModHelp::pageAddresses_data()
{
    QTest::addColumn<QString>("pageKey");
    // Each key becomes its own row, named after the key, so a failure report names the page.
    for (const char *key : {"home-page", "help-web-page", "download-web-page", "donate", "co-brand",
                            "fully-branded", "halvexsoftwares", "torv-refer-a-friend"})
        QTest::newRow(key) << QString::fromLatin1(key);
}

void TestModHelp::pageAddresses()
{
    QFETCH(QString, pageKey);
    QVERIFY(modHelp::productFolderAddress.startsWith(QStringLiteral("https://")));
    QVERIFY(modHelp::productFolderAddress.endsWith(QLatin1Char('/')));
    // For the key "donate" the expected address is the folder address followed by
    // "ssd.php?page=donate"; the folder checks above mean the join needs no added slash.
    const QString expected = modHelp::productFolderAddress + QStringLiteral("ssd.php?page=") + pageKey;

    QCOMPARE(modHelp::pageAddress(pageKey).toString(), expected);

    modHelp::OpenWebPage(pageKey);
    QCOMPARE(m_catcher.urls.size(), 1);
    QCOMPARE(m_catcher.urls.constFirst().toString(), expected);
    // The query must be exactly "page=" plus the key, so no other parameter may be added to the
    // address.
    QCOMPARE(m_catcher.urls.constFirst().query(), QStringLiteral("page=") + pageKey);
}

void TestModHelp::messageLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one line") << QStringLiteral("Name Cannot Be Blank") << QStringLiteral("Name Cannot Be Blank");
    QTest::newRow("lone carriage return") << QStringLiteral("One\rTwo") << QStringLiteral("One\nTwo");
    // A carriage return followed by a line feed is kept as it is; only a carriage return standing
    // alone, in the middle or at the end, becomes a line feed.
    QTest::newRow("carriage return and line feed") << QStringLiteral("One\r\nTwo") << QStringLiteral("One\r\nTwo");
    QTest::newRow("trailing carriage return") << QStringLiteral("One\r") << QStringLiteral("One\n");
}

void TestModHelp::messageLines()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(modHelp::messageDisplayText(text), shown);
}

void TestModHelp::messagesCarryTheProgramTitle()
{
    ModalWatcher watcher;
    // The watcher answers No, so the returned value shows that showMessage passes on the button
    // chosen.
    watcher.answer = QMessageBox::No;
    const auto answer = modHelp::showMessage(nullptr, QMessageBox::Information, QStringLiteral("Ask\rAgain?"),
                                             QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(answer, QMessageBox::No);
    QCOMPARE(watcher.messages.size(), 1);
    const auto &message = watcher.messages.constFirst();
    QCOMPARE(message.title, QStringLiteral("Vorel Biorhythm Compatibility"));
    // The shown text went through the same rewrite as messageDisplayText, "Ask\rAgain?" becoming
    // "Ask\nAgain?".
    QCOMPARE(message.text, QStringLiteral("Ask\nAgain?"));
    QCOMPARE(message.icon, QMessageBox::Information);
    QCOMPARE(message.buttons, QMessageBox::Yes | QMessageBox::No);
}

QTEST_MAIN(TestModHelp)
#include "tst_modhelp.moc"

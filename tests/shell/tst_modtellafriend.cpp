/*
 * Checks the modTellAFriend functions behind the tell-a-friend form, without a GUI. trimBlanks
 * strips only spaces at both ends. A Referral is checked first by submitProblem and, when that
 * finds nothing, by referralProblem, and only the first problem found is reported, in a fixed
 * order. referralAddress must put each field into its own query item, so that any character,
 * separators and non-ASCII text included, comes back unchanged after decoding.
 */
#include "shell/modtellafriend.h"

#include <QTest>
#include <QUrlQuery>

using namespace modTellAFriend;

// Lets Referral be a column type in the data-driven tests below.
Q_DECLARE_METATYPE(Referral)

class TestTellAFriend : public QObject
{
    Q_OBJECT

private slots:
    void trimming_data();
    void trimming();
    void problems_data();
    void problems();
    void addressCarriesEveryFieldIntact_data();
    void addressCarriesEveryFieldIntact();
};

void TestTellAFriend::trimming_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("blanks around") << "  Ann  " << "Ann";
    QTest::newRow("blanks inside stay") << " Ann Lee " << "Ann Lee";
    // A trailing line break is kept, so a message ending in one is still told apart from the bare
    // placeholder.
    QTest::newRow("line breaks stay") << "Your Message\r\n" << "Your Message\r\n";
    QTest::newRow("tabs stay") << "\tAnn " << "\tAnn";
    // Spaces only trim down to an empty string.
    QTest::newRow("only blanks") << "   " << "";
}

void TestTellAFriend::trimming()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(trimBlanks(text), trimmed);
}

void TestTellAFriend::problems_data()
{
    QTest::addColumn<Referral>("referral");
    QTest::addColumn<QString>("problem");

    const Referral good{"Ann", "ann@example.org", "Hello", "Bob", "bob@example.org"};
    // Every box still holds its placeholder; the address check comes first, so that is the problem
    // reported.
    const Referral untouched{yourName, yourEmail, yourMessage + "\r\n", friendsName, friendsEmail};
    QTest::newRow("untouched boxes") << untouched << "Please Enter Proper Email Address";
    Referral same = good;
    same.friendEmail = same.email;
    QTest::newRow("same address") << same << "Please Enter Distinct Email Addresses";
    Referral caseOnly = good;
    caseOnly.friendEmail = "ANN@example.org";
    // Addresses that differ only in letter case count as distinct, so no problem is found.
    QTest::newRow("letter case differs") << caseOnly << "";
    Referral noDot = good;
    noDot.email = "ann@example";
    QTest::newRow("no dot") << noDot << "Please Enter Proper Email Address";
    Referral noAt = good;
    noAt.friendEmail = "bob.example.org";
    QTest::newRow("no at sign") << noAt << "Please Enter Proper Email Address";
    Referral defaultName = good;
    defaultName.name = yourName;
    QTest::newRow("name left as placeholder") << defaultName << "Please Enter Your Name";
    Referral noName = good;
    noName.name.clear();
    noName.message.clear();
    // Both the name and the message are empty, but only the name is reported, because the checks
    // stop at the first problem.
    QTest::newRow("name checked before message") << noName << "Please Enter Your Name";
    Referral noMessage = good;
    noMessage.message = yourMessage;
    QTest::newRow("message left as placeholder") << noMessage << "Please Enter Your Message";
    Referral noFriend = good;
    noFriend.friendName = friendsName;
    QTest::newRow("friend's name left as placeholder") << noFriend << "Please Enter Your Friend's Name";
    Referral untouchedMessage = good;
    untouchedMessage.message = yourMessage + "\r\n";
    // The placeholder followed by a line break does not count as the placeholder, so no problem is
    // found.
    QTest::newRow("message box never visited") << untouchedMessage << "";
}

void TestTellAFriend::problems()
{
    QFETCH(Referral, referral);
    QFETCH(QString, problem);
    // submitProblem is consulted first and referralProblem only when it finds nothing; no problem
    // at all compares as an empty string.
    const std::optional<QString> found = submitProblem(referral) ? submitProblem(referral) : referralProblem(referral);
    QCOMPARE(found.value_or(QString()), problem);
}

void TestTellAFriend::addressCarriesEveryFieldIntact_data()
{
    QTest::addColumn<Referral>("referral");
    QTest::newRow("plain") << Referral{"Ann", "ann@example.org", "Hello", "Bob", "bob@example.org"};
    QTest::newRow("untouched message") << Referral{"Ann", "a@b.c", "Your Message\r\n", "Bob", "b@c.d"};
    // The characters that split or end a query (&, =, #, ?, + and %) must all arrive as plain
    // data.
    QTest::newRow("field separators")
        << Referral{"Ann & Co", "a+b@x.y", "x=1&taf2=evil#frag", "Bob?", "b%20c@d.e"};
    QTest::newRow("line breaks and quotes") << Referral{"A\nB", "a@b.c", "line1\r\nline2\n\"q\" 'q'", "<Bob>", "b@c.d"};
    QTest::newRow("not ASCII") << Referral{"Zo\u00EB", "z@\u00FC.de", "\U0001F600 \u05E9\u05DC\u05D5\u05DD", "B\u00F8b",
                                            "b@c.d"};
}

void TestTellAFriend::addressCarriesEveryFieldIntact()
{
    QFETCH(Referral, referral);
    const QUrl address = referralAddress(referral);
    QVERIFY(address.isValid());
    const QString text = QString::fromLatin1(address.toEncoded());
    QVERIFY(text.startsWith(
        QStringLiteral("https://www.halvexsoftwares.com/vorel-biorhythm/ssd.php?page=torv-refer-a-friend&taf1=")));
    // A # in the message must not start a fragment.
    QVERIFY(address.fragment().isNull());

    const QUrlQuery query(address);
    // The fully decoded items, in order: page first, then taf1 to taf5 in field order, and taf6 a
    // fixed address.
    const auto items = query.queryItems(QUrl::FullyDecoded);
    QStringList keys;
    for (const auto &item : items)
        keys << item.first;
    QCOMPARE(keys, (QStringList{"page", "taf1", "taf2", "taf3", "taf4", "taf5", "taf6"}));
    QCOMPARE(items[0].second, QStringLiteral("torv-refer-a-friend"));
    QCOMPARE(items[1].second, referral.name);
    QCOMPARE(items[2].second, referral.email);
    QCOMPARE(items[3].second, referral.message);
    QCOMPARE(items[4].second, referral.friendName);
    QCOMPARE(items[5].second, referral.friendEmail);
    QCOMPARE(items[6].second, QStringLiteral("https://www.halvexsoftwares.com/vorel-biorhythm/"));
}

QTEST_GUILESS_MAIN(TestTellAFriend)
#include "tst_modtellafriend.moc"

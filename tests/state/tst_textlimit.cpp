// Where text that goes beyond a box's limit is cut: between two graphemes,
// never inside a surrogate pair, a flag, a letter with its accents or an
// emoji sequence.

#include "state/textlimit.h"

#include <QTest>

namespace {

// One grapheme made of two UTF-16 units, so a room limit can fall between its halves.
const QString grin = QStringLiteral("\U0001F600"); // two UTF-16 units

} // namespace

class TestTextLimit : public QObject
{
    Q_OBJECT

private slots:
    void fittingStart_data();
    void fittingStart();
    void graphemeStart_data();
    void graphemeStart();
};

void TestTextLimit::fittingStart_data()
{
    QTest::addColumn<QString>("text");
    // Room is counted in UTF-16 units, as QString::size counts.
    QTest::addColumn<qsizetype>("room");
    QTest::addColumn<QString>("kept");

    QTest::newRow("fits") << QStringLiteral("Ann") << qsizetype(3) << QStringLiteral("Ann");
    QTest::newRow("more room than text") << QStringLiteral("Ann") << qsizetype(10) << QStringLiteral("Ann");
    QTest::newRow("cut") << QStringLiteral("Annabel") << qsizetype(3) << QStringLiteral("Ann");
    QTest::newRow("no room") << QStringLiteral("Ann") << qsizetype(0) << QString();
    // Negative room is handled like no room and gives an empty string.
    QTest::newRow("less than no room") << QStringLiteral("Ann") << qsizetype(-4) << QString();
    // "ab" plus the pair is exactly four units, so the pair is kept whole and only "c" is dropped.
    QTest::newRow("pair whole before the cut") << QStringLiteral("ab") + grin + QStringLiteral("c") << qsizetype(4)
                                               << QStringLiteral("ab") + grin;
    // "abc" takes three units; room 4 would split the pair, so the cut moves back to 3.
    QTest::newRow("cut inside a pair") << QStringLiteral("abc") + grin << qsizetype(4) << QStringLiteral("abc");
    QTest::newRow("only a pair, room for half") << grin << qsizetype(1) << QString();
    // Room 2 would keep "e" without its combining accent, so the cut moves back before "e" and
    // only "x" is kept.
    QTest::newRow("letter with its accent") << QStringLiteral("xe\u0301") << qsizetype(2) << QStringLiteral("x");
    QTest::newRow("letter with two accents, room for all")
        << QStringLiteral("a\u0301\u0323b") << qsizetype(3) << QStringLiteral("a\u0301\u0323");
    // Room 2 ends inside the cluster of "a" and its two accents, so nothing is kept.
    QTest::newRow("letter with two accents, room for one")
        << QStringLiteral("a\u0301\u0323b") << qsizetype(2) << QString();
    // Each flag here is four UTF-16 units; room 6 ends halfway into the second flag, so only the
    // first is kept.
    QTest::newRow("second flag cut") << QStringLiteral("\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA") << qsizetype(6)
                                     << QStringLiteral("\U0001F1EB\U0001F1F7");
    QTest::newRow("half a flag") << QStringLiteral("\U0001F1EB\U0001F1F7") << qsizetype(2) << QString();
    QTest::newRow("emoji without its skin tone") << QStringLiteral("\U0001F44D\U0001F3FD") << qsizetype(2)
                                                 << QString();
    // Room 5 ends right after the joiner, inside the joined sequence, so only "ok" is kept.
    QTest::newRow("joined emoji, cut after the joiner")
        << QStringLiteral("ok\U0001F469\u200D\U0001F4BB") << qsizetype(5) << QStringLiteral("ok");
    QTest::newRow("Hangul syllable in jamo") << QStringLiteral("\u1112\u1161\u11AB") << qsizetype(2) << QString();
    // CR LF is a single grapheme, so room 2 cannot keep the CR without the LF.
    QTest::newRow("line break as CR LF") << QStringLiteral("a\r\nb") << qsizetype(2) << QStringLiteral("a");
}

void TestTextLimit::fittingStart()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, room);
    QFETCH(QString, kept);
    QCOMPARE(textLimit::fittingStart(text, room), kept);
}

void TestTextLimit::graphemeStart_data()
{
    QTest::addColumn<QString>("text");
    // Position in UTF-16 units; the expected start is the grapheme boundary at or before it.
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<qsizetype>("start");

    const QString flag = QStringLiteral("\U0001F1EB\U0001F1F7");
    QTest::newRow("between letters") << QStringLiteral("abc") << qsizetype(2) << qsizetype(2);
    QTest::newRow("at the start") << QStringLiteral("abc") << qsizetype(0) << qsizetype(0);
    QTest::newRow("at the end") << QStringLiteral("abc") << qsizetype(3) << qsizetype(3);
    // A position past the end gives the text's length.
    QTest::newRow("beyond the end") << QStringLiteral("abc") << qsizetype(9) << qsizetype(3);
    QTest::newRow("inside a pair") << QStringLiteral("a") + grin << qsizetype(2) << qsizetype(1);
    QTest::newRow("before an accent") << QStringLiteral("ae\u0301") << qsizetype(2) << qsizetype(1);
    // Three four-unit flags: position 10 lies in the third, which starts at 8, so a run's halves
    // pair up from its start.
    QTest::newRow("inside the third flag of a run") << flag + flag + flag << qsizetype(10) << qsizetype(8);
    // A lone first half counts as a grapheme by itself, so position 2, just before "b", is already
    // a boundary.
    QTest::newRow("after a lone first half") << QStringLiteral("a") + grin.left(1) + QStringLiteral("b")
                                             << qsizetype(2) << qsizetype(2);
}

void TestTextLimit::graphemeStart()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, position);
    QFETCH(qsizetype, start);
    QCOMPARE(textLimit::graphemeStart(text, position), start);
}

QTEST_MAIN(TestTextLimit)
#include "tst_textlimit.moc"

// Where text that goes beyond a box's limit is cut: never inside a
// surrogate pair.

#include "state/textlimit.h"

#include <QTest>

namespace {

const QString grin = QStringLiteral("\U0001F600"); // two UTF-16 units

} // namespace

class TestTextLimit : public QObject
{
    Q_OBJECT

private slots:
    void fittingStart_data();
    void fittingStart();
    void halfCharacterBefore_data();
    void halfCharacterBefore();
};

void TestTextLimit::fittingStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("room");
    QTest::addColumn<QString>("kept");

    QTest::newRow("fits") << QStringLiteral("Ann") << qsizetype(3) << QStringLiteral("Ann");
    QTest::newRow("more room than text") << QStringLiteral("Ann") << qsizetype(10) << QStringLiteral("Ann");
    QTest::newRow("cut") << QStringLiteral("Annabel") << qsizetype(3) << QStringLiteral("Ann");
    QTest::newRow("no room") << QStringLiteral("Ann") << qsizetype(0) << QString();
    QTest::newRow("less than no room") << QStringLiteral("Ann") << qsizetype(-4) << QString();
    QTest::newRow("pair whole before the cut") << QStringLiteral("ab") + grin + QStringLiteral("c") << qsizetype(4)
                                               << QStringLiteral("ab") + grin;
    QTest::newRow("cut inside a pair") << QStringLiteral("abc") + grin << qsizetype(4) << QStringLiteral("abc");
    QTest::newRow("only a pair, room for half") << grin << qsizetype(1) << QString();
    // A combining accent is a character of its own: it may be left out.
    QTest::newRow("combining mark") << QStringLiteral("e\u0301") << qsizetype(1) << QStringLiteral("e");
    QTest::newRow("joined emoji keeps whole characters")
        << QStringLiteral("\U0001F469\u200D\U0001F4BB") << qsizetype(4) << QStringLiteral("\U0001F469\u200D");
}

void TestTextLimit::fittingStart()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, room);
    QFETCH(QString, kept);
    QCOMPARE(textLimit::fittingStart(text, room), kept);
}

void TestTextLimit::halfCharacterBefore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<bool>("half");

    const QString high = grin.left(1);
    QTest::newRow("plain") << QStringLiteral("abc") << qsizetype(2) << false;
    QTest::newRow("at the start") << high << qsizetype(0) << false;
    QTest::newRow("whole pair before") << grin + QStringLiteral("x") << qsizetype(2) << false;
    QTest::newRow("between the halves of a pair") << grin << qsizetype(1) << false;
    QTest::newRow("first half at the end") << QStringLiteral("ab") + high << qsizetype(3) << true;
    QTest::newRow("first half before other text") << QStringLiteral("a") + high + QStringLiteral("bc")
                                                  << qsizetype(2) << true;
    QTest::newRow("beyond the end") << QStringLiteral("ab") + high << qsizetype(9) << false;
}

void TestTextLimit::halfCharacterBefore()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, position);
    QFETCH(bool, half);
    QCOMPARE(textLimit::halfCharacterBefore(text, position), half);
}

QTEST_MAIN(TestTextLimit)
#include "tst_textlimit.moc"

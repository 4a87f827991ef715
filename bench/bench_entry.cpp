#include "entry/frmatfirst.h"
#include "state/compatibility.h"
#include "state/modbiorhythm.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>

class BenchEntry : public QObject
{
    Q_OBJECT

private slots:
    void compatibilityForEveryDifference();
    void loadEntryWindow();
    void paintWithALongName_data();
    void paintWithALongName();
};

namespace {

// Text of `length` UTF-16 units: plain letters, or a mix of scripts that
// makes text shaping work hardest (Hebrew, Arabic, CJK, emoji joined by a
// zero-width joiner, combining marks, a right-to-left override).
QString longName(int length, bool mixed)
{
    if (!mixed)
        return QString(length, QLatin1Char('a'));
    static const QString mix = QString::fromUtf8(
        "\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 \u4F60\u597D "
        "\U0001F469\u200D\U0001F4BB e\u0301\u0302 \u202Eabc\u202C ");
    QString text;
    text.reserve(length + mix.size());
    while (text.size() < length)
        text += mix;
    text.truncate(length);
    return text;
}

} // namespace

// The three percentages for every day difference the date pickers allow.
void BenchEntry::compatibilityForEveryDifference()
{
    int sum = 0;
    QBENCHMARK {
        for (qint64 d = 0; d < 3067671; d += 97) {
            sum += modBiorhythm::compatibilityPercent(modBiorhythm::physicalPeriod, d)
                + modBiorhythm::compatibilityPercent(modBiorhythm::emotionalPeriod, d)
                + modBiorhythm::compatibilityPercent(modBiorhythm::intellectualPeriod, d);
        }
    }
    QVERIFY(sum > 0);
}

// What the user waits for at start and after Back: a fresh entry window,
// built, loaded and painted.
void BenchEntry::loadEntryWindow()
{
    modBiorhythm::SharedState state;
    QBENCHMARK {
        frmAtFirst window(state);
        window.show();
        window.grab();
    }
}

void BenchEntry::paintWithALongName_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("mixed");
    for (const int length : {1000, 8000, 16000, 32767}) {
        QTest::addRow("%d plain", length) << length << false;
        QTest::addRow("%d mixed scripts", length) << length << true;
    }
}

// One paint of the entry window with a long name in "Person's Name": what
// every keystroke and every exposure costs.
void BenchEntry::paintWithALongName()
{
    QFETCH(int, length);
    QFETCH(bool, mixed);
    modBiorhythm::SharedState state;
    frmAtFirst window(state);
    window.show();
    auto *name = window.findChild<QLineEdit *>(QStringLiteral("txtVisitorName"));
    QVERIFY(name);
    name->setText(longName(length, mixed));
    QCOMPARE(name->text().size(), length);
    QImage picture(window.size(), QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK {
        window.render(&picture);
    }
}

QTEST_MAIN(BenchEntry)
#include "bench_entry.moc"

#include "entry/frmatfirst.h"
#include "state/compatibility.h"
#include "state/modbiorhythm.h"
#include "state/textlimit.h"
#include "support/longtext.h"
#include "support/modalwatcher.h"

#include <QApplication>
#include <QClipboard>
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
    void pasteFarBeyondTheLimit();
};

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
    name->setText(mixed ? mixedScripts(length) : QString(length, QLatin1Char('a')));
    QCOMPARE(name->text().size(), length);
    QImage picture(window.size(), QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK {
        window.render(&picture);
    }
}

// A million units of mixed scripts pasted into "Person's Name", until the
// window is repainted with what the box kept.
void BenchEntry::pasteFarBeyondTheLimit()
{
    ModalWatcher watcher;
    modBiorhythm::SharedState state;
    frmAtFirst window(state);
    window.show();
    auto *name = window.findChild<QLineEdit *>(QStringLiteral("txtVisitorName"));
    QVERIFY(name);
    QApplication::clipboard()->setText(mixedScripts(1048576));
    QImage picture(window.size(), QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK {
        name->clear();
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        window.render(&picture);
    }
    QCOMPARE(name->text().size(), textLimit::maxLength);
    QTRY_VERIFY(!watcher.messages.isEmpty());
}

QTEST_MAIN(BenchEntry)
#include "bench_entry.moc"

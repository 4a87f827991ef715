#include "entry/frmatfirst.h"
#include "state/compatibility.h"
#include "state/modbiorhythm.h"

#include <QTest>

class BenchEntry : public QObject
{
    Q_OBJECT

private slots:
    void compatibilityForEveryDifference();
    void loadEntryWindow();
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

QTEST_MAIN(BenchEntry)
#include "bench_entry.moc"

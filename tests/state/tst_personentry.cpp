// "&Next" without the window: what each press of a pass does to the shared
// state, and what it reports.

#include "state/modbiorhythm.h"
#include "state/personentry.h"

#include <QTest>

using namespace modBiorhythm;

// Registers EntryOutcome so single outcomes and lists of them can be data columns and be compared
// with QCOMPARE.
Q_DECLARE_METATYPE(modBiorhythm::EntryOutcome)

namespace {

// The four swatch values matter only in being different from one another.
constexpr qint32 red = 0x0000FF;
constexpr qint32 blue = 0xFF0000;
constexpr qint32 green = 0x00FF00;
constexpr qint32 yellow = 0x00FFFF;

// One press: the name, whether a sex is chosen, and the swatch colour.
struct Press
{
    QString name;
    // false gives SexMissing, but only once the name is non-empty, since the name is checked
    // first.
    bool sexChosen;
    qint32 color;
};

} // namespace

// Lets a whole sequence of presses and its expected outcomes sit in one data row.
Q_DECLARE_METATYPE(QList<Press>)
Q_DECLARE_METATYPE(QList<modBiorhythm::EntryOutcome>)

class TestPersonEntry : public QObject
{
    Q_OBJECT

private slots:
    void aPass_data();
    void aPass();
    void storedPersonTakesItsDates();
};

void TestPersonEntry::aPass_data()
{
    using O = EntryOutcome;
    QTest::addColumn<QList<Press>>("presses");
    QTest::addColumn<QList<EntryOutcome>>("outcomes");
    QTest::addColumn<QStringList>("names");      // slots 0 and 1 afterwards
    QTest::addColumn<QList<qint32>>("usedColors"); // the recorded colours, in order

    QTest::newRow("two persons") << QList<Press>{{"Ann", true, red}, {"Bob", true, blue}}
                                 << QList<O>{O::Stored, O::Stored} << QStringList{"Ann", "Bob"}
                                 << QList<qint32>{red, blue};
    QTest::newRow("blank name") << QList<Press>{{"", true, red}} << QList<O>{O::NameBlank}
                                << QStringList{"", ""} << QList<qint32>{};
    QTest::newRow("name is checked before sex") << QList<Press>{{"", false, red}} << QList<O>{O::NameBlank}
                                                << QStringList{"", ""} << QList<qint32>{};
    // A single space is accepted as a name; only an empty string gives NameBlank.
    QTest::newRow("a blank is a name") << QList<Press>{{" ", true, red}} << QList<O>{O::Stored}
                                       << QStringList{" ", ""} << QList<qint32>{red};
    QTest::newRow("no sex") << QList<Press>{{"Ann", false, red}} << QList<O>{O::SexMissing}
                            << QStringList{"", ""} << QList<qint32>{};
    // The refused second red is not recorded again, so red appears once in the colour list; Bob
    // then stores with blue into slot 1.
    QTest::newRow("colour taken") << QList<Press>{{"Ann", true, red}, {"Bob", true, red}, {"Bob", true, blue}}
                                  << QList<O>{O::Stored, O::ColorClash, O::Stored} << QStringList{"Ann", "Bob"}
                                  << QList<qint32>{red, blue};
    // A press refused for a missing sex records no colour, so Ann can take red on her retry.
    QTest::newRow("a refused person takes no colour")
        << QList<Press>{{"Ann", false, red}, {"Ann", true, red}} << QList<O>{O::SexMissing, O::Stored}
        << QStringList{"Ann", ""} << QList<qint32>{red};
    // Past the limit the colour is still taken, so the same colour is next
    // turned down as taken.
    QTest::newRow("third person")
        << QList<Press>{{"Ann", true, red}, {"Bob", true, blue}, {"Cid", true, green}, {"Dan", true, green}}
        << QList<O>{O::Stored, O::Stored, O::Limit, O::ColorClash} << QStringList{"Ann", "Bob"}
        << QList<qint32>{red, blue, green};
    // With three colours recorded the list is full: yellow is neither recorded nor a clash, and
    // Dan gets Limit.
    QTest::newRow("colour list full")
        << QList<Press>{{"Ann", true, red}, {"Bob", true, blue}, {"Cid", true, green}, {"Dan", true, yellow}}
        << QList<O>{O::Stored, O::Stored, O::Limit, O::Limit} << QStringList{"Ann", "Bob"}
        << QList<qint32>{red, blue, green};
}

void TestPersonEntry::aPass()
{
    QFETCH(QList<Press>, presses);
    QFETCH(QList<EntryOutcome>, outcomes);
    QFETCH(QStringList, names);
    QFETCH(QList<qint32>, usedColors);

    SharedState state;
    // startPass sets personsToEnter to 2, the base of the 2 - stored check below.
    state.startPass();
    QList<EntryOutcome> got;
    for (const Press &press : presses)
        got << enterPerson(state, {press.name, press.sexChosen, 1.0, 2.0, press.color});

    QCOMPARE(got, outcomes);
    QCOMPARE(state.personName[0], names[0]);
    QCOMPARE(state.personName[1], names[1]);
    QCOMPARE(state.personName[2], QString());
    // Each Stored outcome must take the next slot and lower personsToEnter by one; for example,
    // two stores leave personsToEnter 0 and slotBeingEntered 2.
    const int stored = static_cast<int>(outcomes.count(EntryOutcome::Stored));
    QCOMPARE(state.personsToEnter, 2 - stored);
    QCOMPARE(state.slotBeingEntered(), stored);
    QCOMPARE(state.usedColorCount, usedColors.size());
    for (int i = 0; i < usedColors.size(); ++i)
        QCOMPARE(state.usedColor[i], usedColors[i]);
    // Colour slots past the recorded ones must still hold freeColorSlot, as startPass left them.
    for (int i = static_cast<int>(usedColors.size()); i < personSlots; ++i)
        QCOMPARE(state.usedColor[i], freeColorSlot);
    // Each stored person's own colour must give exactly 1 from colorClashes, matching its single
    // entry in the colour list.
    for (int i = 0; i < stored; ++i)
        QCOMPARE(colorClashes(state, state.personColor[i]), 1);
}

void TestPersonEntry::storedPersonTakesItsDates()
{
    SharedState state;
    state.startPass();
    // The birth and report day serials go into the slot unchanged.
    QCOMPARE(enterPerson(state, {QStringLiteral("Ann"), true, 29358.0, 45000.0, red}), EntryOutcome::Stored);
    QCOMPARE(enterPerson(state, {QStringLiteral("Bob"), true, 30000.0, 45001.0, blue}), EntryOutcome::Stored);
    QCOMPARE(state.personBirthDate, (std::array<double, personSlots>{29358.0, 30000.0, 0.0}));
    QCOMPARE(state.personReportDate, (std::array<double, personSlots>{45000.0, 45001.0, 0.0}));
    // Slot 2 keeps its zero defaults after two stores.
    QCOMPARE(state.personColor, (std::array<qint32, personSlots>{red, blue, 0}));
}

QTEST_GUILESS_MAIN(TestPersonEntry)
#include "tst_personentry.moc"

/*
 * Checks SharedState on its own, with no window. A fresh state is all zero. startPass opens a pass
 * for two persons and frees every colour slot while keeping names already there. storePerson fills
 * slots 0 and 1 and refuses a third, and recordUsedColor keeps at most three colours. clearPersons
 * empties the person slots and frees the colour slots, but leaves the counts, the current view and
 * the compatibility numbers. Each test builds its own state, so the tests need no order among
 * them.
 */
#include "state/modbiorhythm.h"

#include <QTest>

using namespace modBiorhythm;

class TestSharedState : public QObject
{
    Q_OBJECT

private slots:
    void startsAtZero();
    void passFreesEveryColor();
    void personsFillSlotsZeroAndOne();
    void colorListHoldsThree();
    void clearingForgetsPersonsOnly();

private:
    // Compares every colour slot with freeColorSlot; a failed QCOMPARE returns only from this
    // helper, so the caller runs on, with the test already marked failed.
    static void verifyAllColorsFree(const SharedState &state);
};

void TestSharedState::verifyAllColorsFree(const SharedState &state)
{
    for (qint32 color : state.usedColor)
        QCOMPARE(color, freeColorSlot);
}

void TestSharedState::startsAtZero()
{
    // Default-constructed, with no pass started.
    const SharedState state;
    QCOMPARE(state.personCount, 0);
    QCOMPARE(state.personsToEnter, 0);
    QCOMPARE(state.usedColorCount, 0);
    QCOMPARE(state.currentView, QString());
    for (int slot = 0; slot < personSlots; ++slot) {
        QCOMPARE(state.personName[slot], QString());
        QCOMPARE(state.personBirthDate[slot], 0.0);
        QCOMPARE(state.personReportDate[slot], 0.0);
        QCOMPARE(state.personColor[slot], 0);
        // Before any pass every colour slot holds 0; freeing the slots to freeColorSlot is left to
        // startPass.
        QCOMPARE(state.usedColor[slot], 0);
    }
}

void TestSharedState::passFreesEveryColor()
{
    SharedState state;
    state.personName[0] = QStringLiteral("kept");
    // Sets up the end of an earlier pass: three colours recorded and nobody left to enter.
    state.usedColor = {1, 2, 3};
    state.usedColorCount = 3;
    state.personsToEnter = 0;

    state.startPass();

    QCOMPARE(state.personCount, 2);
    QCOMPARE(state.personsToEnter, 2);
    QCOMPARE(state.usedColorCount, 0);
    verifyAllColorsFree(state);
    // startPass resets counts and colours but keeps the names already entered.
    QCOMPARE(state.personName[0], QStringLiteral("kept"));
}

void TestSharedState::personsFillSlotsZeroAndOne()
{
    SharedState state;
    state.startPass();
    QCOMPARE(state.slotBeingEntered(), 0);

    QVERIFY(state.storePerson(QStringLiteral("Ann"), 100.0, 200.0, 0x0000FF));
    QCOMPARE(state.personsToEnter, 1);
    QCOMPARE(state.slotBeingEntered(), 1);
    QVERIFY(state.storePerson(QStringLiteral("Bob"), 101.0, 201.0, 0x00FF00));
    QCOMPARE(state.personsToEnter, 0);

    // A third store with personsToEnter already 0 returns false and leaves the count at 0, not -1.
    QVERIFY(!state.storePerson(QStringLiteral("Cid"), 102.0, 202.0, 0xFF0000));
    QCOMPARE(state.personsToEnter, 0);

    QCOMPARE(state.personName[0], QStringLiteral("Ann"));
    QCOMPARE(state.personBirthDate[0], 100.0);
    QCOMPARE(state.personReportDate[0], 200.0);
    QCOMPARE(state.personColor[0], 0x0000FF);
    QCOMPARE(state.personName[1], QStringLiteral("Bob"));
    QCOMPARE(state.personColor[1], 0x00FF00);
    // Slot 2 is spare: no person ever lands there.
    QCOMPARE(state.personName[2], QString());
    QCOMPARE(state.personBirthDate[2], 0.0);
    QCOMPARE(state.personReportDate[2], 0.0);
    QCOMPARE(state.personColor[2], 0);
}

void TestSharedState::colorListHoldsThree()
{
    SharedState state;
    state.startPass();
    // Four colours into three slots: the fourth is dropped and the count stays at 3.
    for (qint32 color : {0x000001, 0x000002, 0x000003, 0x000004})
        state.recordUsedColor(color);
    QCOMPARE(state.usedColorCount, 3);
    QCOMPARE(state.usedColor, (std::array<qint32, 3>{0x000001, 0x000002, 0x000003}));
}

void TestSharedState::clearingForgetsPersonsOnly()
{
    SharedState state;
    state.startPass();
    state.recordUsedColor(0x123456);
    state.storePerson(QStringLiteral("Ann"), 100.0, 200.0, 0x123456);
    // Colour 0 counts as a second recorded colour, so usedColorCount is 2 before clearing.
    state.recordUsedColor(0);
    state.storePerson(QStringLiteral("Bob"), 101.0, 201.0, 0);
    state.currentView = QStringLiteral("Emotional");
    state.physicalCompat = 23;
    state.emotionalCompat = 43;
    state.intellectualCompat = 13;

    state.clearPersons();

    for (int slot = 0; slot < personSlots; ++slot) {
        QCOMPARE(state.personName[slot], QString());
        QCOMPARE(state.personBirthDate[slot], 0.0);
        QCOMPARE(state.personReportDate[slot], 0.0);
        QCOMPARE(state.personColor[slot], 0);
    }
    verifyAllColorsFree(state);
    // clearPersons changes no counts: personCount stays 2 from startPass, and usedColorCount stays
    // 2 even though every slot is now free.
    QCOMPARE(state.personCount, 2);
    QCOMPARE(state.personsToEnter, 0);
    QCOMPARE(state.usedColorCount, 2);
    QCOMPARE(state.currentView, QStringLiteral("Emotional"));
    QCOMPARE(state.physicalCompat, 23);
    QCOMPARE(state.emotionalCompat, 43);
    QCOMPARE(state.intellectualCompat, 13);
}

QTEST_GUILESS_MAIN(TestSharedState)
#include "tst_sharedstate.moc"

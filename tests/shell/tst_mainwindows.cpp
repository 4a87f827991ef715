#include "chartcanvas.h"
#include "frmatfirst.h"
#include "frmbio.h"
#include "mainwindows.h"
#include "modalwatcher.h"
#include "modbiorhythm.h"
#include "valuetypes.h"

#include <QApplication>
#include <QColorDialog>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class TestMainWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void viewResultOpensTheChart();
    void backOpensAFreshEntryWindow();

private:
    void enterPerson(frmAtFirst *entry, const QString &name, const QDate &birth, const QColor &color);
    void enterCouple(frmAtFirst *entry);

    ModalWatcher m_watcher;
};

void TestMainWindows::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestMainWindows::enterPerson(frmAtFirst *entry, const QString &name, const QDate &birth, const QColor &color)
{
    entry->findChild<QLineEdit *>(QStringLiteral("txtVisitorName"))->setText(name);
    entry->findChild<QDateEdit *>(QStringLiteral("dtpDob"))->setDate(birth);
    QTest::mouseClick(entry->findChild<QRadioButton *>(QStringLiteral("optMale")), Qt::LeftButton);
    m_watcher.dialogHandler = [color](QDialog *dialog) {
        qobject_cast<QColorDialog *>(dialog)->setCurrentColor(color);
        dialog->accept();
    };
    QTest::mouseClick(entry->findChild<QWidget *>(QStringLiteral("Picture1")), Qt::LeftButton);
    m_watcher.dialogHandler = nullptr;
    QTest::mouseClick(entry->findChild<QPushButton *>(QStringLiteral("cmdSubmit")), Qt::LeftButton);
}

void TestMainWindows::enterCouple(frmAtFirst *entry)
{
    enterPerson(entry, QStringLiteral("Ann"), QDate(1980, 5, 17), Qt::black);
    enterPerson(entry, QStringLiteral("Bob"), QDate(1980, 5, 17).addDays(100), Qt::red);
    QCOMPARE(m_watcher.takeTexts(), QStringList());
}

void TestMainWindows::viewResultOpensTheChart()
{
    modBiorhythm::SharedState state;
    MainWindows windows(state);
    windows.showEntry();
    QPointer<frmAtFirst> entry = windows.entry();
    QVERIFY(entry && entry->isVisible());
    enterCouple(entry);

    QTest::mouseClick(entry->findChild<QPushButton *>(QStringLiteral("cmdSave")), Qt::LeftButton);

    frmBio *chart = windows.chart();
    QVERIFY(chart && chart->isVisible());
    QTRY_VERIFY(!entry); // the entry window is unloaded
    QCOMPARE(chart->findChild<QLabel *>(QStringLiteral("lblPercentage(0)"))->text(),
             QStringLiteral("Physical Compatibility 23 %"));
    QCOMPARE(chart->findChild<QLabel *>(QStringLiteral("lblPercentage(1)"))->text(),
             QStringLiteral("Emotional Compatibility 43 %"));
    QCOMPARE(chart->findChild<QLabel *>(QStringLiteral("lblPercentage(2)"))->text(),
             QStringLiteral("Intellectual Compatibility 13 %"));
    QCOMPARE(chart->findChild<QLabel *>(QStringLiteral("lblName(1)"))->text(), QStringLiteral("Bob"));
    QCOMPARE(state.currentView, QStringLiteral("Physical"));
    QWidgetList shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown << widget;
    }
    QCOMPARE(shown, QWidgetList{chart});
    chart->close();
}

void TestMainWindows::backOpensAFreshEntryWindow()
{
    modBiorhythm::SharedState state;
    MainWindows windows(state);
    windows.showEntry();
    enterCouple(windows.entry());
    QTest::mouseClick(windows.entry()->findChild<QPushButton *>(QStringLiteral("cmdSave")), Qt::LeftButton);
    QPointer<frmBio> chart = windows.chart();
    QVERIFY(chart);

    chart->findChild<QPushButton *>(QStringLiteral("cmdBack"))->click();

    QTRY_VERIFY(!chart);
    frmAtFirst *entry = windows.entry();
    QVERIFY(entry && entry->isVisible());
    QCOMPARE(state.personsToEnter, 2);
    QCOMPARE(state.usedColor, (std::array<qint32, 3>{-1, -1, -1}));
    QCOMPARE(state.personName[0], QString());
    QCOMPARE(entry->findChild<QLabel *>(QStringLiteral("lblDisp2"))->text(),
             QStringLiteral("You have already entered the details for 0 Person(s)"));

    // The colours of the last pass, black included, are free again, and the
    // new chart shows only the new persons.
    enterPerson(entry, QStringLiteral("Cid"), QDate(1990, 1, 1), Qt::black);
    enterPerson(entry, QStringLiteral("Dee"), QDate(1991, 1, 1), Qt::red);
    QCOMPARE(m_watcher.takeTexts(), QStringList());
    QTest::mouseClick(entry->findChild<QPushButton *>(QStringLiteral("cmdSave")), Qt::LeftButton);
    QVERIFY(windows.chart());
    QCOMPARE(windows.chart()->findChild<QLabel *>(QStringLiteral("lblName(0)"))->text(), QStringLiteral("Cid"));
    QCOMPARE(windows.chart()->findChild<QLabel *>(QStringLiteral("lblName(1)"))->text(), QStringLiteral("Dee"));
    windows.chart()->close();
}

QTEST_MAIN(TestMainWindows)
#include "tst_mainwindows.moc"

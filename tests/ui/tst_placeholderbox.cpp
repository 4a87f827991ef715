// A box shows its hint as its text until it is used, and a screen reader
// hears the box take the focus before the hint goes.

#include "support/accessibleevents.h"
#include "support/platformtraits.h"
#include "ui/placeholderbox.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

const QString hint = QStringLiteral("Your Name");

// A window with the box and a button to move the focus to.
class BoxWindow : public QWidget
{
public:
    BoxWindow()
        : box(new PlaceholderLineEdit(hint, this))
        , button(new QPushButton(QStringLiteral("Other"), this))
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(box);
        layout->addWidget(button);
        show();
        setActiveWindowForTest(this);
        button->setFocus();
    }

    PlaceholderLineEdit *const box;
    QPushButton *const button;
};

} // namespace

class TestPlaceholderBox : public QObject
{
    Q_OBJECT

private slots:
    void focusEmptiesLeavingRestores_data();
    void focusEmptiesLeavingRestores();
    void keyTypedAtOnceLandsInAnEmptyBox();
    void leftAtOnceTheHintStays();
    void screenReaderHearsTheFocusBeforeTheChange();
};

void TestPlaceholderBox::focusEmptiesLeavingRestores_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("left");
    QTest::newRow("the hint") << hint << QString() << hint;
    QTest::newRow("the hint between blanks") << QStringLiteral("  Your Name ") << QString() << hint;
    QTest::newRow("other text") << QStringLiteral("Bob") << QStringLiteral("Bob") << QStringLiteral("Bob");
    QTest::newRow("the hint in other letters") << QStringLiteral("your name") << QStringLiteral("your name")
                                               << QStringLiteral("your name");
    QTest::newRow("blanks only") << QStringLiteral("   ") << QStringLiteral("   ") << hint;
    QTest::newRow("a tab is not a blank") << QStringLiteral("\tYour Name") << QStringLiteral("\tYour Name")
                                          << QStringLiteral("\tYour Name");
}

void TestPlaceholderBox::focusEmptiesLeavingRestores()
{
    QFETCH(QString, held);
    QFETCH(QString, focused);
    QFETCH(QString, left);
    BoxWindow window;
    QCOMPARE(window.box->text(), hint);
    QCOMPARE(window.box->accessibleName(), hint);
    window.box->setText(held);
    window.box->setFocus();
    QTest::qWait(0);
    QCOMPARE(window.box->text(), focused);
    window.button->setFocus();
    QCOMPARE(window.box->text(), left);
}

// Typed the moment the box takes the focus, before the hint has gone.
void TestPlaceholderBox::keyTypedAtOnceLandsInAnEmptyBox()
{
    BoxWindow window;
    window.box->setFocus();
    QTest::keyClicks(window.box, QStringLiteral("Ann"));
    QCOMPARE(window.box->text(), QStringLiteral("Ann"));
    QTest::qWait(0);
    QCOMPARE(window.box->text(), QStringLiteral("Ann"));
}

// Tabbed through: the box never held the focus long enough to be used, and
// keeps its hint.
void TestPlaceholderBox::leftAtOnceTheHintStays()
{
    BoxWindow window;
    window.box->setFocus();
    window.button->setFocus();
    QTest::qWait(0);
    QCOMPARE(window.box->text(), hint);
}

void TestPlaceholderBox::screenReaderHearsTheFocusBeforeTheChange()
{
    AccessibleEvents events;
    BoxWindow window;
    window.box->setFocus();
    QTRY_COMPARE(window.box->text(), QString());
    const QList<QAccessible::Event> told = events.told(window.box);
    QVERIFY(told.contains(QAccessible::TextRemoved));
    QVERIFY2(told.indexOf(QAccessible::Focus) >= 0
                 && told.indexOf(QAccessible::Focus) < told.indexOf(QAccessible::TextRemoved),
             "the hint went before the box was said to have the focus");
}

QTEST_MAIN(TestPlaceholderBox)
#include "tst_placeholderbox.moc"

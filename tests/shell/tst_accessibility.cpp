// Every control says what it is to assistive technology: its caption, or its
// role where it has none.

#include "chart/frmbio.h"
#include "entry/frmatfirst.h"
#include "shell/frmabout.h"
#include "shell/frmnagscreen2.h"
#include "state/modbiorhythm.h"
#include "support/modalwatcher.h"
#include "support/samplepersons.h"

#include <QAccessible>
#include <QColorDialog>
#include <QTest>

namespace {

QString accessibleText(QObject *object, QAccessible::Text which)
{
    // Yields an empty text when Qt gives no accessible interface for the object, so a control that
    // is missing or has no interface fails the comparison instead of being dereferenced.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(which) : QString();
}

// The window's own controls (named after their design) that are shown, or
// reachable from the keyboard, without an accessible name.
QStringList unnamedControls(QWidget *window)
{
    QStringList unnamed;
    // findChildren searches recursively, so controls nested inside frames or scroll areas are
    // checked as well as direct children.
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QString name = control->objectName();
        // Skips controls with no object name, Qt's own internal widgets (the qt_ prefix), and
        // controls hidden within this window.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !control->isVisibleTo(window))
            continue;
        if (control->inherits("QMenu") || control->inherits("QMenuBar"))
            continue; // their entries carry the captions
        // Trimming makes a name of only spaces count as missing.
        if (accessibleText(control, QAccessible::Name).trimmed().isEmpty())
            unnamed << name;
    }
    return unnamed;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyControlIsNamed();
    void swatchesSayTheirColour();
    void chartIsDescribed();
};

void TestAccessibility::initTestCase()
{
    // A fixed US English locale keeps the dates in the chart's description in the 3/15/2023 form
    // compared below, whatever the machine's locale is.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestAccessibility::everyControlIsNamed()
{
    modBiorhythm::SharedState state;
    frmAtFirst entry(state);
    entry.show();
    QCOMPARE(unnamedControls(&entry), QStringList());
    QCOMPARE(accessibleText(entry.findChild<QWidget *>(QStringLiteral("txtVisitorName")), QAccessible::Name),
             QStringLiteral("Person's Name"));
    QCOMPARE(accessibleText(entry.findChild<QWidget *>(QStringLiteral("dtpDob")), QAccessible::Name),
             QStringLiteral("Date of Birth"));
    QCOMPARE(accessibleText(entry.findChild<QWidget *>(QStringLiteral("cmdSubmit")), QAccessible::Name),
             QStringLiteral("Next"));

    // The chart needs persons to show; its legend and description below expect the sample persons
    // Ann and Bob.
    enterSamplePersons(state);
    frmBio chart(state);
    chart.show();
    QCOMPARE(unnamedControls(&chart), QStringList());

    frmAbout about;
    about.show();
    QCOMPARE(unnamedControls(&about), QStringList());

    frmNagScreen2 exitWindow;
    exitWindow.show();
    QCOMPARE(unnamedControls(&exitWindow), QStringList());
    // The exit window itself, not only its controls, reports the Window role.
    QCOMPARE(QAccessible::queryAccessibleInterface(&exitWindow)->role(), QAccessible::Window);
    QCOMPARE(accessibleText(exitWindow.findChild<QWidget *>(QStringLiteral("txtFriendEmail")), QAccessible::Name),
             QStringLiteral("Friend's Email Address"));
}

void TestAccessibility::swatchesSayTheirColour()
{
    // The watcher must exist before the swatch is clicked, because the colour dialog the click
    // opens is modal and only the handler answers it.
    ModalWatcher watcher;
    modBiorhythm::SharedState state;
    frmAtFirst entry(state);
    entry.show();
    QWidget *swatch = entry.findChild<QWidget *>(QStringLiteral("Picture1"));
    // Before any choice, the name gives the swatch's default colour as a hex code.
    QCOMPARE(accessibleText(swatch, QAccessible::Name), QStringLiteral("Color #FFC706"));
    // The handler picks 0x123456 and accepts the dialog, so the swatch's name must then follow the
    // chosen colour.
    watcher.dialogHandler = [](QDialog *dialog) {
        qobject_cast<QColorDialog *>(dialog)->setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog->accept();
    };
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCOMPARE(accessibleText(swatch, QAccessible::Name), QStringLiteral("Color #123456"));

    enterSamplePersons(state);
    // The chart is never shown here: the legend's accessible names exist without showing the
    // window.
    frmBio chart(state);
    // In the legend each swatch is its colour, beside its person's name.
    QCOMPARE(accessibleText(chart.findChild<QWidget *>(QStringLiteral("Picture1(0)")), QAccessible::Name),
             QStringLiteral("Color #C00000"));
    QCOMPARE(accessibleText(chart.findChild<QWidget *>(QStringLiteral("lblName(0)")), QAccessible::Name),
             QStringLiteral("Ann"));
    QCOMPARE(accessibleText(chart.findChild<QWidget *>(QStringLiteral("Picture1(1)")), QAccessible::Name),
             QStringLiteral("Color #0060C0"));
}

void TestAccessibility::chartIsDescribed()
{
    modBiorhythm::SharedState state;
    enterSamplePersons(state);
    frmBio chart(state);
    chart.show();
    QWidget *canvas = chart.findChild<QWidget *>(QStringLiteral("picBiorhythm"));
    QCOMPARE(accessibleText(canvas, QAccessible::Name), QStringLiteral("Biorhythm chart"));
    // The description names the cycle, the date, and each person with their colour and percentage;
    // here Ann is at +57 % and Bob at -57 %.
    QCOMPARE(accessibleText(canvas, QAccessible::Description),
             QStringLiteral("Physical cycle around 3/15/2023: Ann in #C00000 at 57 %, Bob in #0060C0 at -57 %"));
    // Invoking the "click" slot by name presses the button without mouse events. Emotional
    // switches the cycle, and Next Day moves the date from 3/15 to 3/16, which changes both values
    // to -92 % and 92 %.
    chart.findChild<QWidget *>(QStringLiteral("cmdEmotional"))->metaObject()->invokeMethod(
        chart.findChild<QWidget *>(QStringLiteral("cmdEmotional")), "click");
    chart.findChild<QWidget *>(QStringLiteral("cmdNextDay"))->metaObject()->invokeMethod(
        chart.findChild<QWidget *>(QStringLiteral("cmdNextDay")), "click");
    QCOMPARE(accessibleText(canvas, QAccessible::Description),
             QStringLiteral("Emotional cycle around 3/16/2023: Ann in #C00000 at -92 %, Bob in #0060C0 at 92 %"));
}

// Runs each private slot as a test, in declared order.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

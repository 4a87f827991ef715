/*
 * Drives the entry window with Qt Test. Each test builds an EntryFixture, which shows a fresh
 * frmAtFirst over its own modBiorhythm::SharedState while a ModalWatcher answers and records every
 * message box and dialog. The test then clicks, types or presses access keys and compares widget
 * properties, the recorded messages and the shared state. Data-driven tests pair a _data slot that
 * adds columns and rows with a slot that fetches them. initTestCase fixes the default locale that
 * the date text comparisons depend on, and datesFitTheirPickers puts it back after each row it
 * changes.
 */
#include "entry/frmatfirst.h"
#include "state/modbiorhythm.h"
#include "state/textlimit.h"
#include "state/valuetypes.h"
#include "support/accessibleevents.h"
#include "support/children.h"
#include "support/layoutchecks.h"
#include "support/longtext.h"
#include "support/modalwatcher.h"
#include "support/platformtraits.h"
#include "support/twips.h"
#include "support/urlcatcher.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDateEdit>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <memory>
#include <tuple>

using modBiorhythm::fromColorValue;
using modBiorhythm::toColorValue;
using modBiorhythm::toDaySerial;

namespace {

// Expected message box texts; the refusal and limit tests compare them exactly against what the
// watcher recorded, so any change to the window's wording must be made here too.
const QString nameBlank = QStringLiteral("Name Cannot Be Blank");
const QString selectSex = QStringLiteral("Please Select Your Sex");
const QString anotherColor = QStringLiteral("Choose Another Color");
// The line break is part of the compared text, so the message box shows this as two lines.
const QString limitShown =
    QStringLiteral("You Reach The Limit Of Selecting Members\nYou Cannot Accept Further Member");
const QString selectOne = QStringLiteral("You Have To Select At Least 1 Person");

} // namespace


// One freshly loaded entry window over its own shared state, shown and
// active, with every modal dialog answered.
class EntryFixture
{
public:
    // Members are built in declaration order (state, watcher, window), so the watcher exists
    // before the window can open any dialog. They are destroyed in reverse, so the window goes
    // first.
    EntryFixture()
        : window(std::make_unique<frmAtFirst>(state))
    {
        // The window must be visible before it can be made active.
        window->show();
        activate();
    }

    // Access keys reach the active window only; a closed dialog does not
    // always hand the activation back on the offscreen platform.
    void activate()
    {
        // A failed activation only warns; a later key press that relies on it then fails its own
        // check instead.
        if (!activateForTest(window.get()))
            qWarning("the entry window did not become active");
    }

    // A button's access key presses it down and clicks it a moment later.
    void pressAccessKey(Qt::Key key)
    {
        // Activation comes first because Alt+key access keys are only delivered to the active
        // window, and an earlier dialog may have taken it away.
        activate();
        // The key is the letter marked with & in a caption; "&Next", for example, is reached with
        // Alt+N.
        QTest::keyClick(window.get(), key, Qt::AltModifier);
        const auto buttons = window->findChildren<QAbstractButton *>();
        // The list of buttons is taken once. qWaitFor polls until none of them is down or its
        // default timeout ends, so the click that follows the access key has happened before the
        // caller checks its effects.
        const bool released = QTest::qWaitFor([&buttons] {
            return std::none_of(buttons.begin(), buttons.end(), [](QAbstractButton *b) { return b->isDown(); });
        });
        if (!released)
            qWarning("a button stayed down");
    }

    // Finds a child of the window by object name through childNamed, typed as T; the named
    // accessors below are built on it.
    template <typename T = QWidget>
    T *get(const char *name) const
    {
        return childNamed<T>(window.get(), name);
    }

    QLineEdit *name() const { return get<QLineEdit>("txtVisitorName"); }
    QPushButton *next() const { return get<QPushButton>("cmdSubmit"); }
    QPushButton *viewResult() const { return get<QPushButton>("cmdSave"); }
    QWidget *swatch() const { return get("Picture1"); }
    // Reads the swatch's Window palette colour and converts it with toColorValue, so it can be
    // compared with the colour values kept in the shared state.
    qint32 swatchColor() const { return toColorValue(swatch()->palette().color(QPalette::Window)); }

    // Opens the colour chooser and closes it with OK on the colour, or with
    // Cancel when the colour is invalid.
    void chooseColor(const QColor &color)
    {
        // The handler is set before the click because the chooser is modal and is answered while
        // the click is still being handled. The colour is captured by value.
        watcher.dialogHandler = [color](QDialog *dialog) {
            auto *chooser = qobject_cast<QColorDialog *>(dialog);
            // Any other dialog, or an invalid colour, is cancelled; chooseColor(QColor()) is
            // therefore a Cancel on the chooser.
            if (chooser && color.isValid()) {
                chooser->setCurrentColor(color);
                chooser->accept();
            } else {
                dialog->reject();
            }
        };
        // A left click on the swatch opens the chooser; colorChooser also checks the keyboard
        // route.
        QTest::mouseClick(swatch(), Qt::LeftButton);
        // The handler is cleared so that later dialogs are not answered with this colour.
        watcher.dialogHandler = nullptr;
    }

    void typeName(const QString &text)
    {
        name()->setFocus();
        // Selecting everything first makes the typed text replace the box's content instead of
        // adding to it.
        name()->selectAll();
        // Each character arrives as its own key event, as if typed.
        QTest::keyClicks(name(), text);
    }

    // sex is the object name of a radio button, or null to leave the sex unchosen. An invalid
    // colour leaves the swatch as it is. "&Next" is always clicked at the end, so a refusal shows
    // up in the watcher.
    void enterPerson(const QString &personName, const char *sex, const QColor &color = QColor())
    {
        typeName(personName);
        // A null sex skips the click; the refusal rows with an empty sex column pass null.
        if (sex)
            QTest::mouseClick(get(sex), Qt::LeftButton);
        if (color.isValid())
            chooseColor(color);
        QTest::mouseClick(next(), Qt::LeftButton);
    }

    QString text(const char *label) const { return get<QLabel>(label)->text(); }

    // The control the user sees and clicks at the place of "&Next".
    QWidget *buttonOnTop() const
    {
        // childAt returns the control that is uppermost at that point. "&Next" and "&View Result"
        // share one rectangle, so this tells which of the two covers the other.
        QWidget *client = window->centralWidget();
        return client->childAt(next()->geometry().center());
    }

    // Declared before window so that the window is constructed over an existing state and
    // destroyed before it.
    modBiorhythm::SharedState state;
    ModalWatcher watcher;
    std::unique_ptr<frmAtFirst> window;
};

// Qt Test runs the private slots in their declaration order, with initTestCase before all the
// others.
class TestEntryWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void controlPlaces_data();
    void controlPlaces();
    void captions_data();
    void captions();
    void window();
    void captionsFitTheirControls();
    void datesFitTheirPickers_data();
    void datesFitTheirPickers();
    void menus();

    void loadStartsAPass();
    void refusals_data();
    void refusals();
    void twoPersons();
    void reportDatesPerPerson();
    void limitFromTheKeyboard();
    void colorChooser();
    void reloadResetsEverything();
    void namesAreTakenAsTyped_data();
    void namesAreTakenAsTyped();
    void longNames_data();
    void longNames();
    void viewResultComputesPercentages();

    void noTabStopIsOutOfSight();
    void screenReadersHearEachStep();
    void datesAreToldAsTheyChange_data();
    void datesAreToldAsTheyChange();
    void pickerTextForEverySpan();
    void hiddenButtons_data();
    void hiddenButtons();
    void backClosesTheWindow();
    void links_data();
    void links();
    void donateAccessKey();
};

void TestEntryWindow::initTestCase()
{
    // US English gives month/day/year date text, which loadStartsAPass compares and
    // datesAreToldAsTheyChange relies on when it counts the month as the first section.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestEntryWindow::controlPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    // Each row holds an object name and the designed rectangle as given by twips(); the test
    // compares the control's position and size with it.
    QTest::newRow("Label14") << "Label14" << twips(1110, 0, 4950, 435);
    QTest::newRow("Label6") << "Label6" << twips(240, 600, 6735, 375);
    QTest::newRow("txtVisitorName") << "txtVisitorName" << twips(1860, 2235, 4815, 285);
    QTest::newRow("dtpDob") << "dtpDob" << twips(1860, 2625, 1455, 375);
    QTest::newRow("Picture1") << "Picture1" << twips(5700, 2685, 975, 285);
    QTest::newRow("optMale") << "optMale" << twips(1860, 3120, 735, 255);
    QTest::newRow("optFemale") << "optFemale" << twips(2880, 3120, 975, 255);
    QTest::newRow("dtpReportDate") << "dtpReportDate" << twips(1860, 3480, 1455, 375);
    // This row and the next have the same rectangle: the two buttons overlap, and which one is on
    // top depends on the step.
    QTest::newRow("cmdSubmit") << "cmdSubmit" << twips(1800, 4100, 5150, 375);
    QTest::newRow("cmdSave") << "cmdSave" << twips(1800, 4100, 5150, 375);
    QTest::newRow("cmdShowBioRythm") << "cmdShowBioRythm" << twips(4440, 5760, 1935, 495);
    QTest::newRow("cmdBackToBio") << "cmdBackToBio" << twips(4440, 6360, 1935, 495);
    QTest::newRow("cmdSelectAll") << "cmdSelectAll" << twips(6600, 5760, 1935, 495);
    QTest::newRow("cmdDeselectAll") << "cmdDeselectAll" << twips(6600, 6360, 1935, 495);
    QTest::newRow("cmdSaveInfo") << "cmdSaveInfo" << twips(120, 6720, 2055, 315);
    QTest::newRow("cmdRecallInfo") << "cmdRecallInfo" << twips(120, 7170, 2055, 315);
    // The negative left edge places the frame partly outside the client area.
    QTest::newRow("fraFullBrand") << "fraFullBrand" << twips(-45, 4560, 7185, 855);
    QTest::newRow("lblCobrand") << "lblCobrand" << twips(120, 160, 6945, 615);
    QTest::newRow("lblFullBrand") << "lblFullBrand" << twips(120, 165, 6945, 615);
    // Labels that size themselves: only their top left corner is designed.
    QTest::newRow("lblDisp1") << "lblDisp1" << twips(240, 1290, 0, 0);
    QTest::newRow("lblDisp3") << "lblDisp3" << twips(240, 1575, 0, 0);
    QTest::newRow("lblDisp2") << "lblDisp2" << twips(240, 1845, 0, 0);
    QTest::newRow("lblVisitorName") << "lblVisitorName" << twips(240, 2280, 0, 0);
    QTest::newRow("lblDoB") << "lblDoB" << twips(240, 2715, 0, 0);
    QTest::newRow("lblChooseColor") << "lblChooseColor" << twips(4200, 2715, 0, 0);
    QTest::newRow("lblSex") << "lblSex" << twips(240, 3150, 0, 0);
    QTest::newRow("lblReportDate") << "lblReportDate" << twips(240, 3570, 0, 0);
}

void TestEntryWindow::controlPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    EntryFixture entry;
    QWidget *control = childNamed<QWidget>(entry.window.get(), name);
    // A zero-size row checks only the top left corner.
    if (place.size().isEmpty()) {
        QCOMPARE(control->pos(), place.topLeft());
        return;
    }
    QCOMPARE(control->pos(), place.topLeft());
    QCOMPARE(control->width(), place.width());
    // Wrapped labels may grow downwards to show every line in the system font.
    if (qobject_cast<QLabel *>(control) && qobject_cast<QLabel *>(control)->wordWrap())
        QVERIFY(control->height() >= place.height());
    else
        QCOMPARE(control->height(), place.height());
}

void TestEntryWindow::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // Captions are read through the "text" property, so labels and buttons are compared the same
    // way. The & that marks an access key stays in the compared text.
    QTest::newRow("Label6") << "Label6"
                            << "Enter your personal details here. You can also choose to save your personal "
                               "details by clicking on Save Information.";
    QTest::newRow("lblVisitorName") << "lblVisitorName" << "Person's Name";
    QTest::newRow("lblDoB") << "lblDoB" << "Date of Birth";
    QTest::newRow("lblChooseColor") << "lblChooseColor" << "Choose Color";
    QTest::newRow("lblSex") << "lblSex" << "Sex";
    QTest::newRow("lblReportDate") << "lblReportDate" << "Report Date";
    QTest::newRow("optMale") << "optMale" << "Male";
    QTest::newRow("optFemale") << "optFemale" << "Female";
    QTest::newRow("cmdSubmit") << "cmdSubmit" << "&Next";
    QTest::newRow("cmdSave") << "cmdSave" << "&View Result";
    QTest::newRow("cmdShowBioRythm") << "cmdShowBioRythm" << "Show &Bio Pie Chart";
    QTest::newRow("cmdBackToBio") << "cmdBackToBio" << "B&ack";
    QTest::newRow("cmdSelectAll") << "cmdSelectAll" << "&Select All";
    QTest::newRow("cmdDeselectAll") << "cmdDeselectAll" << "&Deselect All";
    QTest::newRow("cmdSaveInfo") << "cmdSaveInfo" << "&Save Information";
    QTest::newRow("cmdRecallInfo") << "cmdRecallInfo" << "&Recall Information";
    QTest::newRow("lblCobrand") << "lblCobrand"
                                << "Co-brand this software for your site.  Increase loyalty and traffic to your "
                                   "site. Put your site's name &  link here. See \"Help\" for details.    Click "
                                   "Here for more info on co-branding.";
    QTest::newRow("lblFullBrand") << "lblFullBrand"
                                  << "Home Business Opportunity. Start your own Internet business and make money "
                                     "online. Get this software fully branded for your website. Click here for "
                                     "more details.";
}

void TestEntryWindow::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    EntryFixture entry;
    QObject *control = childNamed<QObject>(entry.window.get(), name);
    // The "text" property must exist on every listed control; a missing one converts to an empty
    // string and fails the comparison.
    QCOMPARE(control->property("text").toString(), caption);
}

void TestEntryWindow::window()
{
    EntryFixture entry;
    frmAtFirst *window = entry.window.get();
    // The title is compared exactly.
    QCOMPARE(window->windowTitle(), QStringLiteral("Vorel Biorhythm Compatibility v1.20"));
    QCOMPARE(window->centralWidget()->size(), QSize(473, 362));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!window->windowIcon().isNull());

    // Renders the client area so a single pixel can be checked. The point at x 5, y 100 lies in
    // the left margin between the labels and must show the background colour.
    const QImage picture = window->centralWidget()->grab().toImage();
    QCOMPARE(picture.pixelColor(5, 100), QColor(0x40, 0x00, 0x00)); // left margin, between the labels
    const QFont font = window->centralWidget()->font();
    QCOMPARE(font.family(), QStringLiteral("Verdana"));
    // The font size is compared exactly, as a fractional point size.
    QCOMPARE(font.pointSizeF(), 8.25);

    // The centring check runs only where platformPlacesWindows holds; elsewhere the test ends
    // here.
    if (!platformPlacesWindows())
        return;
    const QRect screen = window->screen()->availableGeometry();
    // One pixel of slack allows for rounding when halving an odd width or height.
    QVERIFY(qAbs(window->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window->geometry().center().y() - screen.center().y()) <= 1);
}

void TestEntryWindow::captionsFitTheirControls()
{
    EntryFixture entry;
    QWidget *client = entry.window->centralWidget();
    // Comparing with an empty list makes a failure print the names of the labels that do not fit.
    QCOMPARE(labelsThatDoNotFit(client), QStringList());
    const auto buttons = client->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        QString shown = button->text();
        // The & is removed because it is not drawn; it only underlines the next letter.
        shown.remove(QLatin1Char('&'));
        const QFontMetrics metrics(button->font());
        // Radio buttons need room for the indicator plus the label spacing, and push buttons get a
        // flat 8 pixels. For example, with a 13-pixel indicator, 6 pixels of spacing and 40 pixels
        // of text, a radio button needs a width of at least 59.
        const int indicator = qobject_cast<QRadioButton *>(button)
            ? button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                + button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing)
            : 8;
        const bool fits = indicator + metrics.horizontalAdvance(shown) <= button->width();
        // The font's line height must also fit the button's height; the object name names the
        // failing button.
        QVERIFY2(fits && metrics.height() <= button->height(), qPrintable(button->objectName()));
    }
}

void TestEntryWindow::datesFitTheirPickers_data()
{
    QTest::addColumn<QString>("locale");
    // The locales cover different date orders, digit sets, scripts and right-to-left layouts.
    for (const char *name : {"en_US", "en_GB", "de_DE", "fr_FR", "bg_BG", "hu_HU", "ko_KR", "ja_JP", "zh_CN", "ar_EG",
                             "fa_IR", "he_IL", "th_TH"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// In every locale the pickers show the whole date: the widest of a year's
// dates fits the editor the style leaves inside the picker, and the picker
// stays clear of every other control.
void TestEntryWindow::datesFitTheirPickers()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    // The guard restores US English even when a failing check leaves the function early, so later
    // tests never run in this row's locale.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
    EntryFixture entry;
    for (const char *name : {"dtpDob", "dtpReportDate"}) {
        auto *picker = entry.get<QDateEdit>(name);
        // The picker's text is shown by the line edit inside it, and that is where the room is
        // measured.
        const QLineEdit *editor = picker->findChild<QLineEdit *>();
        // The editor's text starts two pixels in and ends two before its edge.
        const int room = editor->contentsRect().width() - editor->textMargins().left()
            - editor->textMargins().right() - 4;
        int widest = 0;
        QString widestText;
        // Every month has a 28th, so each of the twelve months of one year is shown and measured;
        // month names and digits differ in width, and the widest one decides.
        for (int month = 1; month <= 12; ++month) {
            picker->setDate(QDate(2008, month, 28));
            const int width = editor->fontMetrics().horizontalAdvance(editor->text());
            if (width > widest) {
                widest = width;
                widestText = editor->text();
            }
        }
        // The failure message gives the picker, the widest text and both widths.
        QVERIFY2(widest <= room, qPrintable(QStringLiteral("%1: \"%2\" takes %3 of %4 pixels")
                                                .arg(QLatin1String(name), widestText)
                                                .arg(widest)
                                                .arg(room)));
        // Only visible direct siblings are checked, so hidden controls that share the area do not
        // count.
        const auto others = picker->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (const QWidget *other : others) {
            if (other != picker && other->isVisible())
                QVERIFY2(!picker->geometry().intersects(other->geometry()), qPrintable(other->objectName()));
        }
    }
}

void TestEntryWindow::menus()
{
    EntryFixture entry;
    const QList<QAction *> bar = entry.window->menuBar()->actions();
    QStringList top;
    for (QAction *action : bar)
        top << action->text();
    QCOMPARE(top, (QStringList{"&File", "&Help", "&Donate"}));
    // "&Donate" is a plain action on the menu bar with no menu of its own; donateAccessKey checks
    // what it opens.
    QVERIFY(!bar[2]->menu());

    // Separators are listed as "-" so that their place in the menu is compared too.
    const auto itemsOf = [](QAction *menuAction) {
        QStringList items;
        for (QAction *action : menuAction->menu()->actions())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return items;
    };
    QCOMPARE(itemsOf(bar[0]), QStringList{"E&xit"});
    QCOMPARE(itemsOf(bar[1]), (QStringList{"&Online Help", "&Visit Us Online", "-", "Check for Software &Update",
                                           "-", "&About Software"}));
    // No action has a shortcut, so the menus are reached by their access keys only.
    for (QAction *action : entry.window->findChildren<QAction *>())
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));

    // The spy is attached before the trigger; one trigger must give exactly one aboutRequested.
    QSignalSpy about(entry.window.get(), &frmAtFirst::aboutRequested);
    entry.get<QAction>("mnuAbout")->trigger();
    QCOMPARE(about.size(), 1);
}

void TestEntryWindow::loadStartsAPass()
{
    EntryFixture entry;
    const auto &state = entry.state;
    // A fresh load starts a pass for two persons, with no colour used and all three colour slots
    // holding -1.
    QCOMPARE(state.personCount, 2);
    QCOMPARE(state.personsToEnter, 2);
    QCOMPARE(state.usedColorCount, 0);
    QCOMPARE(state.usedColor, (std::array<qint32, 3>{-1, -1, -1}));

    // The double space before COUPLE is part of the compared text.
    QCOMPARE(entry.text("lblDisp1"), QStringLiteral("You have chosen to enter details for a  COUPLE"));
    QCOMPARE(entry.text("lblDisp2"), QStringLiteral("You have already entered the details for 0 Person(s)"));
    QCOMPARE(entry.text("lblDisp3"), QStringLiteral("You are yet to enter the details for 2 Person(s)"));

    auto *dob = entry.get<QDateEdit>("dtpDob");
    auto *report = entry.get<QDateEdit>("dtpReportDate");
    QCOMPARE(dob->date(), QDate(2006, 12, 26));
    QCOMPARE(report->date(), QDate::currentDate());
    for (QDateEdit *picker : {dob, report}) {
        // Both pickers accept the same full range of dates.
        QCOMPARE(picker->minimumDate(), QDate(1601, 1, 1));
        QCOMPARE(picker->maximumDate(), QDate(9999, 12, 31));
    }
    // The text shows month/day/year because of the locale set in initTestCase.
    QCOMPARE(dob->text(), QStringLiteral("12/26/2006"));

    // The default swatch colour; this is the colour the first person gets when none is chosen.
    QCOMPARE(entry.swatchColor(), toColorValue(QColor(0xFF, 0xC7, 0x06)));
    QVERIFY(!entry.get<QRadioButton>("optMale")->isChecked());
    QVERIFY(!entry.get<QRadioButton>("optFemale")->isChecked());
    QVERIFY(entry.name()->text().isEmpty());
    QVERIFY(!entry.viewResult()->isEnabled());
    // Until every person has been entered, "&Next" covers "&View Result".
    QCOMPARE(entry.buttonOnTop(), entry.next());
    // The focus starts in the name box.
    QCOMPARE(QApplication::focusWidget(), entry.name());
}

void TestEntryWindow::refusals_data()
{
    // afterFirstPerson enters Ann first, so the second-person checks apply. newColor picks green,
    // which no one has used, or else leaves the swatch alone. focus is the object name that must
    // hold the focus after the message.
    QTest::addColumn<bool>("afterFirstPerson");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<bool>("newColor");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // With both the name and the sex missing, only the blank-name message comes, so the name is
    // checked first.
    QTest::newRow("empty name, no sex") << false << "" << "" << true << nameBlank << "txtVisitorName";
    QTest::newRow("no sex") << false << "Ann" << "" << true << selectSex << "optMale";
    QTest::newRow("empty name, second person") << true << "" << "optMale" << true << nameBlank
                                               << "txtVisitorName";
    // Ann is stored with the default swatch colour. Bob starts from her fields and keeps that
    // colour, so it is taken and the focus goes back to "&Next".
    QTest::newRow("colour taken") << true << "Bob" << "optMale" << false << anotherColor << "cmdSubmit";
}

// A refused person brings one message and leaves the state as it was.
void TestEntryWindow::refusals()
{
    QFETCH(bool, afterFirstPerson);
    QFETCH(QString, name);
    QFETCH(QString, sex);
    QFETCH(bool, newColor);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    EntryFixture entry;
    if (afterFirstPerson)
        entry.enterPerson(QStringLiteral("Ann"), "optFemale");
    // The first person must bring no message.
    QCOMPARE(entry.watcher.takeTexts(), QStringList());
    // A copy of the whole state, so the fields can be compared after the refusal.
    const modBiorhythm::SharedState before = entry.state;

    // The pointer from qPrintable lives until the end of this full expression, which covers the
    // whole enterPerson call.
    entry.enterPerson(name, sex.isEmpty() ? nullptr : qPrintable(sex), newColor ? QColor(Qt::green) : QColor());

    const auto seen = entry.watcher.messages;
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, message);
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QCOMPARE(seen[0].title, QStringLiteral("Vorel Biorhythm Compatibility"));
    QCOMPARE(seen[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(entry.window->focusWidget()->objectName(), focus);

    QCOMPARE(entry.state.personsToEnter, before.personsToEnter);
    QCOMPARE(entry.state.usedColor, before.usedColor);
    QCOMPARE(entry.state.usedColorCount, before.usedColorCount);
    QCOMPARE(entry.state.personName, before.personName);
    // The count of entered persons is unchanged by the refusal.
    QCOMPARE(entry.text("lblDisp2"), QStringLiteral("You have already entered the details for %1 Person(s)")
                                         .arg(afterFirstPerson ? 1 : 0));
}

void TestEntryWindow::twoPersons()
{
    EntryFixture entry;
    entry.get<QDateEdit>("dtpDob")->setDate(QDate(1970, 2, 3));
    // A name of three blanks is accepted and stored as typed, so only a fully empty name is
    // refused.
    entry.enterPerson(QStringLiteral("   "), "optMale");

    QCOMPARE(entry.watcher.takeTexts(), QStringList());
    QCOMPARE(entry.state.personName[0], QStringLiteral("   "));
    // Dates are stored as day serials made by toDaySerial.
    QCOMPARE(entry.state.personBirthDate[0], toDaySerial(QDate(1970, 2, 3)));
    QCOMPARE(entry.state.personReportDate[0], toDaySerial(QDate::currentDate()));
    QCOMPARE(entry.state.personColor[0], toColorValue(QColor(0xFF, 0xC7, 0x06)));
    QCOMPARE(entry.text("lblDisp2"), QStringLiteral("You have already entered the details for 1 Person(s)"));
    QCOMPARE(entry.text("lblDisp3"), QStringLiteral("You are yet to enter the details for 1 Person(s)"));
    QCOMPARE(entry.buttonOnTop(), entry.next());
    QVERIFY(!entry.viewResult()->isEnabled());

    // The second person starts from the first one's fields, but for the name.
    QVERIFY(entry.name()->text().isEmpty());
    QCOMPARE(entry.get<QDateEdit>("dtpDob")->date(), QDate(1970, 2, 3));
    QVERIFY(entry.get<QRadioButton>("optMale")->isChecked());
    QCOMPARE(entry.swatchColor(), toColorValue(QColor(0xFF, 0xC7, 0x06)));

    entry.enterPerson(QStringLiteral("Bea"), "optFemale", QColor(Qt::black));

    QCOMPARE(entry.watcher.takeTexts(), QStringList());
    QCOMPARE(entry.state.personName[1], QStringLiteral("Bea"));
    // Black is stored as colour value 0.
    QCOMPARE(entry.state.personColor[1], 0);
    QCOMPARE(entry.state.personsToEnter, 0);
    QCOMPARE(entry.state.usedColorCount, 2);
    // Slot 0 holds the first person's colour and slot 1 the black of the second; slot 2 stays free
    // at -1.
    QCOMPARE(entry.state.usedColor, (std::array<qint32, 3>{0x06C7FF, 0, -1}));
    // The third name slot stays empty in a two-person pass.
    QCOMPARE(entry.state.personName[2], QString());
    QCOMPARE(entry.text("lblDisp2"), QStringLiteral("You have already entered the details for 2 Person(s)"));
    QCOMPARE(entry.text("lblDisp3"), QStringLiteral("You are yet to enter the details for 0 Person(s)"));
    QVERIFY(entry.viewResult()->isEnabled());
    // Once both persons are in, "&View Result" covers "&Next".
    QCOMPARE(entry.buttonOnTop(), entry.viewResult());
}

void TestEntryWindow::reportDatesPerPerson()
{
    EntryFixture entry;
    auto *report = entry.get<QDateEdit>("dtpReportDate");
    // A leap day: the report date is kept for the next person.
    report->setDate(QDate(2020, 2, 29));
    entry.enterPerson(QStringLiteral("Ann"), "optFemale");
    QCOMPARE(report->date(), QDate(2020, 2, 29));
    report->setFocus();
    QTest::keyClick(report, Qt::Key_Up); // moves the month section: 3/29/2020
    entry.enterPerson(QStringLiteral("Bob"), "optMale", QColor(Qt::blue));

    QCOMPARE(entry.state.personReportDate[0], toDaySerial(QDate(2020, 2, 29)));
    QCOMPARE(entry.state.personReportDate[1], toDaySerial(report->date()));
    // The two persons keep separate report dates.
    QVERIFY(entry.state.personReportDate[1] != entry.state.personReportDate[0]);
}

void TestEntryWindow::limitFromTheKeyboard()
{
    EntryFixture entry;
    // Distinct colours, so neither person is refused for a taken colour.
    entry.enterPerson(QStringLiteral("Ann"), "optFemale", QColor(Qt::red));
    entry.enterPerson(QStringLiteral("Bob"), "optMale", QColor(Qt::blue));
    QCOMPARE(entry.watcher.takeTexts(), QStringList());
    const auto namesBefore = entry.state.personName;

    entry.typeName(QStringLiteral("Cid"));
    entry.chooseColor(QColor(Qt::yellow));
    // With "&View Result" on top, "&Next" is reached only through its access key.
    entry.pressAccessKey(Qt::Key_N);

    const auto seen = entry.watcher.messages;
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, limitShown);
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QCOMPARE(entry.state.personName, namesBefore);
    QCOMPARE(entry.state.personsToEnter, 0);
    // The refused third person's colour still takes the last slot, and the typed name stays in the
    // box.
    QCOMPARE(entry.state.usedColorCount, 3);
    QCOMPARE(entry.state.usedColor[2], toColorValue(Qt::yellow));
    QCOMPARE(entry.name()->text(), QStringLiteral("Cid"));

    // With every colour slot taken, the covered "&Next" still checks the
    // colour and still only reaches the limit.
    entry.watcher.messages.clear();
    // Cyan is unused, yet with no slot left it is not recorded and no colour message comes; the
    // limit message alone appears.
    entry.chooseColor(QColor(Qt::cyan));
    entry.pressAccessKey(Qt::Key_N);
    QCOMPARE(entry.watcher.takeTexts(), QStringList{limitShown});
    QCOMPARE(entry.state.usedColorCount, 3);
}

void TestEntryWindow::colorChooser()
{
    EntryFixture entry;
    entry.chooseColor(QColor()); // Cancel before any colour was chosen
    // Cancelling before any colour was chosen leaves the swatch reading 0, the value black gets,
    // not the default colour shown at load.
    QCOMPARE(entry.swatchColor(), 0);

    entry.chooseColor(QColor(0x12, 0x34, 0x56));
    QCOMPARE(entry.swatchColor(), toColorValue(QColor(0x12, 0x34, 0x56)));

    entry.chooseColor(QColor()); // Cancel keeps the colour last chosen
    QCOMPARE(entry.swatchColor(), toColorValue(QColor(0x12, 0x34, 0x56)));

    // The swatch also opens the chooser from the keyboard.
    bool opened = false;
    // The handler only records whether the dialog is the colour chooser, and cancels it either
    // way.
    entry.watcher.dialogHandler = [&opened](QDialog *dialog) {
        opened = qobject_cast<QColorDialog *>(dialog) != nullptr;
        dialog->reject();
    };
    entry.swatch()->setFocus();
    // Space on the focused swatch opens the chooser like a click.
    QTest::keyClick(entry.swatch(), Qt::Key_Space);
    QVERIFY(opened);
}

void TestEntryWindow::reloadResetsEverything()
{
    // One state shared by two windows in turn: the first fills it and is destroyed at the closing
    // brace, then the fixture loads a new window over a copy of it.
    modBiorhythm::SharedState state;
    {
        // The watcher answers any dialog opened during the first window's life.
        ModalWatcher watcher;
        frmAtFirst first(state);
        state.recordUsedColor(0);
        state.recordUsedColor(0x0000FF);
        state.storePerson(QStringLiteral("Ann"), 1.0, 2.0, 0);
        state.personsToEnter = 0;
    }
    // The persons are cleared, but the used colours and the count of persons to enter stay behind;
    // the new load must reset those itself.
    state.clearPersons();

    EntryFixture entry;
    entry.state = state;
    // The new window is built over the fixture's copied state; the assignment then destroys the
    // fixture's first window.
    entry.window = std::make_unique<frmAtFirst>(entry.state);
    // The replaced window is shown but not activated; the mouse clicks below do not need an active
    // window.
    entry.window->show();
    QCOMPARE(entry.state.personsToEnter, 2);
    QCOMPARE(entry.state.usedColorCount, 0);
    QCOMPARE(entry.state.usedColor, (std::array<qint32, 3>{-1, -1, -1}));
    QCOMPARE(entry.text("lblDisp3"), QStringLiteral("You are yet to enter the details for 2 Person(s)"));

    // Black was taken in the last pass and is free again.
    entry.chooseColor(QColor()); // black
    entry.enterPerson(QStringLiteral("Ann"), "optFemale");
    QCOMPARE(entry.watcher.takeTexts(), QStringList());
    // Black is accepted for the first person, with no taken-colour message.
    QCOMPARE(entry.state.personColor[0], 0);
}

void TestEntryWindow::namesAreTakenAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("10,000 characters") << QString(10000, QLatin1Char('x'));
    QTest::newRow("right to left") << QStringLiteral("\u05D3\u05E0\u05D4 \u0645\u0631\u064A\u0645");
    QTest::newRow("emoji") << QStringLiteral("Zo\u00EB \U0001F600\U0001F469\u200D\U0001F467");
    QTest::newRow("control characters") << QStringLiteral("a\tb\u0001c\u007F");
    QTest::newRow("blanks around") << QStringLiteral("  Ann  ");
}

void TestEntryWindow::namesAreTakenAsTyped()
{
    QFETCH(QString, name);
    EntryFixture entry;
    // setText puts the name into the box unchanged, without key events.
    entry.name()->setText(name);
    QTest::mouseClick(entry.get("optFemale"), Qt::LeftButton);
    QTest::mouseClick(entry.next(), Qt::LeftButton);
    QCOMPARE(entry.watcher.takeTexts(), QStringList());
    // The name is stored exactly as given: blanks, control characters and all.
    QCOMPARE(entry.state.personName[0], name);
}

void TestEntryWindow::longNames_data()
{
    // before is set with setText, pasted goes through the clipboard and Ctrl+V, typed is sent as
    // key events, stored is what must end up stored, and cut tells whether the limit message must
    // appear.
    QTest::addColumn<QString>("before"); // in the box
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed"); // a key event a character
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("cut");

    const int limit = textLimit::maxLength;
    const QString plain(limit, QLatin1Char('n'));
    const QString mixed = mixedScripts(limit);
    const QString huge = mixedScripts(1048576);
    QTest::newRow("pasted at the limit") << QString() << plain << QString() << plain << false;
    QTest::newRow("pasted at the limit, mixed scripts") << QString() << mixed << QString() << mixed << false;
    // Of a million plain characters, exactly the first limit of them are kept.
    QTest::newRow("a million pasted") << QString() << QString(1048576, QLatin1Char('n')) << QString() << plain
                                      << true;
    QTest::newRow("a million pasted, mixed scripts")
        << QString() << huge << QString() << textLimit::fittingStart(huge, limit) << true;
    QTest::newRow("typed up to the limit, mixed scripts")
        << mixed.chopped(1) << QString() << mixed.right(1) << mixed << false;
    QTest::newRow("typed beyond the limit, mixed scripts")
        << mixed.chopped(1) << QString() << QStringLiteral("\u05E9\u05DC") << mixed.chopped(1) + QStringLiteral("\u05E9")
        << true;
}

// A name is taken up to the limit; beyond it the box keeps what fits and says
// so once, and nothing else changes until "&Next" stores what the box holds.
void TestEntryWindow::longNames()
{
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, cut);
    // The test is skipped where the clipboard cannot be used in tests.
    if (!clipboardUsableInTests())
        QSKIP("the clipboard's text would outlive the test here (Qt's Wayland plugin, sanitizer build)");
    EntryFixture entry;
    entry.enterPerson(QStringLiteral("Ann"), "optFemale");
    // Gathers the stored fields so that one comparison shows the limit in the box left the state
    // untouched.
    const auto fields = [](const modBiorhythm::SharedState &s) {
        return std::make_tuple(s.personCount, s.personsToEnter, s.personName, s.personBirthDate,
                               s.personReportDate, s.personColor, s.usedColor, s.usedColorCount);
    };
    const auto stateBefore = fields(entry.state);
    entry.name()->setFocus();
    entry.name()->setText(before);
    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(entry.name(), Qt::Key_V, Qt::ControlModifier);
    }
    for (const QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, entry.name(), Qt::Key_unknown, QString(c), Qt::NoModifier);

    if (cut) {
        // QTRY_COMPARE polls, so a message that comes after the key event has returned is still
        // seen.
        QTRY_COMPARE(entry.watcher.messages.size(), 1);
        const ModalWatcher::Message message = entry.watcher.messages.takeFirst();
        QCOMPARE(message.text, QStringLiteral("Text Cannot Be Longer Than 32767 Characters\nThe Rest Was Left Out"));
        QCOMPARE(message.icon, QMessageBox::Critical);
    }
    // No other message may follow the limit message.
    QCOMPARE(entry.watcher.takeTexts(), QStringList());
    QVERIFY(fields(entry.state) == stateBefore);
    // The length is compared on its own first, so a mismatch is reported as two sizes rather than
    // as two huge strings.
    QCOMPARE(entry.name()->text().size(), stored.size());

    QTest::mouseClick(entry.get("optMale"), Qt::LeftButton);
    // Blue is unused, since Ann kept the default colour, so this second person is accepted.
    entry.chooseColor(Qt::blue);
    QTest::mouseClick(entry.next(), Qt::LeftButton);
    QCOMPARE(entry.watcher.takeTexts(), QStringList());
    QCOMPARE(entry.state.personName[1].size(), stored.size());
    QCOMPARE(entry.state.personName[1], stored);
}

void TestEntryWindow::viewResultComputesPercentages()
{
    EntryFixture entry;
    auto *dob = entry.get<QDateEdit>("dtpDob");
    dob->setDate(QDate(1980, 5, 17));
    entry.enterPerson(QStringLiteral("Ann"), "optFemale");
    // The second birth date is 100 days after the first; the expected percentages follow from that
    // gap.
    dob->setDate(QDate(1980, 5, 17).addDays(100));
    entry.enterPerson(QStringLiteral("Bob"), "optMale", QColor(Qt::blue));

    // The spy is attached before the press. The signal's first argument carries the three result
    // lines.
    QSignalSpy computed(entry.window.get(), &frmAtFirst::resultComputed);
    // Alt+V for "&View Result".
    entry.pressAccessKey(Qt::Key_V);
    QCOMPARE(computed.size(), 1);
    QCOMPARE(computed[0][0].toStringList(),
             (QStringList{"Physical Compatibility 23 %", "Emotional Compatibility 43 %",
                          "Intellectual Compatibility 13 %"}));
    QCOMPARE(entry.state.physicalCompat, 23);
    QCOMPARE(entry.state.emotionalCompat, 43);
    QCOMPARE(entry.state.intellectualCompat, 13);
}

// The Tab key stops only on what is seen: never on the buttons below the
// client area, nor on "&Next" once "&View Result" covers it, which takes the
// focus as it comes to the front.
void TestEntryWindow::noTabStopIsOutOfSight()
{
    EntryFixture entry;
    // The two option buttons are one stop, whichever of them it is.
    const auto stops = [&entry] {
        QSet<QString> seen;
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString name = QApplication::focusWidget()->objectName();
            seen << (name.startsWith(QLatin1String("opt")) ? QStringLiteral("option") : name);
        }
        return seen;
    };
    const QSet<QString> shown{"txtVisitorName", "dtpDob",    "Picture1",    "option",
                              "dtpReportDate",  "cmdSubmit", "lblFullBrand"};
    // The walk starts from "&Next".
    entry.next()->setFocus();
    QCOMPARE(stops(), shown);

    entry.enterPerson(QStringLiteral("Ann"), "optFemale", QColor(Qt::red));
    // "&Next" holds the focus when the second person is entered, so the focus must move to "&View
    // Result" as it comes to the front.
    entry.next()->setFocus();
    entry.enterPerson(QStringLiteral("Bob"), "optMale", QColor(Qt::blue));
    QCOMPARE(entry.window->focusWidget(), entry.viewResult());
    // The colour dialogs may have left the window inactive, and Tab needs an active window.
    entry.activate();
    const QSet<QString> ready{"txtVisitorName", "dtpDob", "Picture1", "option", "dtpReportDate", "cmdSave", "lblFullBrand"};
    QCOMPARE(stops(), ready);
}

// What a step changes away from the focus is said to a screen reader: each
// person entered, as a notification that shows for the moment it is said.
void TestEntryWindow::screenReadersHearEachStep()
{
    // The event recorder is created before the window, so events from the load are also seen.
    AccessibleEvents events;
    EntryFixture entry;
    entry.enterPerson(QStringLiteral("Ann"), "optFemale", QColor(Qt::red));
    entry.enterPerson(QStringLiteral("Bob"), "optMale", QColor(Qt::blue));
    QCOMPARE(events.notifications(),
             (QStringList{"You have already entered the details for 1 Person(s). "
                          "You are yet to enter the details for 1 Person(s).",
                          "You have already entered the details for 2 Person(s). "
                          "You are yet to enter the details for 0 Person(s)."}));
    // A refused person is said by its message alone.
    entry.enterPerson(QString(), "optMale", QColor(Qt::green));
    // A refused person adds no notification; the count stays at the two from the accepted persons.
    QCOMPARE(events.notifications().size(), 2);
}

void TestEntryWindow::datesAreToldAsTheyChange_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QDate>("date");
    // The month comes first here (12/26/2006).
    QTest::newRow("an arrow") << "<Down>" << QDate(2006, 11, 26);
    // A digit typed into the selected month section replaces the month.
    QTest::newRow("typed digits") << "3" << QDate(2006, 3, 26);
}

// A screen reader hears a picker's new date whichever way it came: the
// picker tells of a new value, the date's day number, at each change.
void TestEntryWindow::datesAreToldAsTheyChange()
{
    QFETCH(QString, keys);
    QFETCH(QDate, date);
    AccessibleEvents events;
    EntryFixture entry;
    auto *picker = entry.get<QDateEdit>("dtpDob");
    picker->setFocus();
    // Both the arrow and the digits act on the selected month section.
    picker->setSelectedSection(QDateTimeEdit::MonthSection);
    if (keys == QLatin1String("<Down>"))
        QTest::keyClick(picker, Qt::Key_Down);
    else
        QTest::keyClicks(picker, keys);
    QCOMPARE(picker->date(), date);
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(picker);
    QVERIFY(reader && reader->valueInterface());
    // The accessible value is the date's Julian day number, as a double.
    QCOMPARE(reader->valueInterface()->currentValue().toDouble(), double(date.toJulianDay()));
    QCOMPARE(reader->text(QAccessible::Value), picker->text());
    // Typed into, so read anew at each change (a screen reader may keep the
    // text of what cannot be edited).
    QVERIFY(reader->state().editable);
    // The new value must also have been sent as an accessibility value-change event for the
    // picker.
    QVERIFY(events.values(picker).contains(double(date.toJulianDay())));
    // The calendar is made only when it is dropped down.
    QVERIFY(!picker->findChild<QWidget *>(QStringLiteral("qt_datetimedit_calendar")));
}

// A screen reader reads the picker's date by spans (a character, a word, a
// line); every span, to the end as well (-1), is the date's own text.
void TestEntryWindow::pickerTextForEverySpan()
{
    EntryFixture entry;
    auto *picker = entry.get<QDateEdit>("dtpDob");
    picker->setDate(QDate(1980, 5, 17));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(picker)->textInterface();
    QVERIFY(text);
    const QString shown = picker->text();
    // The accessible character count matches the shown text's length.
    QCOMPARE(text->characterCount(), int(shown.size()));
    // start runs up to the length, so the empty rest at the end is also checked.
    for (int start = 0; start <= shown.size(); ++start) {
        QCOMPARE(text->text(start, -1), shown.mid(start));
        // Every pair of ends is checked, empty spans included.
        for (int end = start; end <= shown.size(); ++end)
            QCOMPARE(text->text(start, end), shown.mid(start, end - start));
    }
}

void TestEntryWindow::hiddenButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("messages");
    // Of the three hidden buttons, only the pie chart button brings a message, in every state.
    QTest::newRow("Alt+B") << "cmdShowBioRythm" << int(Qt::Key_B) << QStringList{selectOne};
    QTest::newRow("Alt+S") << "cmdSelectAll" << int(Qt::Key_S) << QStringList();
    QTest::newRow("Alt+R") << "cmdRecallInfo" << int(Qt::Key_R) << QStringList();
}

// The hidden buttons act the same in every state of the wizard.
void TestEntryWindow::hiddenButtons()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QStringList, messages);

    EntryFixture entry;
    // The checks run with zero, one and two persons entered; red and blue keep both persons from
    // being refused.
    for (int entered = 0; entered <= 2; ++entered) {
        if (entered > 0)
            entry.enterPerson(QStringLiteral("P%1").arg(entered), "optMale",
                              entered == 1 ? QColor(Qt::red) : QColor(Qt::blue));
        // The messages from entering a person are dropped, so only those from the press are
        // compared.
        entry.watcher.messages.clear();
        const modBiorhythm::SharedState before = entry.state;
        // A new spy each pass counts only this pass's click.
        QSignalSpy clicked(entry.get<QPushButton>(qPrintable(button)), &QPushButton::clicked);

        entry.pressAccessKey(Qt::Key(key));

        QCOMPARE(clicked.size(), 1);
        // The hidden button is clicked without taking the focus.
        QVERIFY(QApplication::focusWidget() != entry.get(qPrintable(button)));
        QCOMPARE(entry.watcher.takeTexts(), messages);
        QVERIFY(entry.window->isVisible());
        QCOMPARE(entry.state.personsToEnter, before.personsToEnter);
        QCOMPARE(entry.state.usedColor, before.usedColor);
        QCOMPARE(entry.state.personName, before.personName);
    }
}

void TestEntryWindow::backClosesTheWindow()
{
    // Both ways are tried, each on a fresh window: Alt+A for "B&ack" and the Exit menu action.
    for (const bool fromMenu : {false, true}) {
        EntryFixture entry;
        QVERIFY(entry.window->isVisible());
        if (fromMenu)
            entry.get<QAction>("mnuExit")->trigger();
        else
            entry.pressAccessKey(Qt::Key_A);
        // The window is hidden with no message.
        QVERIFY(!entry.window->isVisible());
        QCOMPARE(entry.watcher.takeTexts(), QStringList());
    }
}

void TestEntryWindow::links_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("pageKey");
    // Each row names a menu action or label and the page key expected at the end of the opened
    // address; an empty key means nothing may be opened.
    QTest::newRow("Online Help") << "mnuOnline" << "help-web-page";
    QTest::newRow("Visit Us Online") << "mnuVisit" << "home-page";
    QTest::newRow("Check for Software Update") << "mnuUpdate" << "download-web-page";
    QTest::newRow("Donate") << "mnuDonate" << "donate";
    QTest::newRow("co-branding offer") << "lblCobrand" << "co-brand";
    QTest::newRow("full-branding offer") << "lblFullBrand" << "fully-branded";
    QTest::newRow("forum line does nothing") << "Label14" << "";
}

void TestEntryWindow::links()
{
    QFETCH(QString, control);
    QFETCH(QString, pageKey);

    // The catcher is created before the window and records each address the window asks to open.
    UrlCatcher catcher;
    EntryFixture entry;
    QObject *target = childNamed<QObject>(entry.window.get(), control);
    // Actions are triggered; labels are clicked with the mouse.
    if (auto *action = qobject_cast<QAction *>(target))
        action->trigger();
    else
        QTest::mouseClick(qobject_cast<QWidget *>(target), Qt::LeftButton);

    // An empty page key expects no address at all; otherwise exactly one address, ending in the
    // key.
    const QStringList expected = pageKey.isEmpty()
        ? QStringList()
        : QStringList{QStringLiteral("https://www.halvexsoftwares.com/vorel-biorhythm/ssd.php?page=") + pageKey};
    QCOMPARE(catcher.addresses(), expected);
    // Opening a link leaves the window open.
    QVERIFY(entry.window->isVisible());
}

void TestEntryWindow::donateAccessKey()
{
    UrlCatcher catcher;
    EntryFixture entry;
    // Alt+D reaches the "&Donate" action on the menu bar, which opens its page directly, without a
    // menu.
    entry.pressAccessKey(Qt::Key_D);
    const QStringList expected{QStringLiteral("https://www.halvexsoftwares.com/vorel-biorhythm/ssd.php?page=donate")};
    QCOMPARE(catcher.addresses(), expected);
}

// QTEST_MAIN creates the application object and runs the slots. The moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestEntryWindow)
#include "tst_frmatfirst.moc"

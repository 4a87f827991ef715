/*
 * Builds the entry window and drives one entry pass over the shared state. The constructor creates
 * every control, places it in twips, styles it, builds the menus, sets the Tab chain, fixes the
 * window size and calls load(), which starts the pass. Each "&Next" gathers the fields into a
 * PersonEntry for modBiorhythm::enterPerson(). A refusal shows a message; a stored person updates
 * the counts, clears the name and is announced. Once no persons are left, "&View Result" is raised
 * over "&Next" in the same rectangle; it computes the compatibility and emits the captions.
 */
#include "entry/frmatfirst.h"

#include "resources/programicon.h"
#include "state/compatibility.h"
#include "state/modbiorhythm.h"
#include "state/personentry.h"
#include "state/titles.h"
#include "state/valuetypes.h"
#include "ui/announcer.h"
#include "ui/clicklabel.h"
#include "ui/datepicker.h"
#include "ui/formstyle.h"
#include "ui/helpmenu.h"
#include "ui/limitedtext.h"
#include "ui/look.h"
#include "ui/messagebox.h"
#include "ui/twips.h"
#include "ui/webbrowser.h"
#include "ui/windowchrome.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QDateEdit>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

using namespace formStyle;
using look::verdana;

namespace {

const QString couple = QStringLiteral("You have chosen to enter details for a ") + QStringLiteral(" COUPLE");
// QChar(13) is a carriage return that splits the text into two sentences; it is shown when
// enterPerson() reports the Limit outcome.
const QString limitMessage = QStringLiteral("You Reach The Limit Of Selecting Members") + QChar(13)
    + QStringLiteral("You Cannot Accept Further Member");

// This is lblCobrand's text; lblFullBrand lies over that label and keeps it out of sight.
const QString cobrandOffer = QStringLiteral(
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. "
    "Put your site's name &  link here. See \"Help\" for details.    "
    "Click Here for more info on co-branding.");
const QString fullBrandOffer = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. "
    "Get this software fully branded for your website. Click here for more details.");

// Places a caption at a twips position and lets it size itself to its text. The plain-text format
// shows the text exactly as given. The bold font is set before the caption, so any size taken from
// the text follows the bold face.
void placeAutoSize(QLabel *label, const QString &text, int leftTwips, int topTwips, const QColor &color,
                   bool bold = false)
{
    label->setTextFormat(Qt::PlainText);
    setForeground(label, color);
    if (bold)
        label->setFont(verdana(8.25, true));
    label->move(twipsToPixels(leftTwips), twipsToPixels(topTwips));
    setAutoSizeCaption(label, text);
}

// Does the same as placeButton, then sets bold Verdana 8.25; it is used for the two buttons that
// share one spot.
void placeBoldButton(QPushButton *button, const QString &text, const QRect &box)
{
    placeButton(button, text, box);
    button->setFont(verdana(8.25, true));
}

// Allows dates from 1601-01-01 to 9999-12-31 and shows a four-digit year in the current locale's
// format. makeRoomForDates comes last, after the format and the box are set.
void setUpDatePicker(DatePicker *picker, const QRect &box)
{
    picker->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    picker->setDisplayFormat(modBiorhythm::fourDigitYearFormat(QLocale()));
    picker->setGeometry(box);
    picker->makeRoomForDates();
}

// Option buttons keep the system's button face, as their design leaves it.
void placeOption(QRadioButton *option, const QString &text, const QRect &box)
{
    option->setText(text);
    option->setGeometry(box);
    widenForText(option);
    // The option's palette is read before anything changes it, and its button colours are written
    // back as the background and the text colour.
    setBackground(option, option->palette().color(QPalette::Button));
    setForeground(option, option->palette().color(QPalette::ButtonText));
}

} // namespace

// Every child is built in the initializer list, parented to m_client. The branding labels are
// parented to fraFullBrand, which the header declares before them, so it exists when they are
// built. dtpDob starts at 2006-12-26; dtpReportDate starts at today, and load() sets it again.
frmAtFirst::frmAtFirst(modBiorhythm::SharedState &state, QWidget *parent)
    : QMainWindow(parent, windowChrome::fixedWindow(Qt::Window))
    , m_state(state)
    , m_client(new QWidget(this))
    , Label14(named(new QLabel(m_client), "Label14"))
    , Label6(named(new QLabel(m_client), "Label6"))
    , lblDisp1(named(new QLabel(m_client), "lblDisp1"))
    , lblDisp3(named(new QLabel(m_client), "lblDisp3"))
    , lblDisp2(named(new QLabel(m_client), "lblDisp2"))
    , lblVisitorName(named(new QLabel(m_client), "lblVisitorName"))
    , txtVisitorName(named(new LimitedLineEdit(m_client), "txtVisitorName"))
    , lblDoB(named(new QLabel(m_client), "lblDoB"))
    , dtpDob(named(new DatePicker(QDate(2006, 12, 26), m_client), "dtpDob"))
    , lblChooseColor(named(new QLabel(m_client), "lblChooseColor"))
    , Picture1(named(new ClickLabel(m_client), "Picture1"))
    , lblSex(named(new QLabel(m_client), "lblSex"))
    , optMale(named(new QRadioButton(m_client), "optMale"))
    , optFemale(named(new QRadioButton(m_client), "optFemale"))
    , lblReportDate(named(new QLabel(m_client), "lblReportDate"))
    , dtpReportDate(named(new DatePicker(QDate::currentDate(), m_client), "dtpReportDate"))
    , cmdSave(named(new QPushButton(m_client), "cmdSave"))
    , cmdSubmit(named(new QPushButton(m_client), "cmdSubmit"))
    , cmdShowBioRythm(named(new QPushButton(m_client), "cmdShowBioRythm"))
    , cmdBackToBio(named(new QPushButton(m_client), "cmdBackToBio"))
    , cmdSelectAll(named(new QPushButton(m_client), "cmdSelectAll"))
    , cmdDeselectAll(named(new QPushButton(m_client), "cmdDeselectAll"))
    , cmdSaveInfo(named(new QPushButton(m_client), "cmdSaveInfo"))
    , cmdRecallInfo(named(new QPushButton(m_client), "cmdRecallInfo"))
    , fraFullBrand(named(new QFrame(m_client), "fraFullBrand"))
    , lblCobrand(named(new ClickLabel(fraFullBrand), "lblCobrand"))
    , lblFullBrand(named(new ClickLabel(fraFullBrand), "lblFullBrand"))
    , m_announcer(new Announcer(m_client))
{
    setObjectName(QStringLiteral("frmAtFirst"));
    setWindowTitle(titles::windowCaption);
    setWindowIcon(programIcon());
    setCentralWidget(m_client);
    // The client area is 7095 x 5430 twips. The hidden buttons start at y 5760, and cmdSelectAll
    // also runs past the right edge (6600 + 1935 = 8535), so all of them lie outside what is
    // shown.
    m_client->setFixedSize(twipsToPixels(7095), twipsToPixels(5430));
    m_client->setFont(verdana(8.25));
    setBackground(m_client, look::mainBackground);

    // This label is styled the same way as the branding offer labels below: centred, orange, with
    // a pointing cursor.
    placeWrapped(Label14, QStringLiteral("Talk biorhythms with other users at the Halvex Softwares forum"),
                 twipsRect(1110, 0, 4950, 435));
    Label14->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label14->setFont(verdana(8.25, true, true));
    setForeground(Label14, look::linkOrange);
    Label14->setCursor(Qt::PointingHandCursor);

    placeWrapped(Label6,
                 QStringLiteral("Enter your personal details here. You can also choose to save your personal "
                                "details by clicking on Save Information."),
                 twipsRect(240, 600, 6735, 375));
    setForeground(Label6, Qt::white);

    // The three count captions start empty and load() fills them. In top-to-bottom order they are
    // lblDisp1 at 1290, lblDisp3 at 1575 and lblDisp2 at 1845 twips, so the "yet to enter" line
    // sits above the "already entered" line.
    placeAutoSize(lblDisp1, QString(), 240, 1290, look::captionBlue, true);
    placeAutoSize(lblDisp3, QString(), 240, 1575, look::captionBlue, true);
    placeAutoSize(lblDisp2, QString(), 240, 1845, look::captionBlue, true);
    placeAutoSize(lblVisitorName, QStringLiteral("Person's Name"), 240, 2280, look::captionBlue);
    placeAutoSize(lblDoB, QStringLiteral("Date of Birth"), 240, 2715, look::captionBlue);
    placeAutoSize(lblChooseColor, QStringLiteral("Choose Color"), 4200, 2715, look::highlightYellow);
    placeAutoSize(lblSex, QStringLiteral("Sex"), 240, 3150, look::captionBlue);
    placeAutoSize(lblReportDate, QStringLiteral("Report Date"), 240, 3570, look::captionBlue);

    txtVisitorName->setGeometry(twipsRect(1860, 2235, 4815, 285));
    // The accessible names are copied from caption labels whose text was set just above, so they
    // must come after those calls.
    txtVisitorName->setAccessibleName(lblVisitorName->text());
    // White base and black text are set on the field itself, so it stays black on white whatever
    // colours the client area passes down.
    QPalette textPalette = txtVisitorName->palette();
    textPalette.setColor(QPalette::Base, Qt::white);
    textPalette.setColor(QPalette::Text, Qt::black);
    txtVisitorName->setPalette(textPalette);

    setUpDatePicker(dtpDob, twipsRect(1860, 2625, 1455, 375));
    dtpDob->setAccessibleName(lblDoB->text());
    setUpDatePicker(dtpReportDate, twipsRect(1860, 3480, 1455, 375));
    dtpReportDate->setAccessibleName(lblReportDate->text());

    // This framed label is the colour swatch. Strong focus and the Button role let keyboard and
    // screen-reader users reach it. Its Window palette colour is the person's colour, as read by
    // swatchColor().
    Picture1->setGeometry(twipsRect(5700, 2685, 975, 285));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->setAccessibleRole(QAccessible::Button);
    Picture1->setAccessibleDescription(QStringLiteral("Choose Color"));
    // The swatch starts yellow while m_chooserColor starts black, so the colour dialog first opens
    // on black.
    setSwatchColor(look::highlightYellow);

    placeOption(optMale, QStringLiteral("Male"), twipsRect(1860, 3120, 735, 255));
    placeOption(optFemale, QStringLiteral("Female"), twipsRect(2880, 3120, 975, 255));

    // cmdSave and cmdSubmit share one rectangle. cmdSubmit is created later and so lies on top
    // until cmdSubmit_Click raises cmdSave, which stays disabled until then.
    placeBoldButton(cmdSave, QStringLiteral("&View Result"), twipsRect(1800, 4100, 5150, 375));
    cmdSave->setEnabled(false);
    placeBoldButton(cmdSubmit, QStringLiteral("&Next"), twipsRect(1800, 4100, 5150, 375));

    placeButton(cmdShowBioRythm, QStringLiteral("Show &Bio Pie Chart"), twipsRect(4440, 5760, 1935, 495));
    placeButton(cmdBackToBio, QStringLiteral("B&ack"), twipsRect(4440, 6360, 1935, 495));
    placeButton(cmdSelectAll, QStringLiteral("&Select All"), twipsRect(6600, 5760, 1935, 495));
    placeButton(cmdDeselectAll, QStringLiteral("&Deselect All"), twipsRect(6600, 6360, 1935, 495));
    placeButton(cmdSaveInfo, QStringLiteral("&Save Information"), twipsRect(120, 6720, 2055, 315));
    placeButton(cmdRecallInfo, QStringLiteral("&Recall Information"), twipsRect(120, 7170, 2055, 315));
    // Only their access keys reach these buttons: the Tab key never stops on
    // a control that cannot be seen. Alt+D belongs to the Donate menu, and
    // Alt+S to "&Select All" alone (two buttons sharing it would take the
    // focus in turn); neither button ever acts anyway.
    for (QPushButton *hidden : {cmdShowBioRythm, cmdBackToBio, cmdSelectAll, cmdDeselectAll, cmdSaveInfo, cmdRecallInfo})
        hidden->setFocusPolicy(Qt::NoFocus);
    // Clearing the shortcut after placeButton removes the access key that the '&' in the caption
    // set up; the caption text itself is unchanged.
    cmdDeselectAll->setShortcut(QKeySequence());
    cmdSaveInfo->setShortcut(QKeySequence());

    // At x -45 and 7185 twips wide, the frame runs from just left of the client area to 7140, past
    // its right edge at 7095.
    fraFullBrand->setGeometry(twipsRect(-45, 4560, 7185, 855));
    fraFullBrand->setFrameStyle(QFrame::Box | QFrame::Sunken);
    fraFullBrand->setAccessibleName(QStringLiteral("Branding offers"));
    setBackground(fraFullBrand, look::mainBackground);
    // The full-branding offer lies over the co-branding one, which it hides.
    const std::pair<ClickLabel *, std::pair<QString, QRect>> offers[] = {
        {lblCobrand, {cobrandOffer, twipsRect(120, 160, 6945, 615)}},
        {lblFullBrand, {fullBrandOffer, twipsRect(120, 165, 6945, 615)}},
    };
    // Both labels get the same styling and the main background. lblFullBrand is created later, so
    // it paints over lblCobrand, whose box starts 5 twips higher.
    for (const auto &[label, textAndBox] : offers) {
        placeWrapped(label, textAndBox.first, textAndBox.second);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(verdana(8.25, true, true));
        setForeground(label, look::linkOrange);
        setBackground(label, look::mainBackground);
        label->setCursor(Qt::PointingHandCursor);
    }

    // The menus are built before the size is fixed, because the menu bar adds to the height that
    // adjustSize() works out below.
    buildMenus();
    orderTabs();

    // cmdBackToBio and File > Exit both just close the window, so closeEvent emits closing() for
    // either one.
    connect(cmdSubmit, &QPushButton::clicked, this, &frmAtFirst::cmdSubmit_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmAtFirst::cmdSave_Click);
    connect(cmdShowBioRythm, &QPushButton::clicked, this, &frmAtFirst::cmdShowBioRythm_Click);
    connect(cmdBackToBio, &QPushButton::clicked, this, &QWidget::close);
    connect(Picture1, &ClickLabel::clicked, this, &frmAtFirst::Picture1_Click);
    connect(lblCobrand, &ClickLabel::clicked, this,
            [this] { webBrowser::OpenWebPage(QStringLiteral("co-brand"), this); });
    connect(lblFullBrand, &ClickLabel::clicked, this,
            [this] { webBrowser::OpenWebPage(QStringLiteral("fully-branded"), this); });

    // SetFixedSize makes the main window's layout hold the window at its size hint: the fixed
    // client area plus the menu bar. adjustSize() applies that size before the window is fitted to
    // the screen and centred.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    windowChrome::fitToScreen(this);
    windowChrome::centreOnScreen(this);

    // load() runs last, once every widget it writes to exists.
    load();
}

void frmAtFirst::buildMenus()
{
    QMenu *mnuFile = named(menuBar()->addMenu(QStringLiteral("&File")), "mnuFile");
    QAction *mnuExit = named(mnuFile->addAction(QStringLiteral("E&xit")), "mnuExit");
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    // The Help and Donate menus are built from name/caption pairs, with bare names for separators.
    // Only the returned action is connected here, to aboutRequested.
    QAction *mnuAbout = helpMenu::addHelpAndDonate(
        menuBar(), {{"mnuHelp", QStringLiteral("&Help")},
                    {"mnuOnline", QStringLiteral("&Online Help")},
                    {"mnuVisit", QStringLiteral("&Visit Us Online")},
                    "mnuSep1",
                    {"mnuUpdate", QStringLiteral("Check for Software &Update")},
                    "mnuSep2",
                    {"mnuAbout", QStringLiteral("&About Software")},
                    {"mnuDonate", QStringLiteral("&Donate")}});
    connect(mnuAbout, &QAction::triggered, this, &frmAtFirst::aboutRequested);
}

void frmAtFirst::orderTabs()
{
    // The branding offer, a link, comes last; the co-branding one lies
    // under it, out of sight, and is no Tab stop.
    lblCobrand->setFocusPolicy(Qt::NoFocus);
    // Each pass of the loop links an entry to the next one: 9 widgets give 8 setTabOrder calls,
    // running from the name field to lblFullBrand. Controls left out of the list, such as the
    // hidden buttons, have NoFocus.
    QWidget *const order[] = {
        txtVisitorName, dtpDob, Picture1, optMale, optFemale, dtpReportDate, cmdSave, cmdSubmit, lblFullBrand,
    };
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Each pass resets the report date to today. startPass() runs before the counts are shown, so they
// read 0 entered and the fresh personsToEnter.
void frmAtFirst::load()
{
    dtpReportDate->setDate(QDate::currentDate());
    m_state.startPass();
    setAutoSizeCaption(lblDisp1, couple);
    showEnteredCounts(0, m_state.personsToEnter);
}

// For example, entered 1 and toEnter 1 give "You have already entered the details for 1 Person(s)"
// and "You are yet to enter the details for 1 Person(s)".
void frmAtFirst::showEnteredCounts(int entered, int toEnter)
{
    setAutoSizeCaption(lblDisp2, QStringLiteral("You have already entered the details for ")
                                     + QString::number(entered) + QStringLiteral(" Person(s)"));
    setAutoSizeCaption(lblDisp3, QStringLiteral("You are yet to enter the details for ") + QString::number(toEnter)
                                     + QStringLiteral(" Person(s)"));
}

void frmAtFirst::cmdSubmit_Click()
{
    // The second field only says whether either option is checked, not which one. The dates go in
    // as day serials and the colour as swatchColor()'s value.
    const modBiorhythm::PersonEntry person{
        txtVisitorName->text(), optMale->isChecked() || optFemale->isChecked(),
        modBiorhythm::toDaySerial(dtpDob->date()), modBiorhythm::toDaySerial(dtpReportDate->date()), swatchColor()};
    // Each refusal shows its message and returns with the fields untouched, so the user can
    // correct them and press "&Next" again. NameBlank and SexMissing also move the focus to the
    // field at fault.
    switch (modBiorhythm::enterPerson(m_state, person)) {
    case modBiorhythm::EntryOutcome::NameBlank:
        messageBox::showMessage(this, QMessageBox::Critical, QStringLiteral("Name Cannot Be Blank"));
        txtVisitorName->setFocus();
        return;
    case modBiorhythm::EntryOutcome::SexMissing:
        messageBox::showMessage(this, QMessageBox::Critical, QStringLiteral("Please Select Your Sex"));
        optMale->setFocus();
        return;
    case modBiorhythm::EntryOutcome::ColorClash:
        messageBox::showMessage(this, QMessageBox::Critical, QStringLiteral("Choose Another Color"));
        return;
    case modBiorhythm::EntryOutcome::Limit:
        messageBox::showMessage(this, QMessageBox::Critical, limitMessage);
        return;
    case modBiorhythm::EntryOutcome::Stored:
        break;
    }
    // When personsToEnter reaches 0 after a stored entry, the last person is in: cmdSave is raised
    // over cmdSubmit, which shares its rectangle, and enabled.
    if (m_state.personsToEnter == 0) {
        cmdSave->raise();
        cmdSave->setEnabled(true);
        // "&Next" is covered now: its access key still reaches it, the
        // focus and the Tab key go to what is seen in its place.
        cmdSubmit->setFocusPolicy(Qt::NoFocus);
        // The focus moves only if it sat on the button that is now covered.
        if (focusWidget() == cmdSubmit)
            cmdSave->setFocus();
    }
    setAutoSizeCaption(lblDisp1, couple);
    // The "already entered" count comes from slotBeingEntered(), read after enterPerson() has
    // stored the person.
    showEnteredCounts(m_state.slotBeingEntered(), m_state.personsToEnter);
    // Only the name is cleared for the next person; the dates, sex and colour keep their values.
    txtVisitorName->clear();
    // The two updated count captions are read back from the labels and joined into one sentence
    // for screen readers.
    m_announcer->say(lblDisp2->text() + QStringLiteral(". ") + lblDisp3->text() + QStringLiteral("."));
}

qint32 frmAtFirst::swatchColor() const
{
    // The colour is read from the swatch's Window palette colour, which setSwatchColor() set, and
    // converted by toColorValue().
    return modBiorhythm::toColorValue(Picture1->palette().color(QPalette::Window));
}

void frmAtFirst::setSwatchColor(const QColor &color)
{
    setBackground(Picture1, color);
    // The accessible name follows the shown colour: "Color " followed by colorText() of that
    // colour.
    Picture1->setAccessibleName(QStringLiteral("Color ") + colorText(color));
}

void frmAtFirst::Picture1_Click()
{
    // The dialog opens on the last accepted colour.
    QColorDialog dialog(m_chooserColor, this);
    dialog.setObjectName(QStringLiteral("cddColorPicker"));
    if (dialog.exec() == QDialog::Accepted)
        m_chooserColor = dialog.selectedColor();
    // setSwatchColor runs whether or not the dialog was accepted. On cancel the swatch therefore
    // takes m_chooserColor, which stays black until a colour is first accepted.
    setSwatchColor(m_chooserColor);
}

void frmAtFirst::cmdSave_Click()
{
    // The compatibility is computed from the persons stored in the shared state. The captions are
    // copied into a QStringList for the signal.
    const auto captions = modBiorhythm::computeCompatibility(m_state);
    emit resultComputed(QStringList(captions.begin(), captions.end()));
}

void frmAtFirst::cmdShowBioRythm_Click()
{
    // This message is the same each time; the button can be reached only through its access key.
    messageBox::showMessage(this, QMessageBox::Critical, QStringLiteral("You Have To Select At Least 1 Person"));
}

void frmAtFirst::closeEvent(QCloseEvent *event)
{
    // closing() is emitted before the base handler runs, so listeners hear of it while the window
    // still exists, whether Exit, Back or the title bar closes it.
    emit closing();
    QMainWindow::closeEvent(event);
}

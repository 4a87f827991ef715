/*
 * Builds the exit window, which holds a randomly chosen promotional text, a check box that opens
 * the home page, an Exit button, a refer-a-friend form and a side panel with a link. Every child
 * sits on a fixed-size client widget, and a layout holds the window to that size. The constructor
 * places everything and then calls load(), which sets the title and icon and picks the promotion.
 * comeUp() shows the window and arms a one-time announcement, which changeEvent() queues once the
 * window is active. Exit and any close of the window both emit exitRequested().
 */
#include "shell/frmnagscreen2.h"

#include "resources/programicon.h"
#include "shell/modtellafriend.h"
#include "state/titles.h"
#include "ui/accessiblefactory.h"
#include "ui/announcer.h"
#include "ui/clicklabel.h"
#include "ui/formstyle.h"
#include "ui/limitedtext.h"
#include "ui/look.h"
#include "ui/messagebox.h"
#include "ui/placeholderbox.h"
#include "ui/twips.h"
#include "ui/webbrowser.h"
#include "ui/windowchrome.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <cmath>

using namespace formStyle;
using namespace modTellAFriend;
using look::verdana;

namespace {

// The message box's starting text: the yourMessage prompt and then a CR LF, the line end
// cmdSubmit_Click also gives the message's breaks.
const QString initialMessage = yourMessage + QStringLiteral("\r\n");

// A window of its own to a screen reader, as the main windows are, not a
// pane of no kind.
QAccessibleInterface *accessibleExitWindow(const QString &className, QObject *object)
{
    // Answers only for this window's class and only for a widget object; returning nullptr leaves
    // every other object to the other factories or Qt's default.
    if (className == QLatin1String("frmNagScreen2") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

// load() picks one of these four texts at random, and showPromotion() wraps it into Label2's box.
const std::array<QString, 4> frmNagScreen2::promotionalTexts{
    QStringLiteral("Thank you for using Vorel Biorhythm Compatibility. Drop in at the Halvex Softwares forum "
                   "now and then: tell us what you would like the next version to do, and help keep our "
                   "programs growing."),
    QStringLiteral("Your ideas shape our programs. Visit the Halvex Softwares discussion forum regularly, join "
                   "the conversations and share your experience, so that we can keep improving the software "
                   "you use."),
    QStringLiteral("Come back to the Halvex Softwares forum often: ask questions, answer others and tell us "
                   "what works for you. Every discussion helps us keep developing our programs."),
    QStringLiteral("Be part of the Halvex Softwares community. Take part in the discussions on our forum "
                   "regularly; your voice keeps our programs alive and helps us make them better."),
};

frmNagScreen2::frmNagScreen2(QWidget *parent)
    : QWidget(parent, windowChrome::fixedWindow(Qt::Window) | Qt::WindowStaysOnTopHint)
    , m_client(new QWidget(this))
    , picNagscreen2Icon(named(new QLabel(m_client), "picNagscreen2Icon"))
    , lblNagScreen2Caption(named(new QLabel(m_client), "lblNagScreen2Caption"))
    , Label2(named(new QLabel(m_client), "Label2"))
    , Check1(named(new QCheckBox(m_client), "Check1"))
    , cmdClose(named(new QPushButton(m_client), "cmdClose"))
    , Frame2(named(new QGroupBox(m_client), "Frame2"))
    , txtName(named(new PlaceholderLineEdit(yourName, Frame2), "txtName"))
    , txtEmail(named(new PlaceholderLineEdit(yourEmail, Frame2), "txtEmail"))
    , txtFriendName(named(new PlaceholderLineEdit(friendsName, Frame2), "txtFriendName"))
    , txtFriendEmail(named(new PlaceholderLineEdit(friendsEmail, Frame2), "txtFriendEmail"))
    , cmdSubmit(named(new QPushButton(Frame2), "cmdSubmit"))
    , txtMessage(named(new LimitedPlainTextEdit(Frame2), "txtMessage"))
    , Frame6(named(new QGroupBox(m_client), "Frame6"))
    , Label3(named(new QLabel(Frame6), "Label3"))
    , lblGoToHome(named(new ClickLabel(Frame6), "lblGoToHome"))
    , m_announcer(new Announcer(m_client))
{
    // Registered in the constructor, before the window is ever shown, so that a screen reader
    // asking about the window gets the Window role.
    installAccessibleFactory<accessibleExitWindow>();
    setObjectName(QStringLiteral("frmNagScreen2"));
    m_client->setFixedSize(twipsToPixels(11115), twipsToPixels(4725));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_client);
    // SetFixedSize makes the window take the client's fixed size set above and keeps the window
    // from being resized by dragging.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setFont(verdana(8.25));
    setBackground(this, Qt::white);
    setBackground(m_client, Qt::white);
    setForeground(this, Qt::black);

    picNagscreen2Icon->setGeometry(twipsRect(360, 120, 540, 540));
    picNagscreen2Icon->setAlignment(Qt::AlignCenter);
    picNagscreen2Icon->setAccessibleName(QStringLiteral("Program icon"));

    // Narrowed a little, like the link below: the fallback for the designed
    // font is wider, and the title must stay clear of the panel on the right.
    QFont captionFont = look::msSansSerif(18);
    captionFont.setStretch(QFont::SemiCondensed);
    lblNagScreen2Caption->setFont(captionFont);
    lblNagScreen2Caption->move(twipsToPixels(1080), twipsToPixels(240));

    Label2->setFont(verdana(9.75, true));
    // Only the box is placed here, with no text; load() reads this geometry back as
    // m_promotionBox, and showPromotion() fills in the text.
    placeWrapped(Label2, QString(), twipsRect(120, 840, 6975, 1095));

    Check1->setText(QStringLiteral("Visit Halvex Softwares now for more programs"));
    Check1->setGeometry(twipsRect(30, 2040, 7185, 555));
    Check1->setFont(verdana(14.25));
    setForeground(Check1, look::inviteBlue);
    Check1->setCursor(Qt::PointingHandCursor);

    placeButton(cmdClose, QStringLiteral("E&xit"), twipsRect(6000, 2760, 1245, 375));

    styleFrame(Frame2, QStringLiteral("Refer A Friend"), twipsRect(120, 3240, 7065, 1455), look::exitFrameBlue,
               verdana(9.75, true));
    const std::pair<QLineEdit *, QRect> boxes[] = {
        {txtName, twipsRect(85, 360, 3375, 285)},
        {txtEmail, twipsRect(3600, 360, 3375, 285)},
        {txtFriendName, twipsRect(85, 720, 3375, 285)},
        {txtFriendEmail, twipsRect(3600, 720, 3375, 285)},
    };
    for (const auto &[box, place] : boxes) {
        box->setGeometry(place);
        box->setFont(verdana(8.25));
    }
    for (QLineEdit *box : {txtEmail, txtFriendEmail})
        box->installEventFilter(this);
    placeButton(cmdSubmit, QStringLiteral("Refer A Friend &Now"), twipsRect(1920, 1080, 3375, 285));
    cmdSubmit->setFont(verdana(8.25, true));
    // The message box lies below the frame's lower edge, so it is never seen;
    // neither Tab nor a screen reader stops on it, and the message goes as
    // it stands.
    txtMessage->setGeometry(twipsRect(4800, 3600, 1815, 495));
    txtMessage->setFont(verdana(8.25));
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage->setTabChangesFocus(true);
    txtMessage->setPlainText(initialMessage);
    txtMessage->setAccessibleName(yourMessage);
    txtMessage->setFocusPolicy(Qt::NoFocus);

    styleFrame(Frame6, QStringLiteral("Download Halvex Softwares"), twipsRect(7320, 120, 3735, 4575),
               look::exitFrameBlue, verdana(9.75, true));
    Label3->setFont(verdana(9));
    setForeground(Label3, Qt::white);
    placeWrapped(Label3,
                 QStringLiteral("Halvex Softwares makes small, friendly programs for everyday questions: "
                                "biorhythms, compatibility, astrology, numerology and more. Each one is quick "
                                "to learn and free to try.\n\nDownload them from our web site, and come back "
                                "for new versions: we keep improving them with the ideas of our users."),
                 twipsRect(120, 360, 3495, 3855));
    lblGoToHome->setTextFormat(Qt::PlainText);
    // Narrowed a little, so that the fallback for Verdana keeps the link
    // inside its panel.
    QFont goToHomeFont = verdana(9, true, true);
    goToHomeFont.setStretch(QFont::SemiCondensed);
    lblGoToHome->setFont(goToHomeFont);
    setForeground(lblGoToHome, look::exitLinkYellow);
    lblGoToHome->setCursor(Qt::PointingHandCursor);
    lblGoToHome->move(twipsToPixels(75), twipsToPixels(4250));
    setAutoSizeCaption(lblGoToHome, QStringLiteral("Click Here To Visit Halvex Softwares"));

    // Tab goes Exit, check box, name, Refer button, e-mail, friend's e-mail, friend's name, then
    // the link; these calls set that order, not the order in which the widgets were made.
    QWidget::setTabOrder(cmdClose, Check1);
    QWidget::setTabOrder(Check1, txtName);
    QWidget::setTabOrder(txtName, cmdSubmit);
    QWidget::setTabOrder(cmdSubmit, txtEmail);
    QWidget::setTabOrder(txtEmail, txtFriendEmail);
    QWidget::setTabOrder(txtFriendEmail, txtFriendName);
    QWidget::setTabOrder(txtFriendName, lblGoToHome);
    cmdClose->setFocus();

    connect(Check1, &QCheckBox::clicked, this, &frmNagScreen2::Check1_Click);
    connect(lblGoToHome, &ClickLabel::clicked, this,
            [this] { webBrowser::OpenWebPage(QStringLiteral("halvexsoftwares"), this); });
    connect(cmdClose, &QPushButton::clicked, this, &frmNagScreen2::exitRequested);
    connect(cmdSubmit, &QPushButton::clicked, this, &frmNagScreen2::cmdSubmit_Click);

    // adjustSize() comes first, so the layout has settled the window's size before fitToScreen()
    // and centreOnScreen() measure it; load() comes last because it reads Label2's placed
    // geometry.
    adjustSize();
    windowChrome::fitToScreen(this, m_client);
    windowChrome::centreOnScreen(this);
    load();
}

void frmNagScreen2::comeUp()
{
    renewForScreenReaders(this);
    // Set before show(), so the activation that follows says the promotion once each time the
    // window comes up.
    m_promotionToSay = true;
    show();
    raise();
    activateWindow();
    // The focus goes back to Exit each time the window comes up, whatever had the focus when the
    // window was last hidden.
    cmdClose->setFocus(Qt::ActiveWindowFocusReason);
}

// Said once the window's activation and focus have been told: a screen
// reader passes over what comes in the flood of events as a window comes up.
void frmNagScreen2::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Only an activation change that leaves the window active, and only while the flag is set,
    // gets past this check. The flag is cleared at once, so later activations say nothing until
    // comeUp() sets it again.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !m_promotionToSay)
        return;
    m_promotionToSay = false;
    // Queued, so the text is said after the events of this activation have been handled, not in
    // the middle of them.
    QMetaObject::invokeMethod(
        this, [this] { m_announcer->say(Label2->text()); }, Qt::QueuedConnection);
}

void frmNagScreen2::load()
{
    setWindowTitle(titles::windowCaption);
    setAutoSizeCaption(lblNagScreen2Caption, titles::windowCaption);
    setWindowIcon(programIcon());
    picNagscreen2Icon->setPixmap(programIcon().pixmap(32, 32));
    const float r = static_cast<float>(QRandomGenerator::global()->generateDouble());
    // r lies in [0, 1), so floor(r * 4) runs from 0 to 3: r = 0.6 gives 2.4 and so text 2. qBound
    // keeps k at 3 if r, once made a float, rounds up to 1.0 and the product comes to 4.
    const int k = qBound(0, static_cast<int>(std::floor(r * 4.0f)), 3);
    // The box placed in the constructor is saved once, so every showPromotion() wraps into that
    // same rectangle.
    m_promotionBox = Label2->geometry();
    showPromotion(std::size_t(k));
}

void frmNagScreen2::showPromotion(std::size_t which)
{
    // std::array::at throws std::out_of_range for any `which` of 4 or more.
    placeWrapped(Label2, promotionalTexts.at(which), m_promotionBox);
}

void frmNagScreen2::Check1_Click(bool checked)
{
    if (!checked)
        return;
    // Unchecked at once, so the box works like a button: each click that checks it opens the home
    // page and leaves it clear again.
    Check1->setChecked(false);
    webBrowser::OpenWebPage(QStringLiteral("home-page"), this);
}

void frmNagScreen2::cmdSubmit_Click()
{
    // The message's line breaks go out as CR LF, the form the maker's page takes.
    const QString message = txtMessage->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // Each field is trimmed before submitProblem() checks it, so the check sees the same values
    // that are sent.
    const Referral referral{trimBlanks(txtName->text()), trimBlanks(txtEmail->text()), trimBlanks(message),
                            trimBlanks(txtFriendName->text()), trimBlanks(txtFriendEmail->text())};
    // When there is a problem it is shown as an error and nothing is sent; the boxes keep their
    // text so it can be corrected.
    if (const auto problem = submitProblem(referral)) {
        messageBox::showMessage(this, QMessageBox::Critical, *problem);
        return;
    }
    SendReferral(this, referral);
}

bool frmNagScreen2::eventFilter(QObject *watched, QEvent *event)
{
    // Only the e-mail boxes are watched: they refuse a blank.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->text() == QStringLiteral(" ")) {
        messageBox::showMessage(this, QMessageBox::Critical, QStringLiteral("Email Address Cannot Contain Space"));
        static_cast<QWidget *>(watched)->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmNagScreen2::closeEvent(QCloseEvent *event)
{
    // A close from the title bar acts like Exit: it emits exitRequested() and accepts the close,
    // so the window is hidden, and anything further is left to whatever receives the signal.
    emit exitRequested();
    event->accept();
}

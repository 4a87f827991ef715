/*
 * Builds the About dialog with every child at a fixed place: the program icon, the title, a
 * wrapped description, a home-page link, a wrapped branding note with its own link, a separator
 * and an OK button. Each link is a ClickLabel set up by styleLink, and a click on it opens a web
 * page chosen by key, with the dialog's window as parent. The dialog is given a fixed size first
 * and is centred on the screen only at the end, after every child has its place.
 */
#include "shell/frmabout.h"

#include "resources/programicon.h"
#include "state/titles.h"
#include "state/webpages.h"
#include "ui/clicklabel.h"
#include "ui/formstyle.h"
#include "ui/look.h"
#include "ui/twips.h"
#include "ui/webbrowser.h"
#include "ui/windowchrome.h"

#include <QPushButton>

using namespace formStyle;
using look::verdana;

namespace {

// The font and colour are set before the caption, so the automatic size is measured with the font
// the link is drawn in; pageKey is captured by value, so the lambda still has it after this
// function returns.
void styleLink(ClickLabel *link, const QString &text, const QPoint &topLeft, const QString &pageKey)
{
    link->setTextFormat(Qt::PlainText);
    link->setFont(verdana(8.25, false, true));
    setForeground(link, look::aboutLinkRed);
    link->setCursor(Qt::PointingHandCursor);
    link->move(topLeft);
    setAutoSizeCaption(link, text);
    QObject::connect(link, &ClickLabel::clicked, link,
                     [link, pageKey] { webBrowser::OpenWebPage(pageKey, link->window()); });
}

} // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent, windowChrome::fixedWindow(Qt::Dialog))
    , picIcon(named(new QLabel(this), "picIcon"))
    , Label2(named(new QLabel(this), "Label2"))
    , Label1(named(new QLabel(this), "Label1"))
    , lblHomePage(named(new ClickLabel(this), "lblHomePage"))
    , Label3(named(new QLabel(this), "Label3"))
    , lblCobrand(named(new ClickLabel(this), "lblCobrand"))
    , Line2(named(new QFrame(this), "Line2"))
    , cmdOK(named(new QPushButton(this), "cmdOK"))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(titles::windowCaption);
    setWindowIcon(programIcon());
    setFont(verdana(8.25));
    setFixedSize(twipsToPixels(7035), twipsToPixels(3405));

    picIcon->setGeometry(twipsRect(120, 150, 480, 480));
    picIcon->setAccessibleName(QStringLiteral("Program icon"));
    // Asking the deferred icon for a 32-pixel picture makes it read its pictures now, if nothing
    // has read them before.
    picIcon->setPixmap(programIcon().pixmap(32, 32));

    Label2->setTextFormat(Qt::PlainText);
    Label2->setFont(verdana(14.25, true));
    setForeground(Label2, look::aboutBlue);
    Label2->move(twipsToPixels(720), twipsToPixels(285));
    setAutoSizeCaption(Label2, titles::windowCaption);

    placeWrapped(Label1,
                 QStringLiteral("Vorel Biorhythm Compatibility is helps find the biorhythm compatibility between "
                                "two people. Each person's biorhythm consists of the physical, emotional and "
                                "intellectual cycles. Knowing the cycles for yourself and your partner can help "
                                "you understand your partner better and lead a better life."),
                 twipsRect(120, 750, 6885, 975));

    // The address is shown without its scheme; the link opens the home page.
    const QString site = QUrl(webPages::productFolderAddress).host();
    styleLink(lblHomePage, QStringLiteral("Click here to visit ") + site,
              QPoint(twipsToPixels(2955), twipsToPixels(1725)), QStringLiteral("home-page"));

    placeWrapped(Label3,
                 QStringLiteral("Home Business Opportunity. Start your own Internet business and make money "
                                "online. Get this software fully branded for your website."),
                 twipsRect(120, 2040, 6885, 435));
    Label3->setFont(verdana(8.25, true));
    setForeground(Label3, look::aboutBlue);
    // Placed a second time after its font and colour change, so the wrapping is worked out with
    // the font it is finally shown in; the first placement used the dialog's font.
    placeWrapped(Label3, Label3->text(), twipsRect(120, 2040, 6885, 435));

    styleLink(lblCobrand, QStringLiteral("Click here for more details."),
              QPoint(twipsToPixels(4650), twipsToPixels(2475)), QStringLiteral("fully-branded"));

    Line2->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Line2->setGeometry(twipsRect(-15, 2865, 7095, 30));
    Line2->setAccessibleName(QStringLiteral("Separator"));

    cmdOK->setText(QStringLiteral("OK"));
    cmdOK->setGeometry(twipsRect(5745, 3000, 1260, 345));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // The links come after OK, which has the focus.
    QWidget::setTabOrder(cmdOK, lblHomePage);
    QWidget::setTabOrder(lblHomePage, lblCobrand);
    // OK is both the default button and the focused one, so Enter closes the dialog without any
    // Tab first.
    cmdOK->setFocus();

    windowChrome::centreOnScreen(this);
}

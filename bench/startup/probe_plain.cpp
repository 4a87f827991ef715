// The entry window built plainly in Qt, with nothing else: its controls,
// texts, fonts, colours and menus where the program puts them, no icon, no
// settings, no lock, no rules. What the program's start would cost if it did
// no more than show that window: the fair floor it is measured against.

#include "startup/firstpaint.h"

#include <QApplication>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Twips, as the program places its controls: 15 to the pixel.
QRect box(int left, int top, int width, int height)
{
    // Integer division drops fractions: box(1110, 0, 4950, 435) gives a rect at (74, 0) of 330 by
    // 29 pixels.
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

QFont verdana(double points, bool bold = false, bool underline = false)
{
    // Only the family is named; if Verdana is absent, Qt's font matching picks a substitute, so
    // the probe still starts.
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QLabel *label(QWidget *parent, const QString &text, const QRect &place, const QColor &color, const QFont &font,
              bool wrapped = false)
{
    auto *shown = new QLabel(text, parent);
    shown->setFont(font);
    QPalette palette = shown->palette();
    palette.setColor(QPalette::WindowText, color);
    shown->setPalette(palette);
    shown->setWordWrap(wrapped);
    shown->setGeometry(place);
    // Wrapped labels keep the width and height of their box, while the others are sized to their
    // text, which is why their boxes pass zero width and height.
    if (!wrapped)
        shown->adjustSize();
    return shown;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The probe watches for the same title the window gets below; if the two differed, no expose
    // would match and the process would never print its report.
    FirstPaintProbe probe(QStringLiteral("Vorel Biorhythm Compatibility v1.20"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vorel Biorhythm Compatibility v1.20"));
    auto *client = new QWidget(&window);
    window.setCentralWidget(client);
    // The client is fixed at 473 by 362 pixels; the menu bar added below makes the whole window a
    // little taller.
    client->setFixedSize(473, 362);
    client->setFont(verdana(8.25));
    QPalette background = client->palette();
    background.setColor(QPalette::Window, QColor(0x40, 0x00, 0x00));
    client->setPalette(background);
    // Without auto fill, the palette's Window colour would not be painted behind the client's
    // children.
    client->setAutoFillBackground(true);

    const QColor blue(0x6C, 0xB1, 0xFD), yellow(0xFF, 0xC7, 0x06), orange(0xFF, 0x80, 0x00);
    label(client, QStringLiteral("Talk biorhythms with other users at the Halvex Softwares forum"),
          box(1110, 0, 4950, 435), orange, verdana(8.25, true, true), true)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label(client,
          QStringLiteral("Enter your personal details here. You can also choose to save your personal details by "
                         "clicking on Save Information."),
          box(240, 600, 6735, 375), Qt::white, verdana(8.25), true);
    label(client, QStringLiteral("You have chosen to enter details for a  COUPLE"), box(240, 1290, 0, 0), blue,
          verdana(8.25, true));
    label(client, QStringLiteral("You are yet to enter the details for 2 Person(s)"), box(240, 1575, 0, 0), blue,
          verdana(8.25, true));
    label(client, QStringLiteral("You have already entered the details for 0 Person(s)"), box(240, 1845, 0, 0), blue,
          verdana(8.25, true));
    label(client, QStringLiteral("Person's Name"), box(240, 2280, 0, 0), blue, verdana(8.25));
    label(client, QStringLiteral("Date of Birth"), box(240, 2715, 0, 0), blue, verdana(8.25));
    label(client, QStringLiteral("Choose Color"), box(4200, 2715, 0, 0), yellow, verdana(8.25));
    label(client, QStringLiteral("Sex"), box(240, 3150, 0, 0), blue, verdana(8.25));
    label(client, QStringLiteral("Report Date"), box(240, 3570, 0, 0), blue, verdana(8.25));

    (new QLineEdit(client))->setGeometry(box(1860, 2235, 4815, 285));
    // Two pickers: the date of birth, starting at a fixed date, and the report date, starting
    // today; both open a calendar popup.
    for (const auto &[date, top] : {std::pair(QDate(2006, 12, 26), 2625), std::pair(QDate::currentDate(), 3480)}) {
        auto *picker = new QDateEdit(date, client);
        picker->setCalendarPopup(true);
        picker->setGeometry(box(1860, top, 1455, 375));
    }
    // An empty sunken label whose filled background shows the colour, yellow.
    auto *swatch = new QLabel(client);
    swatch->setGeometry(box(5700, 2685, 975, 285));
    swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QPalette swatchColour = swatch->palette();
    swatchColour.setColor(QPalette::Window, yellow);
    swatch->setPalette(swatchColour);
    swatch->setAutoFillBackground(true);
    (new QRadioButton(QStringLiteral("Male"), client))->setGeometry(box(1860, 3120, 735, 255));
    (new QRadioButton(QStringLiteral("Female"), client))->setGeometry(box(2880, 3120, 975, 255));
    auto *next = new QPushButton(QStringLiteral("&Next"), client);
    next->setFont(verdana(8.25, true));
    next->setGeometry(box(1800, 4100, 5150, 375));

    auto *brand = new QFrame(client);
    // A left edge of -45 twips gives -3 pixels, so the frame starts just outside the client's left
    // side.
    brand->setGeometry(box(-45, 4560, 7185, 855));
    brand->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // This label's box is measured from the frame, not the client, because the frame is its
    // parent.
    label(brand,
          QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. Get "
                         "this software fully branded for your website. Click here for more details."),
          box(120, 165, 6945, 615), orange, verdana(8.25, true, true), true)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The menu actions are connected to nothing; only their presence counts toward the start cost.
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"));
    QMenu *help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    for (const char *entry : {"&Online Help", "&Visit Us Online", "Check for Software &Update", "&About Software"})
        help->addAction(QString::fromLatin1(entry));
    window.menuBar()->addAction(QStringLiteral("&Donate"));

    // The window is shown only once everything is built, so the first expose the probe sees is of
    // the complete window.
    window.show();
    return app.exec();
}

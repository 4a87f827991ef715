// The windows as they look: their layout in logical pixels at any screen
// scale (this test also runs at QT_SCALE_FACTOR 1.25 to 3), the chart drawn
// at the screen's resolution without gaps, the designed colours under a
// dark palette, the Fusion style and a large default font, and the marks a
// user must tell apart standing out from what lies behind them (this test
// also runs under the looks a Debian desktop offers).

#include "chart/chartcanvas.h"
#include "chart/frmbio.h"
#include "chart/gridline.h"
#include "entry/frmatfirst.h"
#include "shell/frmabout.h"
#include "shell/frmnagscreen2.h"
#include "state/modbiorhythm.h"
#include "support/contrastchecks.h"
#include "support/layoutchecks.h"
#include "support/modalwatcher.h"
#include "support/platformtraits.h"
#include "support/samplepersons.h"
#include "ui/look.h"
#include "ui/programstyle.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QStyleOptionComboBox>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

QColor pixelAt(const QImage &picture, const QPoint &logical)
{
    const qreal ratio = picture.devicePixelRatio();
    return picture.pixelColor(qFloor(logical.x() * ratio), qFloor(logical.y() * ratio));
}

} // namespace

// The contrast of a button's text with its face, in the pixels of the button
// as drawn: within the box its text takes, the face is the colour most of the
// box shows and the text the pixel that stands out from it the most.
double buttonTextContrast(QPushButton *button)
{
    const QImage picture = button->grab().toImage();
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QRect textBox = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                              button->fontMetrics().size(Qt::TextShowMnemonic, button->text()),
                                              contents);
    return strongestContrast(picture, textBox, commonestColour(picture, textBox));
}

class TestAppearance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layoutInLogicalPixels();
    void chartAtScreenResolution();
    void curvesWithoutGaps_data();
    void curvesWithoutGaps();
    void gridLinesOfAKindAreAlike();
    void windowsFitTheScreen();
    void designedColoursUnderAnyPalette();
    void marksStandOut();

private:
    void useOwnDarkLook();
    void checkFocusMarks(QWidget *window);
    void showActive(QWidget *window);
    void checkDesignedColours();

    ModalWatcher m_watcher;
};

void TestAppearance::initTestCase()
{
    ProgramStyle::useForApplication();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestAppearance::layoutInLogicalPixels()
{
    modBiorhythm::SharedState state;
    frmAtFirst entry(state);
    entry.show();
    QCOMPARE(entry.centralWidget()->size(), QSize(473, 362));
    QCOMPARE(labelsThatDoNotFit(&entry), QStringList());
    QCOMPARE(buttonsThatCutTheirText(&entry).join(QStringLiteral(", ")), QString());

    enterSamplePersons(state);
    frmBio chart(state);
    chart.show();
    QCOMPARE(chart.centralWidget()->size(), QSize(781, 471));
    QCOMPARE(labelsThatDoNotFit(&chart, {QStringLiteral("lblPercent(2)")}), QStringList());
    QCOMPARE(buttonsThatCutTheirText(&chart).join(QStringLiteral(", ")), QString());

    frmAbout about;
    about.show();
    QCOMPARE(about.size(), QSize(469, 227));
    QCOMPARE(labelsThatDoNotFit(&about), QStringList());
    QCOMPARE(buttonsThatCutTheirText(&about).join(QStringLiteral(", ")), QString());

    frmNagScreen2 exitWindow;
    exitWindow.show();
    QCOMPARE(exitWindow.size(), QSize(741, 315));
    QCOMPARE(labelsThatDoNotFit(&exitWindow), QStringList());
    QCOMPARE(buttonsThatCutTheirText(&exitWindow).join(QStringLiteral(", ")), QString());
}

void TestAppearance::chartAtScreenResolution()
{
    modBiorhythm::SharedState state;
    enterSamplePersons(state);
    frmBio chart(state);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    auto *canvas = chart.findChild<ChartCanvas *>(QStringLiteral("picBiorhythm"));
    const qreal ratio = chart.devicePixelRatioF();
    const QImage &picture = canvas->picture();
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QVERIFY(qAbs(picture.width() - canvas->width() * ratio) <= 1);
    QVERIFY(qAbs(picture.height() - canvas->height() * ratio) <= 1);
    QCOMPARE(canvas->size(), QSize(767, 249));
    // What the window shows is the picture itself, pixel for pixel.
    const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), picture.size());
    QCOMPARE(shown.pixel(picture.width() / 3, 0), picture.pixel(picture.width() / 3, 0));
}

void TestAppearance::curvesWithoutGaps_data()
{
    QTest::addColumn<QString>("view");
    QTest::newRow("physical") << "cmdPhysical";
    QTest::newRow("emotional") << "cmdEmotional";
    QTest::newRow("intellectual") << "cmdIntellectual";
}

// One curve (the second person exactly over the first) has a point in
// every pixel column, neighbouring columns touch, and the curve is as heavy
// as the grid.
void TestAppearance::curvesWithoutGaps()
{
    QFETCH(QString, view);
    modBiorhythm::SharedState state;
    enterSamplePersons(state);
    state.personBirthDate[1] = state.personBirthDate[0];
    frmBio chart(state);
    chart.findChild<QWidget *>(view)->metaObject()->invokeMethod(chart.findChild<QWidget *>(view), "click");
    const QImage &picture = chart.findChild<ChartCanvas *>(QStringLiteral("picBiorhythm"))->picture();
    const QRgb curve = bobColor.rgb();
    int previousTop = -1;
    int previousBottom = -1;
    for (int x = 0; x < picture.width(); ++x) {
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.pixel(x, y) == curve) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
        QVERIFY2(top >= 0, qPrintable(QStringLiteral("no point in column %1").arg(x)));
        if (previousTop >= 0)
            QVERIFY2(top <= previousBottom + 1 && bottom >= previousTop - 1,
                     qPrintable(QStringLiteral("gap between columns %1 and %2").arg(x - 1).arg(x)));
        previousTop = top;
        previousBottom = bottom;
    }
    // The curve is as heavy as the grid: in every row it crosses, at least as
    // many device pixels wide as a grid line (the scale, rounded).
    const int gridLine = std::max(1, qRound(picture.devicePixelRatio()));
    for (int y = 1; y < picture.height() - 1; ++y) {
        int widest = 0;
        int run = 0;
        for (int x = 0; x < picture.width(); ++x) {
            run = picture.pixel(x, y) == curve ? run + 1 : 0;
            widest = std::max(widest, run);
        }
        if (widest > 0) {
            QVERIFY2(widest >= gridLine,
                     qPrintable(QStringLiteral("row %1: %2 of %3 pixels").arg(y).arg(widest).arg(gridLine)));
        }
    }
}

// Every grid line of a kind is the same number of device pixels wide at any
// screen scale: its width times the scale, rounded.
void TestAppearance::gridLinesOfAKindAreAlike()
{
    modBiorhythm::SharedState state;
    enterSamplePersons(state);
    frmBio chart(state);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QWidget *canvas = chart.findChild<QWidget *>(QStringLiteral("picBiorhythm"));
    const QImage picture = canvas->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const auto deviceWidth = [&](const QString &name) {
        // The widest run of the line's colour around its place, over rows
        // spread down the canvas (a curve may cross it in some).
        auto *line = canvas->findChild<GridLine *>(name);
        if (!line)
            return -1;
        const QRgb colour = line->color().rgb();
        const int centre = qFloor((line->x() + line->width() / 2.0) * ratio);
        int widest = 0;
        for (int row = 2; row < picture.height() - 2; row += picture.height() / 9) {
            int run = 0;
            for (int x = qMax(0, centre - 5); x <= qMin(picture.width() - 1, centre + 5); ++x) {
                run = picture.pixel(x, row) == colour ? run + 1 : 0;
                widest = qMax(widest, run);
            }
        }
        return widest;
    };
    for (int k = 0; k < 13; ++k) {
        for (const QString &name : {QStringLiteral("lnVertNext(%1)").arg(k), QStringLiteral("lnVertPre(%1)").arg(k)})
            QCOMPARE(deviceWidth(name), qMax(1, qRound(ratio)));
    }
    QCOMPARE(deviceWidth(QStringLiteral("lnVert")), qMax(1, qRound(2 * ratio)));
}

// Under a dark palette of the test's own, the Fusion style and a large font;
// or, where the test runs with VOREL_SYSTEM_LOOK set, under the dark theme the
// platform gives (a GTK theme, the Adwaita-Dark style), as a desktop user gets it.
void TestAppearance::designedColoursUnderAnyPalette()
{
    if (qEnvironmentVariableIsSet("VOREL_SYSTEM_LOOK")) {
        qInfo("style %s, window colour %s", qPrintable(QApplication::style()->name()),
              qPrintable(QApplication::palette().color(QPalette::Window).name()));
        QVERIFY2(QApplication::palette().color(QPalette::Window).lightness() < 100, "the dark theme is not in use");
    } else {
        useOwnDarkLook();
    }
    checkDesignedColours();
}

// Each window fits the available area of its screen, with room for a title
// bar; where the designed window would not, its client keeps the designed
// size inside a scroll area, and every button can be scrolled into sight
// while a menu bar stays in sight.
void TestAppearance::windowsFitTheScreen()
{
    modBiorhythm::SharedState state;
    frmAtFirst entry(state);
    enterSamplePersons(state);
    frmBio chart(state);
    frmNagScreen2 exitWindow;
    const std::pair<QWidget *, QSize> windows[] = {
        {&entry, QSize(473, 362)}, {&chart, QSize(781, 471)}, {&exitWindow, QSize(741, 315)}};
    for (const auto &[window, designed] : windows) {
        window->show();
        const QRect available = window->screen()->availableGeometry();
        QVERIFY2(window->width() <= available.width() && window->height() + 40 <= available.height(),
                 qPrintable(QStringLiteral("%1: %2x%3 on %4x%5")
                                .arg(window->objectName())
                                .arg(window->width())
                                .arg(window->height())
                                .arg(available.width())
                                .arg(available.height())));
        auto *mainWindow = qobject_cast<QMainWindow *>(window);
        if (mainWindow)
            QVERIFY(mainWindow->menuBar()->isVisible());
        auto *scroll = window->findChild<QScrollArea *>(QStringLiteral("scrollClient"), Qt::FindDirectChildrenOnly);
        QWidget *client = scroll ? scroll->widget()
            : mainWindow         ? mainWindow->centralWidget()
                                 : window->layout()->itemAt(0)->widget();
        QCOMPARE(client->size(), designed);
        if (!scroll)
            continue;
        for (QPushButton *button : client->findChildren<QPushButton *>()) {
            if (!client->rect().contains(button->mapTo(client, button->rect().center())))
                continue; // out of sight by design
            scroll->ensureWidgetVisible(button);
            QVERIFY2(!button->visibleRegion().isEmpty(), qPrintable(button->objectName()));
        }
    }
}

// What a user must tell apart stands at least 3:1 from what lies behind it,
// measured in the active windows as drawn: the option circles and their dot
// on the option's face, the exit window's check box and its mark, the date
// pickers' arrows in their box, the day lines on the white canvas and beside
// the black axis, and each control's focus mark.
void TestAppearance::marksStandOut()
{
    modBiorhythm::SharedState state;
    frmAtFirst entry(state);
    showActive(&entry);
    for (QRadioButton *option : entry.findChildren<QRadioButton *>()) {
        QStyleOptionButton styleOption;
        styleOption.initFrom(option);
        const QRect circle = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &styleOption, option);
        const qreal side = circle.height() * option->devicePixelRatioF();
        const QImage unchecked = drawn(option);
        // A ring at least as long as the circle is high, a dot a quarter as wide.
        QVERIFY2(pixelsStandingOut(unchecked, circle, commonestColour(unchecked, option->rect())) >= side,
                 qPrintable(option->objectName()));
        QVERIFY2(pixelsChangedBy(option, [&] { option->setChecked(true); }) >= side * side / 16,
                 qPrintable(option->objectName()));
    }
    for (QDateEdit *picker : entry.findChildren<QDateEdit *>()) {
        QStyleOptionComboBox styleOption;
        styleOption.initFrom(picker);
        styleOption.editable = true;
        const QRect arrow =
            picker->style()->subControlRect(QStyle::CC_ComboBox, &styleOption, QStyle::SC_ComboBoxArrow, picker);
        const QImage picture = drawn(picker);
        QVERIFY2(pixelsStandingOut(picture, arrow, commonestColour(picture, arrow))
                     >= arrow.height() * picker->devicePixelRatioF() / 2,
                 qPrintable(picker->objectName()));
    }
    checkFocusMarks(&entry);
    entry.close();

    enterSamplePersons(state);
    frmBio chart(state);
    showActive(&chart);
    QWidget *canvas = chart.findChild<QWidget *>(QStringLiteral("picBiorhythm"));
    const QImage picture = drawn(canvas);
    for (const QString &name : {QStringLiteral("lnVertNext(0)"), QStringLiteral("lnVertPre(12)")}) {
        // The line's colour is drawn at its place (wherever the scale's
        // rounding put it) in rows a curve may cross or not.
        const auto *line = canvas->findChild<GridLine *>(name);
        const QRgb colour = line->color().rgb();
        const qreal ratio = picture.devicePixelRatio();
        bool drawn = false;
        for (int row = 1; row <= 4; ++row) {
            const int y = qFloor(canvas->height() * row / 5.0 * ratio);
            for (int x = qFloor((line->x() - 1) * ratio); x <= qCeil((line->x() + 2) * ratio); ++x)
                drawn = drawn || picture.pixel(x, y) == colour;
        }
        QVERIFY2(drawn, qPrintable(name));
        QVERIFY2(look::contrastRatio(line->color(), Qt::white) >= 3.0
                     && look::contrastRatio(line->color(), Qt::black) >= 3.0,
                 qPrintable(name + QLatin1Char(' ') + line->color().name()));
    }
    checkFocusMarks(&chart);
    chart.close();

    frmAbout about;
    showActive(&about);
    checkFocusMarks(&about);
    about.close();

    frmNagScreen2 exitWindow;
    showActive(&exitWindow);
    auto *check = exitWindow.findChild<QCheckBox *>(QStringLiteral("Check1"));
    QStyleOptionButton checkOption;
    checkOption.initFrom(check);
    const QRect box = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &checkOption, check);
    const qreal side = box.height() * check->devicePixelRatioF();
    const QImage unchecked = drawn(check);
    // A frame at least as long as the box is high, a mark a quarter as wide.
    QVERIFY(pixelsStandingOut(unchecked, box, commonestColour(unchecked, check->rect())) >= side);
    QVERIFY(pixelsChangedBy(check, [check] { check->setChecked(true); }) >= side * side / 16);
    check->setChecked(false);
    checkFocusMarks(&exitWindow);
}

// Each control a Tab reaches (but text boxes, whose mark is their cursor)
// shows a mark when it takes the focus by the keyboard: a ring round at
// least half of it.
void TestAppearance::checkFocusMarks(QWidget *window)
{
    window->setAttribute(Qt::WA_KeyboardFocusChange); // as after a Tab
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisible() || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus)
            || control->inherits("QLineEdit") || control->inherits("QAbstractSpinBox")
            || control->inherits("QAbstractScrollArea"))
            continue;
        window->setFocus();
        const int mark = pixelsChangedBy(control, [&] { control->setFocus(Qt::TabFocusReason); });
        QVERIFY2(mark >= (control->width() + control->height()) * control->devicePixelRatioF(),
                 qPrintable(QStringLiteral("%1: %2 pixels").arg(control->objectName()).arg(mark)));
    }
}

// Shows a window as the active one: a style may draw an inactive window's
// controls paler.
void TestAppearance::showActive(QWidget *window)
{
    window->show();
    setActiveWindowForTest(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestAppearance::useOwnDarkLook()
{
    QPalette dark;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, QColor(0x20, 0x20, 0x20));
        dark.setColor(group, QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
        dark.setColor(group, QPalette::Base, QColor(0x10, 0x10, 0x10));
        dark.setColor(group, QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
        dark.setColor(group, QPalette::Button, QColor(0x30, 0x30, 0x30));
        dark.setColor(group, QPalette::ButtonText, QColor(0xE0, 0xE0, 0xE0));
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ProgramStyle::useForApplication();
    QApplication::setPalette(dark);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
}

void TestAppearance::checkDesignedColours()
{
    modBiorhythm::SharedState state;
    frmAtFirst entry(state);
    entry.show();
    const QImage entryPicture = entry.centralWidget()->grab().toImage();
    QCOMPARE(pixelAt(entryPicture, QPoint(5, 100)), QColor(0x40, 0x00, 0x00));
    QCOMPARE(pixelAt(entryPicture, QPoint(460, 318)), QColor(0x40, 0x00, 0x00)); // the branding band
    QCOMPARE(pixelAt(entryPicture, QPoint(400, 158)), QColor(Qt::white));           // the name box
    QCOMPARE(pixelAt(entryPicture, QPoint(410, 191)), QColor(0xFF, 0xC7, 0x06));    // the swatch
    QCOMPARE(entry.centralWidget()->size(), QSize(473, 362));
    QCOMPARE(labelsThatDoNotFit(&entry), QStringList());
    QCOMPARE(buttonsThatCutTheirText(&entry).join(QStringLiteral(", ")), QString());

    enterSamplePersons(state);
    frmBio chart(state);
    chart.show();
    const QImage chartPicture = chart.centralWidget()->grab().toImage();
    QCOMPARE(pixelAt(chartPicture, QPoint(300, 5)), QColor(0x40, 0x00, 0x00));
    QCOMPARE(pixelAt(chartPicture, QPoint(300, 400)), QColor(0x40, 0x00, 0x00)); // inside the details frame
    QCOMPARE(pixelAt(chartPicture, QPoint(700, 336)), QColor(0x40, 0x00, 0x00)); // inside the description frame
    int white = 0;
    for (int x = 8; x < 775; x += 3) {
        for (int y = 50; y < 299; y += 3)
            white += pixelAt(chartPicture, QPoint(x, y)) == QColor(Qt::white);
    }
    QVERIFY(white > (767 / 3) * (249 / 3) * 7 / 10); // the canvas stays white
    QCOMPARE(labelsThatDoNotFit(&chart, {QStringLiteral("lblPercent(2)")}), QStringList());
    QCOMPARE(buttonsThatCutTheirText(&chart).join(QStringLiteral(", ")), QString());
    // The buttons' text is readable on the face the style draws: the designed
    // black on white where the style draws a white face, else the style's own
    // (measured in the active window: a style may dim an inactive one's).
    setActiveWindowForTest(&chart);
    QVERIFY(QTest::qWaitForWindowActive(&chart));
    for (QPushButton *button : chart.findChildren<QPushButton *>()) {
        if (button->isVisible())
            QVERIFY2(buttonTextContrast(button) >= 4.5, qPrintable(button->objectName()));
    }
    // Text on the canvas stays dark enough to read on its white.
    QWidget *canvas = chart.findChild<QWidget *>(QStringLiteral("picBiorhythm"));
    QVERIFY(canvas);
    int readable = 0;
    for (QLabel *label : canvas->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect box(label->mapTo(chart.centralWidget(), QPoint()), label->size());
        QVERIFY2(strongestContrast(chartPicture, box, Qt::white) >= 4.5, qPrintable(label->objectName()));
        ++readable;
    }
    QVERIFY(readable >= 28 + 3); // the day numbers, "100%", "0%" and "-100%"

    frmNagScreen2 exitWindow;
    exitWindow.show();
    const QImage exitPicture = exitWindow.grab().toImage();
    QCOMPARE(pixelAt(exitPicture, QPoint(300, 5)), QColor(Qt::white));
    QCOMPARE(buttonsThatCutTheirText(&exitWindow).join(QStringLiteral(", ")), QString());
    QCOMPARE(pixelAt(exitPicture, QPoint(600, 260)), QColor(0x00, 0x00, 0x80)); // the panel, below its paragraph
}

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"

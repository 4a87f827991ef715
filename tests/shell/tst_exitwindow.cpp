/*
 * Drives the exit window through Qt Test, building a fresh shown window for each slot through
 * ExitFixture and reaching its children by object name. Results are read back from the widgets,
 * from the message boxes recorded by the fixture's watcher, and from the pages collected by its
 * catcher. Typing goes through type(), which replaces a box's text and then moves focus to
 * cmdClose, so the box sees focus arrive and leave as it would under a user. Data-driven slots
 * pair a _data function with the slot of the same name, which fetches its columns.
 */
#include "shell/frmnagscreen2.h"
#include "support/accessibleevents.h"
#include "support/children.h"
#include "state/textlimit.h"
#include "support/layoutchecks.h"
#include "support/longtext.h"
#include "support/modalwatcher.h"
#include "support/platformtraits.h"
#include "support/urlcatcher.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSet>
#include <QTest>
#include <QUrlQuery>

#include <memory>


// A shown exit window, every message box answered and every page caught.
class ExitFixture
{
public:
    // Shows the window and activates it before any test acts. A failed activation only warns, so a
    // later focus check reports the failure instead.
    ExitFixture()
        : window(std::make_unique<frmNagScreen2>())
    {
        window->show();
        if (!activateForTest(window.get()))
            qWarning("the exit window did not become active");
    }

    // T defaults to QWidget, so get(name) suits callers that need only geometry, focus or clicks.
    template <typename T = QWidget>
    T *get(const char *name) const
    {
        return childNamed<T>(window.get(), name);
    }

    // Shorthand for the four single-line boxes whose text the tests compare.
    QLineEdit *box(const char *name) const { return get<QLineEdit>(name); }

    // Focus moves reach an active window only, and a closed message box
    // does not always hand the activation back on the offscreen platform.
    void focus(const char *name)
    {
        setActiveWindowForTest(window.get());
        get(name)->setFocus();
    }

    // Tabs into a box, replaces what it holds with `text`, and tabs on.
    void type(const char *name, const QString &text)
    {
        // A QLineEdit is emptied by selecting all and deleting; anything else is taken to be a
        // QPlainTextEdit and cleared. Either way the keys typed afterwards replace the old text
        // rather than adding to it.
        QWidget *target = get(name);
        focus(name);
        if (auto *line = qobject_cast<QLineEdit *>(target)) {
            line->selectAll();
            line->del();
        } else {
            qobject_cast<QPlainTextEdit *>(target)->clear();
        }
        QTest::keyClicks(target, text);
        // Moving focus away ends the edit, so focus-out handling, such as putting a placeholder
        // back, runs before the caller checks the text.
        focus("cmdClose");
    }

    void submit() { QTest::mouseClick(get("cmdSubmit"), Qt::LeftButton); }

    // catcher and watcher are declared before window. They are therefore built first and destroyed
    // after it, so they still exist while the window is torn down.
    UrlCatcher catcher;
    ModalWatcher watcher;
    std::unique_ptr<frmNagScreen2> window;
};

class TestExitWindow : public QObject
{
    Q_OBJECT

private slots:
    void window();
    void controlsFit();
    void tabOrder();
    void placeholders();
    void blankRefusedInEmailBoxes();
    void checks_data();
    void checks();
    void untouchedMessageIsSent();
    void typedValuesArriveIntact();
    void longTextInEveryBox_data();
    void longTextInEveryBox();
    void links();
    void exitAndCloseBox();
    void promotionIsSaidAsItComesUp();
};

// Checks the window's fixed appearance. Equal minimum and maximum sizes mean the 741 by 315 size
// cannot be changed by dragging.
void TestExitWindow::window()
{
    ExitFixture exit;
    frmNagScreen2 *window = exit.window.get();
    QCOMPARE(window->windowTitle(), QStringLiteral("Vorel Biorhythm Compatibility v1.20"));
    QCOMPARE(exit.get<QLabel>("lblNagScreen2Caption")->text(), QStringLiteral("Vorel Biorhythm Compatibility v1.20"));
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(window->size(), QSize(741, 315));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!window->windowIcon().isNull());
    QVERIFY(!exit.get<QLabel>("picNagscreen2Icon")->pixmap().isNull());
    // Four texts to pick from, each its own.
    const auto &texts = frmNagScreen2::promotionalTexts;
    // Building a set drops duplicates, so a size of 4 proves that the four texts differ from one
    // another. The next check rules out an empty entry.
    const QSet<QString> distinct(texts.begin(), texts.end());
    QCOMPARE(distinct.size(), 4);
    QVERIFY(!distinct.contains(QString()));
    // The promotional label must show one of the four texts, whichever was picked.
    QVERIFY(std::find(texts.begin(), texts.end(), exit.get<QLabel>("Label2")->text()) != texts.end());
    QCOMPARE(exit.get<QGroupBox>("Frame2")->title(), QStringLiteral("Refer A Friend"));
    QCOMPARE(exit.get<QGroupBox>("Frame6")->title(), QStringLiteral("Download Halvex Softwares"));
    QCOMPARE(exit.get<QLabel>("lblGoToHome")->text(), QStringLiteral("Click Here To Visit Halvex Softwares"));
    QCOMPARE(exit.get<QPushButton>("cmdClose")->text(), QStringLiteral("E&xit"));
    QCOMPARE(exit.get<QPushButton>("cmdSubmit")->text(), QStringLiteral("Refer A Friend &Now"));
    // The window opens with focus on the Exit button, not on a box.
    QCOMPARE(window->focusWidget(), exit.get("cmdClose"));

    const QImage picture = window->grab().toImage();
    // Two sampled pixels: the caption area at (300, 5) is white, and the panel at (600, 150) is
    // navy blue (0, 0, 128).
    QCOMPARE(picture.pixelColor(300, 5), QColor(Qt::white));
    QCOMPARE(picture.pixelColor(600, 150), QColor(0x00, 0x00, 0x80));
}

void TestExitWindow::controlsFit()
{
    ExitFixture exit;
    QCOMPARE(labelsThatDoNotFit(exit.window.get()), QStringList());
    auto *check = exit.get<QCheckBox>("Check1");
    // The check box must be at least as wide as its size hint, or its text would be clipped.
    QVERIFY(check->sizeHint().width() <= check->width());
    // The caption stays clear of the panel on the right.
    QVERIFY(exit.get("lblNagScreen2Caption")->geometry().right() < exit.get("Frame6")->x());
    // The message box lies below its frame: never seen.
    QVERIFY(exit.get("txtMessage")->y() > exit.get("Frame2")->height());
}

void TestExitWindow::tabOrder()
{
    ExitFixture exit;
    QStringList order;
    QWidget *current = exit.get("cmdClose");
    // Walks the focus chain eight times from cmdClose, skipping widgets that Tab cannot reach or
    // that are hidden within the window. The eighth stop being cmdClose again shows that the chain
    // is a closed loop of eight.
    for (int i = 0; i < 8; ++i) {
        current = current->nextInFocusChain();
        while (!(current->focusPolicy() & Qt::TabFocus) || !current->isVisibleTo(exit.window.get()))
            current = current->nextInFocusChain();
        order << current->objectName();
    }
    // The message box below the frame is never seen, so Tab passes it by.
    QCOMPARE(order, (QStringList{"Check1", "txtName", "cmdSubmit", "txtEmail", "txtFriendEmail", "txtFriendName",
                                 "lblGoToHome", "cmdClose"}));
}

// Each box shows its placeholder until it is used (the rule itself is the
// placeholder box's, in its own test).
void TestExitWindow::placeholders()
{
    ExitFixture exit;
    const std::pair<const char *, const char *> boxes[] = {{"txtName", "Your Name"},
                                                           {"txtEmail", "Your Email Address"},
                                                           {"txtFriendName", "Friend's Name"},
                                                           {"txtFriendEmail", "Friend's Email Address"}};
    for (const auto &[box, placeholder] : boxes) {
        QCOMPARE(exit.box(box)->text(), QLatin1String(placeholder));
        QCOMPARE(exit.box(box)->accessibleName(), QLatin1String(placeholder));
        exit.focus(box);
        // Polled, because the placeholder may be cleared after the focus event rather than during
        // it.
        QTRY_COMPARE(exit.box(box)->text(), QString());
        exit.focus("cmdClose");
        QCOMPARE(exit.box(box)->text(), QLatin1String(placeholder));
    }
    exit.type("txtFriendName", QStringLiteral("Bob"));
    exit.focus("txtFriendName");
    // Lets any deferred clearing run, so typed text that is wrongly taken for a placeholder would
    // be lost before the check.
    QTest::qWait(0);
    exit.focus("cmdClose");
    QCOMPARE(exit.box("txtFriendName")->text(), QStringLiteral("Bob"));
}

void TestExitWindow::blankRefusedInEmailBoxes()
{
    ExitFixture exit;
    for (const char *name : {"txtEmail", "txtFriendEmail"}) {
        QLineEdit *box = exit.box(name);
        exit.focus(name);
        // The space is refused as it is typed: one message box appears, the rest of the text goes
        // in without the space, and focus stays in the box.
        QTest::keyClicks(box, QStringLiteral("a b@c.d"));
        QCOMPARE(exit.watcher.takeTexts(), QStringList{"Email Address Cannot Contain Space"});
        QCOMPARE(exit.watcher.messages.size(), 0);
        QCOMPARE(box->text(), QStringLiteral("ab@c.d"));
        QCOMPARE(exit.window->focusWidget(), box);
    }
    // A blank is fine elsewhere.
    exit.type("txtName", QStringLiteral("Ann Lee"));
    QCOMPARE(exit.box("txtName")->text(), QStringLiteral("Ann Lee"));
    QCOMPARE(exit.watcher.takeTexts(), QStringList());
}

void TestExitWindow::checks_data()
{
    // An empty entry leaves that box untouched, so it keeps its placeholder text.
    QTest::addColumn<QStringList>("typed"); // name, e-mail, friend's name, friend's e-mail; empty: untouched
    QTest::addColumn<QString>("message");
    // With every box untouched, the email message wins over the name message, so the email checks
    // run before the name check.
    QTest::newRow("untouched") << QStringList{"", "", "", ""} << "Please Enter Proper Email Address";
    QTest::newRow("same address") << QStringList{"Ann", "a@b.c", "Bob", "a@b.c"}
                                  << "Please Enter Distinct Email Addresses";
    QTest::newRow("no dot") << QStringList{"Ann", "a@bc", "Bob", "b@c.d"} << "Please Enter Proper Email Address";
    QTest::newRow("name left") << QStringList{"", "a@b.c", "Bob", "b@c.d"} << "Please Enter Your Name";
    QTest::newRow("friend's name left") << QStringList{"Ann", "a@b.c", "", "b@c.d"}
                                        << "Please Enter Your Friend's Name";
}

void TestExitWindow::checks()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    ExitFixture exit;
    const char *boxes[] = {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail"};
    for (int i = 0; i < 4; ++i) {
        // Only non-empty entries are typed, so a blank one keeps the placeholder that the window
        // must reject.
        if (!typed[i].isEmpty())
            exit.type(boxes[i], typed[i]);
    }
    QStringList before;
    for (const char *box : boxes)
        before << exit.box(box)->text();

    // A rejected submit must show exactly one critical Ok box, open no page, and leave every box
    // as it was.
    exit.submit();

    QCOMPARE(exit.watcher.messages.size(), 1);
    QCOMPARE(exit.watcher.messages[0].text, message);
    QCOMPARE(exit.watcher.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(exit.watcher.messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(exit.catcher.urls.isEmpty());
    QStringList after;
    for (const char *box : boxes)
        after << exit.box(box)->text();
    QCOMPARE(after, before);
}

void TestExitWindow::untouchedMessageIsSent()
{
    ExitFixture exit;
    // The padded name arrives trimmed as "Ann" in taf1.
    exit.type("txtName", QStringLiteral("  Ann  "));
    exit.type("txtEmail", QStringLiteral("ann@example.org"));
    exit.type("txtFriendName", QStringLiteral("Bob"));
    exit.type("txtFriendEmail", QStringLiteral("bob@example.org"));
    exit.submit();
    QCOMPARE(exit.watcher.takeTexts(), QStringList());
    QCOMPARE(exit.catcher.urls.size(), 1);
    const QUrlQuery query(exit.catcher.urls[0]);
    QCOMPARE(query.queryItemValue(QStringLiteral("page")), QStringLiteral("torv-refer-a-friend"));
    QCOMPARE(query.queryItemValue(QStringLiteral("taf1"), QUrl::FullyDecoded), QStringLiteral("Ann"));
    // The hidden message box was never typed into, so its default text is sent as it stands.
    QCOMPARE(query.queryItemValue(QStringLiteral("taf3"), QUrl::FullyDecoded), QStringLiteral("Your Message\r\n"));
    // The window stays, the boxes keep their texts, and a second request goes out.
    QVERIFY(exit.window->isVisible());
    QCOMPARE(exit.box("txtFriendName")->text(), QStringLiteral("Bob"));
    // Nothing stops a repeated request: a second click opens a second page.
    exit.submit();
    QCOMPARE(exit.catcher.urls.size(), 2);
}

void TestExitWindow::typedValuesArriveIntact()
{
    ExitFixture exit;
    // Each value holds characters that have meaning in a query (&, #, +, =, ?, %). After full
    // decoding they must come back unchanged and in their own fields.
    exit.type("txtName", QStringLiteral("Ann & Co #1"));
    exit.type("txtEmail", QStringLiteral("a+b@example.org"));
    exit.type("txtMessage", QStringLiteral("x=1&taf4=Mallory"));
    exit.type("txtFriendName", QStringLiteral("Bob=Boss?"));
    exit.type("txtFriendEmail", QStringLiteral("bob%41@example.org"));
    exit.submit();
    QCOMPARE(exit.watcher.takeTexts(), QStringList());
    QCOMPARE(exit.catcher.urls.size(), 1);
    const auto items = QUrlQuery(exit.catcher.urls[0]).queryItems(QUrl::FullyDecoded);
    // Seven items in all, and the message's embedded "&taf4=" must not add a field. Items 1 to 5
    // are taf1 to taf5 in the order name, email, message, friend's name, friend's email.
    QCOMPARE(items.size(), 7);
    QCOMPARE(items[1], qMakePair(QStringLiteral("taf1"), QStringLiteral("Ann & Co #1")));
    QCOMPARE(items[2], qMakePair(QStringLiteral("taf2"), QStringLiteral("a+b@example.org")));
    QCOMPARE(items[3], qMakePair(QStringLiteral("taf3"), QStringLiteral("x=1&taf4=Mallory")));
    QCOMPARE(items[4], qMakePair(QStringLiteral("taf4"), QStringLiteral("Bob=Boss?")));
    QCOMPARE(items[5], qMakePair(QStringLiteral("taf5"), QStringLiteral("bob%41@example.org")));
}

void TestExitWindow::longTextInEveryBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");

    // Two rows per box: text exactly at the limit must be kept whole, and a text of 1048576
    // characters must be cut to what fittingStart gives for the limit's length.
    const QString huge = mixedScripts(1048576);
    const QString full = mixedScripts(textLimit::maxLength);
    for (const char *box : {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail", "txtMessage"}) {
        QTest::addRow("%s: at the limit, mixed scripts", box) << box << full << full;
        QTest::addRow("%s: a million, mixed scripts", box) << box << huge << textLimit::fittingStart(huge, full.size());
    }
}

// Each box takes text up to the limit; beyond it, it keeps what fits, says so
// once, and the window answers the next click.
void TestExitWindow::longTextInEveryBox()
{
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    // Skipped where the pasted text would outlive the test in the clipboard.
    if (!clipboardUsableInTests())
        QSKIP("the clipboard's text would outlive the test here (Qt's Wayland plugin, sanitizer build)");
    ExitFixture exit;
    const QByteArray name = box.toLatin1();
    QWidget *target = exit.get(name.constData());
    exit.focus(name.constData());
    // Select all first, so the paste replaces whatever the box holds.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(pasted);

    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);

    auto *line = qobject_cast<QLineEdit *>(target);
    const QString text = line ? line->text() : qobject_cast<QPlainTextEdit *>(target)->toPlainText();
    // Sizes are compared first, which gives a short failure report before the full compare of very
    // long strings.
    QCOMPARE(text.size(), kept.size());
    QCOMPARE(text, kept);
    if (kept != pasted) {
        // Polled, because the over-limit message box may come up after the paste returns.
        QTRY_COMPARE(exit.watcher.messages.size(), 1);
        const ModalWatcher::Message message = exit.watcher.messages.takeFirst();
        QCOMPARE(message.text, QStringLiteral("Text Cannot Be Longer Than 32767 Characters\nThe Rest Was Left Out"));
        QCOMPARE(message.icon, QMessageBox::Critical);
    }
    QCOMPARE(exit.watcher.takeTexts(), QStringList());
    // One click on the check box opening one page shows that the window still responds after the
    // message box.
    QTest::mouseClick(exit.get("Check1"), Qt::LeftButton);
    QCOMPARE(exit.catcher.urls.size(), 1);
}

void TestExitWindow::links()
{
    ExitFixture exit;
    auto *check = exit.get<QCheckBox>("Check1");
    QTest::mouseClick(check, Qt::LeftButton);
    // Clicking the check box opens a page and leaves it unchecked. The label opens a second page,
    // and both are expected in click order.
    QVERIFY(!check->isChecked());
    QTest::mouseClick(exit.get("lblGoToHome"), Qt::LeftButton);
    QCOMPARE(exit.catcher.addresses(), (QStringList{"https://www.halvexsoftwares.com/vorel-biorhythm/ssd.php?page=home-page",
                                "https://www.halvexsoftwares.com/vorel-biorhythm/ssd.php?page=halvexsoftwares"}));
}

void TestExitWindow::exitAndCloseBox()
{
    ExitFixture exit;
    QSignalSpy exitRequested(exit.window.get(), &frmNagScreen2::exitRequested);
    // Alt+X presses the E&xit button through its mnemonic. Qt clicks the button after a short
    // animation, so the count is polled.
    QTest::keyClick(exit.window.get(), Qt::Key_X, Qt::AltModifier);
    QTRY_COMPARE(exitRequested.size(), 1);
    // Closing the window asks to exit as well, which makes two requests.
    exit.window->close();
    QCOMPARE(exitRequested.size(), 2);
}

// As it comes up, a screen reader is told the promotional text, which no
// focused control says; once, not again each time the window is activated.
void TestExitWindow::promotionIsSaidAsItComesUp()
{
    AccessibleEvents events;
    frmNagScreen2 window;
    // Brings the window up through comeUp() rather than a plain show(), since the announcement is
    // tied to coming up.
    window.comeUp();
    QVERIFY(activateForTest(&window));
    const QString promotion = window.findChild<QLabel *>(QStringLiteral("Label2"))->text();
    QTRY_COMPARE(events.notifications(), QStringList{promotion});
    QCOMPARE(QApplication::focusWidget(), window.findChild<QPushButton *>(QStringLiteral("cmdClose")));
    window.hide();
    window.show();
    QVERIFY(activateForTest(&window));
    // Gives a repeated announcement time to arrive, so that the check for a single notification
    // means something.
    QTest::qWait(50);
    QCOMPARE(events.notifications(), QStringList{promotion});
}

// QTEST_MAIN builds the application object and runs each private slot in declaration order.
QTEST_MAIN(TestExitWindow)
#include "tst_exitwindow.moc"

// The program's text boxes hold at most textLimit::maxLength units, however
// the text comes in, and say so once when they leave some out.

#include "state/textlimit.h"
#include "support/longtext.h"
#include "support/modalwatcher.h"
#include "support/platformtraits.h"
#include "ui/limitedtext.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

// The box limit in UTF-16 units; every row below is built relative to it.
constexpr int limit = textLimit::maxLength;
// Expected word for word in each message; the undo rows also count on limit being 32767, leaving
// 32763 units after the four of "Ann,".
const QString cutMessage = QStringLiteral("Text Cannot Be Longer Than 32767 Characters\nThe Rest Was Left Out");
// One emoji of two UTF-16 units (a surrogate pair), so a box with one unit of room can take none
// of it.
const QString grin = QStringLiteral("\U0001F600");

// A window with one box, one-line or multi-line, and a button beside it.
class BoxWindow : public QWidget
{
public:
    // Shows at once and tells Qt it is the active window without waiting for the window system, so
    // keys sent right after construction reach the box.
    explicit BoxWindow(bool multiLine)
    {
        auto *layout = new QVBoxLayout(this);
        if (multiLine)
            layout->addWidget(plain = new LimitedPlainTextEdit(this));
        else
            layout->addWidget(line = new LimitedLineEdit(this));
        layout->addWidget(button = new QPushButton(QStringLiteral("Other"), this));
        show();
        setActiveWindowForTest(this);
        box()->setFocus();
    }

    // Exactly one of `line` and `plain` is set, according to the constructor's argument.
    QWidget *box() const { return line ? static_cast<QWidget *>(line) : plain; }
    QString text() const { return line ? line->text() : plain->toPlainText(); }

    // The text, with the cursor at `cursor` (its end when -1) and
    // `selected` units selected after it.
    void setText(const QString &text, int cursor = -1, int selected = 0)
    {
        if (cursor < 0)
            cursor = int(text.size());
        if (line) {
            line->setText(text);
            line->setSelection(cursor, selected);
        } else {
            plain->setPlainText(text);
            // The anchor goes at `cursor` and the position at `cursor + selected`, which selects
            // forwards as QLineEdit::setSelection does for a positive length.
            QTextCursor at = plain->textCursor();
            at.setPosition(cursor);
            at.setPosition(cursor + selected, QTextCursor::KeepAnchor);
            plain->setTextCursor(at);
        }
    }

    LimitedLineEdit *line = nullptr;
    LimitedPlainTextEdit *plain = nullptr;
    QPushButton *button = nullptr;
};

// Calls the row maker once for each kind of box, so every shared row exists for both the one-line
// and the multi-line box, with the box's name as its prefix.
void addBoxRows(const std::function<void(const char *, bool)> &addRows)
{
    addRows("one line", false);
    addRows("multi-line", true);
}

} // namespace

class TestLimitedText : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void typed_data();
    void typed();
    void pasted_data();
    void pasted();
    void fromAnInputMethod_data();
    void fromAnInputMethod();
    void undoAfterACut_data();
    void undoAfterACut();
    void pastedFromTheMenu();
    void pastedFromAnotherProgram_data();
    void pastedFromAnotherProgram();

private:
    void expectOneMessage();
    void expectNoMessage();

    ModalWatcher m_watcher;
};

void TestLimitedText::init()
{
    // Runs before each data row, so messages left over from an earlier row cannot be counted
    // again.
    m_watcher.messages.clear();
}

void TestLimitedText::expectOneMessage()
{
    // Waits up to QTRY's timeout for the box, since the message may come only after the event loop
    // has turned.
    QTRY_COMPARE(m_watcher.messages.size(), 1);
    // No second message follows.
    QTest::qWait(100);
    QCOMPARE(m_watcher.messages.size(), 1);
    const ModalWatcher::Message &message = m_watcher.messages.constFirst();
    QCOMPARE(message.text, cutMessage);
    QCOMPARE(message.icon, QMessageBox::Critical);
    QCOMPARE(message.title, QStringLiteral("Vorel Biorhythm Compatibility"));
    QCOMPARE(message.buttons, QMessageBox::Ok);
    // Cleared so that a later check within the same row starts from zero.
    m_watcher.messages.clear();
}

void TestLimitedText::expectNoMessage()
{
    // Gives a late message 100 ms to appear; takeTexts() also drains anything that did.
    QTest::qWait(100);
    QCOMPARE(m_watcher.takeTexts(), QStringList());
}

void TestLimitedText::typed_data()
{
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("cut");

    addBoxRows([](const char *box, bool multiLine) {
        // One unit short of the limit: room for exactly one more UTF-16 unit.
        const QString almostFull = QString(limit - 1, QLatin1Char('a'));
        const QString mixedAlmostFull = mixedScripts(limit - 1);
        QTest::addRow("%s: last letter", box) << multiLine << almostFull << "z" << almostFull + "z" << false;
        QTest::addRow("%s: last Hebrew letter after mixed scripts", box)
            << multiLine << mixedAlmostFull << "\u05E9" << mixedAlmostFull + "\u05E9" << false;
        QTest::addRow("%s: a letter too many", box)
            << multiLine << almostFull + "z" << "y" << almostFull + "z" << true;
        // The emoji needs two units where one is free, so nothing of it goes in, and the message
        // still comes.
        QTest::addRow("%s: an emoji with room for half of it", box)
            << multiLine << almostFull << grin << almostFull << true;
        QTest::addRow("%s: two letters, room for one", box)
            << multiLine << almostFull << "yz" << almostFull + "y" << true;
        // The letter alone would fit, but with its accent it is one grapheme of two units, so
        // neither goes in.
        QTest::addRow("%s: a letter with its accent, room for the letter", box)
            << multiLine << almostFull << "e\u0301" << almostFull << true;
        QTest::addRow("%s: an accent for the last letter of a full box", box)
            << multiLine << almostFull + "e" << "\u0301" << almostFull + "e" << true;
    });
    // Multi-line only, because Return breaks a line there; in a full box that break is refused
    // like any letter.
    QTest::addRow("multi-line: a line break too many")
        << true << QString(limit, QLatin1Char('a')) << "\r" << QString(limit, QLatin1Char('a')) << true;
}

// Key events carry the text a keyboard or a key-typing tool sends.
void TestLimitedText::typed()
{
    QFETCH(bool, multiLine);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(bool, cut);
    BoxWindow window(multiLine);
    window.setText(before);

    // "\r" is sent as Return so the multi-line box handles it as a key that breaks the line, not
    // just as text.
    const Qt::Key key = typed == QLatin1String("\r") ? Qt::Key_Return : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, window.box(), key, typed, Qt::NoModifier);

    QCOMPARE(window.text(), after);
    if (cut)
        expectOneMessage();
    else
        expectNoMessage();
    // Checked again after the message was answered, so answering cannot change the text.
    QCOMPARE(window.text(), after);
}

void TestLimitedText::pasted_data()
{
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");

    addBoxRows([](const char *box, bool multiLine) {
        // 1048576 units, far beyond the limit, makes the cut and its message certain.
        const QString huge = mixedScripts(1048576);
        const QString full = mixedScripts(limit);
        QTest::addRow("%s: a name at the limit, plain", box)
            << multiLine << QString() << 0 << 0 << QString(limit, QLatin1Char('n')) << QString(limit, QLatin1Char('n'));
        QTest::addRow("%s: a name at the limit, mixed scripts", box)
            << multiLine << QString() << 0 << 0 << full << full;
        // The expected text comes from textLimit::fittingStart, so the row checks that the box
        // cuts exactly where that helper does.
        QTest::addRow("%s: a million units of mixed scripts", box)
            << multiLine << QString() << 0 << 0 << huge << textLimit::fittingStart(huge, limit);
        QTest::addRow("%s: a million units of plain letters", box)
            << multiLine << QString() << 0 << 0 << QString(1048576, QLatin1Char('p'))
            << QString(limit, QLatin1Char('p'));
        // 22 units before the cut move it into the middle of an emoji.
        const QString before = QStringLiteral("Ann, ") + QString(17, QLatin1Char('x'));
        // "Ann, " and the 17 x's make 22 units, so the paste at cursor 5 gets limit - 22 units of
        // room, and the x's after the cursor are kept.
        QTest::addRow("%s: into the middle of a name, cut inside an emoji", box)
            << multiLine << before << 5 << 0 << huge
            << QStringLiteral("Ann, ") + textLimit::fittingStart(huge, limit - 22) + QString(17, QLatin1Char('x'));
        // Checks the row's premise: the last unit that would fit is the high half of a surrogate
        // pair, so a cut by count alone would split a character.
        QVERIFY(huge.at(limit - 22 - 1).isHighSurrogate());
        // Replacing the 100 selected units frees exactly 100, so 10 + 100 + (limit - 110) fills
        // the box to limit.
        QTest::addRow("%s: over a selection, which makes room", box)
            << multiLine << QString(limit, QLatin1Char('a')) << 10 << 100 << huge
            << QString(10, QLatin1Char('a')) + textLimit::fittingStart(huge, 100)
                   + QString(limit - 110, QLatin1Char('a'));
        // Nothing fits into a full box, so the text stays as it was and the message comes.
        QTest::addRow("%s: into a full box", box)
            << multiLine << full << 3 << 0 << QStringLiteral("x") << full;
        // Each flag is two regional indicators of two units each, 4 units in all; 6 units of room
        // take the first flag and would split the second, so only left(4) stays.
        const QString flags = QStringLiteral("\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA"); // France, Germany
        QTest::addRow("%s: cut inside the second flag", box)
            << multiLine << QString(limit - 6, QLatin1Char('a')) << limit - 6 << 0 << flags
            << QString(limit - 6, QLatin1Char('a')) + flags.left(4);
        // Two units of room: "e" with its two accents is one grapheme of three units, so nothing
        // goes in, though "e" alone would fit.
        QTest::addRow("%s: cut between a letter and its accents", box)
            << multiLine << QString(limit - 2, QLatin1Char('a')) << limit - 2 << 0 << QStringLiteral("e\u0301\u0323x")
            << QString(limit - 2, QLatin1Char('a'));
    });
    // "a\r\nb\nc" folds to "a\nb\nc", 5 units; with 4 units of room the box keeps "a\nb\n", the
    // "\r\n" counting as one.
    QTest::addRow("multi-line: line breaks count once, whichever their form")
        << true << QString(limit - 4, QLatin1Char('a')) << limit - 4 << 0 << QStringLiteral("a\r\nb\nc")
        << QString(limit - 4, QLatin1Char('a')) + QStringLiteral("a\nb\n");
}

void TestLimitedText::pasted()
{
    QFETCH(bool, multiLine);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(int, selected);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    BoxWindow window(multiLine);
    window.setText(before, cursor, selected);
    QApplication::clipboard()->setText(pasted);

    QTest::keyClick(window.box(), Qt::Key_V, Qt::ControlModifier);

    // Lengths first, so a mismatch on a million-unit text is reported as two numbers.
    QCOMPARE(window.text().size(), after.size());
    QCOMPARE(window.text(), after);
    // A message is due just when the pasted text, after "\r\n" is folded to "\n", overflows the
    // room: a paste of limit units into an empty box gives exactly limit, so no message, while any
    // huge paste gives one.
    const qsizetype pastedLength = QString(pasted).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).size();
    if (before.size() - selected + pastedLength > limit)
        expectOneMessage();
    else
        expectNoMessage();
}

void TestLimitedText::fromAnInputMethod_data()
{
    QTest::addColumn<bool>("multiLine");
    addBoxRows([](const char *box, bool multiLine) { QTest::newRow(box) << multiLine; });
}

// What an input method commits counts as typed.
void TestLimitedText::fromAnInputMethod()
{
    QFETCH(bool, multiLine);
    BoxWindow window(multiLine);
    // Two units of room, for a commit of three CJK characters of one unit each, so the first two
    // are kept.
    const QString almostFull = mixedScripts(limit - 2);
    window.setText(almostFull);

    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("\u4F60\u597D\u4F60"));
    QApplication::sendEvent(window.box(), &commit);

    QCOMPARE(window.text(), almostFull + QStringLiteral("\u4F60\u597D"));
    expectOneMessage();
}

void TestLimitedText::undoAfterACut_data()
{
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<qsizetype>("kept");
    const QString flag = QStringLiteral("\U0001F1EB\U0001F1F7");
    addBoxRows([&](const char *box, bool multiLine) {
        // `kept` is how many pasted units stay after the four of "Ann,".
        QTest::addRow("%s: mixed scripts", box) << multiLine << mixedScripts(40000) << qsizetype(limit - 4);
        // 32763 units of room end inside a flag: the last whole one ends at 32760.
        QTest::addRow("%s: flags, cut inside one", box) << multiLine << flag.repeated(10000) << qsizetype(32760);
    });
}

// The cut paste is one step back to the text before it, even where the cut
// was moved back to the start of a grapheme.
void TestLimitedText::undoAfterACut()
{
    QFETCH(bool, multiLine);
    QFETCH(QString, pasted);
    QFETCH(qsizetype, kept);
    BoxWindow window(multiLine);
    // Typed by keys, so "Ann," is in the undo history before the paste.
    QTest::keyClicks(window.box(), QStringLiteral("Ann,"));
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(window.box(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window.text(), QStringLiteral("Ann,") + textLimit::fittingStart(pasted, limit - 4));
    QCOMPARE(window.text().size() - 4, kept);
    expectOneMessage();

    // One Ctrl+Z is expected to take back the whole cut paste at once.
    QTest::keyClick(window.box(), Qt::Key_Z, Qt::ControlModifier);

    QCOMPARE(window.text(), QStringLiteral("Ann,"));
}

// The context menu's Paste cuts between graphemes too, though the menu
// shows after the box has handed it out.
void TestLimitedText::pastedFromTheMenu()
{
    BoxWindow window(false);
    const QString before(limit - 6, QLatin1Char('a'));
    window.setText(before);
    const QString flags = QStringLiteral("\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA");
    QApplication::clipboard()->setText(flags);
    // A keyboard-made request at (5, 5); the menu opens without blocking, so it is the active
    // popup once sendEvent returns.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), window.line->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(window.line, &request);
    QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    // Found by its text, matched at its start so that whatever follows "&Paste" in the label does
    // not matter.
    const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction *action) {
        return action->text().startsWith(QLatin1String("&Paste"));
    });
    QVERIFY(paste != actions.end());
    // Closed before the trigger, as a click on the item would close it; the action must still
    // reach the box afterwards.
    menu->close();
    (*paste)->trigger();

    // Six units of room, as in the pasted rows: the first flag fits and the second would be split.
    QCOMPARE(window.text(), before + flags.left(4));
    expectOneMessage();
}

void TestLimitedText::pastedFromAnotherProgram_data()
{
    // The same rows: one per kind of box.
    fromAnInputMethod_data();
}

// Through a real X server's clipboard: another program holds a million units
// of mixed scripts; Ctrl+V takes what fits, the message comes once, and the
// window answers a click right after it.
void TestLimitedText::pastedFromAnotherProgram()
{
    // xclip needs an X server, so any other platform skips this test.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (tests/desktop.sh x11)");
    QFETCH(bool, multiLine);
    const QString huge = mixedScripts(1048576);
    QTemporaryFile file;
    QVERIFY(file.open());
    // The million units go to xclip as UTF-8 through a file.
    file.write(huge.toUtf8());
    file.close();
    QProcess holder;
    // "-quiet" keeps xclip in the foreground, so `holder` is the process that owns the clipboard,
    // and killing it ends that ownership.
    holder.start(QStringLiteral("xclip"),
                 {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                  QStringLiteral("-target"), QStringLiteral("UTF8_STRING"), QStringLiteral("-in"), file.fileName()});
    QVERIFY2(holder.waitForStarted(), "xclip");
    // Kills xclip however the test ends, so no holder outlives it and keeps the clipboard.
    const auto stopHolder = qScopeGuard([&holder] {
        holder.kill();
        holder.waitForFinished();
    });
    // Under load xclip may take a while to read the text and take the clipboard.
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::clipboard()->ownsClipboard()
                                 && QApplication::clipboard()->mimeData()->formats().contains(
                                     QStringLiteral("text/plain")),
                             30000);

    BoxWindow window(multiLine);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(window.box(), Qt::Key_V, Qt::ControlModifier);

    // Lengths first, as in pasted(), before the full comparison.
    QCOMPARE(window.text().size(), textLimit::fittingStart(huge, limit).size());
    QCOMPARE(window.text(), textLimit::fittingStart(huge, limit));
    expectOneMessage();
    // A click that lands right after the message shows that the window still answers once the box
    // is gone.
    bool clicked = false;
    connect(window.button, &QPushButton::clicked, this, [&clicked] { clicked = true; });
    QTest::mouseClick(window.button, Qt::LeftButton);
    QVERIFY(clicked);
}

QTEST_MAIN(TestLimitedText)
#include "tst_limitedtext.moc"

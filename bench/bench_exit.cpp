/*
 * Times the exit window's paint with its text boxes filled to the length limit, and a paste far
 * over that limit into each box until the window is repainted. Both benchmarks take their boxes
 * from one shared list of object names. Each box is handled as a single-line or a plain-text
 * editor, depending on which cast succeeds.
 */
#include "shell/frmnagscreen2.h"
#include "state/textlimit.h"
#include "support/longtext.h"
#include "support/modalwatcher.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

const char *const boxes[] = {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail", "txtMessage"};

void selectAll(QWidget *box)
{
    // A line edit and a plain-text editor share no selectAll, so the box's type picks which one is
    // called.
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->selectAll();
    else
        qobject_cast<QPlainTextEdit *>(box)->selectAll();
}

} // namespace

class BenchExit : public QObject
{
    Q_OBJECT

private slots:
    void paintWithFullBoxes_data();
    void paintWithFullBoxes();
    void pasteFarBeyondTheLimit_data();
    void pasteFarBeyondTheLimit();
};

void BenchExit::paintWithFullBoxes_data()
{
    QTest::addColumn<bool>("mixed");
    QTest::addColumn<bool>("everyBox");
    for (const bool everyBox : {false, true}) {
        const char *which = everyBox ? "every box" : "one box";
        QTest::addRow("%s, plain", which) << false << everyBox;
        QTest::addRow("%s, mixed scripts", which) << true << everyBox;
    }
}

// One paint of the exit window with one box (the first name) or every box as
// full as it can be.
void BenchExit::paintWithFullBoxes()
{
    QFETCH(bool, mixed);
    QFETCH(bool, everyBox);
    const QString text = mixed ? mixedScripts(textLimit::maxLength) : QString(textLimit::maxLength, QLatin1Char('x'));
    frmNagScreen2 window;
    window.show();
    // The list's first entry is the name box, so with everyBox false the loop fills only that box
    // and stops.
    for (const char *name : boxes) {
        QWidget *box = window.findChild<QWidget *>(QLatin1String(name));
        QVERIFY(box);
        if (auto *line = qobject_cast<QLineEdit *>(box))
            line->setText(text);
        else
            qobject_cast<QPlainTextEdit *>(box)->setPlainText(text);
        if (!everyBox)
            break;
    }
    QImage picture(window.size(), QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK {
        window.render(&picture);
    }
}

void BenchExit::pasteFarBeyondTheLimit_data()
{
    QTest::addColumn<QString>("box");
    for (const char *name : boxes)
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A million units of mixed scripts pasted over a box's text, until the
// window is repainted with what the box kept.
void BenchExit::pasteFarBeyondTheLimit()
{
    QFETCH(QString, box);
    ModalWatcher watcher;
    frmNagScreen2 window;
    window.show();
    QWidget *target = window.findChild<QWidget *>(box);
    QVERIFY(target);
    QApplication::clipboard()->setText(mixedScripts(1048576));
    QImage picture(window.size(), QImage::Format_ARGB32_Premultiplied);
    // Selecting all first makes each paste replace the box's text rather than add to what the
    // previous round left, so every round starts alike.
    QBENCHMARK {
        selectAll(target);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        window.render(&picture);
    }
    // After the pastes beyond the limit, the watcher must have recorded at least one message; the
    // check retries until one arrives.
    QTRY_VERIFY(!watcher.messages.isEmpty());
}

QTEST_MAIN(BenchExit)
#include "bench_exit.moc"

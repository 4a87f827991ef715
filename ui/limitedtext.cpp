#include "ui/limitedtext.h"

#include "state/textlimit.h"
#include "ui/messagebox.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include <functional>
#include <utility>

namespace {

const QString cutMessage = QStringLiteral("Text Cannot Be Longer Than %1 Characters\rThe Rest Was Left Out")
                               .arg(textLimit::maxLength);

// The message waits until the box has finished taking the text in, and
// several cuts before it shows make one message.
void tellTextCut(QWidget *box, bool &telling, const std::function<void()> &whenTold = {})
{
    if (telling)
        return;
    telling = true;
    QMetaObject::invokeMethod(
        box,
        [box, &telling, whenTold] {
            telling = false;
            if (whenTold)
                whenTold();
            messageBox::showMessage(box->window(), QMessageBox::Critical, cutMessage);
        },
        Qt::QueuedConnection);
}

} // namespace

LimitedLineEdit::LimitedLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(textLimit::maxLength);
    // Qt cuts what goes beyond the limit itself, at a UTF-16 unit.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        m_cut = true;
        tellTextCut(this, m_telling, [this] { m_cut = false; });
    });
    connect(this, &QLineEdit::textEdited, this, &LimitedLineEdit::mendCut);
}

void LimitedLineEdit::receive(const QString &text, bool pasted, const std::function<void()> &take)
{
    m_incoming = Incoming{text, textLimit::maxLength - this->text().size() + selectedText().size(), pasted};
    take();
    m_incoming.reset();
}

void LimitedLineEdit::keyPressEvent(QKeyEvent *event)
{
    const bool paste = event->matches(QKeySequence::Paste);
    receive(paste ? QGuiApplication::clipboard()->text() : event->text(), paste,
            [&] { QLineEdit::keyPressEvent(event); });
}

// A middle click pastes the X11 selection.
void LimitedLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    const bool paste = event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection();
    receive(paste ? QGuiApplication::clipboard()->text(QClipboard::Selection) : QString(), paste,
            [&] { QLineEdit::mouseReleaseEvent(event); });
}

// The menu's Paste.
void LimitedLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    receive(QGuiApplication::clipboard()->text(), true, [&] { QLineEdit::contextMenuEvent(event); });
}

void LimitedLineEdit::dropEvent(QDropEvent *event)
{
    receive(event->mimeData() ? event->mimeData()->text() : QString(), false, [&] { QLineEdit::dropEvent(event); });
}

void LimitedLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    receive(event->commitString(), false, [&] { QLineEdit::inputMethodEvent(event); });
}

// Qt kept as much of the incoming text as there was room for; where that
// ends inside a grapheme, the box keeps the graphemes that fit whole.
void LimitedLineEdit::mendCut()
{
    if (!m_cut || !m_incoming)
        return;
    m_cut = false;
    const Incoming incoming = *std::exchange(m_incoming, std::nullopt);
    const qsizetype kept = std::min(incoming.text.size(), incoming.room);
    const QString whole = textLimit::fittingStart(incoming.text, incoming.room);
    if (whole.size() == kept)
        return;
    if (incoming.pasted) {
        // The paste is taken back and made again with what fits: still one
        // step to undo.
        undo();
        insert(whole);
    } else {
        const int end = cursorPosition();
        setSelection(end, -int(kept - whole.size()));
        del();
    }
}

LimitedPlainTextEdit::LimitedPlainTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

qsizetype LimitedPlainTextEdit::length() const
{
    // Each line break is one character; the last block's end is none.
    return document()->characterCount() - 1;
}

// Pasted and dropped text is cut before the box takes it: laying out a huge
// text once would already keep the window busy for long.
void LimitedPlainTextEdit::insertFromMimeData(const QMimeData *source)
{
    // A line break counts once, whichever way the text ends its lines.
    QString text = source->hasText() ? source->text() : QString();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QTextCursor cursor = textCursor();
    const qsizetype room = textLimit::maxLength - length() + (cursor.selectionEnd() - cursor.selectionStart());
    if (text.size() <= room) {
        QPlainTextEdit::insertFromMimeData(source);
        leaveOutExcess();
        return;
    }
    QMimeData fitting;
    fitting.setText(textLimit::fittingStart(text, room));
    QPlainTextEdit::insertFromMimeData(&fitting);
    tellTextCut(this, m_telling);
}

void LimitedPlainTextEdit::keyPressEvent(QKeyEvent *event)
{
    QPlainTextEdit::keyPressEvent(event);
    leaveOutExcess();
}

void LimitedPlainTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    QPlainTextEdit::inputMethodEvent(event);
    leaveOutExcess();
}

// Typed text lands before the cursor; what goes beyond the limit is taken
// back from there.
void LimitedPlainTextEdit::leaveOutExcess()
{
    const qsizetype excess = length() - textLimit::maxLength;
    if (excess <= 0)
        return;
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    const qsizetype end = qMax(cursor.position(), int(excess));
    cursor.setPosition(int(textLimit::graphemeStart(toPlainText(), end - excess)));
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    tellTextCut(this, m_telling);
}

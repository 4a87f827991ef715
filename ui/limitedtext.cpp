#include "ui/limitedtext.h"

#include "state/textlimit.h"
#include "ui/messagebox.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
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

void LimitedLineEdit::receive(const QString &text, qsizetype replaced, bool pasted,
                              const std::function<void()> &take)
{
    m_incoming = Incoming{text, textLimit::maxLength - this->text().size() + replaced, pasted};
    take();
    m_incoming.reset();
}

void LimitedLineEdit::pasteFrom(QClipboard::Mode mode)
{
    receive(QGuiApplication::clipboard()->text(mode), selectedText().size(), true, [this, mode] {
        if (mode == QClipboard::Selection) {
            // What Qt's own Ctrl+Shift+Insert does on X11.
            const QString text = QGuiApplication::clipboard()->text(mode);
            if (!text.isEmpty())
                insert(text);
        } else {
            paste();
        }
    });
}

void LimitedLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // On X11 Ctrl+Shift+Insert pastes the selection, as in Qt's own box.
        const bool selection = QGuiApplication::platformName() == QLatin1String("xcb")
            && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && event->key() == Qt::Key_Insert;
        pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    receive(event->text(), selectedText().size(), false, [&] { QLineEdit::keyPressEvent(event); });
}

// A middle click pastes the X11 selection where it is clicked, leaving any
// selection in the box as it is.
void LimitedLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    const bool paste = event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection();
    receive(paste ? QGuiApplication::clipboard()->text(QClipboard::Selection) : QString(), 0, paste,
            [&] { QLineEdit::mouseReleaseEvent(event); });
}

// The menu shows after this returns: its Paste is the box's own.
void LimitedLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The entry is known by its text (Qt 6.4 gives the menu's entries no names).
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction *entry : menu->actions()) {
        if (entry->text().section(QLatin1Char('\t'), 0, 0) != pasteText)
            continue;
        disconnect(entry, &QAction::triggered, nullptr, nullptr);
        connect(entry, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

// A drop lands where it is dropped, leaving any selection as it is.
void LimitedLineEdit::dropEvent(QDropEvent *event)
{
    receive(event->mimeData() ? event->mimeData()->text() : QString(), 0, false,
            [&] { QLineEdit::dropEvent(event); });
}

void LimitedLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    receive(event->commitString(), selectedText().size() + event->replacementLength(), false,
            [&] { QLineEdit::inputMethodEvent(event); });
}

// Qt kept as much of the incoming text as there was room for; where that
// ends inside a grapheme, the box keeps the graphemes that fit whole. Text
// from elsewhere (set by the program) that Qt cut may end in half a
// character at the most: that half goes.
void LimitedLineEdit::mendCut()
{
    if (!m_cut)
        return;
    m_cut = false;
    if (!m_incoming) {
        const int end = cursorPosition();
        if (end > 0 && text().at(end - 1).isHighSurrogate())
            backspace();
        return;
    }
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
        const int insertedAt = cursor.selectionStart();
        QPlainTextEdit::insertFromMimeData(source);
        leaveOutExcess(insertedAt);
        return;
    }
    QMimeData fitting;
    fitting.setText(textLimit::fittingStart(text, room));
    QPlainTextEdit::insertFromMimeData(&fitting);
    tellTextCut(this, m_telling);
}

void LimitedPlainTextEdit::keyPressEvent(QKeyEvent *event)
{
    const int insertedAt = textCursor().selectionStart();
    QPlainTextEdit::keyPressEvent(event);
    leaveOutExcess(insertedAt);
}

void LimitedPlainTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const int insertedAt = textCursor().selectionStart() + qMin(0, event->replacementStart());
    QPlainTextEdit::inputMethodEvent(event);
    leaveOutExcess(insertedAt);
}

// Typed text lands before the cursor; what goes beyond the limit is taken
// back from there, from the start of the grapheme it would cut, but never
// from before `insertedAt`: an accent typed after a letter goes alone, the
// letter stays.
void LimitedPlainTextEdit::leaveOutExcess(int insertedAt)
{
    const qsizetype excess = length() - textLimit::maxLength;
    if (excess <= 0)
        return;
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    const qsizetype end = qMax(cursor.position(), int(excess));
    const qsizetype start = textLimit::graphemeStart(toPlainText(), end - excess);
    cursor.setPosition(int(qBound<qsizetype>(qMin<qsizetype>(insertedAt, end - excess), start, end - excess)));
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    tellTextCut(this, m_telling);
}

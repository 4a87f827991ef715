/*
 * The focus queues an emptying that runs once the focus change is done, and a key or input-method
 * event arriving first runs it at once. m_emptying marks a queued emptying, so it acts only once.
 * Leaving the box with nothing but blanks in it puts the hint back.
 */
#include "ui/placeholderbox.h"

#include "state/referral.h"

#include <QFocusEvent>

using modTellAFriend::trimBlanks;

PlaceholderLineEdit::PlaceholderLineEdit(const QString &placeholder, QWidget *parent)
    : LimitedLineEdit(parent)
    , m_placeholder(placeholder)
{
    setText(placeholder);
    setAccessibleName(placeholder);
}

void PlaceholderLineEdit::focusInEvent(QFocusEvent *event)
{
    LimitedLineEdit::focusInEvent(event);
    if (m_emptying)
        return;
    m_emptying = true;
    // Queued, so the text changes only after this focus event has returned.
    QMetaObject::invokeMethod(this, &PlaceholderLineEdit::emptyIfPlaceholder, Qt::QueuedConnection);
}

void PlaceholderLineEdit::focusOutEvent(QFocusEvent *event)
{
    // Gone before the emptying came: the box was never used.
    m_emptying = false;
    LimitedLineEdit::focusOutEvent(event);
    // Counts a box of blanks as empty.
    if (trimBlanks(text()).isEmpty())
        setText(m_placeholder);
}

void PlaceholderLineEdit::keyPressEvent(QKeyEvent *event)
{
    // Runs a pending emptying now, so that the key lands in an empty box.
    emptyIfPlaceholder();
    LimitedLineEdit::keyPressEvent(event);
}

void PlaceholderLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    emptyIfPlaceholder();
    LimitedLineEdit::inputMethodEvent(event);
}

void PlaceholderLineEdit::emptyIfPlaceholder()
{
    if (!m_emptying)
        return;
    m_emptying = false;
    // Clears only the hint itself, blanks aside; anything the user typed stays.
    if (trimBlanks(text()) == m_placeholder)
        clear();
}

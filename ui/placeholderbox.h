#pragma once

#include "ui/limitedtext.h"

// A text box that shows a hint as its text until it is used: the focus
// empties it when it holds just the hint (blanks around it do not count),
// and leaving it blank puts the hint back. Text other than the hint stays
// through focus moves. The hint is also the box's accessible name.
//
// The emptying waits until the box has been told to have the focus: a screen
// reader reads a box as it takes the focus, and takes a change of its text
// just before for the focus itself, saying nothing. A key typed in the
// meantime still lands in an empty box.
class PlaceholderLineEdit : public LimitedLineEdit
{
    Q_OBJECT

public:
    PlaceholderLineEdit(const QString &placeholder, QWidget *parent);

    const QString &placeholder() const { return m_placeholder; }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void emptyIfPlaceholder();

    const QString m_placeholder;
    bool m_emptying = false; // the focus came, the emptying is on its way
};

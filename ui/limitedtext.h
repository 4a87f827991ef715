#pragma once
// Text boxes that hold at most textLimit::maxLength UTF-16 units, however
// the text comes in: typed, pasted, dropped or from an input method. What
// goes beyond the limit is left out (never half a character), and the box
// says so once, in a message box of the window it is in.

#include <QLineEdit>
#include <QPlainTextEdit>

class LimitedLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit LimitedLineEdit(QWidget *parent = nullptr);

private:
    void mendCut();

    bool m_cut = false;     // the last insertion was cut short
    bool m_telling = false; // the message is on its way
};

class LimitedPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit LimitedPlainTextEdit(QWidget *parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    qsizetype length() const;
    void leaveOutExcess();

    bool m_telling = false;
};

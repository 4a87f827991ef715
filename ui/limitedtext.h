#pragma once
// Text boxes that hold at most textLimit::maxLength UTF-16 units, however
// the text comes in: typed, pasted, dropped or from an input method. What
// goes beyond the limit is left out (never part of a grapheme: a character
// with its accents, a flag, an emoji sequence), and the box says so once, in
// a message box of the window it is in.

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>
#include <optional>

class LimitedLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit LimitedLineEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // Text on its way in through one of Qt's paths, which cuts at a UTF-16
    // unit: known while Qt takes it, so that a cut can be mended.
    struct Incoming
    {
        QString text;
        qsizetype room;  // what the box had room for
        bool pasted;     // Qt's paste, one step of its own to undo
    };
    // `replaced`: how much of the box's text the insertion takes the place of.
    void receive(const QString &text, qsizetype replaced, bool pasted, const std::function<void()> &take);
    void pasteFrom(QClipboard::Mode mode);
    void mendCut();

    std::optional<Incoming> m_incoming;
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
    void leaveOutExcess(int insertedAt);

    bool m_telling = false;
};

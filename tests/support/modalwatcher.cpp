/*
 * A 10 ms timer, started at construction, polls for the active modal dialog and hands each visible
 * one to check(). A message box is recorded in `messages`, passed to onMessage and answered. Any
 * other dialog goes to dialogHandler, or is rejected, and one the handler leaves open comes back
 * on every tick. takeTexts() drains the record.
 */
#include "support/modalwatcher.h"

#include <QAbstractButton>
#include <QApplication>

ModalWatcher::ModalWatcher(QObject *parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::check);
    m_timer.start(10);
}

QStringList ModalWatcher::takeTexts()
{
    QStringList texts;
    for (const Message &message : std::as_const(messages))
        texts << message.text;
    messages.clear();
    return texts;
}

void ModalWatcher::check()
{
    QWidget *modal = QApplication::activeModalWidget();
    auto *dialog = qobject_cast<QDialog *>(modal);
    if (!dialog || !dialog->isVisible())
        return;
    auto *box = qobject_cast<QMessageBox *>(dialog);
    if (!box) {
        if (dialogHandler)
            dialogHandler(dialog);
        else
            dialog->reject();
        return;
    }
    messages.append({box->icon(), box->windowTitle(), box->text(), box->standardButtons()});
    if (onMessage)
        onMessage(box);
    // The answer is chosen in turn: the requested button if this box has it, then its Escape
    // button, then its only button; a box with none of these is closed with result 0.
    QAbstractButton *button = answer != QMessageBox::NoButton ? box->button(answer) : nullptr;
    if (!button)
        button = box->escapeButton();
    if (!button && box->buttons().size() == 1)
        button = box->buttons().constFirst();
    if (button)
        button->click();
    else
        box->done(0);
}

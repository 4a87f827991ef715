#pragma once

#include <QMessageBox>
#include <QTimer>

#include <functional>

// Watches for modal dialogs while a test runs, so that none can hang it.
// Every message box is recorded and answered; any other modal dialog goes to
// dialogHandler, or is rejected when there is none.
class ModalWatcher : public QObject
{
    Q_OBJECT

public:
    struct Message
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
    };

    explicit ModalWatcher(QObject *parent = nullptr);

    // How often it looks, in milliseconds (10 unless set).
    void setInterval(int milliseconds) { m_timer.setInterval(milliseconds); }

    // The texts of the message boxes seen since the last call.
    QStringList takeTexts();

    QList<Message> messages;
    // The button that answers message boxes; NoButton takes the box's Escape
    // button, or its only one.
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    std::function<void(QDialog *)> dialogHandler;
    // Called with each message box before it is answered.
    std::function<void(QMessageBox *)> onMessage;

private:
    void check();

    QTimer m_timer;
};

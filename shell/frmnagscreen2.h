#pragma once
// The exit window: it comes up, always on top, when the user closes a main
// window, and closing it ends the program (exitRequested()).
//
// It is loaded once and afterwards only hidden and shown, keeping its random
// promotional text and whatever the refer-a-friend boxes hold. The boxes show
// placeholders that focus clears and restores (PlaceholderLineEdit); the
// e-mail boxes refuse a blank; "Refer A Friend &Now" checks the addresses and hands over to
// modTellAFriend::SendReferral().

#include <QWidget>

#include <array>

class Announcer;
class ClickLabel;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmNagScreen2 : public QWidget
{
    Q_OBJECT

public:
    // The promotional texts, one of which a load picks at random.
    static const std::array<QString, 4> promotionalTexts;

    explicit frmNagScreen2(QWidget *parent = nullptr);

    // Shows promotional text `which` in place of the one the load picked
    // (for pictures of the window that must come out the same every time).
    void showPromotion(std::size_t which);

    // Shows the window in front of every other and gives it the keyboard,
    // on "E&xit": the main window has just gone, and a person must be able
    // to leave with the keyboard alone. Once it is active, a screen reader
    // is told its promotional text.
    void comeUp();

signals:
    void exitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void load();
    void Check1_Click(bool checked);
    void cmdSubmit_Click();

    // The window's controls, at their designed places.
    QWidget *const m_client;
    QLabel *const picNagscreen2Icon;
    QLabel *const lblNagScreen2Caption;
    QLabel *const Label2;
    QRect m_promotionBox; // Label2's designed place
    QCheckBox *const Check1;
    QPushButton *const cmdClose;
    QGroupBox *const Frame2;
    QLineEdit *const txtName;
    QLineEdit *const txtEmail;
    QLineEdit *const txtFriendName;
    QLineEdit *const txtFriendEmail;
    QPushButton *const cmdSubmit;
    QPlainTextEdit *const txtMessage;
    QGroupBox *const Frame6;
    QLabel *const Label3;
    ClickLabel *const lblGoToHome;
    Announcer *const m_announcer;
    bool m_promotionToSay = false;
};

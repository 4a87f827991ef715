#pragma once
// The About window: the program's name and purpose and two links to the
// maker's site. It is opened modal from the Help menu of either main window
// and keeps nothing; Enter, Esc, OK and the close box close it.

#include <QDialog>

class QLabel;
class QFrame;
class QPushButton;
class ClickLabel;

class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);

private:
    QLabel *const picIcon;
    QLabel *const Label2;
    QLabel *const Label1;
    ClickLabel *const lblHomePage;
    QLabel *const Label3;
    ClickLabel *const lblCobrand;
    QFrame *const Line2;
    QPushButton *const cmdOK;
};

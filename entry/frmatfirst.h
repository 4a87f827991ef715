#pragma once
// The entry window: the first window the user works in.
//
// Each load starts an entry pass in the shared state (two persons to enter,
// every colour free). "&Next" hands the person in the fields to
// modBiorhythm::enterPerson(), which checks and stores them, and shows what
// came of it; after the second person "&View Result" comes to the front,
// computes the compatibility and hands over with resultComputed(). The Help and Donate menus and the two
// link labels open the maker's pages through webBrowser::OpenWebPage(); the
// About entry is handed to the shell with aboutRequested(), and closing()
// tells the shell the window goes away.
//
// Below the visible client area lie buttons that only their access keys
// reach; the Tab key never stops on them. What a step changes away from the
// focus (the persons entered) is said to screen readers by an Announcer.

#include <QMainWindow>

class Announcer;
class ClickLabel;
class DatePicker;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace modBiorhythm {
struct SharedState;
}

class frmAtFirst : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmAtFirst(modBiorhythm::SharedState &state, QWidget *parent = nullptr);

signals:
    void aboutRequested();
    void resultComputed(const QStringList &captions);
    // The window is being closed, by the user or by a switch to the chart.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void orderTabs();
    void load();

    void cmdSubmit_Click();
    void cmdSave_Click();
    void cmdShowBioRythm_Click();
    void Picture1_Click();

    qint32 swatchColor() const;
    void setSwatchColor(const QColor &color);
    void showEnteredCounts(int entered, int toEnter);

    modBiorhythm::SharedState &m_state;
    QColor m_chooserColor = Qt::black;

    QWidget *const m_client;
    QLabel *const Label14;
    QLabel *const Label6;
    QLabel *const lblDisp1;
    QLabel *const lblDisp3;
    QLabel *const lblDisp2;
    QLabel *const lblVisitorName;
    QLineEdit *const txtVisitorName;
    QLabel *const lblDoB;
    DatePicker *const dtpDob;
    QLabel *const lblChooseColor;
    ClickLabel *const Picture1;
    QLabel *const lblSex;
    QRadioButton *const optMale;
    QRadioButton *const optFemale;
    QLabel *const lblReportDate;
    DatePicker *const dtpReportDate;
    QPushButton *const cmdSave;
    QPushButton *const cmdSubmit;
    QPushButton *const cmdShowBioRythm;
    QPushButton *const cmdBackToBio;
    QPushButton *const cmdSelectAll;
    QPushButton *const cmdDeselectAll;
    QPushButton *const cmdSaveInfo;
    QPushButton *const cmdRecallInfo;
    QFrame *const fraFullBrand;
    ClickLabel *const lblCobrand;
    ClickLabel *const lblFullBrand;
    Announcer *const m_announcer;
};

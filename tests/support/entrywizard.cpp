/*
 * Enters one person through the entry window as a user would. It types the name, sets the birth
 * date and picks male. It then clicks the colour picture while a ModalWatcher handler sets the
 * wanted colour in the dialog and accepts it, and finally presses Submit.
 */
#include "support/entrywizard.h"

#include "support/children.h"
#include "support/modalwatcher.h"

#include <QColorDialog>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

void enterPersonThroughTheWindow(QWidget *entry, ModalWatcher &watcher, const QString &name, const QDate &birth,
                                 const QColor &color)
{
    childNamed<QLineEdit>(entry, "txtVisitorName")->setText(name);
    childNamed<QDateEdit>(entry, "dtpDob")->setDate(birth);
    QTest::mouseClick(childNamed<QRadioButton>(entry, "optMale"), Qt::LeftButton);
    // The handler is set just before the click that opens the colour dialog and cleared right
    // after, so no later dialog is answered with this colour.
    watcher.dialogHandler = [color](QDialog *dialog) {
        qobject_cast<QColorDialog *>(dialog)->setCurrentColor(color);
        dialog->accept();
    };
    QTest::mouseClick(childNamed<QWidget>(entry, "Picture1"), Qt::LeftButton);
    watcher.dialogHandler = nullptr;
    QTest::mouseClick(childNamed<QPushButton>(entry, "cmdSubmit"), Qt::LeftButton);
}

#include "support/entrywizard.h"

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
    entry->findChild<QLineEdit *>(QStringLiteral("txtVisitorName"))->setText(name);
    entry->findChild<QDateEdit *>(QStringLiteral("dtpDob"))->setDate(birth);
    QTest::mouseClick(entry->findChild<QRadioButton *>(QStringLiteral("optMale")), Qt::LeftButton);
    watcher.dialogHandler = [color](QDialog *dialog) {
        qobject_cast<QColorDialog *>(dialog)->setCurrentColor(color);
        dialog->accept();
    };
    QTest::mouseClick(entry->findChild<QWidget *>(QStringLiteral("Picture1")), Qt::LeftButton);
    watcher.dialogHandler = nullptr;
    QTest::mouseClick(entry->findChild<QPushButton *>(QStringLiteral("cmdSubmit")), Qt::LeftButton);
}

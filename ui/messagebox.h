#pragma once
// The program's message boxes: modal, with the program title as caption and
// one of the standard icons.

#include <QMessageBox>

class QWidget;

namespace messageBox {

// Some messages join their two sentences with a lone carriage return; it is
// shown as a line break.
QString messageDisplayText(const QString &text);

QMessageBox::StandardButton showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);

} // namespace messageBox

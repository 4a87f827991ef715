#pragma once
// The program's message boxes: modal, with the program title as caption and
// one of the standard icons.

#include <QMessageBox>

class QWidget;

namespace messageBox {

// Some messages join their two sentences with a lone carriage return; it is
// shown as a line break.
QString messageDisplayText(const QString &text);

// Whether the text can be selected and copied, with the mouse and from the
// keyboard (then a Tab stop of its own).
enum class Text { Fixed, Selectable };

QMessageBox::StandardButton showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        Text selection = Text::Fixed);

} // namespace messageBox

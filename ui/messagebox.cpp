/*
 * Shows modal plain-text message boxes captioned with the program title, turning lone carriage
 * returns into line breaks first.
 */
#include "ui/messagebox.h"

#include "state/titles.h"

#include <QRegularExpression>

namespace messageBox {

QString messageDisplayText(const QString &text)
{
    // Matches a carriage return not followed by a line feed, so a CR LF pair is left as it is.
    static const QRegularExpression loneCarriageReturn(QStringLiteral("\r(?!\n)"));
    return QString(text).replace(loneCarriageReturn, QStringLiteral("\n"));
}

QMessageBox::StandardButton showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                        QMessageBox::StandardButtons buttons, Text selection)
{
    QMessageBox box(icon, titles::programTitle, messageDisplayText(text), buttons, parent);
    // Plain text, so characters that look like markup show as written.
    box.setTextFormat(Qt::PlainText);
    if (selection == Text::Selectable)
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // exec() returns the value of the standard button that closed the box.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace messageBox

#include "ui/messagebox.h"

#include "state/webpages.h"

#include <QRegularExpression>

namespace modHelp {

QString messageDisplayText(const QString &text)
{
    static const QRegularExpression loneCarriageReturn(QStringLiteral("\r(?!\n)"));
    return QString(text).replace(loneCarriageReturn, QStringLiteral("\n"));
}

QMessageBox::StandardButton showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                        QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, programTitle, messageDisplayText(text), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace modHelp

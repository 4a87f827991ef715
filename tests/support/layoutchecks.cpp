#include "support/layoutchecks.h"

#include <QLabel>

QStringList labelsThatDoNotFit(const QWidget *root, const QStringList &outside)
{
    QStringList cut;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(root))
            continue;
        const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                               : label->sizeHint();
        const bool fits = needed.width() <= label->width() && needed.height() <= label->height();
        const bool inside = outside.contains(label->objectName())
            || label->parentWidget()->rect().contains(label->geometry());
        if (!fits || !inside)
            cut << label->objectName();
    }
    return cut;
}

/*
 * Walks every QLabel and every QAbstractButton under a root widget and compares the room each has
 * with the room its text needs in the fonts at hand, collecting the object names of those that
 * fall short. Only texts that are not empty and are visible relative to the root are checked, so
 * hidden pages and blank placeholders never count.
 */
#include "support/layoutchecks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

QStringList labelsThatDoNotFit(const QWidget *root, const QStringList &outside)
{
    QStringList cut;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(root))
            continue;
        // A word-wrapping label may grow downwards rather than sideways, so what it needs is the
        // height it takes at its present width; any other label needs its size hint in both
        // directions.
        const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                               : label->sizeHint();
        const bool fits = needed.width() <= label->width() && needed.height() <= label->height();
        // A name in `outside` excuses a label only from staying inside its parent, never from
        // fitting its own text.
        const bool inside = outside.contains(label->objectName())
            || label->parentWidget()->rect().contains(label->geometry());
        if (!fits || !inside)
            cut << label->objectName();
    }
    return cut;
}

QStringList buttonsThatCutTheirText(const QWidget *root)
{
    QStringList cut;
    for (const QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->text().isEmpty() || !button->isVisibleTo(root))
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<const QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        // TextShowMnemonic measures the text as drawn, so the ampersand of a mnemonic such as
        // "&Next" adds no width.
        const int needed = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text()).width();
        if (needed > room.width())
            cut << button->objectName();
    }
    return cut;
}

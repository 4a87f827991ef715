/*
 * Helpers that set palettes, geometry and text on controls built in code. The colour helpers copy
 * a widget's palette, change one role and set the palette back, so every other role keeps its
 * value. Two helpers first measure what the current style really does. One paints a sample button
 * face off screen and checks its centre against the colour asked for. The other compares a check
 * or option button's text width with the room its style leaves.
 */
#include "ui/formstyle.h"

#include "ui/look.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace formStyle {

void setForeground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without autoFillBackground the Window colour is not painted behind the widget.
    widget->setAutoFillBackground(true);
}

void setAutoSizeCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    // adjustSize keeps the top left corner and sizes the label to its text.
    label->adjustSize();
}

void placeWrapped(QLabel *label, const QString &text, const QRect &box)
{
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // The horizontal alignment already set is kept; only the vertical part is replaced.
    label->setAlignment(Qt::AlignTop | (label->alignment() & Qt::AlignHorizontal_Mask));
    label->setText(text);
    // heightForWidth gives the wrapped text's height at the box's width, and the larger of that
    // and the designed height is used, so the box can only grow.
    label->setGeometry(box.x(), box.y(), box.width(), qMax(box.height(), label->heightForWidth(box.width())));
}

void placeButton(QPushButton *button, const QString &text, const QRect &box)
{
    button->setText(text);
    button->setGeometry(box);
    button->setAutoDefault(true);
}

// Whether the button's style paints its face in the colour asked for, seen
// in a face it paints. Fusion shades the colour a little from top to bottom.
static bool paintsFaceIn(const QPushButton *button, const QColor &face)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(0, 0, 48, 24);
    option.state |= QStyle::State_Raised;
    option.palette.setColor(QPalette::Button, face);
    QImage painted(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    button->style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, button);
    painter.end();
    // A ratio under 1.2 counts as the same colour, which allows for slight shading: 1.05 passes,
    // 1.5 does not.
    return look::contrastRatio(painted.pixelColor(option.rect.center()), face) < 1.2;
}

void setButtonColors(std::initializer_list<QPushButton *> buttons, const QColor &face, const QColor &text)
{
    // An empty list changes nothing.
    if (buttons.size() == 0 || !paintsFaceIn(*buttons.begin(), face))
        return;
    for (QPushButton *button : buttons) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, face);
        palette.setColor(QPalette::ButtonText, text);
        button->setPalette(palette);
    }
}

void widenForText(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement contents =
        qobject_cast<QRadioButton *>(button) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
    const int room = button->style()->subElementRect(contents, &option, button).width();
    // The width is measured with mnemonics shown, so an '&' marker adds nothing. Text 200 pixels
    // wide with 180 pixels of room widens the button by 20.
    const int lacking = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() - room;
    if (lacking > 0)
        button->resize(button->width() + lacking, button->height());
}

void styleFrame(QGroupBox *frame, const QString &title, const QRect &box, const QColor &background,
                const QFont &captionFont)
{
    frame->setTitle(title);
    frame->setGeometry(box);
    frame->setFont(captionFont);
    setBackground(frame, background);
    // In the style sheet below, margin-top is half the caption font's height (8px for a font 16
    // pixels high), so the border runs through the middle of the caption.
    setForeground(frame, Qt::white);
    // The fill reaches under the caption too, as on a frame of the classic look.
    frame->setStyleSheet(QStringLiteral("QGroupBox { border: 2px groove #A0A0A0; margin-top: %1px;"
                                        " background-color: %2; background-clip: margin; }"
                                        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                                        " left: 6px; padding: 0px 2px; color: white; background-color: %2; }")
                             .arg(QFontMetrics(captionFont).height() / 2)
                             .arg(background.name()));
}

QString colorText(const QColor &color)
{
    // HexRgb leaves out alpha, and upper case gives text such as "#1A2B3C".
    return color.name(QColor::HexRgb).toUpper();
}

} // namespace formStyle

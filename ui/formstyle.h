#pragma once
// Helpers the windows share to build their controls in code: object names,
// colours, frames, and labels that size or wrap to their text. The designed
// colours and fonts themselves are in look.h.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <initializer_list>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace formStyle {

// Names a new control after its design name, so that it can be found again.
template <typename Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

void setForeground(QWidget *widget, const QColor &color);
void setBackground(QWidget *widget, const QColor &color);

// A label that sizes itself to its text, anchored at its top left corner.
void setAutoSizeCaption(QLabel *label, const QString &text);

// A label with a designed box whose text wraps from the top; where the system
// font needs more lines than the design, the box grows downwards rather than
// cut a line.
void placeWrapped(QLabel *label, const QString &text, const QRect &box);

// A command button; Enter presses it while it has the focus.
void placeButton(QPushButton *button, const QString &text, const QRect &box);

// Command buttons in designed colours where their style draws a face in the
// colour asked for. A style that draws a face of its own (Adwaita does) keeps
// its own text colour too: the designed text on the style's face could be
// unreadable. The buttons share one style, asked once.
void setButtonColors(std::initializer_list<QPushButton *> buttons, const QColor &face, const QColor &text);

// Widens an option or check button to the right by what its text lacks of
// the room the style leaves beside its indicator: a style may draw a larger
// indicator than the design allowed for (Adwaita does).
void widenForText(QAbstractButton *button);

// A frame with a white caption on its etched border, filled with
// `background`; its controls are placed from its outer top left corner.
void styleFrame(QGroupBox *frame, const QString &title, const QRect &box, const QColor &background,
                const QFont &captionFont);

// A colour as its accessible text: "#RRGGBB".
QString colorText(const QColor &color);

} // namespace formStyle

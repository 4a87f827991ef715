#pragma once

#include <QProxyStyle>

// The application's style, whichever the desktop chose (Fusion, Adwaita, a
// GTK theme), with two marks drawn the program's way so that they stand out
// from what lies behind them in any palette:
// - the focus mark, a ring one grid line wide in black or white, whichever
//   stands out more from the control's background (on a command button, as
//   well as any the style draws);
// - the option buttons' circle: the box colour inside, the label's colour
//   round it and the box text's colour for the dot, as an option button of
//   the classic look is drawn.
// Everything else is the style's own, but for the icon of a menu bar's
// overflow button, which is made only when the button is first shown.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Wraps the application's present style (it then belongs to this one).
    ProgramStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

    // Makes the application's style the program's, unless it is already.
    static void useForApplication();
};

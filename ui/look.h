#pragma once
// The program's designed look: its colours, named by what they colour, and
// its fonts. Every window takes its colours and fonts from here.

#include <QColor>
#include <QFont>

#include <array>

namespace look {

// The dark red of the entry and chart windows and of their frames.
inline const QColor mainBackground{0x40, 0x00, 0x00};
// Field captions of the entry window; the chart's interpretation text.
inline const QColor captionBlue{0x6C, 0xB1, 0xFD};
// "Choose Color" and the swatch's first colour; the chart's day range, target
// date and legend names.
inline const QColor highlightYellow{0xFF, 0xC7, 0x06};
// The entry window's links.
inline const QColor linkOrange{0xFF, 0x80, 0x00};
// The chart's title.
inline const QColor titleOrange{0xFF, 0xC0, 0x80};
// Text on the white chart canvas, whatever the palette says about text.
inline const QColor canvasText{0x00, 0x00, 0x00};
// The physical, emotional and intellectual percentages, in that order.
inline const std::array<QColor, 3> percentageColors{QColor(0xFF, 0xC0, 0xFF), QColor(0xC0, 0xFF, 0xC0),
                                                   QColor(0xC0, 0xFF, 0xFF)};
// The About window's title and offer; its links.
inline const QColor aboutBlue{0x00, 0x00, 0xFF};
inline const QColor aboutLinkRed{0x7B, 0x21, 0x1C};
// The exit window's frames, its invitation and its link.
inline const QColor exitFrameBlue{0x00, 0x00, 0x80};
inline const QColor inviteBlue{0x00, 0x00, 0xC0};
inline const QColor exitLinkYellow{0xFF, 0xFF, 0x00};

QFont designFont(const QString &family, double points, bool bold = false, bool underline = false);

// How far apart two colours stand for the eye: the ratio of their relative
// luminances (each plus 0.05), from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor &first, const QColor &second);

// The chart's day lines: the system's frame colour, made just as much darker
// or lighter as it takes to stand 3:1 from the white canvas and from the
// black axis.
QColor dayLineColour(const QColor &frame);

// The windows' text.
inline QFont verdana(double points, bool bold = false, bool underline = false)
{
    return designFont(QStringLiteral("Verdana"), points, bold, underline);
}

// The chart's day numbers and the exit window's title.
inline QFont msSansSerif(double points, bool bold = false)
{
    return designFont(QStringLiteral("MS Sans Serif"), points, bold);
}

} // namespace look

#pragma once
// Sharing the chart as a page (chart/chartexport.h): copied to the
// clipboard, saved as PNG, SVG or PDF where the user chooses, or printed.
//
// Sharing is a module of its own (vorel-sharing), loaded when the chart is
// first shared: it brings Qt Print Support and Qt Svg, which the program's
// start does not need (mapping them made the first window come 4 % later).
// The chart window holds the menu and keys that share; what they do is here.

#include <QtPlugin>

#include <functional>

class QWidget;
struct ChartSheet;

class ChartSharing
{
public:
    virtual ~ChartSharing() = default;

    // Puts the page on the clipboard.
    virtual void copy(const ChartSheet &sheet) = 0;

    // Asks where to save the page, offering a name made of the persons, the
    // view and the date, and saves it there; a failure is said in `window`.
    virtual void save(QWidget *window, const ChartSheet &sheet) = 0;

    // Once the print server has answered, asks where to print, and prints
    // the page `sheet` makes then; a failure is said in `window`, or by the
    // application should the window be gone by then.
    virtual void print(QWidget *window, std::function<ChartSheet()> sheet) = 0;
};

#define ChartSharing_iid "com.halvexsoftwares.VorelBiorhythm.ChartSharing/1"
Q_DECLARE_INTERFACE(ChartSharing, ChartSharing_iid)

// The sharing module's, loaded on first use; nothing when it cannot be
// loaded (why is then in `problem`).
ChartSharing *chartSharing(QString *problem = nullptr);

#pragma once
// The three cycle views of the chart: what each draws and what it writes
// around the canvas.

#include <QString>

struct CycleView
{
    QString name;    // kept in currentView, read back by the day navigation
    int period;      // days
    QString heading; // lblInfo(0)
    QString title;   // lblCompatibilityType
    QString description; // lblInfo(1)
};

namespace cycleViews {

const CycleView &physical();
const CycleView &emotional();
const CycleView &intellectual();

// The view of that exact name, or nullptr.
const CycleView *named(const QString &name);

} // namespace cycleViews

#pragma once

#include <QStringList>

class QWidget;

// The shown labels under `root` whose text needs more room than their box,
// or whose box sticks out of their parent (but for those named in `outside`,
// placed out of sight by design): in the fonts at hand, nothing is cut.
QStringList labelsThatDoNotFit(const QWidget *root, const QStringList &outside = {});

// The shown buttons under `root` (command, option and check buttons) whose
// text is wider than the room the style leaves for it inside the button.
QStringList buttonsThatCutTheirText(const QWidget *root);

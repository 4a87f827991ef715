#pragma once

#include <QColor>
#include <QDate>
#include <QString>

class ModalWatcher;
class QWidget;

// Enters one person in the entry window through its controls, as a person
// would: the name, the birth date, Male, a colour picked in the chooser
// (answered through `watcher`), then Next.
void enterPersonThroughTheWindow(QWidget *entry, ModalWatcher &watcher, const QString &name, const QDate &birth,
                                 const QColor &color);

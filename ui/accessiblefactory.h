#pragma once
// The interfaces a screen reader gets of the program's own controls.

#include <QAccessible>

// Installs `factory`, which makes the interface of one class of the
// program's controls, the first time it is called for that factory. The
// class's constructor calls it: the factory is installed as the first such
// control is made, which is soon enough, since assistive technology asks the
// factories only once it is in use.
template <QAccessible::InterfaceFactory factory>
void installAccessibleFactory()
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
}

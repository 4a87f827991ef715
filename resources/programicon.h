#pragma once

#include <QIcon>

// The program icon, the windows' icon and the picture of the About and exit windows.
QIcon programIcon();

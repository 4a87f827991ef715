#pragma once

#include <QIcon>

// The program icon, the windows' icon and the picture of the About and exit
// windows. Its pictures are read when first drawn or asked for: a platform
// that shows no window icon (offscreen, Wayland) never reads them.
QIcon programIcon();

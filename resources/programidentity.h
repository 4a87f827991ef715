#pragma once
// How the program names itself to the desktop: its desktop entry (the app
// id under Wayland), its application and organisation names (the window
// class under X11), its version, and the icon of every window, message
// boxes included.

#include <QString>

namespace programIdentity {

// The desktop entry's name without ".desktop": the Wayland app id.
extern const QString desktopEntry;
// The class of every window under X11 (StartupWMClass in the desktop entry).
extern const QString applicationName;

// Call once the application object exists and before any window is made.
void apply();

} // namespace programIdentity

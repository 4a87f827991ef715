#pragma once
// What the platform a test runs on does for windows, and what it leaves to
// the window system (on Wayland, the compositor).

class QWidget;

// Tells Qt that `window` is the active window, at once, whatever the window
// system says (keys sent in a test go to the active window).
void setActiveWindowForTest(QWidget *window);

// Makes `window` the active window, for keys sent in a test. Where the
// platform cannot activate windows itself (on Wayland the compositor
// decides), Qt is told, and the window only has to be exposed.
bool activateForTest(QWidget *window);

// Whether the platform can activate windows by itself.
bool platformActivatesWindows();

// Whether windows go where the program puts them; on Wayland the compositor
// chooses.
bool platformPlacesWindows();

// Whether a test may put text on the clipboard and leave it there: Qt 6.4's
// Wayland plugin keeps it with protocol objects it leaves to the process's
// end, which the sanitizer build's leak checker reports (Qt 6.8's does not).
bool clipboardUsableInTests();

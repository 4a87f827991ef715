#pragma once

class QApplication;

// The program's life inside `app`: start-up, the event loop, the end.
// Returns the process's exit code.
int runProgram(QApplication &app);

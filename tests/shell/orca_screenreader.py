#!/usr/bin/python3
"""Runs the Orca screen reader through its own launcher, /usr/bin/orca, with
a debug log for tests.

Two things differ from a plain `orca --user-prefs FOLDER --debug-file LOG`:
the log is written line by line (Orca's own is block-buffered, so a test
would read it late), and other Orcas of the same account are neither refused
nor killed (the launcher refuses to start beside one, and `orca --replace`
kills every process named orca of the account: a user's own, or another
test's on another desktop). The launcher's main() and otherOrcas() and the
debug module's settings are the same in Orca 43 and 48.

Usage: orca_screenreader.py PREFERENCES_FOLDER DEBUG_LOG
"""

import importlib.machinery
import importlib.util
import sys

from orca import debug

prefs, log = sys.argv[1], sys.argv[2]
debug.debugLevel = debug.LEVEL_ALL
# Orca 43 logs events apart, at their own level; later Orcas ignore this.
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1)

loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(launcher)
launcher.otherOrcas = lambda: []
# Without --debug the launcher leaves the log set up above as it is.
sys.argv = ["orca", "--user-prefs", prefs]
sys.exit(launcher.main())

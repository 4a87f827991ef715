#!/usr/bin/python3
"""Runs the Orca screen reader as /usr/bin/orca does, with its debug log.

Differences from /usr/bin/orca, for tests: the log is written line by line
(Orca's own is block-buffered, so a test would read it late), and other
Orcas of the same account are neither refused nor killed (orca --replace
kills every process named orca of the account: a user's own, or another
test's on another desktop).

Usage: orca_screenreader.py PREFERENCES_FOLDER DEBUG_LOG
"""

import sys

from orca import debug

prefs, log = sys.argv[1], sys.argv[2]
sys.argv = sys.argv[:1]
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1)

from orca import orca  # noqa: E402 (after the log is set up, as Orca does)

manager = orca.getSettingsManager()
manager.activate(prefs, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())

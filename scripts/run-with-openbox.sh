#!/bin/bash
# Runs a command on a private X display with openbox:
#
#   scripts/run-with-openbox.sh <command> [arguments...]
#
# The same as scripts/run-with-wm.sh openbox <command> ...: Xvfb (1280x800) with
# openbox configured by scripts/openbox-rc.xml (work area 40 pixels short of the
# screen's bottom); exits 77 (ctest's skip code) when they are missing.
exec bash "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/run-with-wm.sh" openbox "$@"

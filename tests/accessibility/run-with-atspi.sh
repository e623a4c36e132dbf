#!/bin/bash
# Runs a command with a private D-Bus session bus on which the AT-SPI bus of
# at-spi2-core is activated, and with Qt's AT-SPI bridge always on:
#
#   run-with-atspi.sh <command> [arguments...]
#
# Meant to run inside scripts/run-with-openbox.sh (the AT-SPI bus launcher
# publishes its address on the X display). Exits 77 (ctest's skip code) when
# dbus-daemon, the AT-SPI bus launcher or python3-pyatspi are not installed.
set -u

if [ $# -lt 1 ]; then
    echo "usage: $0 <command> [arguments...]" >&2
    exit 2
fi
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
if ! command -v dbus-daemon >/dev/null 2>&1 || ! command -v dbus-send >/dev/null 2>&1 || [ -z "$launcher" ]; then
    echo "run-with-atspi: dbus-daemon or at-spi2-core is not installed; skipping" >&2
    exit 77
fi
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "run-with-atspi: python3-pyatspi is not installed; skipping" >&2
    exit 77
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/run-with-atspi.XXXXXX")"
# A session bus of our own: the AT-SPI bus it activates is ours too.
dbus-daemon --session --nofork --print-address=3 3>"$work/address" >"$work/dbus.log" 2>&1 &
bus_pid=$!
cleanup() {
    # The bus launcher and registry daemon run as the bus's activated children.
    for child in $(ps -o pid= --ppid "$bus_pid" 2>/dev/null); do
        kill "$child" 2>/dev/null
    done
    kill "$bus_pid" 2>/dev/null
    wait "$bus_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 1 100); do
    [ -s "$work/address" ] && break
    sleep 0.05
done
if [ ! -s "$work/address" ]; then
    echo "run-with-atspi: the session bus did not start; skipping" >&2
    cat "$work/dbus.log" >&2
    exit 77
fi
DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/address")"
export DBUS_SESSION_BUS_ADDRESS
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# What a screen reader does when it starts: tell applications that assistive
# technology is listening (this also activates the AT-SPI bus launcher).
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
    >/dev/null 2>&1 || true
"$@"

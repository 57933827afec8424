#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM (RangeOnTheBus.cpp) on a display of its own with a D-Bus
# session and the accessibility bus, as a desktop with a screen reader has.
# Exits 77 (skipped) when Xvfb, dbus-run-session or at-spi2-core is missing.
# Usage: range-on-the-bus.sh PROGRAM
set -euo pipefail
program=$1
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: skipped"; exit 77; }
done
[ -x "$launcher" ] || { echo "at-spi2-core is missing: skipped"; exit 77; }

work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.out" 2>&1 &
xvfb=$!
exec 3>&-
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
# A loaded machine may take a while to start the server.
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.out")" >&2; exit 1; }
display=:$(head -n1 "$work/display")

status=0
HOME="$work" XDG_RUNTIME_DIR="$work" DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  dbus-run-session -- bash -c '"$1" --launch-immediately & launcher=$!; "$2"; status=$?; kill $launcher; exit $status' \
  range "$launcher" "$program" 2>"$work/stderr" || status=$?
[ "$status" -eq 0 ] || cat "$work/stderr" >&2
exit "$status"

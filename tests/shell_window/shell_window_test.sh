#!/usr/bin/env bash
# Runs a drill program in a real window on a private Xvfb server and types into it with xdotool:
#  1. the main menu's "3" ends the program with status 0;
#  2. a practice run started with "1", "1", Enter shows the answer line; closing the window there,
#     as a window manager's close button does, ends the program with status 0;
#  3. the window destroyed by another client (xdotool windowclose), at the main menu and at the
#     answer line, ends the program as closing it does: status 0 and nothing said.
#
# Usage: shell_window_test.sh PROGRAM TITLE
set -euo pipefail

program=$1
title=$2
here=$(cd "$(dirname "$0")" && pwd)
x11="$here/../window/x11.py"

source "$here/../window/xvfb_session.sh"
fail_details() { echo "--- program stderr:"; cat "$work/stderr" 2>/dev/null || true; }
start_xvfb 1600x900

# Starts the program and waits for its titled window; sets app and window.
start() {
  "$program" </dev/null 2>"$work/stderr" &
  app=$!
  window=""
  for _ in $(seq 400); do
    kill -0 "$app" 2>/dev/null || fail "the program ended before its window appeared"
    window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.025
  done
  [ -n "$window" ] || fail "no window titled $title appeared"
  xdotool windowfocus --sync "$window"
  sleep 0.3  # the main menu polls the keyboard from here on
}

# Waits up to two seconds for the program to end and checks its status.
expect_exit_0() {
  for _ in $(seq 80); do kill -0 "$app" 2>/dev/null || break; sleep 0.025; done
  kill -0 "$app" 2>/dev/null && fail "$1: the program is still running"
  local status=0
  wait "$app" || status=$?
  app=""
  [ "$status" -eq 0 ] || fail "$1: exit status $status"
}

# True when the window shows something on the answer line and no error message.
at_answer_line() {
  xwd -silent -id "$window" -out "$work/shot.xwd"
  python3 - "$x11" "$work/shot.xwd" <<'PY'
import os, sys
sys.path.insert(0, os.path.dirname(sys.argv[1]))
from x11 import read_xwd, place_canvas
width, height, rgb = read_xwd(sys.argv[2])
left, top, factor = place_canvas(width, height)
def lit(x1, y1, x2, y2):
    return any(rgb[((top + y * factor) * width + left + x * factor) * 3:][:3] != b"\0\0\0"
               for y in range(y1, y2) for x in range(x1, x2))
sys.exit(0 if lit(380, 568, 700, 600) and not lit(288, 432, 720, 448) else 1)
PY
}

# 1. The main menu's "3".
start
xdotool type --delay 50 '3'
expect_exit_0 "menu choice 3"

# Starts a practice run from problem 1 and waits for its answer line.
to_answer_line() {
  xdotool type --delay 50 '11'
  xdotool key Return
  local shown=""
  for _ in $(seq 40); do
    if at_answer_line; then shown=yes; break; fi
    sleep 0.05
  done
  [ -n "$shown" ] || fail "the answer line of problem 1 did not appear"
  kill -0 "$app" 2>/dev/null || fail "the program ended at the answer line"
}

# 2. A practice run from problem 1, closed at the answer line.
start
to_answer_line
python3 "$x11" close "$window"
expect_exit_0 "closing the window at the answer line"

# 3. The window destroyed by another client.
start
xdotool windowclose "$window"
expect_exit_0 "the window destroyed at the main menu"
[ ! -s "$work/stderr" ] || fail "the window destroyed at the main menu: the program said something"
start
to_answer_line
xdotool windowclose "$window"
expect_exit_0 "the window destroyed at the answer line"
[ ! -s "$work/stderr" ] || fail "the window destroyed at the answer line: the program said something"
echo "shell real window test passed"

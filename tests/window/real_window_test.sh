#!/usr/bin/env bash
# Runs key_echo in a real window on a private Xvfb server, types real keys with xdotool, checks
# the codes the program received and the pixels its window shows, then closes the window the way
# a window manager's close button does and expects exit status 0 within a second.
#
# Usage: real_window_test.sh KEY_ECHO SCREEN_SIZE SCALE [WORK_AREA]
# SCALE is the whole factor the canvas must be shown at, or "shrunk"; WORK_AREA ("X Y W H") is
# what the desktop leaves for the window, as a panel and a title bar would. With KEEP_WORK set the
# work folder stays, the checked screenshot in it as PNG.
set -euo pipefail

key_echo=$1
screen=$2
scale=$3
workarea=${4:-}
here=$(cd "$(dirname "$0")" && pwd)

source "$here/xvfb_session.sh"
fail_details() {
  echo "--- key_echo log:"; cat "$work/log" 2>/dev/null || true
  echo "--- key_echo stderr:"; cat "$work/stderr" 2>/dev/null || true
}
start_xvfb "$screen"
# shellcheck disable=SC2086  # four numbers
[ -n "$workarea" ] && python3 "$here/x11.py" workarea $workarea
python3 "$here/x11.py" wallpaper

# Checks the window's picture against the probes; retried briefly, since a present can follow the
# log line that the picture waits for.
check_picture() {
  local checked=""
  for _ in $(seq 20); do
    xwd -silent -id "$window" -out "$work/shot.xwd"
    if python3 "$here/x11.py" check "$work/shot.xwd" "$work/log" "$scale" >"$work/check"; then
      checked=yes
      break
    fi
    sleep 0.05
  done
  [ -n "$checked" ] || fail "$1 screenshot: $(cat "$work/check")"
}

# Memory the program gets from malloc is filled with a byte of its own, so a picture that leans on
# fresh memory being black shows it.
MALLOC_PERTURB_=85 GLIBC_TUNABLES=glibc.malloc.mmap_threshold=33554432 \
  "$key_echo" "$work/log" </dev/null 2>"$work/stderr" &
app=$!
window=""
for _ in $(seq 400); do
  kill -0 "$app" 2>/dev/null || fail "key_echo ended before its window appeared"
  window=$(xdotool search --onlyvisible --name '^key_echo' 2>/dev/null | head -1) || true
  [ -n "$window" ] && break
  sleep 0.025
done
[ -n "$window" ] || fail "no key_echo window appeared"
xdotool windowfocus --sync "$window"
for _ in $(seq 200); do grep -q '^ready' "$work/log" 2>/dev/null && break; sleep 0.025; done
# The first picture: black wherever nothing is drawn, though only the drawn rows are sent.
check_picture "first"

# Printable keys arrive as text input, the others as key codes; F1 and F3 type their bound texts.
# Characters beyond ASCII are no keys; with the empty composition table a dead key types its own
# character at once when that is ASCII (^ ~ `), and nothing when it is not (acute, diaeresis).
# Key repeat is off while typing, so that a slow moment cannot turn a tap into two keys.
python3 "$here/x11.py" autorepeat off
python3 "$here/x11.py" keysyms dead_circumflex dead_tilde dead_grave dead_acute dead_diaeresis
LC_ALL=C.UTF-8 xdotool type --delay 30 'aZ7 +é§¥'  # xdotool reads the text in the locale's encoding
xdotool key --delay 30 dead_circumflex dead_tilde dead_grave dead_acute dead_diaeresis
xdotool key --delay 30 F1 F3 Escape ctrl+l BackSpace Return KP_Enter Delete Right Left Up Down
expected="97 90 55 32 43 94 126 96 92 33 12 12 8 13 13 127 28 29 30 31"
count=$(wc -w <<<"$expected")

received=""
for _ in $(seq 200); do
  received=$(grep '^key ' "$work/log" | cut -d' ' -f2 | xargs || true)
  [ "$(wc -w <<<"$received")" -ge "$count" ] && break
  sleep 0.025
done
[ "$received" = "$expected" ] || fail "key codes: received '$received', expected '$expected'"

# Holding a key repeats it.
python3 "$here/x11.py" autorepeat on
xdotool keydown BackSpace; sleep 1.2; xdotool keyup BackSpace
sleep 0.2
repeats=$(grep -c '^key 8$' "$work/log" || true)
[ "$repeats" -ge 3 ] || fail "holding BackSpace gave $((repeats - 1)) codes, expected repeats"

# The picture after the keys: the last present follows the last logged key.
check_picture "last"

# The whole screen, as a window manager maximises the window: the picture placed anew, the rest
# black.
xdotool windowmove --sync "$window" 0 0
xdotool windowsize --sync "$window" "${screen%x*}" "${screen#*x}"
check_picture "resized"

python3 "$here/x11.py" close "$window"
for _ in $(seq 40); do kill -0 "$app" 2>/dev/null || break; sleep 0.025; done
kill -0 "$app" 2>/dev/null && fail "key_echo still running a second after its window was closed"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "key_echo exited with status $status"
echo "real window test passed on a $screen screen${workarea:+ (work area $workarea)}, canvas $scale"

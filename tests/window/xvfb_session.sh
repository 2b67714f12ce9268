# Sourced by the real-window tests: a private Xvfb server and a work folder, both removed on exit.
# The caller sets `app` to the program's pid once it starts and may define `fail_details` to print
# more on failure. Usage: start_xvfb WIDTHxHEIGHT
for tool in Xvfb xdotool xwd python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done
export PYTHONDONTWRITEBYTECODE=1

work=$(mktemp -d)
xvfb=""
app=""
cleanup() {
  # Each step tolerates failure so that Xvfb is always stopped, even after an early exit.
  if [ -n "$app" ]; then kill -KILL "$app" 2>/dev/null || true; fi  # only left running on failure
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  if [ -n "${KEEP_WORK:-}" ]; then echo "work dir: $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  if declare -F fail_details >/dev/null; then fail_details; fi
  echo "--- Xvfb on ${DISPLAY:-?}:"; cat "$work/xvfb.log" 2>/dev/null || true
  exit 1
}

# Xvfb picks a free display itself and names it on fd 3 once it accepts clients, so parallel
# tests never collide. XVFB_OPTIONS adds options (such as "-extension MIT-SHM").
start_xvfb() {
  # shellcheck disable=SC2086  # several words
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset ${XVFB_OPTIONS:-} 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.025; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -1 "$work/display")"
}

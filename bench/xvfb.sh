# Sourced by the process-level benchmarks: gives them a display. With DISPLAY set, that display is
# used; otherwise a private Xvfb server of the given screen size is started and stopped on exit.
bench_tmp=$(mktemp -d)
bench_xvfb=""
bench_cleanup() {
  if [ -n "$bench_xvfb" ]; then kill "$bench_xvfb" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$bench_tmp"
}
trap bench_cleanup EXIT

# start_display SCREEN_SIZE
start_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$bench_tmp/display" 2>/dev/null &
  bench_xvfb=$!
  for _ in $(seq 200); do [ -s "$bench_tmp/display" ] && break; sleep 0.025; done
  export DISPLAY=":$(head -1 "$bench_tmp/display")"
}

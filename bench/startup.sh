#!/usr/bin/env bash
# Start-up to the first presented frame, timed from just before the program is started to the
# moment the window host has shown its first frame (key_echo with DRILLS_EXIT_AFTER_FIRST_PRESENT:
# window, canvas, a drawn picture, the first present). For comparison, the time key_echo takes to
# load its libraries and exit at once (started without arguments) is timed the same way, and
# bench/sdl_startup times the SDL calls of start-up alone.
#
# Usage: bench/startup.sh [BUILD_DIR [RUNS [SCREEN_SIZE]]]   (defaults: build 20 1920x1080)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-20}
screen=${3:-1920x1080}
key_echo=$build/tests/key_echo
source "$here/xvfb.sh"
start_display "$screen"

summary() {  # label, then microseconds on stdin
  sort -n | awk -v label="$1" '{ a[NR] = $1 }
    END { printf "%s over %d runs: min %.1f ms, median %.1f ms, max %.1f ms\n",
          label, NR, a[1] / 1000, a[int((NR + 1) / 2)] / 1000, a[NR] / 1000 }'
}

for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  DRILLS_EXIT_AFTER_FIRST_PRESENT=1 "$key_echo" /dev/null </dev/null 2>"$bench_tmp/err"
  shown=$(sed -n 's/^first frame presented at \([0-9]*\) ns$/\1/p' "$bench_tmp/err")
  echo $(((shown - start) / 1000))
done | summary "start-up to first frame"

for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$key_echo" </dev/null 2>/dev/null || true
  echo $((($(date +%s%N) - start) / 1000))
done | summary "loading the libraries and exiting"

if [ -x "$build/bench/sdl_startup" ]; then
  parts=$(for _ in $(seq "$runs"); do "$build/bench/sdl_startup" </dev/null 2>/dev/null; done)
  median() { cut -d' ' -f"$1" <<<"$parts" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
  echo "SDL and the display alone, medians: SDL_Init $(median 1) ms, window $(median 2) ms," \
       "first full-window frame $(median 3) ms, second $(median 4) ms"
fi

#!/usr/bin/env bash
# Start-up to the first presented frame with a fresh X server for every run, as a first start on a
# machine does (the server's first shared-memory image of that size, its first client), for
# several builds interleaved so a busy machine slows them alike. Times as bench/startup.sh: from
# just before key_echo is started to its first present (DRILLS_EXIT_AFTER_FIRST_PRESENT).
#
# Usage: bench/startup_fresh.sh RUNS SCREEN_SIZE BUILD_DIR...   (e.g. 7 1920x1080 build ../main/build)
# With PROGRAM set (e.g. PROGRAM=dorvik) that program is timed to its main menu instead of key_echo.
set -euo pipefail
runs=${1:-7}
screen=${2:-1920x1080}
shift 2 || true
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=(build)
tmp=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$tmp"' EXIT

for _ in $(seq "$runs"); do
  for b in "${!builds[@]}"; do
    rm -f "$tmp/display"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$tmp/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 200); do [ -s "$tmp/display" ] && break; sleep 0.025; done
    start=$(date +%s%N)
    if [ -n "${PROGRAM:-}" ]; then command=("${builds[$b]}/$PROGRAM"); else command=("${builds[$b]}/tests/key_echo" /dev/null); fi
    DISPLAY=":$(head -1 "$tmp/display")" DRILLS_EXIT_AFTER_FIRST_PRESENT=1 "${command[@]}" </dev/null 2>"$tmp/err" || true
    shown=$(sed -n 's/^first frame presented at \([0-9]*\) ns$/\1/p' "$tmp/err")
    [ -n "$shown" ] && echo $(((shown - start) / 1000)) >>"$tmp/times.$b"
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
  done
done
for b in "${!builds[@]}"; do
  sort -n "$tmp/times.$b" | awk -v build="${builds[$b]}" '{ a[NR] = $1 }
    END { printf "%-32s start-up to first frame, fresh X server, %d runs: min %.1f ms, median %.1f ms, max %.1f ms\n",
          build, NR, a[1] / 1000, a[int((NR + 1) / 2)] / 1000, a[NR] / 1000 }'
done

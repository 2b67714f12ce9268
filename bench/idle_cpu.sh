#!/usr/bin/env bash
# CPU used while a program waits for a key, and its peak resident memory. By default key_echo,
# whose cursor dot blinks on timed waits as the answer line's does; with PROGRAM, that drill
# program, typed into with xdotool up to the answer line of its first problem ("1", "1", Enter),
# where its cursor blinks. CPU time comes from /proc/PID/stat (utime + stime, in clock ticks) and,
# finer, from /proc/PID/schedstat (nanoseconds on the CPU); wake-ups from the voluntary context
# switches; peak memory from VmHWM in /proc/PID/status.
#
# Usage: bench/idle_cpu.sh [BUILD_DIR [SECONDS [SCREEN_SIZE [PROGRAM]]]]
#        (defaults: build 10 1920x1080, key_echo)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
seconds=${2:-10}
screen=${3:-1920x1080}
program=${4:-}
source "$here/xvfb.sh"
start_display "$screen"

if [ -z "$program" ]; then
  "$build/tests/key_echo" "$bench_tmp/log" </dev/null 2>/dev/null &
  pid=$!
  for _ in $(seq 400); do grep -q '^ready' "$bench_tmp/log" 2>/dev/null && break; sleep 0.025; done
else
  "$build/$program" </dev/null 2>/dev/null &
  pid=$!
  window=""
  for _ in $(seq 400); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.025
  done
  [ -n "$window" ] || { echo "idle_cpu: no window of $program appeared"; exit 1; }
  xdotool windowfocus --sync "$window"
  sleep 0.3
  xdotool type --delay 50 '11'
  xdotool key Return
fi
sleep 1  # past start-up, into the wait

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
oncpu() { awk '{ print $1 }' "/proc/$pid/schedstat"; }
switches() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$pid/status"; }

t0=$(date +%s%N); ticks0=$(ticks); ns0=$(oncpu); sw0=$(switches)
sleep "$seconds"
t1=$(date +%s%N); ticks1=$(ticks); ns1=$(oncpu); sw1=$(switches)
hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")

kill -TERM "$pid"  # SDL turns it into a quit event: the program ends as if its window were closed
wait "$pid" || true

awk -v wall=$((t1 - t0)) -v ticks=$((ticks1 - ticks0)) -v hz="$(getconf CLK_TCK)" -v ns=$((ns1 - ns0)) \
    -v sw=$((sw1 - sw0)) -v hwm="$hwm" 'BEGIN {
  printf "idle at a wait over %.1f s: %.3f %% of one core (schedstat), %.2f %% (stat: %d ticks), %.1f wake-ups/s\n",
         wall / 1e9, 100 * ns / wall, 100 * ticks / hz / (wall / 1e9), ticks, sw / (wall / 1e9)
  printf "peak resident memory (VmHWM): %.1f MB\n", hwm / 1024
}'

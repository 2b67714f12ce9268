#!/usr/bin/env bash
# Headless throughput of the runner: problems per second for a program that is given a long key
# script (each problem answered wrong three times, then practised again: 10 keys a problem), with
# no picture or dump written. Several builds are run interleaved, RUNS times each, so a busy
# machine slows them alike; the figure is the median. A build whose runner has no --keys-file gets
# the script as an argument, which caps it at about 2,800 problems (128 KiB), so that is the
# default. Problems are counted from a dump of the same script; CPU time is user + system time.
# With PICTURE=1 every run also saves its last screen as a PNG, so it draws every pixel.
#
# Usage: [PICTURE=1] bench/headless.sh PROGRAM PROBLEMS RUNS BUILD_DIR...
#        (e.g. dorvik 2500 7 build ../main/build)
set -euo pipefail
program=${1:-dorvik}
problems=${2:-2500}
runs=${3:-7}
shift 3 || true
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=(build)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

keys="11{Enter}"
for _ in $(seq "$problems"); do keys+='0{Enter}{Space}0{Enter}{Space}0{Enter}{Space}1'; done
printf '%s' "$keys" >"$tmp/keys"

declare -A from_file
for build in "${builds[@]}"; do
  from_file[$build]=$("$build/runner" 2>&1 | grep -c -- --keys-file || true)
done
run() {  # build, then extra runner arguments
  local build=$1
  shift
  if [ "${from_file[$build]}" != 0 ]; then
    "$build/runner" "$program" --keys-file "$tmp/keys" "$@"
  else
    "$build/runner" "$program" --keys "$keys" "$@"
  fi
}

run "${builds[0]}" --dump "$tmp/dump" 2>/dev/null
count=$(grep -c '"answer_driver"' "$tmp/dump")
echo "$program: $count problems, $(( ${#keys} / 1024 )) KiB of keys, $runs runs per build, medians${PICTURE:+, a picture saved}"

picture=()
[ -n "${PICTURE:-}" ] && picture=(--png "$tmp/last.png")
TIMEFORMAT='%R %U %S'
for _ in $(seq "$runs"); do
  for b in "${!builds[@]}"; do
    { time run "${builds[$b]}" "${picture[@]}" 2>/dev/null; } 2>>"$tmp/times.$b"
  done
done
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
for b in "${!builds[@]}"; do
  wall=$(awk '{ print $1 }' "$tmp/times.$b" | median)
  cpu=$(awk '{ print $2 + $3 }' "$tmp/times.$b" | median)
  awk -v n="$count" -v build="${builds[$b]}" -v wall="$wall" -v cpu="$cpu" 'BEGIN {
    printf "  %-32s %6.0f problems/s (wall %.3f s), %6.0f problems/s of CPU (%.3f s)\n",
           build, n / wall, wall, n / cpu, cpu }'
done
